// Prose of the content files as the screens show it: a text written on one
// line in its file, broken at blanks into the lines of a given width (the
// first word that fits no line is the file's fault, reported at its line).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/content_file.h"

namespace clinavex::content {

// `text` broken at blanks into lines of at most `width` characters (display
// width), each as long as the next word allows. A word wider than `width`
// stands on a line of its own.
std::vector<std::string> WrappedLines(std::string_view text, std::size_t width);

// A required text of `record` as wrapped lines of `width`; a blank at either
// end, two blanks together or a word wider than the line is an error.
std::vector<std::string> Paragraph(Record& record, std::string_view key, std::size_t width);
std::optional<std::vector<std::string>> OptionalParagraph(Record& record, std::string_view key,
                                                          std::size_t width);

// A list of such texts (each starts a line of its own), wrapped in turn.
std::vector<std::string> Paragraphs(Record& record, std::string_view key, std::size_t width);

}  // namespace clinavex::content
