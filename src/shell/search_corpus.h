// The search's places prepared for looking through: each place's rows
// tidied for the list (TidiedRow) and the same in upper case, made once
// instead of at every search. The program's own texts are prepared when
// it is built (tools/search_corpus_generator.cpp writes them as constant
// data, which the program installs at start); the user's own topic files
// are read at the corpus's making, once a run, and a file is made into
// places only when a search's words may be in it, so that thousands of
// topics cost a look through their bytes rather than a parse of each.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "shell/search_places.h"

namespace clinavex {

struct CorpusPlace {
  std::string_view where;  // the name shown in the list
  std::string_view rows;   // the tidied rows, each ended by '\n'
  std::string_view upper;  // the same in upper case
  std::uint16_t source;    // its source's index in SearchSources()
  std::uint16_t ordinal;   // its number among that source's places (0 for a user's topic's)
};

// A place as the program holds it prepared: where its texts are in the
// prepared text (its name; its rows, followed by the same in upper case).
// Offsets rather than pointers, so that the table is constant data that
// needs no relocating at start.
struct PreparedSearchPlace {
  std::uint32_t where, where_size;
  std::uint32_t rows, rows_size;
  std::uint16_t source, ordinal;
};
struct PreparedSearchPlaces {
  std::span<const PreparedSearchPlace> places;  // in source order
  std::string_view text;
};

// The fixed sources' places as prepared with the program. Until they are
// installed, a corpus draws them itself.
void InstallPreparedSearchPlaces(const PreparedSearchPlaces& prepared);

class SearchCorpus {
 public:
  // Every source's places: the fixed sources' as prepared (or drawn now
  // when none were installed), the others' made now.
  SearchCorpus();
  // The given places (their open functions are kept for Open).
  explicit SearchCorpus(const SearchPlaces& places);
  SearchCorpus(const SearchCorpus&) = delete;
  SearchCorpus& operator=(const SearchCorpus&) = delete;

  struct Hit {
    std::size_t place;  // its index in places()
    std::string row;    // the tidied row that shows the words best
  };
  // As FindInPlaces: the places holding every word, in order. The places
  // of a user's topic file are made at the first search that may find
  // something in it (the corpus's places grow then).
  std::vector<Hit> Find(std::string_view words) const;

  // The places made so far.
  const std::vector<CorpusPlace>& places() const { return places_; }
  // Shows place `index`; returns with the screen as it was.
  void Open(std::size_t index) const;

 private:
  void Add(SearchPlace place, std::uint16_t source, std::uint16_t ordinal) const;
  void ReadUserFiles(std::uint16_t source);
  void MakeUserPlaces(std::uint32_t index) const;
  // Where place `p` holds every word: its best row added to `hits`.
  void Match(std::size_t p, const std::vector<std::string>& words, std::vector<Hit>& hits) const;

  // One of the user's topic files: its bytes in upper case (in
  // user_bytes_), and its places once made.
  struct UserFile {
    std::string name;
    std::uint32_t at = 0, size = 0;
    std::uint16_t source = 0;
    bool made = false;
    // Only a file of ASCII bytes can be judged from its bytes: elsewhere a
    // letter or dash the PC characters lack is shown as its plain form.
    bool ascii = true;
    std::size_t first = 0, count = 0;  // its places in places_
  };
  // The places in source order: a run of places_, or the user's files.
  struct Stretch {
    std::size_t begin = 0, end = 0;
    bool user_files = false;
  };

  mutable std::vector<CorpusPlace> places_;
  mutable std::vector<std::function<void()>> open_;  // of the places made here; empty for prepared ones
  mutable std::deque<std::string> text_;             // the text of the places made here
  std::vector<Stretch> order_;
  mutable std::vector<UserFile> user_files_;
  std::string user_bytes_;  // every user file's bytes, upper-cased, back to back
  std::string user_text_;   // the same as read, for making their places
};

// The prepared text of `place` as the generator writes it and a corpus
// holds it: its tidied rows and the same in upper case.
struct PreparedText {
  std::string rows, upper;
};
PreparedText PrepareText(const SearchPlace& place);

}  // namespace clinavex
