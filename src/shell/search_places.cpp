// The searchable places and the word search over them.
//
// Sources, one line each in kSources: topic pages, the user's own topics,
// more-information screens, help screens, bibliographies, antibiotic
// screens, patient education sheets, the features' own entries and the
// calculators. Each places' rows are the text as the screen shows it
// (topic pages are drawn and read back), so what is found is what is seen.
#include "shell/search_places.h"

#include <memory>

#include "aids/bibliography.h"
#include "aids/help_screens.h"
#include "base/cp437.h"
#include "base/text_screen_model.h"
#include "calc/calculator.h"
#include "console/cell_buffer.h"
#include "console/text_screen_drawer.h"
#include "entry/scrolling_text.h"
#include "forms/bedside_forms.h"
#include "pharm/antibiotics/drug_of_choice.h"
#include "pharm/dosing/dosing_table.h"
#include "phrases/phrase_book.h"
#include "prevention/prevention_rules.h"
#include "print/education_sheets.h"
#include "shell/search_box.h"
#include "shell/search_corpus.h"
#include "topics/more_info_screens.h"
#include "topics/topic_command.h"
#include "topics/topic_viewer.h"
#include "user_topics/format/user_topic_file.h"

namespace clinavex {
namespace {

std::string FirstContext(const ContextKeys& keys) {
  if (!keys.exact.empty()) return std::string(keys.exact.front());
  return std::string(keys.containing);
}

bool Drawn(PlaceText text) { return text == PlaceText::kDrawn; }

void AddTopicPages(SearchPlaces& places, PlaceText text) {
  for (const TopicEntry& topic : TopicEntries()) {
    for (int page = 1; page <= topic.content_pages; ++page) {
      places.push_back({std::string(topic.name) + ", page " + std::to_string(page),
                        Drawn(text) ? TopicPageRows(topic, page) : std::vector<std::string>{},
                        [topic, page] { ShowTopicAt(topic.group, topic.name, page); }});
    }
  }
}

}  // namespace

// A page's rows are its saved lines as the viewer shows them (the PC
// character set's "?" for what it lacks). Empty pages hold nothing to find.
// A file of plain ASCII lines (most are) is its rows as they stand.
void ForEachUserTopicPage(std::string_view bytes,
                          const std::function<void(int, const std::vector<std::string_view>&)>& page) {
  std::vector<std::vector<std::string_view>> plain;
  if (PlainUserTopicPages(bytes, plain)) {
    for (std::size_t p = 0; p < plain.size(); ++p) {
      if (!plain[p].empty()) page(static_cast<int>(p) + 1, plain[p]);
    }
    return;
  }
  const UserTopic topic = ParseUserTopic(bytes).topic;
  for (std::size_t p = 0; p < topic.pages.size(); ++p) {
    if (topic.pages[p].empty()) continue;
    std::vector<std::string> rows;
    for (const std::u32string& line : topic.pages[p]) rows.push_back(platform::UnicodeToCp437Text(line));
    page(static_cast<int>(p) + 1, std::vector<std::string_view>(rows.begin(), rows.end()));
  }
}

std::string UserTopicPlaceName(const std::string& name, int page) {
  return Utf8ToPcText(name) + ", page " + std::to_string(page);
}

void AddUserTopicPages(SearchPlaces& places, const std::string& name, std::string_view bytes) {
  ForEachUserTopicPage(bytes, [&](int number, const std::vector<std::string_view>& rows) {
    places.push_back({UserTopicPlaceName(name, number), std::vector<std::string>(rows.begin(), rows.end()),
                      [name, number] { ShowTopicAt(kUserTopicsGroup, name, number); }});
  });
}

namespace {

// The user's own topics, a place a page, in the order they are listed.
void AddUserTopics(SearchPlaces& places, PlaceText) {
  const UserTopicFiles files = ListUserTopicFiles();
  ReadUserTopicFiles(files.names, files.directory, [&](std::size_t i, std::string_view bytes) {
    AddUserTopicPages(places, files.names[i], bytes);
  });
}

// The first page a row answers on, for its name and for opening it.
int FirstPage(const PageSet& pages) {
  if (pages.any) return 0;
  for (int page = 1; page <= 31; ++page) {
    if (pages.Holds(page)) return page;
  }
  return 0;
}

void AddMoreInfo(SearchPlaces& places, PlaceText text) {
  for (const MoreInfoRow& row : MoreInfoRows()) {
    const std::string context = FirstContext(row.contexts);
    const int page = FirstPage(row.pages);
    std::vector<std::string> rows;
    bool any_text = false;
    for (const MoreInfoScreen* screen : row.screens) {
      if (screen->chart != nullptr) continue;  // a picture: no text to find
      any_text = true;
      if (!Drawn(text)) continue;
      const TextScreen shown = WithContext(screen->screen, context);
      rows.push_back(shown.title);
      for (std::string& line : ScreenRows(shown)) rows.push_back(std::move(line));
    }
    if (!any_text) continue;
    places.push_back({"F4: " + context + (page > 0 ? " page " + std::to_string(page) : ""),
                      std::move(rows),
                      [context, page] { ShowMoreInfoScreens(context, page > 0 ? page : 1); }});
  }
}

void AddHelp(SearchPlaces& places, PlaceText text) {
  for (const HelpScreen& help : HelpScreens()) {
    const std::string context = FirstContext(help.contexts);
    places.push_back({"Help: " + context,
                      Drawn(text) ? ScreenRows(help.For(context)) : std::vector<std::string>{},
                      [kind = help.kind, context] { ShowHelpScreen(kind, context); }});
  }
}

void AddBibliographies(SearchPlaces& places, PlaceText text) {
  for (const Bibliography& entry : Bibliographies()) {
    const std::string context = FirstContext(entry.contexts);
    places.push_back({"Bibliography: " + context,
                      Drawn(text) ? ScreenRows(WithContext(BibliographyScreen(entry), context))
                                  : std::vector<std::string>{},
                      [context] { ShowBibliographyScreen(context); }});
  }
}

void AddAntibiotics(SearchPlaces& places, PlaceText text) {
  for (std::string_view system : DrugOfChoiceSystems()) {
    const std::vector<TextScreen>* screens = DrugOfChoiceScreens(system);
    if (screens == nullptr) continue;
    for (std::size_t i = 0; i < screens->size(); ++i) {
      const TextScreen& screen = (*screens)[i];
      std::vector<std::string> rows;
      if (Drawn(text)) {
        rows.push_back(screen.title);
        for (std::string& line : ScreenRows(screen)) rows.push_back(std::move(line));
      }
      std::string where = "Antibiotics: " + std::string(system);
      if (screens->size() > 1) where += ", screen " + std::to_string(i + 1);
      places.push_back({std::move(where), std::move(rows), [&screen] { ShowTextScreen(screen); }});
    }
  }
}

void AddSheets(SearchPlaces& places, PlaceText text) {
  for (std::string_view sheet : EducationSheetNames()) {
    std::vector<std::string> rows;
    if (Drawn(text)) {
      for (std::string_view line : EducationSheetLines(sheet)) rows.emplace_back(line);
    }
    places.push_back({"Sheet: " + std::string(sheet), rows, [sheet] { ShowSheetText(sheet); }});
  }
}

// A feature's own entries (UTF-8 lines under a title), each opened in a
// scrolling window of its text.
void AddEntries(SearchPlaces& places, PlaceText text, std::vector<SearchEntry> entries) {
  for (SearchEntry& entry : entries) {
    std::vector<std::string> rows;
    if (Drawn(text)) {
      for (const std::string& line : entry.lines) rows.push_back(Utf8ToPcText(line));
    }
    auto shown = std::make_shared<SearchEntry>(std::move(entry));
    places.push_back({Utf8ToPcText(shown->title), std::move(rows), [shown] {
                        ContextString context = "Search";
                        ShowScrollingText(shown->title, shown->lines, context);
                      }});
  }
}

// Every calculator reached from the menus: its item, its command, what it
// gives and what it asks; opening it runs its form.
void AddCalculators(SearchPlaces& places, PlaceText text) {
  for (const Calculator* calculator : Calculators()) {
    if (calculator->item.empty()) continue;
    std::vector<std::string> rows;
    if (Drawn(text)) {
      rows = {std::string(calculator->item), "calc " + std::string(calculator->name),
              std::string(calculator->summary)};
      for (const FormField& field : calculator->fields) rows.emplace_back(field.meaning);
    }
    places.push_back({"Calculator: " + std::string(calculator->item), std::move(rows),
                      [item = calculator->item] { RunBedsideForm(item); }});
  }
}

void AddPrevention(SearchPlaces& places, PlaceText text) {
  AddEntries(places, text, PreventionSearchEntries());
}
void AddDosing(SearchPlaces& places, PlaceText text) { AddEntries(places, text, DosingSearchEntries()); }
void AddTranslator(SearchPlaces& places, PlaceText text) {
  AddEntries(places, text, TranslatorSearchEntries());
}

// The sources: a feature joins the search with one line here.
const std::vector<SearchSource> kSources = {
    {"topic pages", AddTopicPages},
    {"your topics", AddUserTopics, false, true},
    {"more information", AddMoreInfo},
    {"help", AddHelp},
    {"bibliographies", AddBibliographies},
    {"antibiotics", AddAntibiotics},
    {"patient sheets", AddSheets},
    {"health maintenance", AddPrevention},
    {"drug dosing", AddDosing},
    {"translator", AddTranslator},
    {"calculators", AddCalculators},
};

}  // namespace

const std::vector<SearchSource>& SearchSources() { return kSources; }

SearchPlaces CollectSearchPlaces() {
  // Pages are drawn into a screen of their own, so the one shown (the
  // menus under the search box) is never touched.
  const CellBuffer off_screen;
  SearchPlaces places;
  for (const SearchSource& source : kSources) source.add(places, PlaceText::kDrawn);
  return places;
}

SearchPlaces CollectSourcePlaces(const SearchSource& source, PlaceText text) {
  const CellBuffer off_screen;
  SearchPlaces places;
  source.add(places, text);
  return places;
}

namespace {

// Frames and lines (PC box-drawing bytes), the fill blank and arrows drawn
// between boxes read as blanks in a list.
bool ListBlank(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return c == ' ' || byte == 0xFF || (byte >= 0xB3 && byte <= 0xDA) || byte < 0x20;
}

}  // namespace

void AppendTidiedRow(std::string_view row, std::string& out) {
  const std::size_t start = out.size();
  // Each run of what is not blank is added whole, one blank between runs.
  for (std::size_t at = 0; at < row.size();) {
    if (ListBlank(row[at])) {
      if (out.size() > start && out.back() != ' ') out += ' ';
      ++at;
      continue;
    }
    std::size_t end = at + 1;
    while (end < row.size() && !ListBlank(row[end])) ++end;
    out.append(row, at, end - at);
    at = end;
  }
  while (out.size() > start && out.back() == ' ') out.pop_back();
}

std::string TidiedRow(std::string_view row) {
  std::string out;
  AppendTidiedRow(row, out);
  return out;
}

std::vector<SearchHit> FindInPlaces(const SearchPlaces& places, std::string_view words) {
  const SearchCorpus corpus(places);
  std::vector<SearchHit> hits;
  for (SearchCorpus::Hit& hit : corpus.Find(words)) hits.push_back({&places[hit.place], std::move(hit.row)});
  return hits;
}

}  // namespace clinavex
