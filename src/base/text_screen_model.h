// The one model of a text screen: a window's corners, its colour, title and
// footer, and its lines (window column and row, colour, text). Help
// screens, bibliographies, more-information screens, feature boxes, the
// calculators' result boxes and the topics' boxes are all made of these,
// and one drawer (console/text_screen_drawer.h) puts any of them on the screen.
// Pure data, so the libraries without a console build them too.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/colour_roles.h"

namespace clinavex {

inline constexpr std::string_view kPressAnyKey = "Press any key to continue...";
// The footers of a window that asks a yes-or-no question: answered with Y
// or N (Esc leaves), or with Y or any other key.
inline constexpr std::string_view kYesNoFooter = "  Y-yes   N-no    Esc-quit  ";
inline constexpr std::string_view kYesOtherKeyFooter = "  Y-yes   any other key-no  ";

// Absolute screen corners of a window, as OpenWindow takes them.
struct WindowCorners {
  int left, top, right, bottom;
};

// A line of a screen: window column and row (a framed window's frame being
// column 1 and row 1), its colour and its text (PC bytes). A text may hold
// kContextMark, which WithContext replaces by the context the screen is
// shown for.
struct ScreenLine {
  int column;
  int row;
  ColourPair colour;
  std::string text;
};

inline constexpr std::string_view kContextMark = "{context}";

struct TextScreen {
  WindowCorners window;
  ColourPair colour;  // the window's: its frame, title and blank cells
  std::string title;  // "None": no title
  std::vector<ScreenLine> lines;
  std::string footer = std::string(kPressAnyKey);  // "None": no footer
};

// The last window row that holds a framed screen's lines: the row above
// the footer's rule and bar, or above the bottom frame when it has no
// footer.
int LastTextRow(const TextScreen& screen);
// How many rows the screen's lines reach below LastTextRow: 0 when they all
// fit; more, and the window shows them by scrolling.
int RowsBelowWindow(const TextScreen& screen);

// The window moved up as far as it must to end by row 24 (never above row
// 1); one still taller ends at row 24, its lines reaching below it.
void KeepOnScreen(TextScreen& screen);

// `text` with every kContextMark replaced by `context`.
std::string WithContext(std::string_view text, std::string_view context);
// The screen with its title and every line's text filled in for `context`.
TextScreen WithContext(const TextScreen& screen, std::string_view context);

// The screen's lines as rows of plain text, for printing: each line placed
// at its column counted from the leftmost line's column, the rows in order,
// trailing blanks cut. Rows that hold nothing are left out, or, with
// `keep_blank_rows`, kept as empty rows between the first and the last.
std::vector<std::string> ScreenRows(const TextScreen& screen, bool keep_blank_rows = false);

// The contexts a table row answers to: any of `exact`, compared whole and
// case-sensitively; and, when `containing` is set, any context that holds
// that text anywhere.
struct ContextKeys {
  std::vector<std::string_view> exact;
  std::string_view containing{};

  bool Answers(std::string_view context) const;
};

}  // namespace clinavex
