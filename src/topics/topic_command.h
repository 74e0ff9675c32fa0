// `clinavex topics` and `clinavex topic NAME [--page N | --all] [--color]`:
// the topic pages as text, for a clinician's notes and for scripts. Pages
// are drawn by the viewer's own code into an off-screen console and read
// back, so the text is exactly what the viewer shows.
#pragma once

#include <iosfwd>
#include <string>

namespace clinavex {

// The five topic groups, each followed by its topics one a line.
int RunTopicsCommand(std::ostream& out, std::ostream& err);

struct TopicRequest {
  std::string name;  // matched whole, ignoring case
  int page = 1;      // 0: not given
  bool all = false;  // every content page, with a rule between them
  bool colour = false;
};

// Returns the exit code: 0, or 2 for an unknown topic or page (one line on
// `err` listing what there is).
int RunTopicCommand(const TopicRequest& request, std::ostream& out, std::ostream& err);

}  // namespace clinavex
