// The search box, its list of matches and the sheet text window.
//
// The places are gathered at the first search and kept: the program's own
// were prepared with it, and the user's topics are read once a run.
#include "shell/search_box.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/key_line.h"
#include "entry/list_keys.h"
#include "print/education_sheets.h"
#include "shell/search_corpus.h"

namespace clinavex {
namespace {

constexpr int kWordsWidth = 40;
constexpr std::string_view kSearchFooter = "  Enter-search   Esc-quit   ";
constexpr std::string_view kListFooter = " \x18\x19-move Enter-open Esc-back ";

const SearchCorpus& Corpus() {
  static const std::unique_ptr<SearchCorpus> corpus = std::make_unique<SearchCorpus>();
  return *corpus;
}

// The words, typed in a field of their own: any printable character (a
// search takes digits and dots, which the forms' text field does not).
// Empty when Esc ends it.
std::string ReadWords(int column, int row) {
  static constexpr KeyLineHint kHints[] = {{"Enter", "search"}, {"Esc", "back"}};
  const KeyLineScope keys(kHints);
  std::string words;
  CursorOn();
  for (;;) {
    SetColour(HighlightColour);
    WriteAt(column, row, words + std::string(static_cast<std::size_t>(kWordsWidth) - words.size(), ' '));
    GotoXY(column + static_cast<int>(words.size()), row);
    const KeyCode key = ReadCommandKey();
    if (key == kKeyEsc) {
      words.clear();
      break;
    }
    if (key == kKeyEnter) break;
    if (key == kKeyBackspace || key == 127) {
      if (!words.empty()) words.pop_back();
    } else if (key >= 32 && key < 127 && words.size() < static_cast<std::size_t>(kWordsWidth)) {
      words += static_cast<char>(key);
    } else if (key != kKeyEnter) {
      Beep(200);
    }
  }
  CursorOff();
  SetColour(NormalColour);
  return words;
}

std::string ListLine(const SearchCorpus::Hit& hit, std::size_t width) {
  std::string line = std::string(Corpus().places()[hit.place].where) + ": " + hit.row;
  if (line.size() > width) line = line.substr(0, width - 3) + "...";
  return line + std::string(width - line.size(), ' ');
}

// The matches, a window of them at a time; Enter opens one and comes back
// to the list.
void ShowMatches(const std::vector<SearchCorpus::Hit>& hits, std::string_view words) {
  constexpr int kTop = 3, kBottom = 23, kShown = kBottom - kTop - 3;
  constexpr std::size_t kWidth = 72;
  const std::string title = std::to_string(hits.size()) + (hits.size() == 1 ? " place holds " : " places hold ") +
                            "\"" + std::string(words.substr(0, 16)) + "\"";
  OpenWindow(3, kTop, 78, kBottom, NormalColour, Framed, title, kListFooter);
  const int count = static_cast<int>(hits.size());
  int selected = 0;
  int first = 0;
  static constexpr KeyLineHint kHints[] = {
      {"\x18/\x19/PgUp/PgDn", "choose"}, {"Enter", "open"}, {"Esc", "back"}};
  const KeyLineScope keys(kHints);
  for (;;) {
    first = std::clamp(first, std::max(0, selected - kShown + 1), selected);
    for (int i = 0; i < kShown; ++i) {
      const int at = first + i;
      SetColour(at == selected ? HighlightColour : NormalColour);
      WriteAt(3, i + 2, at < count ? ListLine(hits[static_cast<std::size_t>(at)], kWidth)
                                   : std::string(kWidth, ' '));
    }
    SetColour(NormalColour);
    const KeyCode key = ReadCommandKey();
    if (MoveInList(key, selected, count, kShown)) continue;
    switch (key) {
      case kKeyEnter: {
        const ContextString kept = ContextKey;
        Corpus().Open(hits[static_cast<std::size_t>(selected)].place);
        ContextKey = kept;
        break;
      }
      case kKeyEsc: CloseWindow(); return;
      default: Beep(200); break;
    }
  }
}

}  // namespace

void ShowSearchBox() {
  for (;;) {
    OpenWindow(15, 6, 65, 10, NormalColour, Framed, "Search", kSearchFooter);
    SetColour(NormalColour);
    WriteAt(3, 2, "Words:");
    const std::string words = ReadWords(10, 2);
    CloseWindow();
    if (words.find_first_not_of(' ') == std::string::npos) return;
    const std::vector<SearchCorpus::Hit> hits = Corpus().Find(words);
    if (hits.empty()) {
      Beep(200);
      OpenWindow(15, 6, 65, 11, AccentColour, Framed, "Search", std::string(kPressAnyKey));
      SetColour(AccentColour);
      WriteAt(3, 3, "Nothing holds \"" + words.substr(0, 28) + "\"");
      WaitAnyKey();
      CloseWindow();
      continue;
    }
    ShowMatches(hits, words);
  }
}

void ShowSheetText(std::string_view sheet) {
  const std::vector<std::string_view> lines = EducationSheetLines(sheet);
  constexpr int kShown = 17;
  const int count = static_cast<int>(lines.size());
  int first = 0;
  OpenWindow(3, 3, 78, 23, NormalColour, Framed, std::string(sheet), " PgUp/PgDn-page  Esc-quit ");
  for (;;) {
    SetColour(NormalColour);
    for (int i = 0; i < kShown; ++i) {
      const int at = first + i;
      std::string text = at < count ? std::string(lines[static_cast<std::size_t>(at)]) : "";
      text.resize(72, ' ');
      WriteAt(3, i + 2, text);
    }
    switch (ReadCommandKey()) {
      case kKeyUp:
      case kKeyPgUp: first = std::max(0, first - kShown); break;
      case kKeyDown:
      case kKeyPgDn:
        if (first + kShown < count) first += kShown;
        break;
      case kKeyEsc: CloseWindow(); return;
      default: break;
    }
  }
}

}  // namespace clinavex
