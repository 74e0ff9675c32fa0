// The reference screens' common parts: context keys and the text window.
#include "entry/reference_screen.h"

#include <algorithm>

#include "console/console.h"
#include "console/window_stack.h"

namespace clinavex {

bool ContextKeys::Answers(std::string_view context) const {
  if (std::find(exact.begin(), exact.end(), context) != exact.end()) return true;
  return !containing.empty() && context.find(containing) != std::string_view::npos;
}

std::string WithContext(std::string_view text, std::string_view context) {
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t mark = text.find(kContextMark, at);
    if (mark == std::string_view::npos) return out.append(text.substr(at));
    out.append(text.substr(at, mark - at)).append(context);
    at = mark + kContextMark.size();
  }
}

void ShowTextScreen(const WindowCorners& window, ColourPair colour, std::string_view title,
                    std::span<const ScreenLine> lines, std::string_view context) {
  OpenWindow(window.x1, window.y1, window.x2, window.y2, colour, Framed,
             WithContext(title, context), kPressAnyKey);
  for (const ScreenLine& line : lines) {
    SetColour(line.colour);
    WriteAt(line.column, line.row, WithContext(line.text, context));
  }
  WaitAnyKey();
  CloseWindow();
}

}  // namespace clinavex
