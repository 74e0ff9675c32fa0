#include "topics/topic_command.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/exit_status.h"
#include "base/json_schema.h"
#include "base/json_text.h"
#include "base/name_match.h"
#include "base/quoted_text.h"
#include "base/text_case.h"
#include "console/cell_buffer.h"
#include "console/console.h"
#include "console/plain_text_rows.h"
#include "console/window_stack.h"
#include "topics/topic_lists.h"
#include "topics/topic_pages.h"
#include "topics/topic_viewer.h"
#include "user_topics/format/user_topic_file.h"

namespace clinavex {
namespace {

struct FoundTopic {
  std::string_view group;
  std::string_view topic;
  int content_pages = 0;
  bool end_notice = false;
  std::string user_name;  // the saved spelling of a user's own topic
  std::string notice;     // what a user's topic file left out

  int last_page() const { return content_pages + (end_notice ? 1 : 0); }
};

// Every topic of the five groups, with the group each is in, then the
// user's own topics. The built-in names view the static lists; the user's
// are kept in `own`, which the index is filled in place around.
struct TopicIndex {
  std::vector<std::string_view> groups;
  std::vector<std::string_view> names;
  std::vector<std::string> own;
  std::filesystem::path directory;  // the user's topics', as listed
};

// Which topics an index holds.
enum class Holding { kBuiltIn, kBoth, kOwn };

// A user's topic named like a built-in one is left out of kBoth: the name
// finds the built-in topic, and "own:NAME" the user's.
void AllTopics(TopicIndex& index, Holding holding) {
  for (const TopicGroupPages& group : TopicGroupsPages()) {
    const BuiltInList* list = FindList(group.group);
    if (list == nullptr || holding == Holding::kOwn) continue;
    for (int i = 0; i < list->count; ++i) {
      index.groups.push_back(group.group);
      index.names.push_back(list->entries[static_cast<std::size_t>(i)]);
    }
  }
  if (holding == Holding::kBuiltIn) return;
  UserTopicFiles files = ListUserTopicFiles();
  index.own = std::move(files.names);
  index.directory = std::move(files.directory);
  // A topic of the user's that has a built-in one's name is reached by
  // "own:" only; the built-in names are lowered once for that.
  std::set<std::string, std::less<>> built_in;
  for (std::string_view name : index.names) built_in.insert(LowerCase(name));
  std::string lowered;  // one buffer for every name of the user's
  for (const std::string& name : index.own) {
    lowered.assign(name);
    ToLowerCase(lowered);
    if (built_in.contains(lowered)) continue;
    index.groups.push_back(kUserTopicsGroup);
    index.names.push_back(name);
  }
}

constexpr std::string_view kOwnPrefix = "own:";

// The topic `name` stands for (in any case, by its start or a word's), with
// its page count from the group's tables or the user's topic file. When it
// is ambiguous, `candidates` lists what it could be.
NameMatch FindTopicNamed(std::string_view name, FoundTopic& found, std::string* candidates = nullptr) {
  TopicIndex index;
  const bool own = LowerCase(name.substr(0, kOwnPrefix.size())) == kOwnPrefix;
  if (own) name.remove_prefix(kOwnPrefix.size());
  AllTopics(index, own ? Holding::kOwn : Holding::kBoth);
  const NameMatch match = MatchName(name, index.names);
  if (match.kind == NameMatch::kAmbiguous && candidates != nullptr) {
    *candidates = CandidateList(match, index.names);
  }
  if (match.kind != NameMatch::kFound) return match;
  found = FoundTopic{};
  found.group = index.groups[match.index];
  if (found.group == kUserTopicsGroup) {
    // The name as listed is the file's own spelling.
    const std::string saved(index.names[match.index]);
    const UserTopicLoad load = LoadUserTopic(saved, index.directory);
    if (!load.ok) return NameMatch{};
    found.user_name = saved;
    found.topic = found.user_name;
    found.content_pages = static_cast<int>(load.parsed.topic.pages.size());
    found.end_notice = true;
    found.notice = load.parsed.notice;
    return match;
  }
  found.topic = index.names[match.index];
  for (const TopicGroupPages& group : TopicGroupsPages()) {
    if (group.group != found.group) continue;
    for (auto* table : group.tables) {
      if (const TopicPages* pages = FindTopic(table(), found.topic)) {
        found.content_pages = static_cast<int>(pages->pages.size());
        found.end_notice = pages->end_notice;
      }
    }
  }
  return match;
}

std::string TopicNames() {
  std::string names;
  for (const TopicGroupPages& group : TopicGroupsPages()) {
    const BuiltInList* list = FindList(group.group);
    if (list == nullptr) continue;
    for (int i = 0; i < list->count; ++i) {
      if (!names.empty()) names += ", ";
      names += list->entries[static_cast<std::size_t>(i)].str();
    }
  }
  return names;
}

// Draws one page off screen and writes the page window's 24 rows.
void PrintPage(const FoundTopic& topic, int page, bool colour, std::ostream& out) {
  OpenTopicPage(topic.group, topic.topic, page);
  for (int row = 2; row <= 25; ++row) out << ScreenRowText(row, colour) << '\n';
  CloseWindow();
}

}  // namespace

std::vector<std::string_view> AllTopicNames() {
  TopicIndex index;
  AllTopics(index, Holding::kBuiltIn);
  return index.names;
}

std::vector<TopicEntry> TopicEntries() {
  TopicIndex index;
  AllTopics(index, Holding::kBuiltIn);
  std::vector<TopicEntry> entries;
  for (std::size_t i = 0; i < index.names.size(); ++i) {
    TopicEntry entry{index.groups[i], index.names[i], 0};
    if (const TopicGroupPages* group = FindTopicGroup(entry.group)) {
      for (auto* table : group->tables) {
        if (const TopicPages* pages = FindTopic(table(), entry.name)) {
          entry.content_pages = static_cast<int>(pages->pages.size());
        }
      }
    }
    entries.push_back(entry);
  }
  return entries;
}

std::vector<std::string> TopicPageRows(const TopicEntry& topic, int page) {
  OpenTopicPage(topic.group, topic.name, page);
  std::vector<std::string> rows;
  for (int row = 3; row <= 24; ++row) {
    const auto* cells = VideoMemory + (row - 1) * kRowBytes;
    std::string text;
    for (int column = 0; column < platform::kScreenColumns; ++column) {
      text += static_cast<char>(cells[column * 2]);
    }
    rows.push_back(std::move(text));
  }
  CloseWindow();
  return rows;
}

namespace {

// The groups and their topics, the user's own last when there are any.
void PrintTopicsJson(const UserTopicFiles& own, std::ostream& out) {
  nlohmann::ordered_json groups = nlohmann::ordered_json::array();
  for (const TopicGroupPages& group : TopicGroupsPages()) {
    nlohmann::ordered_json topics = nlohmann::ordered_json::array();
    if (const BuiltInList* list = FindList(group.group)) {
      for (int i = 0; i < list->count; ++i) {
        topics.push_back(list->entries[static_cast<std::size_t>(i)].str());
      }
    }
    groups.push_back({{"group", group.group}, {"topics", topics}});
  }
  if (!own.names.empty()) groups.push_back({{"group", kUserTopicsGroup}, {"topics", own.names}});
  out << JsonText(nlohmann::ordered_json{{kJsonSchemaKey, kJsonSchemaVersion}, {"groups", groups}}, 2)
      << '\n';
}

}  // namespace

int RunTopicsCommand(std::ostream& out, std::ostream& err, bool json) {
  const UserTopicFiles own = ListUserTopicFiles();
  if (own.left_out > 0) err << "clinavex: " << UserTopicsDirectory().string() << ": " << LeftOutNotice(own) << '\n';
  if (json) {
    PrintTopicsJson(own, out);
    return 0;
  }
  for (const TopicGroupPages& group : TopicGroupsPages()) {
    out << group.group << '\n';
    if (const BuiltInList* list = FindList(group.group)) {
      for (int i = 0; i < list->count; ++i) {
        out << "  " << list->entries[static_cast<std::size_t>(i)].str() << '\n';
      }
    }
  }
  if (!own.names.empty()) {
    // The user's list, perhaps thousands of lines, is written at once.
    std::string lines = std::string(kUserTopicsGroup) + '\n';
    for (const std::string& name : own.names) ((lines += "  ") += name) += '\n';
    out.write(lines.data(), static_cast<std::streamsize>(lines.size()));
  }
  return 0;
}

int RunTopicCommand(const TopicRequest& request, std::ostream& out, std::ostream& err) {
  FoundTopic topic;
  std::string candidates;
  const NameMatch match = FindTopicNamed(request.name, topic, &candidates);
  if (match.kind == NameMatch::kAmbiguous) {
    err << "clinavex: " << QuotedText(request.name) << " matches more than one topic: "
        << candidates << '\n';
    return 2;
  }
  if (match.kind == NameMatch::kNone) {
    err << "clinavex: unknown topic " << QuotedText(request.name) << "; topics: " << TopicNames()
        << '\n';
    return kExitNotFound;
  }
  // Only the pages the viewer reaches by PgDn, the end notice among them.
  if (!request.all && (request.page < 1 || request.page > topic.last_page())) {
    err << "clinavex: \"" << topic.topic << "\" has pages 1 to " << topic.last_page();
    if (topic.end_notice) err << " (" << topic.last_page() << ": end of topic)";
    err << "; no page " << request.page << '\n';
    return 2;
  }

  if (!topic.notice.empty()) {
    err << "clinavex: " << QuotedText(topic.topic) << ": the topic's file is not all valid ("
        << topic.notice << "); shown as far as it is valid\n";
  }
  if (topic.user_name.empty()) {
    std::string own(topic.topic);
    if (FindUserTopic(own)) {
      err << "clinavex: " << QuotedText(own) << " is also a topic of your own; \"topic " << kOwnPrefix
          << own << "\" shows it\n";
    }
  }

  const CellBuffer off_screen;
  if (request.all) {
    const std::string rule(80, '-');
    for (int page = 1; page <= topic.content_pages; ++page) {
      if (page > 1) out << rule << '\n';
      PrintPage(topic, page, request.colour, out);
    }
  } else {
    PrintPage(topic, request.page, request.colour, out);
  }
  return 0;
}

}  // namespace clinavex
