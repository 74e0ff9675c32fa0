// Filling a text screen in for its context, and the context keys' test.
#include "base/text_screen_model.h"

#include <algorithm>
#include <map>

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

std::vector<std::string> ScreenRows(const TextScreen& screen, bool keep_blank_rows) {
  int first_column = 0;
  for (const ScreenLine& t : screen.lines) {
    if (first_column == 0 || t.column < first_column) first_column = t.column;
  }
  std::map<int, std::string> rows;
  for (const ScreenLine& t : screen.lines) {
    std::string& row = rows[t.row];
    const auto at = static_cast<std::size_t>(t.column - first_column);
    if (row.size() < at + t.text.size()) row.resize(at + t.text.size(), ' ');
    row.replace(at, t.text.size(), t.text);
  }
  std::vector<std::string> lines;
  int last_row = 0;
  for (auto& [row, text] : rows) {
    text.erase(text.find_last_not_of(' ') + 1);
    if (text.empty()) continue;
    if (keep_blank_rows && !lines.empty()) lines.resize(lines.size() + (row - last_row - 1));
    lines.push_back(text);
    last_row = row;
  }
  return lines;
}

void KeepOnScreen(TextScreen& screen) {
  constexpr int kLastRow = 24;
  WindowCorners& w = screen.window;
  if (w.bottom <= kLastRow) return;
  const int up = std::min(w.bottom - kLastRow, w.top - 1);
  w.top -= up;
  w.bottom = std::min(w.bottom - up, kLastRow);
}

int LastTextRow(const TextScreen& screen) {
  const int height = screen.window.bottom - screen.window.top + 1;
  return screen.footer == "None" ? height - 1 : height - 3;
}

int RowsBelowWindow(const TextScreen& screen) {
  int last = 0;
  for (const ScreenLine& line : screen.lines) last = std::max(last, line.row);
  return std::max(0, last - LastTextRow(screen));
}

bool ContextKeys::Answers(std::string_view context) const {
  if (std::find(exact.begin(), exact.end(), context) != exact.end()) return true;
  return !containing.empty() && context.find(containing) != std::string_view::npos;
}

}  // namespace clinavex
