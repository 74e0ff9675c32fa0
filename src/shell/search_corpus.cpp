// The prepared search places and the word search over them.
#include "shell/search_corpus.h"

#include <algorithm>

#include "base/text_case.h"
#include "topics/topic_viewer.h"
#include "user_topics/format/user_topic_file.h"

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

// Whether a file of ASCII bytes may hold `word` (upper case), judged from
// its bytes in upper case: a word of printable ASCII other than "?" is in
// its places' text only where it is in the file's own bytes (the places'
// text is the file's lines, with tabs as blanks). Any other word may be
// there. A file with other bytes is not judged this way, since a letter or
// dash the PC characters lack is shown, and found, as its plain form.
bool MayHold(std::string_view upper_bytes, std::string_view word) {
  const bool plain = std::all_of(word.begin(), word.end(), [](char c) { return c > ' ' && c < 0x7F && c != '?'; });
  return !plain || upper_bytes.find(word) != std::string_view::npos;
}

}  // namespace

void InstallPreparedSearchPlaces(const PreparedSearchPlaces& prepared) {
  prepared_places = prepared;
  prepared_installed = true;
}

PreparedText PrepareText(const SearchPlace& place) {
  PreparedText text;
  for (const std::string& row : place.rows) {
    AppendTidiedRow(row, text.rows);
    text.rows += '\n';
  }
  text.upper = UpperCase(text.rows);
  return text;
}

void SearchCorpus::Add(SearchPlace place, std::uint16_t source, std::uint16_t ordinal) const {
  PreparedText text = PrepareText(place);
  const std::string& where = text_.emplace_back(std::move(place.where));
  const std::string& rows = text_.emplace_back(std::move(text.rows));
  const std::string& upper = text_.emplace_back(std::move(text.upper));
  places_.push_back({where, rows, upper, source, ordinal});
  open_.push_back(std::move(place.open));
}

SearchCorpus::SearchCorpus(const SearchPlaces& places) {
  for (std::size_t i = 0; i < places.size(); ++i) Add(places[i], 0, static_cast<std::uint16_t>(i));
  order_.push_back({0, places_.size(), false});
}

void SearchCorpus::ReadUserFiles(std::uint16_t source) {
  const UserTopicFiles files = ListUserTopicFiles();
  clinavex::ReadUserTopicFiles(files.names, files.directory, [&](std::size_t i, std::string_view bytes) {
    UserFile& file = user_files_.emplace_back();
    file.name = files.names[i];
    file.at = static_cast<std::uint32_t>(user_text_.size());
    file.size = static_cast<std::uint32_t>(bytes.size());
    file.source = source;
    file.ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    user_text_ += bytes;
  });
  user_bytes_ = UpperCase(user_text_);
  order_.push_back({0, 0, true});
}

SearchCorpus::SearchCorpus() {
  const std::vector<SearchSource>& sources = SearchSources();
  std::size_t next_prepared = 0;
  for (std::size_t s = 0; s < sources.size(); ++s) {
    const auto source = static_cast<std::uint16_t>(s);
    const std::size_t begin = places_.size();
    if (sources[s].user_topic_files) {
      ReadUserFiles(source);
      continue;
    }
    if (sources[s].fixed && prepared_installed) {
      const auto& prepared = prepared_places.places;
      const std::string_view text = prepared_places.text;
      for (; next_prepared < prepared.size() && prepared[next_prepared].source == source; ++next_prepared) {
        const PreparedSearchPlace& p = prepared[next_prepared];
        places_.push_back({text.substr(p.where, p.where_size), text.substr(p.rows, p.rows_size),
                           text.substr(p.rows + p.rows_size, p.rows_size), p.source, p.ordinal});
        open_.emplace_back();
      }
    } else {
      SearchPlaces made = CollectSourcePlaces(sources[s], PlaceText::kDrawn);
      for (std::size_t i = 0; i < made.size(); ++i) Add(std::move(made[i]), source, static_cast<std::uint16_t>(i));
    }
    order_.push_back({begin, places_.size(), false});
  }
}

// A user's file made into places, a place a page that holds text, as
// AddUserTopicPages makes them and PrepareText prepares them; their texts
// are kept in one string.
void SearchCorpus::MakeUserPlaces(std::uint32_t index) const {
  UserFile& file = user_files_[index];
  struct Piece {
    int page;
    std::size_t where, rows, end;  // in `text`; the upper case follows at end
  };
  std::vector<Piece> pieces;
  std::string& text = text_.emplace_back();
  ForEachUserTopicPage(std::string_view(user_text_).substr(file.at, file.size),
                       [&](int number, const std::vector<std::string_view>& rows) {
                         Piece& piece = pieces.emplace_back();
                         piece.page = number;
                         piece.where = text.size();
                         text += UserTopicPlaceName(file.name, number);
                         piece.rows = text.size();
                         for (std::string_view row : rows) {
                           AppendTidiedRow(row, text);
                           text += '\n';
                         }
                         piece.end = text.size();
                       });
  std::size_t rows_size = 0;
  for (const Piece& piece : pieces) rows_size += piece.end - piece.rows;
  text.reserve(text.size() + rows_size);  // the copies below then read from a string that stays put
  std::vector<std::size_t> upper;
  for (const Piece& piece : pieces) {
    upper.push_back(text.size());
    text.append(text, piece.rows, piece.end - piece.rows);
  }
  ToUpperCase(text, pieces.empty() ? text.size() : upper.front());
  const std::string_view all = text;
  file.first = places_.size();
  file.count = pieces.size();
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    // Its number among the source's places is not kept: the place opens
    // through its own function.
    places_.push_back({all.substr(piece.where, piece.rows - piece.where), all.substr(piece.rows, piece.end - piece.rows),
                       all.substr(upper[i], piece.end - piece.rows), file.source, 0});
    const int page = piece.page;
    open_.emplace_back([this, index, page] { ShowTopicAt(kUserTopicsGroup, user_files_[index].name, page); });
  }
  file.made = true;
}

void SearchCorpus::Match(std::size_t p, const std::vector<std::string>& words, std::vector<Hit>& hits) const {
  const CorpusPlace& place = places_[p];
  const bool every = std::all_of(words.begin(), words.end(),
                                 [&](const std::string& w) { return StartsAWordIn(place.upper, w); });
  if (!every) return;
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

std::vector<SearchCorpus::Hit> SearchCorpus::Find(std::string_view text) const {
  const std::vector<std::string> words = Words(text);
  std::vector<Hit> hits;
  if (words.empty()) return hits;
  for (const Stretch& stretch : order_) {
    if (!stretch.user_files) {
      for (std::size_t p = stretch.begin; p < stretch.end; ++p) Match(p, words, hits);
      continue;
    }
    for (UserFile& file : user_files_) {
      const std::string_view upper = std::string_view(user_bytes_).substr(file.at, file.size);
      const bool may = !file.ascii || std::all_of(words.begin(), words.end(),
                                                  [&](const std::string& w) { return MayHold(upper, w); });
      if (!may) continue;
      if (!file.made) MakeUserPlaces(static_cast<std::uint32_t>(&file - user_files_.data()));
      for (std::size_t p = file.first; p < file.first + file.count; ++p) Match(p, words, hits);
    }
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
