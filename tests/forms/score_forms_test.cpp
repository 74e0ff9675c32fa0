// The bedside scores on the headless terminal from the menus: the chooser
// of Tools > "Scores..." with its letter jump, and one form of each kind (Y/N
// criteria, a questionnaire item by item, numbers), each result box showing
// the lines `clinavex calc` prints for the same answers, and Esc leaving
// with the screen as it was.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "base/context_keys.h"
#include "calc/calc_command.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "shell/main_loop.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

namespace keys = testing::keys;
using testing::ScreenDump;

// The lines `clinavex calc` prints for the answers.
std::vector<std::string> CalcLines(const std::string& name, const std::vector<std::string>& words) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCalcCommand(name, words, false, out, err), 0) << err.str();
  std::vector<std::string> lines;
  std::istringstream in(out.str());
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

struct FormCase {
  std::string what;
  std::string menu, group;
  std::vector<platform::BiosKey> choose;  // in the chooser, up to the form
  std::string typed;                      // the answers, up to the result box
  std::vector<std::string> shown;         // on the screen before the result
  std::string calc;                       // the same answers on the command line
  std::vector<std::string> words;
};
void PrintTo(const FormCase& c, std::ostream* os) { *os << c.what; }

class ScoreForm : public testing::ScreenTest, public ::testing::WithParamInterface<FormCase> {
 protected:
  // Runs the group's chooser on the keys; true when they ran out there.
  bool RunChooser(const FormCase& c, std::string_view typed) {
    for (const platform::BiosKey& key : c.choose) Press({key});
    Type(typed);
    return Run([&] { DispatchItem(c.menu, c.group); }).script_exhausted;
  }
};

TEST_P(ScoreForm, AsksItsFieldsAndShowsTheLinesOfCalc) {
  const FormCase& c = GetParam();
  const std::string before = testing::Snapshot();
  // Up to the last answer: the window as asked.
  ASSERT_TRUE(RunChooser(c, c.typed.substr(0, c.typed.size() - 1)));
  for (const std::string& text : c.shown) {
    EXPECT_NE(ScreenDump().find(text), std::string::npos) << text << "\n" << ScreenDump();
  }
  // The last answer: the result box, as `calc` prints it.
  terminal().ClearScript();
  while (WindowDepth() > 0) CloseWindow();
  ASSERT_TRUE(RunChooser(c, c.typed));
  for (const std::string& line : CalcLines(c.calc, c.words)) {
    EXPECT_NE(ScreenDump().find(line), std::string::npos) << line << "\n" << ScreenDump();
  }
  // A key closes the box, Esc the chooser: the screen as it was.
  terminal().ClearScript();
  while (WindowDepth() > 0) CloseWindow();
  for (const platform::BiosKey& key : c.choose) Press({key});
  Type(c.typed);
  Press({keys::Enter, keys::Esc});
  EXPECT_FALSE(Run([&] { DispatchItem(c.menu, c.group); }).script_exhausted) << ScreenDump();
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_EQ(testing::Snapshot(), before) << ScreenDump();
}

INSTANTIATE_TEST_SUITE_P(
    OfEachKind, ScoreForm,
    ::testing::Values(
        // The first entry; the Y/N fields take one key each, no Enter.
        FormCase{"Y/N criteria",
                 std::string(key::kTools),
                 std::string(key::kScores),
                 {keys::Enter},
                 "70\rfnnnny",
                 {"All questions must be answered", "Vascular disease: MI, PAD, aortic plaque"},
                 "cha2ds2-vasc",
                 {"age=70", "sex=F", "chf=N", "hypertension=N", "diabetes=N", "stroke=N",
                  "vascular=Y"}},
        // p: PERC, p again: PHQ-9; each item in its window with its answers.
        FormCase{"a questionnaire",
                 std::string(key::kTools),
                 std::string(key::kScores),
                 {keys::Char('p'), keys::Char('p'), keys::Enter},
                 "1\r1\r1\r1\r1\r1\r1\r1\r1\r",
                 {"Item 9 of 9", "Thoughts that you would be better off dead",
                  "0  Not at all", "3  Nearly every day"},
                 "phq9",
                 {"q1=1", "q2=1", "q3=1", "q4=1", "q5=1", "q6=1", "q7=1", "q8=1", "q9=1"}},
        // q: QTc; the RR is not asked once the heart rate is given.
        FormCase{"numbers",
                 std::string(key::kTools),
                 std::string(key::kScores),
                 {keys::Char('q'), keys::Enter},
                 "400\r100\r\r",
                 {"QT interval (ms):", "Baseline QTc (ms; Enter: none):"},
                 "qtc",
                 {"qt=400", "hr=100"}},
        FormCase{"several opioids",
                 std::string(key::kPharm),
                 std::string(key::kEquivalents),
                 {keys::Enter},
                 "\r\r20\r\r\r\r20\r\r\r\r\r",
                 {"Buprenorphine (mg/day):"},
                 "mme",
                 {"hydrocodone=20", "oxycodone=20"}}));

class ScoreReferences : public testing::ScreenTest {};

// F4 in a score's form shows its criteria and bands, F5 its sources, and
// the chooser's F5 the highlighted score's.
TEST_F(ScoreReferences, FourAndFiveShowTheCriteriaAndTheSources) {
  struct {
    std::vector<platform::BiosKey> keys;
    std::string shown;
  } cases[] = {
      {{keys::Enter, keys::F4}, "S2  prior stroke, TIA or thromboembolism    2"},
      {{keys::Enter, keys::F4, keys::Esc, keys::F5}, "Chest 2010;137:263-272."},
      {{keys::Char('f'), keys::F5}, "Bibliography: FIB-4"},
  };
  for (const auto& c : cases) {
    terminal().ClearScript();
    while (WindowDepth() > 0) CloseWindow();
    for (const platform::BiosKey& key : c.keys) Press({key});
    ASSERT_TRUE(Run([] { DispatchItem(key::kTools, key::kScores); }).script_exhausted);
    EXPECT_NE(ScreenDump().find(c.shown), std::string::npos) << c.shown << "\n" << ScreenDump();
  }
}

// Answers each field takes but the score refuses together are named in the
// box, by the key the command line names.
TEST_F(ScoreReferences, AnswersRefusedTogetherAreNamedInTheBox) {
  Press({keys::Char('c'), keys::Enter});  // CURB-65
  Type("n20\r20\r110\r120\r70\r");
  ASSERT_TRUE(Run([] { DispatchItem(key::kTools, key::kScores); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("Not scored: dbp: must be below the systolic."), std::string::npos)
      << ScreenDump();
}

}  // namespace
}  // namespace clinavex
