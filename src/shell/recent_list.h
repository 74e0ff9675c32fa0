// File > "Recent...": the last ten topics, calculators and drugs opened,
// names only, kept in $XDG_STATE_HOME/clinavex/recent (~/.local/state when
// it is unset) and saved whole on each change, all or nothing.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "base/opened_names.h"

namespace clinavex {

inline constexpr std::size_t kRecentEntries = 10;

struct RecentEntry {
  OpenedKind kind = OpenedKind::kTopic;
  std::string group;  // a topic's group
  std::string name;
  bool operator==(const RecentEntry&) const = default;
};

// Empty when neither XDG_STATE_HOME (an absolute path) nor HOME is set.
std::filesystem::path RecentPath();

// The file's text and back; lines the reading does not understand are
// left out.
std::string RecentText(const std::vector<RecentEntry>& entries);
std::vector<RecentEntry> ParseRecent(std::string_view text);

// The list as the file has it (read once), newest first.
const std::vector<RecentEntry>& RecentEntries();
// The listener the program installs: the entry goes to the front.
void NoteRecent(OpenedKind kind, std::string_view group, std::string_view name);

// The menu item: the list, Enter opening the entry again.
void ShowRecent();

}  // namespace clinavex
