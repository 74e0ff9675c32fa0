// What the reference screens (help, more information, bibliography) are
// made of, and the one way a text screen among them is shown: its window
// opened framed with the footer "Press any key to continue...", its lines
// written, one key waited for and the window closed. Inside such a window
// no reference key is served: any key, Esc included, closes it, and no
// context string changes, so the form underneath goes on as it was.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "console/colours.h"

namespace clinavex {

// Absolute screen corners of a window, as OpenWindow takes them.
struct WindowCorners {
  int x1, y1, x2, y2;
};

// A line of a screen: window column and row (the frame being column 1 and
// row 1), its colour and its text. A text may hold kContextMark, which is
// replaced by the context the screen is shown for.
struct ScreenLine {
  int column;
  int row;
  ColourPair colour;
  std::string_view text;
};

inline constexpr std::string_view kContextMark = "{context}";

// The contexts a table row answers to: any of `exact`, compared whole and
// case-sensitively; and, when `containing` is set, any context that holds
// that text anywhere.
struct ContextKeys {
  std::vector<std::string_view> exact;
  std::string_view containing{};

  bool Answers(std::string_view context) const;
};

// `text` with every kContextMark replaced by `context`.
std::string WithContext(std::string_view text, std::string_view context);

// Shows one text screen and waits for a key. The title and the lines have
// kContextMark replaced by `context`.
void ShowTextScreen(const WindowCorners& window, ColourPair colour, std::string_view title,
                    std::span<const ScreenLine> lines, std::string_view context);

}  // namespace clinavex
