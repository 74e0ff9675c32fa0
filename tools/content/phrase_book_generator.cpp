// The translator's phrase book from data/content/phrases/phrases.tsv:
// `clinavex_phrase_book OUTPUT.cpp phrases.tsv` reads one phrase a row
// (its group, the English, the Spanish), checks them, and writes the C++
// source that defines PhraseGroups(), in the order the groups first
// appear, and PhraseBook().
//
// Besides the checks of every TSV file (the columns, a field left empty),
// it checks an English phrase given twice, a group whose phrases are not
// kept together, a blank at either end of a field, a text that is not
// UTF-8, and a phrase too wide for the translator window.
#include <algorithm>
#include <string>
#include <vector>

#include "tools/content/content_file.h"
#include "tools/content/cpp_output.h"
#include "tools/content/generators.h"

namespace clinavex::content {
namespace {

// The window lists the English two columns in and the Spanish six columns
// in, on lines of 75.
constexpr std::size_t kEnglishWidth = 73, kSpanishWidth = 69;

// Whether `text` is well-formed UTF-8 (the Spanish holds accents).
bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    const std::size_t length = byte < 0x80           ? 1
                               : (byte >> 5) == 0x6  ? 2
                               : (byte >> 4) == 0xE  ? 3
                               : (byte >> 3) == 0x1E ? 4
                                                     : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

}  // namespace

std::string PhraseBookSource(const std::vector<std::string>& inputs, Diagnostics& diagnostics) {
  UniqueKeys english{"English phrase"};
  std::vector<std::string> groups;
  std::string rows;
  for (const std::string& path : inputs) {
    for (const TsvRow& row : ReadTsv(path, {"group", "english", "spanish"}, diagnostics)) {
      for (const auto& [column, width] : {std::pair<const char*, std::size_t>{"group", 0},
                                          {"english", kEnglishWidth},
                                          {"spanish", kSpanishWidth}}) {
        const std::string& text = row[column];
        if (!IsUtf8(text)) {
          diagnostics.Error(path, row.line,
                            std::string("column '") + column + "' is not UTF-8 text");
        } else if (text.front() == ' ' || text.back() == ' ') {
          diagnostics.Error(path, row.line,
                            std::string("column '") + column + "' begins or ends with a blank");
        } else if (width != 0 && DisplayWidth(text) > width) {
          diagnostics.Error(path, row.line,
                            std::string("column '") + column + "' is " +
                                std::to_string(DisplayWidth(text)) + " characters, more than the " +
                                std::to_string(width) + " that fit: '" + text + "'");
        }
      }
      english.Add(row["english"], path, row.line, diagnostics);
      const std::string& group = row["group"];
      if (groups.empty() || groups.back() != group) {
        if (std::find(groups.begin(), groups.end(), group) != groups.end()) {
          diagnostics.Error(path, row.line,
                            "group '" + group + "' comes back after '" + groups.back() +
                                "': keep a group's phrases together");
        }
        groups.push_back(group);
      }
      rows += "      {" + CppString(group) + ", " + CppString(row["english"]) + ", " +
              CppString(row["spanish"]) + "},\n";
    }
  }
  std::string out = GeneratedNotice("The translator's phrase book", "data/content/phrases/");
  out +=
      "#include \"phrases/phrase_book.h\"\n\nnamespace clinavex {\n\n"
      "const std::vector<std::string_view>& PhraseGroups() {\n"
      "  static const std::vector<std::string_view> groups = {\n";
  for (const std::string& group : groups) out += "      " + CppString(group) + ",\n";
  out +=
      "  };\n  return groups;\n}\n\n// clang-format off\nconst std::vector<Phrase>& PhraseBook() "
      "{\n"
      "  static const std::vector<Phrase> book = {\n" +
      rows + "  };\n  return book;\n}\n// clang-format on\n\n}  // namespace clinavex\n";
  return out;
}

}  // namespace clinavex::content
