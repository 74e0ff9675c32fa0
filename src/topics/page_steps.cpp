// The page-step interpreter.
#include "topics/page_steps.h"

#include <algorithm>
#include <utility>

#include "console/console.h"
#include "topics/page_drawing.h"

namespace clinavex {

PageStep Text(ColourPair colour, int column, int row, std::vector<std::string> lines) {
  return {StepKind::kText, colour, column, row, 0, 0, std::move(lines)};
}

PageStep RightArrow(int row, int from_column, int to_column) {
  return {StepKind::kRightArrow, PageColour, row, from_column, to_column, 0, {}};
}

PageStep DownArrow(int column, int from_row, int to_row) {
  return {StepKind::kDownArrow, PageColour, column, from_row, to_row, 0, {}};
}

PageStep Box(ColourPair colour, int left, int top, int right, int bottom) {
  return {StepKind::kBox, colour, left, top, right, bottom, {}};
}

PageStep Glyph(int column, int row, char code) {
  return {StepKind::kGlyph, 0, column, row, 0, 0, {std::string(1, code)}};
}

void DrawPage(const Page& page) {
  for (const PageStep& step : page) {
    switch (step.kind) {
      case StepKind::kText:
        SetColour(step.colour);
        for (std::size_t i = 0; i < step.lines.size(); ++i) {
          WriteAt(step.a, step.b + static_cast<int>(i), step.lines[i]);
        }
        break;
      case StepKind::kRightArrow: DrawRightArrow(step.b, step.c, step.a); break;
      case StepKind::kDownArrow: DrawDownArrow(step.a, step.b, step.c); break;
      case StepKind::kBox: FillFramedBox(step.a, step.b, step.c, step.d, step.colour); break;
      case StepKind::kGlyph: WriteAt(step.a, step.b, step.lines.front()); break;
    }
  }
}

const TopicPages* FindTopic(const PageTable& table, std::string_view topic) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const TopicPages& entry) { return entry.topic == topic; });
  return found == table.end() ? nullptr : &*found;
}

void DrawFromTable(const PageTable& table, std::string_view topic, int page) {
  const TopicPages* entry = FindTopic(table, topic);
  if (entry == nullptr || page < 1) return;
  const auto count = static_cast<int>(entry->pages.size());
  if (page <= count) {
    DrawPage(entry->pages[static_cast<std::size_t>(page - 1)]);
  } else if (page == count + 1 && entry->end_notice) {
    EndOfTopicBox();
  }
}

}  // namespace clinavex
