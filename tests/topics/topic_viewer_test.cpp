// The list chooser and the topic viewer driven by scripted keys: the list
// window, the highlight and its wrap-around, the beeps, F1 and F5 in the
// chooser; the viewer's header, footer, paging without an upper bound, the
// end-of-topic notice, F1 help, and the screen restored on the way out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/reference_keys.h"
#include "entry/search_key.h"
#include "shell/feature_seams.h"
#include "support/page_picture.h"
#include "support/screen_harness.h"
#include "topics/list_chooser.h"
#include "topics/topic_lists.h"
#include "topics/topic_viewer.h"

namespace clinavex {
namespace {

using namespace testing;

constexpr std::uint8_t kNormal = 0x70, kHighlight = 0x07, kAccent = 0x74, kPage = 0x1E;

// What the reference keys were asked for, recorded through the seam.
std::vector<std::string> g_asked;

class Topics : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    g_asked.clear();
    Fresh();
  }
  // A new run: no keys or tones left, the screen blank in the page colour.
  void Fresh() {
    terminal().ClearScript();
    terminal().ClearTones();
    ConsoleInit();
    SetColour(PageColour);
    ClearWindow();
  }
  void RecordReferenceKeys() {
    InstallReferenceDesk(
        {[](std::string_view kind, std::string_view context) {
           g_asked.push_back("help " + std::string(kind) + " " + std::string(context));
         },
         [](std::string_view context, int page) {
           g_asked.push_back("more " + std::string(context) + " " + std::to_string(page));
         },
         [](std::string_view context) { g_asked.push_back("biblio " + std::string(context)); }});
  }
  void TearDown() override {
    InstallFeatureSeams();
    ScreenTest::TearDown();
  }
  static void Choose(std::string_view group) {
    const BuiltInList* list = FindList(group);
    ChooseTopic(group, list->count, list->entries);
  }
  // The entry highlighted in the chooser's window, or "".
  static std::string Highlighted() {
    for (int row = 6; row <= 25; ++row) {
      if (AttrAt(22, row) == kHighlight) {
        std::string text;
        for (int column = 22; AttrAt(column, row) == kHighlight; ++column) {
          text += RowText(row, column, 1);
        }
        return text;
      }
    }
    return "";
  }
  std::size_t Beeps() const {
    std::size_t beeps = 0;
    for (const auto& tone : const_cast<Topics*>(this)->terminal().tones()) {
      if (tone.hertz == 200) ++beeps;
    }
    return beeps;
  }
  static std::string Header() {
    std::string header = RowText(2, 53, 28);
    header.erase(header.find_last_not_of(' ') + 1);
    return header;
  }
};

TEST_F(Topics, ChooserWindowListsTheEntriesAndHighlightsOnlyTheFirstEntrysText) {
  Run([] { Choose("Surgery..."); });
  // The window's last column (42) stays blank.
  EXPECT_EQ(RowText(5, 20, 23), "╔═════ Surgery... ═══╗ ") << ScreenDump();
  EXPECT_EQ(RowText(6, 20, 23), "║ Bite wounds        ║ ");
  EXPECT_EQ(RowText(9, 20, 23), "║ Pancreatitis       ║ ");
  EXPECT_EQ(RowText(10, 20, 23), "╚════════════════════╝ ");
  EXPECT_EQ(Highlighted(), "Bite wounds");
  EXPECT_EQ(AttrAt(21, 6), kNormal) << "the blank before the entry is not highlighted";
  EXPECT_EQ(AttrAt(33, 6), kNormal) << "nor the blanks after it";
}

TEST_F(Topics, ChooserKeysMoveWrapAndBeep) {
  struct Case {
    std::string_view group;
    std::vector<platform::BiosKey> keys;
    std::string highlighted;
    std::size_t beeps;
  };
  const Case cases[] = {
      {"Surgery...", {keys::Up}, "Pancreatitis", 0},
      {"Gynecology...", {keys::Up}, "OCP use", 0},
      {"Gynecology...", {keys::Down, keys::Down}, "Infertility", 0},
      {"Surgery...", {keys::Tab, keys::Tab}, "Glasgow coma", 0},
      {"Surgery...", {keys::Tab, keys::ShiftTab}, "Bite wounds", 0},
      {"Antibiotics...", {keys::Up, keys::Up}, "STD's", 0},
      {"Surgery...",
       {keys::F4, keys::PgDn, keys::PgUp, keys::Home, keys::End, keys::Left, keys::Right,
        keys::Char('a'), keys::Char('7'), keys::AltX},
       "Bite wounds",
       10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.group));
    Fresh();
    for (const auto& key : c.keys) terminal().Push(key);
    const std::string group(c.group);
    EXPECT_TRUE(Run([&] { Choose(group); }).script_exhausted);
    EXPECT_EQ(Highlighted(), c.highlighted) << ScreenDump();
    EXPECT_EQ(Beeps(), c.beeps);
  }
}

TEST_F(Topics, TwoEntriesPutTheBottomFrameOnRowEight) {
  Run([] { Choose("Gynecology..."); });
  EXPECT_EQ(RowText(8, 20, 23), "╚════════════════════╝ ") << ScreenDump();
}

// While the list is open row 25 shows its keys; Esc gives the row back.
TEST_F(Topics, ChooserShowsItsKeysOnTheKeyLine) {
  static std::string shown;
  InstallReferenceDesk({[](std::string_view, std::string_view) { shown = RowText(25, 1, 34); },
                        [](std::string_view, int) {}, [](std::string_view) {}});
  const std::string before = RowText(25);
  Press({keys::F1, keys::Esc});
  Run([] { Choose("Medicine..."); });
  EXPECT_EQ(shown, " ↑/↓-choose ║ Enter-open ║ F1-help");
  EXPECT_EQ(RowText(25), before);
}

TEST_F(Topics, ChooserF1AndF5AskForTheGroupAndTheHighlightedEntry) {
  RecordReferenceKeys();
  Press({keys::F1, keys::Down, keys::F5});
  Run([] { Choose("Medicine..."); });
  EXPECT_EQ(g_asked, (std::vector<std::string>{"help Key2 Medicine...", "biblio Anemia"}));
}

TEST_F(Topics, EscLeavesTheChooserWithTheScreenAsItWas) {
  const std::string before = Snapshot();
  Press({keys::Down, keys::Enter, keys::Esc, keys::Esc});
  EXPECT_FALSE(Run([] { Choose("Surgery..."); }).script_exhausted);
  EXPECT_TRUE(Snapshot() == before) << ScreenDump();
  EXPECT_EQ(WindowDepth(), 0);
}

TEST_F(Topics, EnterOpensTheTopicAndTheSameEntryIsHighlightedAfterwards) {
  Press({keys::Down, keys::Down, keys::Enter});
  Run([] { Choose("Surgery..."); });
  EXPECT_EQ(Header(), "Glasgow coma   Page #1") << ScreenDump();
  EXPECT_EQ(ContextKey, "Glasgow coma");
  EXPECT_EQ(WindowDepth(), 2);

  Fresh();
  Press({keys::Down, keys::Down});
  Run([] { Choose("Surgery..."); });
  const std::string list = Snapshot();
  Fresh();
  Press({keys::Down, keys::Down, keys::Enter, keys::PgDn, keys::Esc});
  Run([] { Choose("Surgery..."); });
  EXPECT_TRUE(Snapshot() == list) << ScreenDump();
  EXPECT_EQ(WindowDepth(), 1);
}

TEST_F(Topics, ListsWithoutAViewerDoNothingOnEnterUntilTheirFeatureIsInstalled) {
  InstallListFeatures({});
  Press({keys::Enter, keys::Enter});
  Run([] { Choose("Patient educ..."); });
  EXPECT_EQ(WindowDepth(), 1) << "only the list";
  static std::string sheet;
  InstallListFeatures({nullptr, [](std::string_view name) { sheet = name; }});
  Fresh();
  Press({keys::Up, keys::Enter});
  Run([] { Choose("Patient educ..."); });
  EXPECT_EQ(sheet, "Suture care");
}

// --- the viewer

TEST_F(Topics, ViewerHeaderFooterAndPageColour) {
  Run([] { ShowTopic("Surgery...", "Glasgow coma"); });
  EXPECT_EQ(Header(), "Glasgow coma   Page #1") << ScreenDump();
  EXPECT_EQ(AttrAt(53, 2), kPage);
  EXPECT_TRUE(FooterIntact()) << ScreenDump();
  EXPECT_EQ(AttrAt(1, 2), kPage);
  EXPECT_EQ(AttrAt(80, 25), kPage) << "beyond the footer: the page colour";
}

TEST_F(Topics, PagingHasNoUpperBoundAndTheNoticeBeepsEachTimeItIsDrawn) {
  // Breast mass: four content pages, the notice on page 5, page 6 empty.
  Press({keys::PgDn, keys::PgDn, keys::PgDn, keys::PgDn});
  Run([] { ShowTopic("Surgery...", "Breast mass"); });
  EXPECT_EQ(Header(), "Breast mass   Page #5") << ScreenDump();
  EXPECT_EQ(RowText(11, 30, 17), "  End of topic...");
  EXPECT_EQ(Beeps(), 1u);

  Fresh();
  Press({keys::PgDn, keys::PgDn, keys::PgDn, keys::PgDn, keys::PgDn});
  Run([] { ShowTopic("Surgery...", "Breast mass"); });
  EXPECT_EQ(Header(), "Breast mass   Page #6");
  for (int row = 2; row <= 24; ++row) {
    EXPECT_EQ(RowText(row, 1, row == 2 ? 52 : 80), std::string(row == 2 ? 52 : 80, ' ')) << row;
  }
  EXPECT_EQ(Beeps(), 1u);

  Fresh();
  Press({keys::PgDn, keys::PgDn, keys::PgDn, keys::PgDn, keys::PgDn, keys::PgUp});
  Run([] { ShowTopic("Surgery...", "Breast mass"); });
  EXPECT_EQ(Header(), "Breast mass   Page #5");
  EXPECT_EQ(Beeps(), 2u) << "the notice beeps again when it is drawn again";
}

TEST_F(Topics, UpAndPgUpOnPageOneRedrawPageOne) {
  Run([] { ShowTopic("Surgery...", "Glasgow coma"); });
  const std::string first = Snapshot();
  for (const auto key : {keys::PgUp, keys::Up}) {
    Fresh();
    Press({keys::Down, key, key});
    Run([] { ShowTopic("Surgery...", "Glasgow coma"); });
    EXPECT_TRUE(Snapshot() == first) << ScreenDump();
  }
}

TEST_F(Topics, OtherKeysDoNothingAndDoNotBeep) {
  Run([] { ShowTopic("Surgery...", "Pancreatitis"); });
  const std::string page = Snapshot();
  Fresh();
  Press({keys::Enter, keys::Home, keys::End, keys::Left, keys::Right, keys::Char('q'),
         keys::AltX, keys::F10});
  Run([] { ShowTopic("Surgery...", "Pancreatitis"); });
  EXPECT_TRUE(Snapshot() == page) << ScreenDump();
  EXPECT_EQ(Beeps(), 0u);
}

TEST_F(Topics, F1ShowsTheKeyboardHelpAndTheKeysReachTheirTablesWithTopicAndPage) {
  Press({keys::F1});
  Run([] { ShowTopic("Surgery...", "Bite wounds"); });
  EXPECT_NE(RowText(5, 20, 57).find("═ Help ═"), std::string::npos);
  EXPECT_EQ(RowText(7, 22, 27), "Keyboard use within a topic") << ScreenDump();
  EXPECT_EQ(AttrAt(22, 7), kAccent);
  EXPECT_EQ(RowText(9, 22, 45), "    <PgDn>     Bite wounds one page at a time");
  EXPECT_EQ(AttrAt(22, 9), kNormal);
  EXPECT_EQ(RowText(14, 22, 43), "    <F5>     - bibliography for Bite wounds");
  EXPECT_EQ(RowText(15, 22, 31), "   <Esc>     - exit Bite wounds");
  EXPECT_EQ(RowText(16, 22, 50), "    <F3>     - print the page, or save it as a PDF")
      << "above the footer's rule, not on it";
  EXPECT_EQ(RowText(17, 21, 3), "───") << ScreenDump();

  RecordReferenceKeys();
  Fresh();
  Press({keys::F1, keys::Char('x'), keys::PgDn, keys::F4, keys::F5});
  Run([] { ShowTopic("Surgery...", "Bite wounds"); });
  EXPECT_EQ(g_asked, (std::vector<std::string>{"more Bite wounds 2", "biblio Bite wounds"}));
  EXPECT_EQ(Header(), "Bite wounds   Page #2") << "the header is rewritten after each";
  EXPECT_EQ(WindowDepth(), 1);
}

TEST_F(Topics, TheLongestTopicNameEndsOnColumn79FromPageTen) {
  std::vector<platform::BiosKey> script(9, keys::PgDn);
  for (const auto& key : script) terminal().Push(key);
  Run([] { ShowTopic("Differentials...", "GI bleed (upper)"); });
  EXPECT_EQ(Header(), "GI bleed (upper)   Page #10");
  EXPECT_EQ(RowText(2, 79, 1), "0");
}

TEST_F(Topics, EscLeavesTheViewerWithTheScreenAsItWas) {
  const std::string before = Snapshot();
  Press({keys::PgDn, keys::F1, keys::Char(' '), keys::Esc});
  EXPECT_FALSE(Run([] { ShowTopic("Surgery...", "Breast mass"); }).script_exhausted);
  EXPECT_TRUE(Snapshot() == before) << ScreenDump();
  EXPECT_EQ(WindowDepth(), 0);
}

// "/" in the viewer opens the installed search box over the page; the
// viewer can also start at a later page (a search's match).
TEST_F(Topics, SlashOpensTheSearchBoxAndAViewerMayStartAtAPage) {
  static int opened = 0;
  opened = 0;
  InstallSearchBox([] { ++opened; });
  Press({keys::Char('/'), keys::Esc});
  Run([] { ShowTopicAt("Surgery...", "Breast mass", 3); });
  EXPECT_EQ(opened, 1);
  Press({});
  EXPECT_TRUE(Run([] { ShowTopicAt("Surgery...", "Breast mass", 3); }).script_exhausted);
  EXPECT_NE(RowText(2).find("Breast mass   Page #3"), std::string::npos) << ScreenDump();
  InstallSearchBox(nullptr);
}

}  // namespace
}  // namespace clinavex
