// The recent list: its file, its order and its window.
#include "shell/recent_list.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>

#include "base/context_keys.h"
#include "calc/calculator.h"
#include "entry/context.h"
#include "entry/pick_list.h"
#include "forms/bedside_forms.h"
#include "lookups/drug_dosing.h"
#include "platform/graphics/image_encoders.h"
#include "shell/settings_file.h"
#include "topics/topic_viewer.h"

namespace clinavex {
namespace {

// A recent file is ten short lines; a larger one is not read.
constexpr std::size_t kLargestRecent = 4096;

constexpr std::string_view kKindWords[] = {"topic", "calculator", "drug"};

std::vector<RecentEntry>& Entries() {
  static std::vector<RecentEntry> entries = [] {
    const std::filesystem::path path = RecentPath();
    std::error_code error;
    if (path.empty() || !std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) > kLargestRecent) {
      return std::vector<RecentEntry>{};
    }
    std::ifstream in(path, std::ios::binary);
    return ParseRecent(std::string((std::istreambuf_iterator<char>(in)), {}));
  }();
  return entries;
}

// A name as the list shows it.
std::string Shown(const RecentEntry& entry) {
  switch (entry.kind) {
    case OpenedKind::kTopic: return "Topic: " + entry.name;
    case OpenedKind::kCalculator: {
      const Calculator* calculator = CalculatorNamed(entry.name);
      return "Calculator: " + (calculator != nullptr && !calculator->summary.empty()
                                   ? entry.name + " (" + std::string(calculator->summary) + ")"
                                   : entry.name);
    }
    case OpenedKind::kDrug: return "Drug: " + entry.name;
  }
  return entry.name;
}

}  // namespace

std::filesystem::path RecentPath() {
  const std::filesystem::path directory = XdgProgramDirectory("XDG_STATE_HOME", ".local/state");
  return directory.empty() ? directory : directory / "recent";
}

std::string RecentText(const std::vector<RecentEntry>& entries) {
  std::string text;
  for (const RecentEntry& e : entries) {
    text += std::string(kKindWords[static_cast<int>(e.kind)]) + '\t' + e.group + '\t' + e.name + '\n';
  }
  return text;
}

std::vector<RecentEntry> ParseRecent(std::string_view text) {
  std::vector<RecentEntry> entries;
  while (!text.empty() && entries.size() < kRecentEntries) {
    const std::size_t end = std::min(text.find('\n'), text.size());
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t first = line.find('\t');
    const std::size_t second = first == std::string_view::npos ? first : line.find('\t', first + 1);
    if (second == std::string_view::npos) continue;
    const auto kind = std::find(std::begin(kKindWords), std::end(kKindWords), line.substr(0, first));
    const std::string_view name = line.substr(second + 1);
    if (kind == std::end(kKindWords) || name.empty()) continue;
    entries.push_back({static_cast<OpenedKind>(kind - std::begin(kKindWords)),
                       std::string(line.substr(first + 1, second - first - 1)), std::string(name)});
  }
  return entries;
}

const std::vector<RecentEntry>& RecentEntries() { return Entries(); }

void NoteRecent(OpenedKind kind, std::string_view group, std::string_view name) {
  std::vector<RecentEntry>& entries = Entries();
  const RecentEntry entry{kind, std::string(group), std::string(name)};
  if (!entries.empty() && entries.front() == entry) return;
  std::erase(entries, entry);
  entries.insert(entries.begin(), entry);
  if (entries.size() > kRecentEntries) entries.resize(kRecentEntries);
  const std::filesystem::path path = RecentPath();
  if (path.empty()) return;
  // The list is a convenience: a directory that cannot be made or a file
  // that cannot be written leaves it in memory for this run.
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  std::string reason;
  platform::ReplaceFile(path.string(), RecentText(entries), reason, true);
}

void ShowRecent() {
  const std::vector<RecentEntry> entries = Entries();
  std::vector<std::string> names;
  for (const RecentEntry& entry : entries) names.push_back(Shown(entry));
  if (names.empty()) names.push_back("Nothing opened yet.");
  ContextString context = key::kRecent;
  const std::optional<std::size_t> picked = PickFromList("Recent", names, context);
  if (!picked || *picked >= entries.size()) return;
  const RecentEntry& entry = entries[*picked];
  switch (entry.kind) {
    case OpenedKind::kTopic: ShowTopic(entry.group, entry.name); break;
    case OpenedKind::kCalculator: RunNamedForm(entry.name); break;
    case OpenedKind::kDrug: ShowDosingPageOf(entry.name); break;
  }
}

}  // namespace clinavex
