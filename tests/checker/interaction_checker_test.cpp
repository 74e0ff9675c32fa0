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
#include "pharm/interactions_command.h"
#include "pharm/mechanism_rules.h"
#include "support/pharm_screen_test.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

using platform::BiosKey;
using testing::AttrAt;
using testing::RowText;
using testing::ScreenDump;
namespace keys = testing::keys;

constexpr std::uint8_t kNormal = 0x70, kAccent = 0x74;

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

TEST_F(Checker, FiveNamesEndTheEntryWithoutTheQuestion) {
  Press({keys::Enter});
  Names({"coumadin", "aspirin", "tagamet", "dilantin", "tegretol"});
  EXPECT_FALSE(RunChecker());
  EXPECT_TRUE(TitleOnRow(5, "Medications entered:")) << ScreenDump();
  EXPECT_EQ(ListedEntries(),
            (std::vector<std::string>{"COUMADIN (AN ORAL ANTICOAGULANT)", "ASPIRIN (ASPIRIN)",
                                      "TAGAMET (CIMETIDINE)", "DILANTIN (PHENYTOIN)",
                                      "TEGRETOL (CARBAMAZEPINE)"}));
  EXPECT_EQ(RowText(15, 15, 1), "╚") << "N = 5: the window reaches row 15";
}

TEST_F(Checker, EmptyFifthFieldEndsWithoutTheQuestionAndListsFour) {
  Press({keys::Enter});
  Names({"coumadin", "aspirin", "tagamet", "dilantin", ""});
  EXPECT_FALSE(RunChecker());
  EXPECT_TRUE(TitleOnRow(5, "Medications entered:")) << ScreenDump();
  EXPECT_EQ(ListedEntries().size(), 4u);
  EXPECT_EQ(RowText(14, 15, 1), "╚");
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
  EXPECT_EQ(PageLines(), (std::vector<std::string>{
                             "A NARCOTIC (CODEINE) and A NARCOTIC (MORPHINE):",
                             "   MODERATE: two opioids: added sedation, overdose risk",
                             "A NARCOTIC (CODEINE) and A NARCOTIC (MORPHINE):",
                             "   Caution: two narcotics being used",
                             "A NARCOTIC (MORPHINE) and A NARCOTIC (CODEINE):",
                             "   Caution: two narcotics being used"}))
      << ScreenDump();
  EXPECT_EQ(AttrAt(3, 5), kNormal) << "header lines in the normal colour";
  EXPECT_EQ(AttrAt(6, 6), kAccent) << "effect lines in the accent colour";
  EXPECT_EQ(RowText(15, 2, 1), "╚") << "6 lines: (2, 3)-(79, 15)";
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

TEST_F(Checker, SevenInteractionsFillOnePage) {
  Press({keys::Enter});
  Names({"coumadin", "tagamet", "dilantin", "tegretol", "zantac"});
  Press({keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(PageLines().size(), 14u) << ScreenDump();
  EXPECT_EQ(RowText(23, 2, 1), "╚") << "a full page reaches row 23";
  Press({keys::Enter});
  EXPECT_TRUE(RunChecker()) << "one page only";
  EXPECT_TRUE(ScreenAsBefore());
}

TEST_F(Checker, EightInteractionsGiveASecondPageOfTwoLines) {
  Press({keys::Enter});
  Names({"coumadin", "tagamet", "dilantin", "tegretol", "tylenol"});
  Press({keys::Enter, keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(PageLines().size(), 2u) << ScreenDump();
  EXPECT_EQ(RowText(11, 2, 1), "╚") << "(2, 3)-(79, 11)";
  EXPECT_EQ(AttrAt(3, 5), kNormal);
  EXPECT_EQ(AttrAt(6, 6), kAccent);
  Press({keys::Enter});
  EXPECT_TRUE(RunChecker());
  EXPECT_TRUE(ScreenAsBefore());
}

// Four NSAIDs and a triamterene/thiazide combination: 31 interactions,
// 62 lines, every one of them paged (14, 14, 14, 14, 6).
TEST_F(Checker, MoreThanFortyLinesArePagedToTheLast) {
  Press({keys::Enter});
  Names({"motrin", "naprosyn", "feldene", "indocin", "maxzide"});
  Press({keys::Enter, keys::Enter, keys::Enter, keys::Enter, keys::Enter});
  EXPECT_FALSE(RunChecker());
  EXPECT_EQ(PageLines().size(), 6u) << ScreenDump();
  EXPECT_EQ(RowText(15, 2, 1), "╚");
  Press({keys::Enter});
  EXPECT_TRUE(RunChecker());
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

TEST_F(Checker, EscInTheFifthFieldEndsAtOnce) {
  Press({keys::Enter});
  Names({"coumadin", "aspirin", "tagamet", "dilantin"});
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
      if (names.size() < 5) {
        Press({keys::Enter});
        Type("y");
      }
      Press({keys::Enter});  // the list
      for (int p = 1; p < page; ++p) Press({keys::Enter});
      if (RunChecker()) return shown;  // past the last page
      const std::vector<std::string> lines = PageLines();
      if (!lines.empty() && lines.front() == " No interactions noted...") {
        for (const std::string& line : lines) shown.push_back(line.substr(1));
      } else {
        shown.insert(shown.end(), lines.begin(), lines.end());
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
      // What to do, under each rated finding, is the command's addition.
      if (line.starts_with("   -> ")) continue;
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
