// The translator's phrase book: English and Spanish phrases of a
// primary-care visit in groups, and the search over them by any word in
// either language, without regard to case or accents. Nothing here draws.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/search_entry.h"

namespace clinavex {

struct Phrase {
  std::string_view group;
  std::string_view english;
  std::string_view spanish;  // UTF-8
};

// Every phrase, group by group in the order of PhraseGroups(); both are
// generated at build time from data/content/phrases/phrases.tsv.
const std::vector<Phrase>& PhraseBook();
const std::vector<std::string_view>& PhraseGroups();

// `text` (UTF-8) in small letters with the accents and the tilde taken
// off, whether written on the letter or as a combining mark after it, and
// every other character that is not a letter or digit, or any byte that is
// not UTF-8, turned into a blank.
std::string FoldedText(std::string_view text);

// The phrases in which every word of `words` begins a word of the English
// or the Spanish (folded), in book order. No words: none.
std::vector<const Phrase*> FindPhrases(std::string_view words);

// Phrases as text lines: a heading for each group, then each phrase as its
// English line and its Spanish line indented below.
std::vector<std::string> PhraseLines(const std::vector<const Phrase*>& phrases);

// The warnings to show above phrases a search found: where a Spanish word
// among them reads as an English one with another meaning ("once" is
// eleven), what it means and how the English is said. None: empty.
std::vector<std::string> PhraseNotes(const std::vector<const Phrase*>& phrases);

// Every phrase as an entry of a program-wide search.
std::vector<SearchEntry> TranslatorSearchEntries();

}  // namespace clinavex
