// The searchable places and the word search over them.
//
// Sources, one line each in kSources: topic pages, more-information
// screens, help screens, bibliographies, antibiotic screens and patient
// education sheets. Each places' rows are the text as the screen shows it
// (topic pages are drawn and read back), so what is found is what is seen.
#include "shell/search_places.h"

#include <algorithm>
#include <memory>

#include "aids/bibliography.h"
#include "aids/help_screens.h"
#include "base/text_case.h"
#include "base/text_screen_model.h"
#include "console/cell_buffer.h"
#include "console/text_screen_drawer.h"
#include "lookups/scrolling_text.h"
#include "pharm/dosing_table.h"
#include "phrases/phrase_book.h"
#include "prevention/prevention_rules.h"
#include "pharm/drug_of_choice.h"
#include "print/education_sheets.h"
#include "shell/search_box.h"
#include "topics/more_info_screens.h"
#include "topics/topic_command.h"
#include "topics/topic_viewer.h"
#include "topics/user_topic_file.h"

namespace clinavex {
namespace {

std::string FirstContext(const ContextKeys& keys) {
  if (!keys.exact.empty()) return std::string(keys.exact.front());
  return std::string(keys.containing);
}

void AddTopicPages(SearchPlaces& places) {
  for (const TopicEntry& topic : TopicEntries()) {
    for (int page = 1; page <= topic.content_pages; ++page) {
      places.push_back({std::string(topic.name) + ", page " + std::to_string(page),
                        TopicPageRows(topic, page),
                        [topic, page] { ShowTopicAt(topic.group, topic.name, page); }});
    }
  }
}

// The user's own topics, read from their files as the search starts: each
// page a place, opened in the viewer at that page.
void AddUserTopics(SearchPlaces& places) {
  for (const std::string& name : ListUserTopics()) {
    const UserTopicLoad load = LoadUserTopic(name);
    if (!load.ok) continue;
    const auto& pages = load.parsed.topic.pages;
    for (std::size_t page = 0; page < pages.size(); ++page) {
      std::vector<std::string> rows{Utf8ToPcText(name)};
      for (const std::u32string& line : pages[page]) {
        rows.push_back(Utf8ToPcText(UserTopicLineUtf8(line)));
      }
      const int number = static_cast<int>(page) + 1;
      places.push_back({Utf8ToPcText(name) + ", page " + std::to_string(number), std::move(rows),
                        [name, number] { ShowTopicAt(kUserTopicsGroup, name, number); }});
    }
  }
}

// The first page a row answers on, for its name and for opening it.
int FirstPage(const PageSet& pages) {
  if (pages.any) return 0;
  for (int page = 1; page <= 31; ++page) {
    if (pages.Holds(page)) return page;
  }
  return 0;
}

void AddMoreInfo(SearchPlaces& places) {
  for (const MoreInfoRow& row : MoreInfoRows()) {
    const std::string context = FirstContext(row.contexts);
    const int page = FirstPage(row.pages);
    std::vector<std::string> rows;
    for (const MoreInfoScreen* screen : row.screens) {
      if (screen->chart != nullptr) continue;  // a picture: no text to find
      const TextScreen shown = WithContext(screen->screen, context);
      rows.push_back(shown.title);
      for (std::string& text : ScreenRows(shown)) rows.push_back(std::move(text));
    }
    if (rows.empty()) continue;
    places.push_back({"F4: " + context + (page > 0 ? " page " + std::to_string(page) : ""),
                      std::move(rows),
                      [context, page] { ShowMoreInfoScreens(context, page > 0 ? page : 1); }});
  }
}

void AddHelp(SearchPlaces& places) {
  for (const HelpScreen& help : HelpScreens()) {
    const std::string context = FirstContext(help.contexts);
    const TextScreen shown = help.For(context);
    places.push_back({"Help: " + context, ScreenRows(shown),
                      [kind = help.kind, context] { ShowHelpScreen(kind, context); }});
  }
}

void AddBibliographies(SearchPlaces& places) {
  for (const Bibliography& entry : Bibliographies()) {
    const std::string context = FirstContext(entry.contexts);
    places.push_back({"Bibliography: " + context,
                      ScreenRows(WithContext(BibliographyScreen(entry), context)),
                      [context] { ShowBibliographyScreen(context); }});
  }
}

void AddAntibiotics(SearchPlaces& places) {
  for (std::string_view system : DrugOfChoiceSystems()) {
    const std::vector<TextScreen>* screens = DrugOfChoiceScreens(system);
    if (screens == nullptr) continue;
    for (std::size_t i = 0; i < screens->size(); ++i) {
      const TextScreen& screen = (*screens)[i];
      std::vector<std::string> rows{screen.title};
      for (std::string& text : ScreenRows(screen)) rows.push_back(std::move(text));
      std::string where = "Antibiotics: " + std::string(system);
      if (screens->size() > 1) where += ", screen " + std::to_string(i + 1);
      places.push_back({std::move(where), std::move(rows), [&screen] { ShowTextScreen(screen); }});
    }
  }
}

void AddSheets(SearchPlaces& places) {
  for (std::string_view sheet : EducationSheetNames()) {
    std::vector<std::string> rows;
    for (std::string_view line : EducationSheetLines(sheet)) rows.emplace_back(line);
    places.push_back({"Sheet: " + std::string(sheet), rows, [sheet] { ShowSheetText(sheet); }});
  }
}

// A feature's own entries (UTF-8 lines under a title), each opened in a
// scrolling window of its text.
void AddEntries(SearchPlaces& places, std::vector<SearchEntry> entries) {
  for (SearchEntry& entry : entries) {
    std::vector<std::string> rows;
    for (const std::string& line : entry.lines) rows.push_back(Utf8ToPcText(line));
    auto shown = std::make_shared<SearchEntry>(std::move(entry));
    places.push_back({Utf8ToPcText(shown->title), std::move(rows), [shown] {
                        ContextString context = "Search";
                        ShowScrollingText(shown->title, shown->lines, context);
                      }});
  }
}

void AddPrevention(SearchPlaces& places) { AddEntries(places, PreventionSearchEntries()); }
void AddDosing(SearchPlaces& places) { AddEntries(places, DosingSearchEntries()); }
void AddTranslator(SearchPlaces& places) { AddEntries(places, TranslatorSearchEntries()); }

// The sources: a feature joins the search with one line here.
const std::vector<SearchSource> kSources = {
    {"topic pages", AddTopicPages},
    {"the user's topics", AddUserTopics},
    {"more information", AddMoreInfo},
    {"help", AddHelp},
    {"bibliographies", AddBibliographies},
    {"antibiotics", AddAntibiotics},
    {"patient sheets", AddSheets},
    {"health maintenance", AddPrevention},
    {"drug dosing", AddDosing},
    {"translator", AddTranslator},
};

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
bool StartsAWordIn(const std::string& text, const std::string& word) {
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) {
    if (at == 0 || !Alphanumeric(text[at - 1])) return true;
  }
  return false;
}

}  // namespace

const std::vector<SearchSource>& SearchSources() { return kSources; }

SearchPlaces CollectSearchPlaces() {
  // Pages are drawn into a screen of their own, so the one shown (the
  // menus under the search box) is never touched.
  const CellBuffer off_screen;
  SearchPlaces places;
  for (const SearchSource& source : kSources) source.add(places);
  return places;
}

std::string TidiedRow(std::string_view row) {
  std::string out;
  for (char c : row) {
    const auto byte = static_cast<unsigned char>(c);
    // Frames and lines (PC box-drawing bytes), the fill blank and arrows
    // drawn between boxes read as blanks in a list.
    const bool blank = c == ' ' || byte == 0xFF || (byte >= 0xB3 && byte <= 0xDA) || byte < 0x20;
    if (blank) {
      if (!out.empty() && out.back() != ' ') out += ' ';
    } else {
      out += c;
    }
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

std::vector<SearchHit> FindInPlaces(const SearchPlaces& places, std::string_view text) {
  const std::vector<std::string> words = Words(text);
  std::vector<SearchHit> hits;
  if (words.empty()) return hits;
  for (const SearchPlace& place : places) {
    std::string all;
    for (const std::string& row : place.rows) all += UpperCase(TidiedRow(row)) + '\n';
    const bool every = std::all_of(words.begin(), words.end(),
                                   [&](const std::string& w) { return StartsAWordIn(all, w); });
    if (!every) continue;
    // The row with the most of the words, the first of those.
    std::size_t best_count = 0;
    std::string best;
    for (const std::string& row : place.rows) {
      const std::string tidy = TidiedRow(row);
      const std::string upper = UpperCase(tidy);
      const auto count = static_cast<std::size_t>(std::count_if(
          words.begin(), words.end(), [&](const std::string& w) { return StartsAWordIn(upper, w); }));
      if (count > best_count) {
        best_count = count;
        best = tidy;
      }
    }
    hits.push_back({&place, best});
  }
  return hits;
}

}  // namespace clinavex
