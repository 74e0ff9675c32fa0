// The topic viewer. Every page change closes the page window and opens a
// new one, so nothing drawn on one page survives onto the next.
#include "topics/topic_viewer.h"

#include "base/opened_names.h"

#include <algorithm>
#include <string>

#include "base/bounded_string.h"
#include "base/cp437_glyphs.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/reference_keys.h"
#include "entry/search_key.h"
#include "topics/topic_pages.h"
#include "topics/topic_printout.h"
#include "user_topics/format/user_topic_file.h"

namespace clinavex {
namespace {

const std::string kBar(1, kDoubleVertical);

void WriteHeader(std::string_view topic, int page) {
  SetColour(PageColour);
  // Column 53, unless a long name (the user's own topics have up to 35
  // characters) would run past the last column.
  const std::string header = std::string(topic) + "   Page #" + std::to_string(page);
  WriteAt(std::min(53, 81 - static_cast<int>(header.size())), 1, header);
}

// The keyboard help box of F1; the page underneath comes back from the
// window stack.
// The user's own topics leave out the F4 and F5 lines: neither key shows
// anything there.
void ShowKeyboardHelp(std::string_view group, std::string_view topic) {
  const std::string name(topic);
  const bool own = group == kUserTopicsGroup;
  // The last key's row stands right above the footer's rule.
  OpenWindow(20, 5, 76, own ? 16 : 19, AccentColour, Framed, "Help", kPressAnyKey);
  WriteAt(3, 3, "Keyboard use within a topic");
  SetColour(NormalColour);
  WriteAt(3, 4, "  <PgUp>/    - move forward or backward through");
  WriteAt(3, 5, "    <PgDn>     " + name + " one page at a time");
  WriteAt(3, 6, "   <Alt-C>   - pop-up calculator");
  WriteAt(3, 7, "    <F1>     - this help message");
  int row = 8;
  if (!own) {
    WriteAt(3, row++, "    <F4>     - more information about what is on ");
    WriteAt(3, row++, "               the current page of this Topic");
    WriteAt(3, row++, "    <F5>     - bibliography for " + name);
  }
  WriteAt(3, row++, "   <Esc>     - exit " + name);
  WriteAt(3, row, "    <F3>     - print the page, or save it as a PDF");
  WaitAnyKey();
  CloseWindow();
}

}  // namespace

void DrawTopicFooter(std::string_view group) {
  if (group != kUserTopicsGroup) {
    DrawTopicFooter();
    return;
  }
  const std::string& bar = kBar;
  DrawKeyHints({
      {AccentColour, "  PgUp/PgDn"}, {NormalColour, "-scroll " + bar}, {AccentColour, " F1"},
      {NormalColour, "-help "},      {PageColour, "  "},              {AccentColour, " Esc"},
      {NormalColour, "-quit "},
  });
}

void DrawTopicFooter() {
  const std::string& bar = kBar;
  DrawKeyHints({
      {AccentColour, "  PgUp/PgDn"}, {NormalColour, "-scroll " + bar}, {AccentColour, " F1"},
      {NormalColour, "-help " + bar}, {AccentColour, " F4"}, {NormalColour, "-more info " + bar},
      {AccentColour, " F5"},          {NormalColour, "-biblio "},       {PageColour, "  "},
      {AccentColour, " Esc"},         {NormalColour, "-quit "},
  });
}

void DrawKeyHints(const std::vector<KeyHint>& hints) {
  GotoXY(1, 24);
  for (const KeyHint& hint : hints) {
    SetColour(hint.colour);
    WriteText(hint.text);
  }
  SetColour(PageColour);
}

void OpenTopicPage(std::string_view group, std::string_view topic, int page) {
  OpenWindow(1, 2, 80, 25, PageColour, Unframed, "None", "None");
  DrawTopicFooter(group);
  DrawTopicPage(group, topic, page);
  WriteHeader(topic, page);
}

void ShowTopic(std::string_view group_text, std::string_view topic_text) {
  ShowTopicAt(group_text, topic_text, 1);
}

void ShowTopicAt(std::string_view group_text, std::string_view topic_text, int first_page) {
  const ContextString group = group_text;
  const NameString topic = topic_text;
  int page = first_page < 1 ? 1 : first_page;
  NoteOpened(OpenedKind::kTopic, group_text, topic_text);
  OpenTopicPage(group, topic, page);
  for (;;) {
    WriteHeader(topic, page);
    switch (ReadCommandKey()) {
      case kKeyEsc: CloseWindow(); return;
      case kKeyF1: ShowKeyboardHelp(group, topic); break;
      // The user's own topics have no more information and no bibliography
      // behind them (a built-in topic's of the same name is not theirs): F4
      // and F5 show nothing there.
      case kKeyF4:
        if (group != kUserTopicsGroup) ShowMoreInfo(topic, page);
        break;
      case kKeyF5:
        if (group != kUserTopicsGroup) ShowBibliography(topic);
        break;
      case kKeyF3: PrintTopicPage(group, topic, page); break;
      case kSearchKey: OpenSearchBox(); break;
      case kKeyUp:
      case kKeyPgUp:
        if (page != 1) --page;
        CloseWindow();
        OpenTopicPage(group, topic, page);
        break;
      case kKeyDown:
      case kKeyPgDn:
        ++page;
        CloseWindow();
        OpenTopicPage(group, topic, page);
        break;
      default: break;
    }
  }
}

}  // namespace clinavex
