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

// The scores' F4 rows, made when the F4 table is first used.
std::vector<MoreInfoRow> ScoreRows() {
  if (Screens().empty()) {
    for (const ScoreTexts* texts : AllScoreTexts()) Screens().push_back(CriteriaScreen(*texts));
  }
  std::vector<MoreInfoRow> rows;
  std::size_t index = 0;
  for (const ScoreTexts* texts : AllScoreTexts()) {
    rows.push_back({{{texts->title}}, AnyPage(), {&Screens()[index++]}});
  }
  return rows;
}

// The scores' F5 entries, made when the F5 table is first used.
std::vector<Bibliography> ScoreEntries() {
  std::vector<Bibliography> entries;
  for (const ScoreTexts* texts : AllScoreTexts()) entries.push_back(SourcesEntry(*texts));
  return entries;
}

}  // namespace

void InstallScoreScreens() {
  AddMoreInfoRows(ScoreRows);
  AddBibliographies(ScoreEntries);
}

}  // namespace clinavex
