// What `clinavex search` and the "/" search box look through: every place
// the program shows text, as a name for the list ("Hyponatremia, page 2",
// "F4: Abnormal LFT page 3", "Help: Cr clearance"), its rows of text and a
// way to open it in the program.
//
// The places come from a table of sources, one line a source (search_places.cpp):
// a feature joins the search by adding its line there, with a function
// that adds its places.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace clinavex {

struct SearchPlace {
  std::string where;               // the name shown in the list
  std::vector<std::string> rows;   // its text, PC bytes, one row a line
  std::function<void()> open;      // shows it; returns with the screen as it was
};

using SearchPlaces = std::vector<SearchPlace>;

// Whether a source's places are wanted with their text, or only to be
// opened (the text then left out, which is much cheaper: no page drawn).
enum class PlaceText { kDrawn, kLeftOut };

// A source adds its places in the order a reader meets them.
struct SearchSource {
  std::string_view name;
  void (*add)(SearchPlaces& places, PlaceText text);
  // The program's own text, the same at every run (prepared with the
  // program, search_corpus.h), rather than the user's, read at each run.
  bool fixed = true;
  // The user's topic files, which a corpus reads once and makes into
  // places (AddUserTopicPages) only where a file may hold the words.
  bool user_topic_files = false;
};

// The places of one of the user's topics, from its file's bytes: a place a
// page that holds text, named as the built-in pages are ("NAME, page 2").
void AddUserTopicPages(SearchPlaces& places, const std::string& name, std::string_view bytes);
// The same pages' rows as those places hold them, each page that holds
// text given to `page` with its number (from 1).
void ForEachUserTopicPage(std::string_view bytes,
                          const std::function<void(int, const std::vector<std::string_view>&)>& page);
// A user's topic's place's name: "NAME, page 2".
std::string UserTopicPlaceName(const std::string& name, int page);

// The sources, in the order their matches are listed.
const std::vector<SearchSource>& SearchSources();

// Every place of every source. Topic pages are drawn into a cell buffer of
// their own: the screen shown is untouched and no terminal is needed.
SearchPlaces CollectSearchPlaces();

// The places of one source.
SearchPlaces CollectSourcePlaces(const SearchSource& source, PlaceText text);

// A match: the place and the row that shows the words best, tidied for a
// list (frames and fill blanked, runs of blanks made one).
struct SearchHit {
  const SearchPlace* place;
  std::string row;
};

// The places that hold every word of `words` (blanks between words; case
// does not matter; each is found at the start of a word, "lft" in "LFTs";
// the words may be on different rows of the place), in order. No words: no
// matches. (The search of the program prepares its places once, as a
// SearchCorpus, and looks through that the same way.)
std::vector<SearchHit> FindInPlaces(const SearchPlaces& places, std::string_view words);

// A row with its frame glyphs and fill blanked and its blanks closed up.
std::string TidiedRow(std::string_view row);
// The same, added to the end of `out`.
void AppendTidiedRow(std::string_view row, std::string& out);

}  // namespace clinavex
