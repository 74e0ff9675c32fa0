// Text broken into lines at blanks, for messages in windows of a fixed
// width. Header-only, beside the other small text helpers.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clinavex {

// `text` in lines of at most `width` characters, broken at blanks; a word
// longer than a line is cut into pieces of `width`. At least one line.
inline std::vector<std::string> WrapWords(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    std::string_view word = text.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    while (word.size() > width && width > 0) {
      if (!line.empty()) lines.push_back(line);
      lines.emplace_back(word.substr(0, width));
      line.clear();
      word.remove_prefix(width);
    }
    if (!line.empty()) line += ' ';
    line += word;
  }
  if (!line.empty() || lines.empty()) lines.push_back(line);
  return lines;
}

}  // namespace clinavex
