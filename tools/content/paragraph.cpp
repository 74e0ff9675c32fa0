// Wrapping the content files' prose into the lines the screens show.
#include "tools/content/paragraph.h"

namespace clinavex::content {

std::vector<std::string> WrappedLines(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(at, end - at);
    if (!line.empty() && DisplayWidth(line) + 1 + DisplayWidth(word) > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    at = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

namespace {

// The faults of a text that wrapping would hide or could not mend.
void CheckProse(Record& record, std::string_view key, std::string_view text, std::size_t width) {
  const std::string field = "field '" + std::string(key) + "'";
  if (text.empty()) return;  // reported as empty by the reader
  if (text.front() == ' ' || text.back() == ' ') {
    record.Error(key, field + " begins or ends with a blank");
  } else if (text.find("  ") != std::string_view::npos) {
    record.Error(key, field + " holds two blanks together");
  } else if (text.find('\n') != std::string_view::npos) {
    record.Error(key, field + " holds a line break: write it on one line, the screen wraps it");
  }
  for (const std::string& line : WrappedLines(text, width)) {
    if (DisplayWidth(line) > width) {
      record.Error(key, field + " holds '" + line + "', wider than the " + std::to_string(width) +
                            " characters of its line");
    }
  }
}

}  // namespace

std::optional<std::vector<std::string>> OptionalParagraph(Record& record, std::string_view key,
                                                          std::size_t width) {
  const std::optional<std::string> text = record.OptionalText(key);
  if (!text) return std::nullopt;
  CheckProse(record, key, *text, width);
  return WrappedLines(*text, width);
}

std::vector<std::string> Paragraph(Record& record, std::string_view key, std::size_t width) {
  const std::string text = record.Text(key);
  CheckProse(record, key, text, width);
  return WrappedLines(text, width);
}

std::vector<std::string> Paragraphs(Record& record, std::string_view key, std::size_t width) {
  std::vector<std::string> lines;
  for (const std::string& text : record.TextList(key)) {
    CheckProse(record, key, text, width);
    for (std::string& line : WrappedLines(text, width)) lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace clinavex::content
