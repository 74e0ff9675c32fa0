// The layout every --help page shares, whichever code writes it: the
// command line's parser and the calculators' own key lists. A page is a
// description, a "Usage:" line and titled sections of rows; each row is a
// term and its text, the text from column kHelpTextColumn on and wrapped
// under itself, and no line is wider than kHelpWidth unless one word is.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace clinavex {

inline constexpr std::size_t kHelpWidth = 80;
inline constexpr std::size_t kHelpTextColumn = 24;

// `text` wrapped at kHelpWidth: the first line goes on from column
// `column` (where the caller's output stands), the next ones start with
// `indent` blanks. A line break in `text` starts a new line; a word longer
// than a line stands alone on one. Ends with a line break.
std::string WrapHelpText(std::string_view text, std::size_t column, std::size_t indent);

// "Usage: clinavex ..." wrapped, its later lines indented under the first
// word after "Usage: ".
std::string HelpUsage(std::string_view usage);

// "  TERM" and its text from kHelpTextColumn; a term that reaches that
// column puts the text on the next line.
std::string HelpRow(std::string_view term, std::string_view text);

// `text` without the line breaks it ends in, for a caller that adds its own.
std::string WithoutFinalBreaks(std::string text);

// A blank line and "Title:", the start of a section of rows.
std::string HelpSectionTitle(std::string_view title);

}  // namespace clinavex
