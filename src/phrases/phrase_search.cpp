// The phrase book's search and its text lines.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "base/cp437.h"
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

// The combining diacritical marks, which text in decomposed form (as some
// systems type and paste it) puts after the letter they accent.
bool IsCombiningMark(char32_t c) { return c >= 0x0300 && c <= 0x036F; }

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
    const std::optional<char32_t> decoded = platform::DecodeUtf8(text, i);
    if (!decoded) {
      out += ' ';  // a byte that is not UTF-8
      ++i;
      continue;
    }
    const char32_t c = *decoded;
    if (c >= U'A' && c <= U'Z') {
      out += static_cast<char>(c - U'A' + 'a');
    } else if ((c >= U'a' && c <= U'z') || (c >= U'0' && c <= U'9')) {
      out += static_cast<char>(c);
    } else if (IsCombiningMark(c)) {
      // An accent typed or pasted as a mark of its own after its letter
      // ("n" and U+0303 for the n with a tilde): the letter stands alone.
    } else {
      out += Plain(c);
    }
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
