// The antibiotic-of-choice screens: each screen against its golden picture
// (window text and colour letters, tests/checker/golden/), the two-screen
// flow and Esc, the reference keys under the system's name, the way in
// from the "Antibiotics..." list, and `clinavex antibiotics`.
#include "pharm/antibiotics/drug_of_choice.h"
#include "checker/antibiotic_screens.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/reference_keys.h"
#include "pharm/antibiotics/antibiotics_command.h"
#include "support/pharm_screen_test.h"
#include "support/screen_harness.h"
#include "topics/list_chooser.h"
#include "topics/topic_lists.h"

namespace clinavex {
namespace {

using testing::AttrAt;
using testing::ColourAttr;
using testing::RowText;
using testing::ScreenDump;
using testing::Snapshot;
namespace keys = testing::keys;

char ColourLetter(std::uint8_t attr) {
  if (attr == ColourAttr(NormalColour)) return 'N';
  if (attr == ColourAttr(AccentColour)) return 'A';
  if (attr == ColourAttr(ReferenceColour)) return 'R';
  if (attr == ColourAttr(HighlightColour)) return 'H';
  return '?';
}

// The window's cells as text rows, then a line "--", then the same rows as
// colour letters.
std::string WindowPicture(const WindowCorners& w) {
  std::string text, colours;
  for (int row = w.top; row <= w.bottom; ++row) {
    text += RowText(row, w.left, w.right - w.left + 1) + "\n";
    for (int column = w.left; column <= w.right; ++column) colours += ColourLetter(AttrAt(column, row));
    colours += "\n";
  }
  return text + "--\n" + colours;
}

std::string GoldenPath(const std::string& name) {
  const char* source = std::getenv("CLINAVEX_SOURCE_DIR");
  return std::string(source != nullptr ? source : ".") + "/tests/checker/golden/" + name + ".txt";
}

// Compares with the golden file; CLINAVEX_UPDATE_GOLDEN=1 writes it instead.
void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = GoldenPath(name);
  if (std::getenv("CLINAVEX_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path) << actual;
    return;
  }
  std::ifstream in(path);
  ASSERT_TRUE(in) << "no golden " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(actual, expected.str()) << name << ": the screen as drawn:\n" << actual;
}

class DrugOfChoice : public testing::PharmScreenTest {
 protected:
  // Shows the system's screens on the screen as it was before, with the
  // keys pushed; true when it returned before they ran out.
  bool Returned(std::string_view system) {
    CloseLeftOpen();
    return !Run([&] { ShowDrugOfChoice(system); }).script_exhausted;
  }
  // Forgets the keys left and pushes `keys`.
  void Script(std::initializer_list<platform::BiosKey> keys) {
    terminal().ClearScript();
    Press(keys);
  }
};

struct GoldenCase {
  std::string system;
  int screen;  // from 1
  std::string golden;
};
void PrintTo(const GoldenCase& c, std::ostream* os) { *os << c.golden; }

class DrugOfChoiceScreen : public DrugOfChoice, public ::testing::WithParamInterface<GoldenCase> {};

TEST_P(DrugOfChoiceScreen, MatchesItsGolden) {
  const GoldenCase& c = GetParam();
  for (int i = 1; i < c.screen; ++i) Press({keys::Enter});
  ASSERT_FALSE(Returned(c.system)) << "waits on the screen";
  const TextScreen& screen = DrugOfChoiceScreens(c.system)->at(c.screen - 1);
  EXPECT_EQ(WindowDepth(), 1) << "one window at a time";
  ExpectGolden(c.golden, WindowPicture(screen.window));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, DrugOfChoiceScreen,
                         ::testing::Values(GoldenCase{"Lung", 1, "lung_1"},
                                           GoldenCase{"Lung", 2, "lung_2"},
                                           GoldenCase{"Pharynx/sinus", 1, "pharynx_sinus"},
                                           GoldenCase{"STD's", 1, "stds_1"},
                                           GoldenCase{"STD's", 2, "stds_2"},
                                           GoldenCase{"Systemic", 1, "systemic"}));

TEST_F(DrugOfChoice, WindowsTitlesAndFooter) {
  struct Case {
    std::string system;
    std::vector<WindowCorners> windows;
  };
  for (const Case& c : {Case{"Lung", {{7, 3, 79, 24}, {7, 3, 79, 24}}},
                        Case{"Pharynx/sinus", {{7, 3, 79, 24}}},
                        Case{"STD's", {{7, 3, 79, 24}, {7, 3, 79, 24}}},
                        Case{"Systemic", {{7, 3, 79, 24}}}}) {
    const std::vector<TextScreen>* screens = DrugOfChoiceScreens(c.system);
    ASSERT_NE(screens, nullptr) << c.system;
    ASSERT_EQ(screens->size(), c.windows.size()) << c.system;
    for (std::size_t i = 0; i < c.windows.size(); ++i) {
      const TextScreen& s = (*screens)[i];
      EXPECT_EQ(s.window.left, c.windows[i].left);
      EXPECT_EQ(s.window.right, c.windows[i].right) << c.system << " " << i + 1;
      EXPECT_EQ(s.window.bottom, c.windows[i].bottom) << c.system << " " << i + 1;
      EXPECT_EQ(s.title, "Drug of choice: " + c.system + " infections");
      EXPECT_LE(s.title.size(), 40u);
      EXPECT_EQ(s.footer, " Esc-quit  F4-abbreviations ");
      // Every line inside the frame (its column width - 1) and above the
      // footer's rule (row height - 2).
      const int width = s.window.right - s.window.left + 1;
      const int height = s.window.bottom - s.window.top + 1;
      for (const ScreenLine& line : s.lines) {
        EXPECT_LE(line.column + static_cast<int>(line.text.size()) - 1, width - 2) << line.text;
        EXPECT_LT(line.row, height - 2) << line.text;
      }
    }
  }
  EXPECT_EQ(DrugOfChoiceScreens("Pharynx/sinus")->front().title.size(), 40u);
}

TEST_F(DrugOfChoice, AnyKeyOnTheFirstLungScreenShowsThePneumoniaScreen) {
  Press({keys::Char('x')});
  ASSERT_FALSE(Returned("Lung"));
  EXPECT_EQ(RowText(6, 9, 9), "Pneumonia") << ScreenDump();
  EXPECT_EQ(RowText(24, 7, 1), "╚") << "(7, 3)-(79, 24)";
  Script({keys::Char('x'), keys::Esc});
  EXPECT_TRUE(Returned("Lung"));
  EXPECT_TRUE(ScreenAsBefore());
}

TEST_F(DrugOfChoice, EscOnTheFirstOfTwoScreensEndsTheDisplay) {
  for (const std::string system : {"Lung", "STD's"}) {
    Script({keys::Esc});
    EXPECT_TRUE(Returned(system)) << system;
    EXPECT_TRUE(ScreenAsBefore()) << system;
    EXPECT_EQ(terminal().KeysLeft(), 0u);
  }
}

TEST_F(DrugOfChoice, EnterOnTheFirstStdScreenShowsTheSecond) {
  Press({keys::Enter});
  ASSERT_FALSE(Returned("STD's"));
  EXPECT_EQ(RowText(24, 7, 1), "╚") << ScreenDump();
  EXPECT_EQ(RowText(6, 9, 6), "Pelvic");
  Script({keys::Enter, keys::Esc});
  EXPECT_TRUE(Returned("STD's"));
  EXPECT_TRUE(ScreenAsBefore());
}

TEST_F(DrugOfChoice, UnknownSystemShowsNothing) {
  EXPECT_TRUE(Returned("Kidney"));
  EXPECT_TRUE(Returned("lung"));
  EXPECT_TRUE(ScreenAsBefore());
  EXPECT_EQ(terminal().keys_read(), 0);
}

// The reference keys look up the system's name; the shell's context
// strings are not touched, and Esc inside a reference screen closes only it.
std::vector<std::string> g_calls;
void HelpSpy(std::string_view kind, std::string_view context) {
  g_calls.push_back("help " + std::string(kind) + " " + std::string(context));
}
void MoreInfoSpy(std::string_view context, int page) {
  g_calls.push_back("more " + std::string(context) + " " + std::to_string(page));
}
void BibliographySpy(std::string_view context) {
  g_calls.push_back("bibliography " + std::string(context));
}

TEST_F(DrugOfChoice, ReferenceKeysUseTheSystemName) {
  g_calls.clear();
  InstallReferenceDesk({HelpSpy, MoreInfoSpy, BibliographySpy});
  ContextKey = "Antibiotics...";
  FormContext = "Cr clearance";
  Press({keys::F4, keys::F5, keys::F1, keys::Enter, keys::F4, keys::Esc});
  EXPECT_TRUE(Returned("Lung"));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"more Lung 1", "bibliography Lung", "help Info Lung",
                                               "more Lung 1"}));
  EXPECT_EQ(ContextKey.str(), "Antibiotics...");
  EXPECT_EQ(FormContext.str(), "Cr clearance");
}

TEST_F(DrugOfChoice, F5ShowsTheDrugOfChoiceBibliographyAndReturnsToTheScreen) {
  Press({keys::F5});
  ASSERT_FALSE(Returned("Systemic"));
  EXPECT_NE(ScreenDump().find("Bibliography: Drug of choice"), std::string::npos) << ScreenDump();
  Script({});
  ASSERT_FALSE(Returned("Systemic"));
  const std::string screen_only = Snapshot();
  Script({keys::F5, keys::Esc});
  ASSERT_FALSE(Returned("Systemic")) << "Esc closes the bibliography only";
  EXPECT_TRUE(Snapshot() == screen_only) << ScreenDump();
}

TEST_F(DrugOfChoice, EnterInTheAntibioticsListShowsTheChosenSystemAndReturnsToTheList) {
  const BuiltInList* list = FindList("Antibiotics...");
  ASSERT_NE(list, nullptr);
  Press({keys::Down});
  const bool exhausted =
      Run([&] { ChooseTopic("Antibiotics...", list->count, list->entries); }).script_exhausted;
  ASSERT_TRUE(exhausted);
  const std::string list_shown = Snapshot();
  while (WindowDepth() > 0) CloseWindow();

  terminal().ClearScript();
  Press({keys::Down, keys::Enter});
  Run([&] { ChooseTopic("Antibiotics...", list->count, list->entries); });
  EXPECT_NE(ScreenDump().find("Drug of choice: Pharynx/sinus infections"), std::string::npos)
      << ScreenDump();
  while (WindowDepth() > 0) CloseWindow();

  terminal().ClearScript();
  Press({keys::Down, keys::Enter, keys::Esc});
  Run([&] { ChooseTopic("Antibiotics...", list->count, list->entries); });
  EXPECT_TRUE(Snapshot() == list_shown) << "the list as it was, Pharynx/sinus highlighted\n"
                                    << ScreenDump();
}

TEST_F(DrugOfChoice, SystemicWritesItsLastLineInTheAccentColour) {
  ASSERT_FALSE(Returned("Systemic"));
  EXPECT_EQ(RowText(21, 9, 48), "                        ID consultation advised!");
  EXPECT_EQ(AttrAt(33, 21), ColourAttr(AccentColour));
  EXPECT_EQ(AttrAt(33, 20), ColourAttr(ReferenceColour));
  EXPECT_EQ(AttrAt(9, 4), ColourAttr(NormalColour)) << "the heading";
}

// --- clinavex antibiotics

TEST(AntibioticsCommand, PrintsEveryScreenOfTheSystemFromTheScreenData) {
  std::ostringstream out, err;
  EXPECT_EQ(RunAntibioticsCommand("std's", out, err), 0);
  EXPECT_EQ(err.str(), "");
  std::string expected;
  for (const TextScreen& screen : *DrugOfChoiceScreens("STD's")) {
    if (!expected.empty()) expected += "\n";
    expected += screen.title + "\n\n";
    for (const std::string& row : ScreenRows(screen, true)) expected += row + "\n";
  }
  EXPECT_EQ(out.str(), expected);
  EXPECT_NE(out.str().find("Trichomoniasis"), std::string::npos);
  EXPECT_NE(out.str().find("\n\nEpididymitis"), std::string::npos) << "blank rows kept";
}

TEST(AntibioticsCommand, SystemsByTheirStartOrAWord) {
  struct Case {
    std::string typed;
    int code;
    std::string title_or_error;
  };
  const Case cases[] = {
      {"std", 0, "Drug of choice: STD's infections"},
      {"sinus", 0, "Drug of choice: "},
      {"LUNG", 0, "Drug of choice: "},
      {"s", 2, "clinavex: antibiotics: \"s\" matches more than one body system: STD's, Systemic\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunAntibioticsCommand(c.typed, out, err), c.code) << c.typed;
    EXPECT_EQ((c.code == 0 ? out : err).str().rfind(c.title_or_error, 0), 0u) << c.typed << err.str();
  }
}

TEST(AntibioticsCommand, UnknownSystemIsOneLineListingTheFour) {
  std::ostringstream out, err;
  EXPECT_EQ(RunAntibioticsCommand("Kidney\x1b", out, err), 1);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(),
            "clinavex: antibiotics: no body system \"Kidney\\e\" (try Lung, Pharynx/sinus, "
            "STD's, Systemic)\n");
}

}  // namespace
}  // namespace clinavex
