// The topic pages' drawing operations, one cell at a time through WriteAt.
#include "topics/page_drawing.h"

#include <string>

#include "base/cp437_glyphs.h"
#include "console/console.h"

namespace clinavex {
namespace {

void Put(int column, int row, char glyph) { WriteAt(column, row, std::string(1, glyph)); }

}  // namespace

void FillFramedBox(int left, int top, int right, int bottom, ColourPair colour) {
  SetColour(colour);
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column) Put(column, row, kFill);
  }
  Put(left, top, kDoubleTopLeft);
  Put(right, top, kDoubleTopRight);
  Put(left, bottom, kDoubleBottomLeft);
  Put(right, bottom, kDoubleBottomRight);
  for (int row = top + 1; row <= bottom - 1; ++row) {
    Put(left, row, kDoubleVertical);
    Put(right, row, kDoubleVertical);
  }
  for (int column = left + 1; column <= right - 1; ++column) {
    Put(column, top, kDoubleHorizontal);
    Put(column, bottom, kDoubleHorizontal);
  }
}

void DrawRightArrow(int from_column, int to_column, int row) {
  SetColour(PageColour);
  for (int column = from_column; column < to_column; ++column) Put(column, row, kSingleHorizontal);
  Put(to_column, row, kTriangleRight);
}

void DrawDownArrow(int column, int from_row, int to_row) {
  SetColour(PageColour);
  for (int row = from_row; row <= to_row; ++row) Put(column, row, kSingleVertical);
  Put(column, to_row, kTriangleDown);
}

void EndOfTopicBox() {
  Beep(200);
  FillFramedBox(29, 9, 49, 13, AccentColour);
  WriteAt(30, 10, "  End of topic...");
  SetColour(NormalColour);
  WriteAt(30, 11, "    Esc - quit");
  WriteAt(30, 12, "    PgUp- back");
}

}  // namespace clinavex
