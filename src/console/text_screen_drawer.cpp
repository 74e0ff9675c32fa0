// Drawing a text screen into a window of its own.
#include "console/text_screen_drawer.h"

#include <algorithm>
#include <string>

#include "base/cp437_glyphs.h"
#include "console/console.h"
#include "console/window_stack.h"

namespace clinavex {
namespace {

// The arrow that says more lines lie beyond one edge, or the piece of
// frame it stands on, three cells at `column` of `row`.
void Mark(int column, int row, bool more, char arrow, char frame, ColourPair colour) {
  SetColour(more ? AccentColour : colour);
  WriteAt(column, row, more ? std::string{' ', arrow, ' '} : std::string(3, frame));
}

}  // namespace

void DrawScrolledLines(const TextScreen& screen, int scrolled) {
  const WindowCorners& w = screen.window;
  const int width = w.right - w.left + 1;
  const int last = LastTextRow(screen);
  SetColour(screen.colour);
  const std::string blank(static_cast<std::size_t>(width - 3), ' ');
  for (int row = 2; row <= last; ++row) WriteAt(2, row, blank);
  for (const ScreenLine& line : screen.lines) {
    const int row = line.row - scrolled;
    if (row < 2 || row > last) continue;
    SetColour(line.colour);
    WriteAt(line.column, row, line.text);
  }
  // The marks end two cells before the frame's right corner; the top one
  // gives way to a title that reaches there.
  const int column = width - 4;
  const auto title = static_cast<int>(std::min<std::size_t>(screen.title.size(), 40));
  const int title_end = (w.right - w.left - title) / 2 + title + 2;
  if (screen.title == "None" || title_end < column) {
    Mark(column, 1, scrolled > 0, kArrowUp, kDoubleHorizontal, screen.colour);
  }
  // The lower mark stands on the footer's rule, or on the bottom frame.
  Mark(column, last + 1, scrolled < RowsBelowWindow(screen), kArrowDown,
       screen.footer == "None" ? kDoubleHorizontal : kSingleHorizontal, screen.colour);
  SetColour(screen.colour);
}

void DrawTextScreen(const TextScreen& screen, int scrolled) {
  const WindowCorners& w = screen.window;
  OpenWindow(w.left, w.top, w.right, w.bottom, screen.colour, Framed, screen.title,
             screen.footer);
  if (RowsBelowWindow(screen) > 0) {
    DrawScrolledLines(screen, scrolled);
    return;
  }
  for (const ScreenLine& line : screen.lines) {
    SetColour(line.colour);
    WriteAt(line.column, line.row, line.text);
  }
}

void ShowTextScreen(const TextScreen& screen) {
  DrawTextScreen(screen);
  WaitAnyKey();
  CloseWindow();
}

}  // namespace clinavex
