// The prepared search places and the word search over them.
#include "shell/search_corpus.h"

#include <algorithm>

#include "base/text_case.h"

namespace clinavex {
namespace {

PreparedSearchPlaces prepared_places;
bool prepared_installed = false;

std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words;
  std::string word;
  for (char c : text) {
    if (c == ' ' || c == '\t') {
      if (!word.empty()) words.push_back(UpperCase(word));
      word.clear();
    } else {
      word += c;
    }
  }
  if (!word.empty()) words.push_back(UpperCase(word));
  return words;
}

bool Alphanumeric(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

// Whether `word` starts a word of `text` (both upper case): "GI" is found
// in "UPPER GI BLEED" and "GI-TRACT", not in "ESTROGENIC".
bool StartsAWordIn(std::string_view text, std::string_view word) {
  for (std::size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
    if (at == 0 || !Alphanumeric(text[at - 1])) return true;
  }
  return false;
}

}  // namespace

void InstallPreparedSearchPlaces(const PreparedSearchPlaces& prepared) {
  prepared_places = prepared;
  prepared_installed = true;
}

PreparedText PrepareText(const SearchPlace& place) {
  PreparedText text;
  for (const std::string& row : place.rows) text.rows += TidiedRow(row) + '\n';
  text.upper = UpperCase(text.rows);
  return text;
}

void SearchCorpus::Add(SearchPlace place, std::uint16_t source, std::uint16_t ordinal) {
  PreparedText text = PrepareText(place);
  const std::string& where = text_.emplace_back(std::move(place.where));
  const std::string& rows = text_.emplace_back(std::move(text.rows));
  const std::string& upper = text_.emplace_back(std::move(text.upper));
  places_.push_back({where, rows, upper, source, ordinal});
  open_.push_back(std::move(place.open));
}

SearchCorpus::SearchCorpus(const SearchPlaces& places) {
  for (std::size_t i = 0; i < places.size(); ++i) Add(places[i], 0, static_cast<std::uint16_t>(i));
}

SearchCorpus::SearchCorpus() {
  const std::vector<SearchSource>& sources = SearchSources();
  std::size_t next_prepared = 0;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    const auto source = static_cast<std::uint16_t>(s);
    if (sources[s].fixed && prepared_installed) {
      const auto& prepared = prepared_places.places;
      const std::string_view text = prepared_places.text;
      for (; next_prepared < prepared.size() && prepared[next_prepared].source == source; ++next_prepared) {
        const PreparedSearchPlace& p = prepared[next_prepared];
        places_.push_back({text.substr(p.where, p.where_size), text.substr(p.rows, p.rows_size),
                           text.substr(p.rows + p.rows_size, p.rows_size), p.source, p.ordinal});
        open_.emplace_back();
      }
      continue;
    }
    SearchPlaces made = CollectSourcePlaces(sources[s], PlaceText::kDrawn);
    for (std::size_t i = 0; i < made.size(); ++i) Add(std::move(made[i]), source, static_cast<std::uint16_t>(i));
  }
}

std::vector<SearchCorpus::Hit> SearchCorpus::Find(std::string_view text) const {
  const std::vector<std::string> words = Words(text);
  std::vector<Hit> hits;
  if (words.empty()) return hits;
  for (std::size_t p = 0; p < places_.size(); ++p) {
    const CorpusPlace& place = places_[p];
    const bool every = std::all_of(words.begin(), words.end(),
                                   [&](const std::string& w) { return StartsAWordIn(place.upper, w); });
    if (!every) continue;
    // The row with the most of the words, the first of those.
    std::size_t best_count = 0;
    std::string_view best;
    for (std::size_t start = 0; start < place.upper.size();) {
      const std::size_t end = place.upper.find('\n', start);
      const std::string_view upper = place.upper.substr(start, end - start);
      const auto count = static_cast<std::size_t>(std::count_if(
          words.begin(), words.end(), [&](const std::string& w) { return StartsAWordIn(upper, w); }));
      if (count > best_count) {
        best_count = count;
        best = place.rows.substr(start, end - start);
      }
      start = end + 1;
    }
    hits.push_back({p, std::string(best)});
  }
  return hits;
}

void SearchCorpus::Open(std::size_t index) const {
  if (open_[index]) {
    open_[index]();
    return;
  }
  // A prepared place: its source's places made again without their text,
  // which is cheap, for the one's way of opening.
  const CorpusPlace& place = places_[index];
  const SearchPlaces places = CollectSourcePlaces(SearchSources()[place.source], PlaceText::kLeftOut);
  if (place.ordinal < places.size()) places[place.ordinal].open();
}

}  // namespace clinavex
