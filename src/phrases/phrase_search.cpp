// The phrase book's search and its text lines.
#include <algorithm>
#include <cstdint>

#include "phrases/phrase_book.h"

namespace clinavex {
namespace {

// The letter without its accent for the Latin-1 letters Spanish uses.
char Plain(char32_t c) {
  switch (c) {
    case U'á': case U'Á': return 'a';
    case U'é': case U'É': return 'e';
    case U'í': case U'Í': return 'i';
    case U'ó': case U'Ó': return 'o';
    case U'ú': case U'Ú': case U'ü': case U'Ü': return 'u';
    case U'ñ': case U'Ñ': return 'n';
    default: return ' ';
  }
}

std::vector<std::string> Words(std::string_view folded) {
  std::vector<std::string> words;
  std::string word;
  for (char c : folded) {
    if (c == ' ') {
      if (!word.empty()) words.push_back(word);
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

bool BeginsAWord(const std::vector<std::string>& words, std::string_view wanted) {
  for (const std::string& w : words) {
    if (std::string_view(w).starts_with(wanted)) return true;
  }
  return false;
}

}  // namespace

std::string FoldedText(std::string_view text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte < 0x80) {
      const char c = static_cast<char>(byte);
      if (c >= 'A' && c <= 'Z') out += static_cast<char>(c - 'A' + 'a');
      else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) out += c;
      else out += ' ';
      ++i;
      continue;
    }
    // A two-byte UTF-8 letter (the accented letters); anything longer, or
    // broken, is a blank.
    if ((byte & 0xE0) == 0xC0 && i + 1 < text.size()) {
      const char32_t c = ((byte & 0x1F) << 6) | (static_cast<unsigned char>(text[i + 1]) & 0x3F);
      out += Plain(c);
      i += 2;
      continue;
    }
    out += ' ';
    ++i;
    while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
  }
  return out;
}

std::vector<const Phrase*> FindPhrases(std::string_view words) {
  const std::vector<std::string> wanted = Words(FoldedText(words));
  std::vector<const Phrase*> found;
  if (wanted.empty()) return found;
  for (const Phrase& p : PhraseBook()) {
    const std::vector<std::string> english = Words(FoldedText(p.english));
    const std::vector<std::string> spanish = Words(FoldedText(p.spanish));
    bool all = true;
    for (const std::string& w : wanted) {
      if (!BeginsAWord(english, w) && !BeginsAWord(spanish, w)) {
        all = false;
        break;
      }
    }
    if (all) found.push_back(&p);
  }
  return found;
}

std::vector<std::string> PhraseLines(const std::vector<const Phrase*>& phrases) {
  std::vector<std::string> lines;
  std::string_view group;
  for (const Phrase* p : phrases) {
    if (p->group != group) {
      if (!lines.empty()) lines.emplace_back();
      lines.emplace_back(p->group);
      group = p->group;
    }
    lines.push_back("  " + std::string(p->english));
    lines.push_back("      " + std::string(p->spanish));
  }
  return lines;
}

std::vector<std::string> PhraseNotes(const std::vector<const Phrase*>& phrases) {
  for (const Phrase* p : phrases) {
    const std::vector<std::string> spanish = Words(FoldedText(p->spanish));
    if (std::find(spanish.begin(), spanish.end(), "once") != spanish.end()) {
      return {"Note: Spanish \"once\" means eleven. English \"once\" is \"una vez\":",
              "once a day, \"una vez al d\u00EDa\".", ""};
    }
  }
  return {};
}

std::vector<SearchEntry> TranslatorSearchEntries() {
  std::vector<SearchEntry> entries;
  for (const Phrase& p : PhraseBook()) {
    entries.push_back({"Translator: " + std::string(p.english),
                       {std::string(p.english), std::string(p.spanish)}});
  }
  return entries;
}

}  // namespace clinavex
