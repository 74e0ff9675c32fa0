// The interaction checker driven by scripted keys: the introduction, the
// entry loop with its not-found window and done question, the list, the
// fewer-than-two notice, the result pages and Esc at every stage; and the
// pages compared with what `clinavex interactions` prints for the same
// names.
#include "checker/interaction_checker.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <set>

#include "aids/help_screens.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/reference_keys.h"
#include "pharm/interactions/interactions_command.h"
#include "pharm/rules/mechanism_rules.h"
#include "shell/feature_seams.h"
#include "support/pharm_screen_test.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

using platform::BiosKey;
using testing::AttrAt;
using testing::RowText;
using testing::ScreenDump;
namespace keys = testing::keys;

constexpr std::uint8_t kNormal = 0x70, kAccent = 0x74, kHighlight = 0x07;

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

// Screen text from (column, row) up to the next frame, trailing blanks cut.
std::string TextAt(int column, int row) {
  const std::string text = RowText(row, column, 81 - column);
  return Trimmed(text.substr(0, text.find("║")));
}

// The window title on screen row `row`.
bool TitleOnRow(int row, std::string_view title) {
  return RowText(row).find(" " + std::string(title) + " ") != std::string::npos;
}

class Checker : public testing::PharmScreenTest {
 protected:

  // The keys of the run, from the introduction on. Each RunChecker starts
  // the checker afresh on all the keys given so far, so a test adds the
  // keys of one stage, runs, and looks at the screen where they ran out.
  void Press(std::initializer_list<BiosKey> keys) { script_.insert(script_.end(), keys); }
  void Type(std::string_view text) {
    for (char c : text) script_.push_back(keys::Char(c));
  }
  // Each name typed and ended with Enter.
  void Names(std::initializer_list<std::string_view> names) {
    for (std::string_view name : names) {
      Type(name);
      Press({keys::Enter});
    }
  }
  void ForgetKeys() { script_.clear(); }
  // Row 25 as F1 finds it: the keys offered where F1 is pressed.
  static std::string& KeyLineAtF1() {
    static std::string shown;
    return shown;
  }
  static void WatchKeyLine() {
    KeyLineAtF1().clear();
    InstallReferenceDesk({[](std::string_view, std::string_view) { KeyLineAtF1() = Trimmed(RowText(25)); },
                          [](std::string_view, int) {}, [](std::string_view) {}});
  }
  void TearDown() override {
    InstallFeatureSeams();
    PharmScreenTest::TearDown();
  }
  // Runs the checker on the screen as it was before, on every key given so
  // far; true when it returned before they ran out.
  bool RunChecker() {
    CloseLeftOpen();
    terminal().ClearScript();
    for (const BiosKey& key : script_) terminal().Push(key);
    const bool returned = !Run([] { CheckInteractions(); }).script_exhausted;
    if (returned) {
      EXPECT_EQ(terminal().KeysLeft(), 0u) << "every key read";
    }
    return returned;
  }
  // The entry window's prompt and field on screen row 12.
  std::string Prompt() { return TextAt(17, 12); }
  // The list window's entries, from screen row 7 up to the first blank
  // row, each as it stands inside the frame (window columns 3 to 49).
  std::vector<std::string> ListedEntries() {
    std::vector<std::string> out;
    for (int row = 7; !Trimmed(RowText(row, 17, 47)).empty(); ++row) {
      out.push_back(Trimmed(RowText(row, 17, 47)));
    }
    return out;
  }
  // The lines of the result page on screen, header and effect lines.
  std::vector<std::string> PageLines() {
    std::vector<std::string> out;
    for (int row = 5; row <= 18; ++row) {
      const std::string text = Trimmed(RowText(row, 3, 75));
      if (text.empty() || text.starts_with("─")) break;
      out.push_back(text);
    }
    return out;
  }

 private:
  std::vector<BiosKey> script_;
};

TEST_F(Checker, IntroductionThenTheEntryWindowWithItsFirstPrompt) {
  Press({keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_TRUE(TitleOnRow(5, "Medication interactions")) << ScreenDump();
  EXPECT_EQ(TextAt(17, 7), "  Enter medications one at a time,");
  EXPECT_EQ(TextAt(17, 10), "generate a list of interactions.");
  EXPECT_EQ(RowText(12, 17, 17), "  Medication #1: ");
  EXPECT_EQ(AttrAt(18, 12), kAccent) << "the first prompt in the accent colour";
  EXPECT_EQ(RowText(12, 34, 22), std::string(22, ' ')) << "a 22-cell field from column 20";
  EXPECT_EQ(AttrAt(55, 12), 0x07) << "highlighted to its last cell";
  EXPECT_NE(AttrAt(56, 12), 0x07);
  EXPECT_EQ(FormContext.str(), "Interactions");
}

TEST_F(Checker, IntroductionText) {
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(TextAt(18, 7), "  This section examines a list of up to");
  EXPECT_EQ(TextAt(18, 9), "clinically significant drug interactions.");
  EXPECT_NE(RowText(14).find("Press any key to continue..."), std::string::npos);
}

TEST_F(Checker, EscAtTheIntroductionReturnsWithoutTheEntryWindow) {
  Press({keys::Esc});
  EXPECT_TRUE(RunChecker());
  EXPECT_TRUE(ScreenAsBefore()) << ScreenDump();
  EXPECT_EQ(WindowDepth(), 0);
}

TEST_F(Checker, EmptyFirstFieldAsksTheQuestionNAsksAgainYShowsAnEmptyList) {
  Press({keys::Enter, keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(RowText(10, 32, 26), "Done entering meds (Y/N): ") << ScreenDump();
  EXPECT_EQ(AttrAt(32, 10), kAccent);
  // Its footer names the answers, not "any key".
  EXPECT_NE(RowText(13).find("  Y-yes   N-no    Esc-quit  "), std::string::npos) << ScreenDump();

  Type("n");
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(RowText(12, 17, 17), "  Medication #1: ") << "the same entry again";
  EXPECT_EQ(AttrAt(18, 12), kAccent) << "the question left the accent colour";
  EXPECT_EQ(RowText(10, 32, 4), " of ") << "the question window is closed: the text under it shows";

  Press({keys::Enter});
  Type("y");
  EXPECT_FALSE(RunChecker());
  EXPECT_TRUE(TitleOnRow(5, "Medications entered:")) << ScreenDump();
  EXPECT_EQ(RowText(10, 15, 1), "╚") << "an empty list: (15, 5)-(65, 10)";
  EXPECT_TRUE(ListedEntries().empty());

  Press({keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(TextAt(17, 7), " Less than two medications entered...") << ScreenDump();
  EXPECT_EQ(RowText(10, 15, 1), "╚");

  Press({keys::Enter});
  EXPECT_TRUE(RunChecker());
  EXPECT_TRUE(ScreenAsBefore()) << ScreenDump();
}

TEST_F(Checker, MisspeltSecondNameIsRefusedAndAskedForAgain) {
  Press({keys::Enter});
  Names({"zestril", "motrinn"});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(TextAt(22, 6), "MOTRINN is not in the tables") << ScreenDump();
  EXPECT_EQ(TextAt(22, 7), "did you mean MOTRIN?") << "a known name within two edits";
  EXPECT_EQ(TextAt(22, 8), "Y takes it; any other key to type again.");
  EXPECT_EQ(AttrAt(22, 6), kAccent);
  EXPECT_TRUE(TitleOnRow(4, "Medication interactions"));

  Press({keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(RowText(12, 17, 17), "  Medication #2: ");
  EXPECT_EQ(AttrAt(18, 12), kNormal) << "after the notice the prompt is in the normal colour";
  EXPECT_EQ(RowText(12, 34, 22), std::string(22, ' ')) << "an empty field";

  Names({"motrin", ""});
  Type("y");
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(ListedEntries(),
            (std::vector<std::string>{"ZESTRIL (AN ACE INHIBITOR)", "MOTRIN (AN NSAID)"}));
}

TEST_F(Checker, ASuggestionIsTakenWithY) {
  WatchKeyLine();
  Press({keys::Enter});
  Names({"zestril", "motrinn"});
  Press({keys::F1});
  Type("y");
  Names({""});
  Type("y");
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(ListedEntries(),
            (std::vector<std::string>{"ZESTRIL (AN ACE INHIBITOR)", "MOTRIN (AN NSAID)"}))
      << ScreenDump();
  EXPECT_EQ(KeyLineAtF1(), " Y-take it \u2551 any key-type again \u2551 Esc-quit \u2551 F1-help");
}

// The suggestion asks Y or any other key, and its footer says so; a name
// with nothing near keeps "Press any key".
TEST_F(Checker, TheSuggestionsFooterNamesItsKeys) {
  Press({keys::Enter});
  Names({"motrinn"});
  EXPECT_FALSE(RunChecker());
  EXPECT_NE(ScreenDump().find("did you mean MOTRIN?"), std::string::npos) << ScreenDump();
  EXPECT_NE(RowText(10).find("  Y-yes   any other key-no  "), std::string::npos) << ScreenDump();

  ConsoleInit();
  Press({keys::Enter});
  Names({"qqqqqqqq"});
  EXPECT_FALSE(RunChecker());
  EXPECT_NE(RowText(9).find("Press any key to continue..."), std::string::npos) << ScreenDump();
}

// The field and the question offer F1 alone of the reference keys: the
// checker's pages have no more information or bibliography of their own.
TEST_F(Checker, FieldAndQuestionOfferTheKeysThatWork) {
  WatchKeyLine();
  Press({keys::Enter, keys::F1});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(KeyLineAtF1(), " Enter-next \u2551 Esc-quit \u2551 F1-help");
  Press({keys::Enter, keys::F1});  // the empty field: the question
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(KeyLineAtF1(), " Y/N: one key, no Enter \u2551 Esc-quit \u2551 F1-help") << ScreenDump();
}

TEST_F(Checker, MisspeltFirstNameAsksForTheFirstAgain) {
  Press({keys::Enter});
  Names({"zestrill"});
  Press({keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(RowText(12, 17, 17), "  Medication #1: ");
}

// A name of the field's full 22 characters and the notice share one row
// inside the frame; no known name is near it, so none is offered.
TEST_F(Checker, LongMisspeltNameKeepsTheNoticeInsideTheFrame) {
  Press({keys::Enter});
  Names({"abcdefghijklmnopqrstuv"});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(TextAt(22, 6), "ABCDEFGHIJKLMNOPQRSTUV is not in the tables") << ScreenDump();
  EXPECT_EQ(RowText(7, 22, 13), std::string(13, ' '));
  EXPECT_EQ(RowText(6, 69, 1), "║") << "the frame is whole";
  EXPECT_EQ(RowText(7, 69, 1), "║");
}

TEST_F(Checker, FiveNamesAndTheQuestionListThem) {
  Press({keys::Enter});
  Names({"coumadin", "aspirin", "tagamet", "dilantin", "tegretol", ""});
  Type("y");
  EXPECT_FALSE(RunChecker());
  EXPECT_TRUE(TitleOnRow(5, "Medications entered:")) << ScreenDump();
  EXPECT_EQ(ListedEntries(),
            (std::vector<std::string>{"COUMADIN (AN ORAL ANTICOAGULANT)", "ASPIRIN (ASPIRIN)",
                                      "TAGAMET (CIMETIDINE)", "DILANTIN (PHENYTOIN)",
                                      "TEGRETOL (CARBAMAZEPINE)"}));
  EXPECT_EQ(RowText(15, 15, 1), "╚") << "N = 5: the window reaches row 15";
}

// Twenty names end the entry without the question; the list shows them in
// pages of 14. From the tenth on, the prompt keeps the field in column 20.
TEST_F(Checker, TwentyNamesEndTheEntryAndTheListIsPaged) {
  Press({keys::Enter});
  const std::vector<std::string_view> names = {"coumadin", "aspirin", "tagamet", "dilantin",
                                               "tegretol"};
  for (int i = 0; i < 9; ++i) Names({names[static_cast<std::size_t>(i) % names.size()]});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(RowText(12, 17, 17), " Medication #10: ") << ScreenDump();
  for (int i = 9; i < 20; ++i) Names({names[static_cast<std::size_t>(i) % names.size()]});
  EXPECT_FALSE(RunChecker());
  EXPECT_TRUE(TitleOnRow(5, "Medications entered:")) << ScreenDump();
  EXPECT_EQ(ListedEntries().size(), 14u);
  EXPECT_EQ(RowText(24, 15, 1), "╚") << "14 entries: the window reaches row 24";
  Press({keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(ListedEntries().size(), 6u) << ScreenDump();
  EXPECT_EQ(ListedEntries().front(), "TEGRETOL (CARBAMAZEPINE)") << "entry 15";
}

// A name longer than the 22 cells scrolls inside them and is taken whole.
TEST_F(Checker, LongNameScrollsInTheField) {
  Press({keys::Enter});
  Type("sulfamethoxazole/trimethoprim");
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(RowText(12, 34, 22), "HOXAZOLE/TRIMETHOPRIM ") << ScreenDump();
  Press({keys::Home});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(RowText(12, 34, 22), "SULFAMETHOXAZOLE/TRIME");
  Press({keys::Enter});
  Names({"coumadin", ""});
  Type("y");
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(ListedEntries().front(), "SULFAMETHOXAZOLE/TRIMETHOP (TRIMETHOPRIM/SULFA)")
      << ScreenDump();
}

TEST_F(Checker, SameCanonicalNameTwiceIsListedTwiceAndRunInBothOrders) {
  Press({keys::Enter});
  Names({"zestril", "captopril", ""});
  Type("y");
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(ListedEntries(), (std::vector<std::string>{"ZESTRIL (AN ACE INHIBITOR)",
                                                       "CAPTOPRIL (AN ACE INHIBITOR)"}));

  Press({keys::Esc});  // leaves the list
  EXPECT_TRUE(RunChecker());
  EXPECT_TRUE(ScreenAsBefore());

  ForgetKeys();
  Press({keys::Enter});
  Names({"codeine", "morphine", ""});
  Type("y");
  Press({keys::Enter});
  EXPECT_FALSE(RunChecker());
  // One finding for the pair: the rule, what to do, the older entry.
  EXPECT_EQ(PageLines(), (std::vector<std::string>{
                             "A NARCOTIC (CODEINE) and A NARCOTIC (MORPHINE):",
                             "   MODERATE: two opioids: added sedation, overdose risk",
                             "   -> Count total morphine equivalents; prescribe naloxone",
                             "   MODERATE: Caution: two narcotics being used"}))
      << ScreenDump();
  EXPECT_EQ(AttrAt(3, 5), kHighlight) << "the chosen finding's header highlighted";
  EXPECT_EQ(AttrAt(6, 6), kAccent) << "effect lines in the accent colour";
  EXPECT_EQ(AttrAt(6, 7), kAccent) << "and what to do";
  EXPECT_EQ(RowText(13, 2, 1), "╚") << "4 lines: (2, 3)-(79, 13)";
  EXPECT_EQ(TextAt(4, 10), "Only these tables were checked; consult a current reference for new drugs.")
      << "under the last page's lines";
}

TEST_F(Checker, APairWithoutInteractionsGivesOnePageSayingSo) {
  Press({keys::Enter});
  Names({"tylenol", "zantac", ""});
  Type("y");
  Press({keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(TextAt(4, 5), "No interactions noted...") << ScreenDump();
  EXPECT_TRUE(TitleOnRow(3, "Medication interactions"));
  EXPECT_EQ(RowText(9, 2, 1), "╚") << "(2, 3)-(79, 9)";
  Press({keys::Enter});
  EXPECT_TRUE(RunChecker());
  EXPECT_TRUE(ScreenAsBefore());
}

// Findings are paged whole: four of 4, 4, 3 and 3 lines fill the first
// page's 14, the fifth opens a second page.
TEST_F(Checker, WholeFindingsFillAPage) {
  Press({keys::Enter});
  Names({"coumadin", "tagamet", "dilantin", "tegretol", "zantac", ""});
  Type("y");
  Press({keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(PageLines().size(), 14u) << ScreenDump();
  EXPECT_EQ(RowText(23, 2, 1), "╚") << "a full page reaches row 23";
  EXPECT_EQ(AttrAt(3, 5), kHighlight);
  EXPECT_EQ(AttrAt(3, 9), kNormal) << "the next header in the normal colour";
  Press({keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(PageLines().size(), 3u) << ScreenDump();
  EXPECT_EQ(RowText(12, 2, 1), "╚") << "(2, 3)-(79, 12)";
  Press({keys::PgUp});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(PageLines().size(), 14u) << "PgUp goes back a page";
  Press({keys::Enter, keys::Enter});
  EXPECT_TRUE(RunChecker());
  EXPECT_TRUE(ScreenAsBefore());
}

// The result page's key line offers the keys that work on it; arrows pick
// a finding and F4 tells its mechanism, what to do and where it is from.
TEST_F(Checker, ArrowsPickAFindingAndF4TellsItsDetails) {
  WatchKeyLine();
  Press({keys::Enter});
  Names({"coumadin", "tagamet", "dilantin", ""});
  Type("y");
  Press({keys::Enter, keys::F1});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(KeyLineAtF1(),
            " \u2191\u2193-pick \u2551 F4-details \u2551 Enter-done \u2551 Esc-quit \u2551 "
            "F1-help")
      << "one page: no PgUp, and Enter ends";
  EXPECT_EQ(AttrAt(3, 5), kHighlight);
  Press({keys::Down});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(AttrAt(3, 5), kNormal) << ScreenDump();
  EXPECT_EQ(AttrAt(3, 9), kHighlight) << "the second finding picked";
  Press({keys::F4});
  EXPECT_FALSE(RunChecker());
  EXPECT_TRUE(TitleOnRow(3, "Interaction details")) << ScreenDump();
  EXPECT_EQ(TextAt(6, 4), "AN ORAL ANTICOAGULANT (COUMADIN) and CIMETIDINE (TAGAMET):");
  EXPECT_EQ(TextAt(6, 6), "MODERATE: May increase anticoagulation, INR. Follow INR closely.");
  EXPECT_EQ(TextAt(6, 7), "Mechanism: as the message says (older tables)");
  EXPECT_EQ(TextAt(6, 8), "What to do: Check INR within a week of starting or stopping");
  EXPECT_EQ(TextAt(6, 9), "Source: Coumadin label 7");
  Press({keys::Enter});  // closes the details; the page waits on
  EXPECT_FALSE(RunChecker());
  EXPECT_TRUE(TitleOnRow(3, "Medication interactions")) << ScreenDump();
  Press({keys::Enter});
  EXPECT_TRUE(RunChecker());
  EXPECT_TRUE(ScreenAsBefore());
}

// Four NSAIDs and a triamterene/thiazide combination: every finding is
// paged, to the last.
TEST_F(Checker, ManyFindingsArePagedToTheLast) {
  Press({keys::Enter});
  Names({"motrin", "naprosyn", "feldene", "indocin", "maxzide", ""});
  Type("y");
  Press({keys::Enter});
  int pages = 1;
  for (; pages < 10; ++pages) {
    EXPECT_FALSE(RunChecker());
    EXPECT_LE(PageLines().size(), 14u) << ScreenDump();
    EXPECT_FALSE(PageLines().empty());
    Press({keys::Enter});
    if (RunChecker()) break;
  }
  EXPECT_GE(pages, 3) << "more than two pages";
  EXPECT_LT(pages, 10);
  EXPECT_TRUE(ScreenAsBefore());
}

TEST_F(Checker, EscInAMedicationFieldAsksTheQuestionAndEndsWithoutResults) {
  Press({keys::Enter});
  Names({"zestril"});
  Press({keys::Esc});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(RowText(10, 32, 26), "Done entering meds (Y/N): ") << ScreenDump();
  Type("y");
  EXPECT_TRUE(RunChecker()) << "no list, no results";
  EXPECT_TRUE(ScreenAsBefore());
}

// Esc stays in the context string through the question, so its answer,
// N included, ends the run.
TEST_F(Checker, EscInAMedicationFieldThenAnyAnswerEndsTheRun) {
  Press({keys::Enter});
  Names({"zestril"});
  Press({keys::Esc});
  Type("n");
  EXPECT_TRUE(RunChecker());
  EXPECT_TRUE(ScreenAsBefore()) << ScreenDump();
}

TEST_F(Checker, EscInTheTwentiethFieldEndsAtOnce) {
  Press({keys::Enter});
  for (int i = 0; i < 19; ++i) Names({"aspirin"});
  Press({keys::Esc});
  EXPECT_TRUE(RunChecker());
  EXPECT_TRUE(ScreenAsBefore());
}

TEST_F(Checker, EscAtTheQuestionTheListAndAResultPage) {
  struct Case {
    std::string name;
    std::vector<BiosKey> after_names;
  };
  for (const Case& c : {Case{"the question", {keys::Enter, keys::Esc}},
                        Case{"the list", {keys::Enter, keys::Char('y'), keys::Esc}},
                        Case{"a result page", {keys::Enter, keys::Char('y'), keys::Enter,
                                               keys::Esc}}}) {
    ForgetKeys();
    Press({keys::Enter});
    Names({"lithium", "motrin", "hctz"});
    for (const BiosKey& key : c.after_names) Press({key});
    EXPECT_TRUE(RunChecker()) << c.name;
    EXPECT_TRUE(ScreenAsBefore()) << c.name << "\n" << ScreenDump();
    EXPECT_EQ(WindowDepth(), 0) << c.name;
  }
}

TEST_F(Checker, F1OnTheMedicationFieldShowsTheInteractionHelp) {
  Press({keys::Enter});
  Type("zes");
  Press({keys::F1});
  EXPECT_FALSE(RunChecker());
  EXPECT_TRUE(TitleOnRow(5, "Drug interactions")) << ScreenDump();
  EXPECT_EQ(RowText(9, 22, 46), "   the tables is refused, a near name offered.");

  Press({keys::Enter});  // closes the help; the field goes on
  Type("tril");
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(RowText(12, 34, 7), "ZESTRIL") << ScreenDump();
}

// The pages as the user reads them, one after another, against the lines
// `clinavex interactions` prints for the same names.
class CheckerAndCommand : public Checker {
 protected:
  std::vector<std::string> CheckerLines(const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    for (int page = 1;; ++page) {
      ForgetKeys();
      Press({keys::Enter});
      for (const std::string& name : names) Names({name});
      Press({keys::Enter});
      Type("y");
      Press({keys::Enter});  // the list
      for (int p = 1; p < page; ++p) Press({keys::Enter});
      if (RunChecker()) return shown;  // past the last page
      const std::vector<std::string> lines = PageLines();
      if (!lines.empty() && lines.front() == " No interactions noted...") {
        for (const std::string& line : lines) shown.push_back(line.substr(1));
      } else {
        shown.insert(shown.end(), lines.begin(), lines.end());
        // The last page's note, under a blank row.
        const std::string note = TextAt(4, static_cast<int>(lines.size()) + 6);
        if (!note.empty()) shown.push_back(note);
      }
    }
  }
  static std::vector<std::string> CommandLines(const std::vector<std::string>& names) {
    std::ostringstream out, err;
    EXPECT_EQ(RunInteractionsCommand(names, false, out, err), 0) << err.str();
    std::istringstream in(out.str());
    std::vector<std::string> lines;
    bool results = false;
    for (std::string line; std::getline(in, line);) {
      if (results) lines.push_back(line);
      if (line.empty()) results = true;
    }
    return lines;
  }
};

TEST_F(CheckerAndCommand, ListTheSameLines) {
  for (const std::vector<std::string>& names : std::vector<std::vector<std::string>>{
           {"ZESTRIL", "MOTRIN"},
           {"TYLENOL", "ZANTAC"},
           {"CODEINE", "MORPHINE", "ALCOHOL"},
           {"LITHIUM", "MOTRIN", "HCTZ", "LASIX", "DIGOXIN"},
           {"MOTRIN", "NAPROSYN", "INDOCIN", "ZESTERETIC", "CAPOZIDE"}}) {
    const std::vector<std::string> command = CommandLines(names);
    EXPECT_FALSE(command.empty());
    EXPECT_EQ(CheckerLines(names), command) << names.front() << "...";
  }
}

}  // namespace
}  // namespace clinavex

namespace clinavex {
namespace {

// The checker's F1 screen states the counts of the mechanism tables as
// they are.
TEST(CheckerHelp, StatesTheTablesCountsTruthfully) {
  std::set<std::string_view> generics;
  for (const DrugProduct& product : DrugProducts()) {
    generics.insert(product.ingredients.begin(), product.ingredients.end());
  }
  const std::size_t rules =
      SpecificPairRules().size() + ClassPairRules().size() + TripleRules().size();
  std::string text;
  for (const HelpScreen& screen : HelpScreens()) {
    if (screen.title != "Drug interactions") continue;
    for (const ScreenLine& line : screen.lines) text += line.text + " ";
  }
  ASSERT_FALSE(text.empty());
  EXPECT_NE(text.find(" " + std::to_string(rules) + " rules on " +
                      std::to_string(generics.size()) + " drugs,"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("sourced but not yet reviewed"), std::string::npos) << text;
}

}  // namespace
}  // namespace clinavex
