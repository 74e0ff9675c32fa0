#include "base/help_layout.h"

namespace clinavex {
namespace {

constexpr std::string_view kUsageLabel = "Usage: ";
constexpr std::size_t kRowIndent = 2;

// One line of `text` (no line breaks in it) wrapped onto `out`.
void WrapLine(std::string_view text, std::size_t column, std::size_t indent, std::string& out) {
  bool first_word = true;
  while (!text.empty()) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) break;
    text.remove_prefix(start);
    const std::string_view word = text.substr(0, text.find(' '));
    text.remove_prefix(word.size());
    const std::size_t needed = (first_word ? 0 : 1) + word.size();
    if (!first_word && column + needed > kHelpWidth) {
      out += '\n';
      out.append(indent, ' ');
      column = indent;
      first_word = true;
    }
    if (!first_word) {
      out += ' ';
      ++column;
    }
    out += word;
    column += word.size();
    first_word = false;
  }
  out += '\n';
}

}  // namespace

std::string WrapHelpText(std::string_view text, std::size_t column, std::size_t indent) {
  std::string out;
  for (bool first = true;; first = false) {
    const std::size_t end = text.find('\n');
    if (!first) out.append(indent, ' ');
    WrapLine(text.substr(0, end), first ? column : indent, indent, out);
    if (end == std::string_view::npos || end + 1 == text.size()) break;
    text.remove_prefix(end + 1);
  }
  return out;
}

std::string HelpUsage(std::string_view usage) {
  // Later lines start under the program's name.
  std::string out(kUsageLabel);
  out += WrapHelpText(usage, kUsageLabel.size(), kUsageLabel.size() + 2);
  return out;
}

std::string HelpRow(std::string_view term, std::string_view text) {
  std::string out(kRowIndent, ' ');
  out += term;
  if (text.empty()) return out + '\n';
  if (out.size() >= kHelpTextColumn) {
    out += '\n';
    out.append(kHelpTextColumn, ' ');
  } else {
    out.append(kHelpTextColumn - out.size(), ' ');
  }
  out += WrapHelpText(text, kHelpTextColumn, kHelpTextColumn);
  return out;
}

std::string WithoutFinalBreaks(std::string text) {
  while (!text.empty() && text.back() == '\n') text.pop_back();
  return text;
}

// Appended piece by piece: GCC 12 misreads "\n" + std::string as an
// overlapping copy (-Wrestrict) in an optimised build.
std::string HelpSectionTitle(std::string_view title) {
  std::string out = "\n";
  out += title;
  out += ":\n";
  return out;
}

}  // namespace clinavex
