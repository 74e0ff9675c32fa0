// Filling a text screen in for its context, and the context keys' test.
#include "base/text_screen.h"

#include <algorithm>

namespace clinavex {

std::string WithContext(std::string_view text, std::string_view context) {
  std::string out;
  for (std::size_t at = 0;;) {
    const std::size_t mark = text.find(kContextMark, at);
    if (mark == std::string_view::npos) return out.append(text.substr(at));
    out.append(text.substr(at, mark - at)).append(context);
    at = mark + kContextMark.size();
  }
}

TextScreen WithContext(const TextScreen& screen, std::string_view context) {
  TextScreen filled = screen;
  filled.title = WithContext(screen.title, context);
  for (ScreenLine& line : filled.lines) line.text = WithContext(line.text, context);
  return filled;
}

bool ContextKeys::Answers(std::string_view context) const {
  if (std::find(exact.begin(), exact.end(), context) != exact.end()) return true;
  return !containing.empty() && context.find(containing) != std::string_view::npos;
}

}  // namespace clinavex
