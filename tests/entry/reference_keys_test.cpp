// The three dispatchers: argument cuts, exact and case-sensitive matching,
// the APACHE rule, silence when nothing matches, and the protocol of a
// reference window (any key closes it, the screen comes back as it was).
// The more-information dispatcher is also walked over a table of its own,
// since the program's table is filled by the topic screens.
#include "entry/reference_keys.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/window_stack.h"
#include "shell/feature_seams.h"
#include "support/screen_harness.h"
#include "topics/more_info_screens.h"

namespace clinavex {
namespace {

using testing::RowText;
using testing::ScreenDump;
using testing::Snapshot;
namespace keys = testing::keys;

class Dispatchers : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetColour(PageColour);
    ClearWindow();
    GotoXY(7, 9);
  }
  // Runs `call` with no keys: true when it waited for one (a window is up).
  bool Waits(const std::function<void()>& call) { return Run(call).script_exhausted; }
};

struct Call {
  std::string name;
  std::function<void()> call;
};
void PrintTo(const Call& c, std::ostream* os) { *os << c.name; }

class NothingMatches : public Dispatchers, public ::testing::WithParamInterface<Call> {};

TEST_P(NothingMatches, DrawsNothingReadsNoKeyMakesNoSound) {
  const std::string before = Snapshot();
  Press({keys::Char('x')});
  EXPECT_FALSE(Waits(GetParam().call));
  EXPECT_EQ(Snapshot(), before);
  EXPECT_EQ(terminal().KeysLeft(), 1u) << "no key read";
  EXPECT_TRUE(terminal().tones().empty());
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_EQ(WhereX(), 7);
  EXPECT_EQ(WhereY(), 9);
}

const std::string kLongAnemia = "Anemia" + std::string(40, ' ');

INSTANTIATE_TEST_SUITE_P(
    Cases, NothingMatches,
    ::testing::Values(
        Call{"Help index has no key screen", [] { ShowHelp("Keys", "Help index..."); }},
        Call{"nor Health maintenance", [] { ShowHelp("Keys", "Health maintenance"); }},
        Call{"a form without help", [] { ShowHelp("Info", "Medical quotes"); }},
        Call{"kinds are case-sensitive", [] { ShowHelp("keys", "File"); }},
        Call{"contexts are case-sensitive", [] { ShowHelp("Keys", "file"); }},
        Call{"a group without its dots", [] { ShowHelp("Key2", "Surgery"); }},
        Call{"the chooser kind on a menu title", [] { ShowHelp("Key2", "File"); }},
        Call{"apache in small letters", [] { ShowHelp("Info", "apache ii - 3"); }},
        Call{"Cardiac risk has no references", [] { ShowBibliography("Cardiac risk"); }},
        Call{"nor Anion gap", [] { ShowBibliography("Anion gap"); }},
        Call{"nor Patient educ...", [] { ShowBibliography("Patient educ..."); }},
        Call{"nor Escape", [] { ShowBibliography("Escape"); }},
        Call{"anemia in small letters", [] { ShowBibliography("anemia"); }},
        Call{"a key with trailing blanks", [] { ShowBibliography("Anemia "); }},
        Call{"a context past 35 characters", [] { ShowBibliography(kLongAnemia); }},
        Call{"the interaction checker's own context", [] { ShowBibliography("Interactions"); }},
        Call{"Anemia has no first-page screen", [] { ShowMoreInfo("Anemia", 1); }},
        Call{"a menu item has no more information", [] { ShowMoreInfo("Gent/Tobra dose", 1); }}));

TEST_F(Dispatchers, KindIsCutToFourAndContextToThirtyFive) {
  EXPECT_TRUE(Waits([] { ShowHelp("Keyset", "File"); })) << "\"Keyset\" is cut to \"Keys\"";
  EXPECT_EQ(RowText(9, 22, 30), "  <Enter> - open the File menu");
  CloseWindow();

  // The heading names the context as it was cut.
  const std::string context = "APACHE II - 3 " + std::string(30, '-');
  EXPECT_TRUE(Waits([&] { ShowHelp("Info", context); }));
  EXPECT_EQ(RowText(8, 19, 45), "Using " + context.substr(0, 35) + "    ") << ScreenDump();
}

TEST_F(Dispatchers, ApacheRowsAnswerToAnyContextHoldingApache) {
  for (const std::string context : {"APACHE II", "APACHE II - 1", "APACHE II - 6", "Old APACHE"}) {
    EXPECT_TRUE(Waits([&] { ShowHelp("Info", context); })) << context;
    EXPECT_EQ(RowText(8, 19, 6 + static_cast<int>(context.size())), "Using " + context);
    CloseWindow();
    EXPECT_TRUE(Waits([&] { ShowBibliography(context); })) << context;
    EXPECT_NE(RowText(4).find("═ Bibliography: " + context + " ═"), std::string::npos)
        << ScreenDump();
    CloseWindow();
  }
  // The menu item itself is a Keys context with its own screen.
  EXPECT_TRUE(Waits([] { ShowHelp("Keys", "APACHE II"); }));
  EXPECT_EQ(RowText(9, 22, 25), "  <Enter> - run APACHE II");
}

TEST_F(Dispatchers, AnyKeyClosesAReferenceWindowAndRestoresTheScreen) {
  const std::string before = Snapshot();
  for (platform::BiosKey key : {keys::Esc, keys::F1, keys::F4, keys::F5, keys::Enter}) {
    terminal().ClearScript();
    Press({key, keys::Char('x')});
    EXPECT_FALSE(Waits([] { ShowBibliography("Glasgow coma"); }));
    EXPECT_EQ(terminal().KeysLeft(), 1u) << "one key closes the window";
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(WindowDepth(), 0);
    EXPECT_EQ(WhereX(), 7);
    EXPECT_EQ(WhereY(), 9);
  }
}

// --- more information over a table of its own

int g_chart_calls = 0;
void CountingChart() { ++g_chart_calls; }

const MoreInfoScreen kFirst{
    nullptr, {{10, 4, 40, 12}, AccentColour, "First screen", {{3, 3, NormalColour, "one"}}}};
const MoreInfoScreen kNamed{
    nullptr, {{10, 4, 40, 12}, AccentColour, "{context}", {{3, 3, AccentColour, "two"}}}};
const MoreInfoScreen kChart{CountingChart, {}};

const std::vector<MoreInfoRow> kRows = {
    {{{"Pages"}}, PageRange(2, 3), {&kFirst, &kNamed}},
    {{{"Pages"}}, Pages({1, 5}), {&kNamed}},
    {{{"Chart", "Graph"}}, AnyPage(), {&kChart}},
};

TEST_F(Dispatchers, MoreInfoFindsThePageAndShowsScreensInTurn) {
  // Page 2: the first screen, then after its key the second.
  Press({keys::Char('a')});
  EXPECT_TRUE(Waits([] { ShowMoreInfoFrom(kRows, "Pages", 2); }));
  EXPECT_EQ(WindowDepth(), 1) << "the first is closed before the second opens";
  EXPECT_EQ(RowText(6, 12, 3), "two") << ScreenDump();
  EXPECT_NE(RowText(4).find("═ Pages ═"), std::string::npos) << "titled with the context";
  CloseWindow();

  terminal().ClearScript();
  EXPECT_TRUE(Waits([] { ShowMoreInfoFrom(kRows, "Pages", 3); }));
  EXPECT_EQ(RowText(6, 12, 3), "one");
  CloseWindow();

  for (int page : {1, 5}) {
    EXPECT_TRUE(Waits([&] { ShowMoreInfoFrom(kRows, "Pages", page); })) << page;
    EXPECT_EQ(RowText(6, 12, 3), "two");
    CloseWindow();
  }
  for (int page : {0, 4, 6, 32, -1}) {
    EXPECT_FALSE(Waits([&] { ShowMoreInfoFrom(kRows, "Pages", page); })) << page;
    EXPECT_EQ(WindowDepth(), 0);
  }
  EXPECT_FALSE(Waits([] { ShowMoreInfoFrom(kRows, "pages", 2); })) << "case-sensitive";

  g_chart_calls = 0;
  for (int page : {1, 9, 40}) ShowMoreInfoFrom(kRows, "Graph", page);
  EXPECT_EQ(g_chart_calls, 3) << "a chart answers on every page";
}

// The contexts the keys hand to the tables behind them.
std::string g_help_kind, g_help_context, g_more_context, g_biblio_context;
int g_more_page = 0;

TEST_F(Dispatchers, TheKeysCutTheirArgumentsBeforeTheTables) {
  InstallReferenceDesk({[](std::string_view kind, std::string_view context) {
                          g_help_kind = kind;
                          g_help_context = context;
                        },
                        [](std::string_view context, int page) {
                          g_more_context = context;
                          g_more_page = page;
                        },
                        [](std::string_view context) { g_biblio_context = context; }});
  const std::string long_text(300, 'x');
  ShowHelp("Infos", long_text);
  ShowMoreInfo(long_text, 7);
  ShowBibliography(long_text);
  InstallFeatureSeams();
  EXPECT_EQ(g_help_kind, "Info");
  EXPECT_EQ(g_help_context.size(), 35u);
  EXPECT_EQ(g_more_context.size(), 255u);
  EXPECT_EQ(g_more_page, 7);
  EXPECT_EQ(g_biblio_context.size(), 35u);
}

}  // namespace
}  // namespace clinavex
