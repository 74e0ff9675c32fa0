// `clinavex topics` and `clinavex topic NAME [--page N | --all] [--color[=WHEN]]`:
// the topic pages as text, for a clinician's notes and for scripts. Pages
// are drawn by the viewer's own code into an off-screen console and read
// back, so the text is exactly what the viewer shows.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace clinavex {

// The five topic groups, each followed by its topics one a line.
// With `json` the groups and topics as one JSON document (doc/json.md).
int RunTopicsCommand(std::ostream& out, std::ostream& err, bool json = false);

// Every topic's name, group after group (for completion and search).
std::vector<std::string_view> AllTopicNames();

// A topic with its group and its number of content pages.
struct TopicEntry {
  std::string_view group;
  std::string_view name;
  int content_pages = 0;
};
std::vector<TopicEntry> TopicEntries();

// The rows of a page between its header and footer (screen rows 3 to 24),
// as PC bytes, drawn on the current console and taken off again: nothing
// reaches the terminal, and the screen is as it was.
std::vector<std::string> TopicPageRows(const TopicEntry& topic, int page);

struct TopicRequest {
  std::string name;  // in any case, by its start or a word's
  int page = 1;      // 0: not given
  bool all = false;  // every content page, with a rule between them
  bool colour = false;
};

// Returns the exit code: 0; 1 for an unknown topic; 2 for an ambiguous
// one or a page the topic does not have (below 1 or past its end notice),
// with one line on `err` listing what there is.
int RunTopicCommand(const TopicRequest& request, std::ostream& out, std::ostream& err);

}  // namespace clinavex
