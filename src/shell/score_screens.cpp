// The bedside scores' F4 and F5 screens from their texts.
#include "shell/score_screens.h"

#include <algorithm>
#include <deque>

#include "aids/bibliography.h"
#include "calc/scores/score_common.h"
#include "topics/more_info_screens.h"

namespace clinavex {
namespace {

// The screens outlive the rows that point at them.
std::deque<MoreInfoScreen>& Screens() {
  static std::deque<MoreInfoScreen> screens;
  return screens;
}

// The criteria from row 2, one a row, with the footer's two rows below
// them; centred between the menu bar and the last row, and wide enough for
// the widest line the texts may hold.
MoreInfoScreen CriteriaScreen(const ScoreTexts& texts) {
  const int height = static_cast<int>(texts.criteria.size()) + 4;
  const int top = 2 + std::max(0, (23 - height) / 2);
  TextScreen screen{{8, top, 73, top + height - 1}, AccentColour, std::string(texts.title), {}};
  int row = 2;
  for (std::string_view line : texts.criteria) {
    screen.lines.push_back({3, row++, AccentColour, std::string(line)});
  }
  return {nullptr, std::move(screen)};
}

Bibliography SourcesEntry(const ScoreTexts& texts) {
  Bibliography entry{{{texts.title}}, {}, "Bibliography: {context}", {}};
  int lines = 0;
  for (const SourceReference& source : texts.references) {
    entry.references.push_back({source.lines});
    lines += static_cast<int>(source.lines.size());
  }
  const int height = lines + 5;  // from row 3, the footer's two rows below
  const int top = 2 + std::max(0, (23 - height) / 2);
  entry.window = {6, top, 74, top + height - 1};
  return entry;
}

}  // namespace

void InstallScoreScreens() {
  std::vector<MoreInfoRow> rows;
  std::vector<Bibliography> entries;
  const bool made = !Screens().empty();
  for (const ScoreTexts* texts : AllScoreTexts()) {
    if (!made) Screens().push_back(CriteriaScreen(*texts));
    entries.push_back(SourcesEntry(*texts));
  }
  std::size_t index = 0;
  for (const ScoreTexts* texts : AllScoreTexts()) {
    rows.push_back({{{texts->title}}, AnyPage(), {&Screens()[index++]}});
  }
  AddMoreInfoRows(rows);
  AddBibliographies(entries);
}

}  // namespace clinavex
