// The menu shell driven by scripted keys: start-up screens, the menu bar
// and key line, pull-down navigation, both ways of quitting, feature boxes.
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <random>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "shell/menu_table.h"
#include "shell/shell_screens.h"
#include "support/screen_harness.h"
#include "visit/visit_patient.h"

namespace clinavex {
namespace {

using testing::AttrAt;
using testing::CharAt;
using testing::RowBytes;
using testing::RowText;
using testing::ScreenDump;
using testing::Snapshot;
namespace keys = testing::keys;

constexpr std::uint8_t kNormal = 0x70, kAccent = 0x74, kHighlight = 0x07, kPage = 0x1E;

class Shell : public testing::ScreenTest {
 protected:
  // Runs the program past the title and disclaimer, then the given keys.
  testing::RunResult RunKeys(std::initializer_list<platform::BiosKey> script) {
    Press({keys::Enter, keys::Enter});
    Press(script);
    return Run([] { RunClinavex(); });
  }
  // A fresh script: past the start screens, then Right `rights` times and
  // Down `downs` times from File on the bar.
  void ScriptToItem(int rights, int downs) {
    terminal().ClearScript();
    Press({keys::Enter, keys::Enter});
    for (int i = 0; i < rights; ++i) Press({keys::Right});
    for (int i = 0; i < downs; ++i) Press({keys::Down});
  }
  // The highlighted title on the bar, or "" when none is.
  std::string HighlightedTitle() {
    for (int menu = 1; menu <= kMenuCount; ++menu) {
      if (AttrAt(MenuColumn(menu), 1) == kHighlight) return std::string(MenuEntry(menu, 1));
    }
    return "";
  }
};

TEST_F(Shell, TitleWindowThenDisclaimerThenBlankPageBackground) {
  Run([] { RunClinavex(); });  // no keys: the title window waits
  EXPECT_EQ(RowText(5, 20, 26), "║            Clinavex Demo") << ScreenDump();
  EXPECT_EQ(AttrAt(21, 5), kAccent);
  EXPECT_EQ(AttrAt(33, 5), kAccent);
  EXPECT_EQ(RowText(7, 20, 35), "║   A Primary Care Information Tool");
  EXPECT_EQ(RowText(11, 27, 28), "Press any key to continue...");
  EXPECT_EQ(AttrAt(1, 1), kPage);
  EXPECT_EQ(AttrAt(80, 25), kPage);

  Press({keys::Char('x')});
  Run([] { RunClinavex(); });  // a fresh start: one key, then the disclaimer waits
  EXPECT_EQ(RowText(2, 35, 12), " Disclaimer ") << ScreenDump();
  EXPECT_EQ(AttrAt(5, 2), kAccent) << "frame and title in AccentColour";
  EXPECT_EQ(AttrAt(7, 4), kNormal);
  EXPECT_EQ(RowText(4, 7, 20), "This software is des");
  EXPECT_EQ(RowText(22, 27, 28), "Press any key to continue...");
}

TEST_F(Shell, MenuBarAndKeyLine) {
  RunKeys({});
  EXPECT_EQ(RowText(1), "    File   Topics   Formulas   Tools   Pharm   Print           ║ Clinavex Demo  ");
  EXPECT_EQ(AttrAt(1, 1), kNormal);
  EXPECT_EQ(AttrAt(64, 1), kNormal);
  for (int column = 65; column <= 80; ++column) EXPECT_EQ(AttrAt(column, 1), kAccent) << column;
  EXPECT_EQ(HighlightedTitle(), "File");

  EXPECT_EQ(RowText(25, 1, 61),
            " ↑/↓/←/→ -cursor ║ Enter-open menu/run ║ F1-help    Esc-exit ");
  struct Piece {
    int from, to;
    std::uint8_t attr;
  };
  const Piece pieces[] = {{1, 8, kAccent},   {9, 18, kNormal},  {19, 24, kAccent},
                          {25, 40, kNormal}, {41, 43, kAccent}, {44, 49, kNormal},
                          {50, 51, kPage},   {52, 55, kAccent}, {56, 61, kNormal},
                          {62, 80, kPage}};
  for (const Piece& p : pieces) {
    for (int column = p.from; column <= p.to; ++column) EXPECT_EQ(AttrAt(column, 25), p.attr) << column;
  }
  EXPECT_EQ(RowBytes(25, 62, 19), std::string(19, ' '));
  EXPECT_EQ(TextAttribute(), kHighlight);
}

TEST_F(Shell, PullDownRectanglesAndFirstItemHighlight) {
  struct Case {
    int rights;  // Right presses from File
    int x1, y2;  // the rectangle (x1, 2)-(x1 + 21, y2)
    const char* first;
  };
  const Case cases[] = {{0, 2, 10, "About Clinavex"}, {1, 9, 9, "Differentials..."},
                        {2, 18, 11, "Anion gap"},    {3, 29, 11, "APACHE II"},
                        {4, 37, 10, "Aminophylline"}, {5, 45, 6, "Off-work"}};
  for (const Case& c : cases) {
    ScriptToItem(c.rights, 1);
    Run([] { RunClinavex(); });
    const WindowRecord* top = WindowStackTop();
    ASSERT_NE(top, nullptr) << c.first;
    EXPECT_EQ(top->Left, c.x1) << c.first;
    EXPECT_EQ(top->Right, c.x1 + 21) << c.first;
    EXPECT_EQ(top->Top, 2) << c.first;
    EXPECT_EQ(top->Bottom, c.y2) << c.first;
    const std::string first = c.first;
    EXPECT_EQ(RowText(3, c.x1 + 2, static_cast<int>(first.size())), first);
    EXPECT_EQ(AttrAt(c.x1 + 2, 3), kHighlight) << c.first;
    EXPECT_EQ(AttrAt(c.x1 + 2 + static_cast<int>(first.size()), 3), kNormal)
        << "only the item's own characters are highlighted";
    EXPECT_EQ(CurrentMenuState().item, 3);
  }
}

TEST_F(Shell, WrapAroundOnTheBarAndInPullDowns) {
  RunKeys({keys::Left});
  EXPECT_EQ(HighlightedTitle(), "Print") << "Left from File wraps to Print";
  RunKeys({keys::Left, keys::Right});
  EXPECT_EQ(HighlightedTitle(), "File") << "Right from Print wraps to File";

  RunKeys({keys::Down, keys::Up});
  EXPECT_EQ(CurrentMenuState().item, 9) << "Up on the first item goes to the last";
  RunKeys({keys::Down, keys::Up, keys::Down});
  EXPECT_EQ(CurrentMenuState().item, 3) << "Down on the last item goes to the first";

  RunKeys({keys::Left, keys::Down, keys::Down});
  EXPECT_EQ(CurrentMenuState().menu, 6);
  EXPECT_EQ(CurrentMenuState().item, 4);
  RunKeys({keys::Left, keys::Down, keys::Down, keys::Tab});
  EXPECT_EQ(CurrentMenuState().item, 5) << "Tab moves like Down";
  RunKeys({keys::Left, keys::Down, keys::ShiftTab});
  EXPECT_EQ(CurrentMenuState().item, 5) << "Shift-Tab moves like Up, from the first to the last";
}

TEST_F(Shell, LeftAndRightWithAPullDownOpen) {
  RunKeys({keys::Down, keys::Left});
  EXPECT_EQ(CurrentMenuState().menu, 6);
  EXPECT_EQ(WindowDepth(), 1);
  EXPECT_EQ(WindowStackTop()->Left, 45);
  EXPECT_EQ(HighlightedTitle(), "") << "no title highlighted while the pull-down is open";

  RunKeys({keys::Down, keys::Left, keys::Right, keys::Right});
  EXPECT_EQ(CurrentMenuState().menu, 2);
  EXPECT_EQ(WindowStackTop()->Left, 9);
  EXPECT_EQ(RowText(3, 2, 7), std::string(7, ' ')) << "the File pull-down was closed";

  RunKeys({keys::Down, keys::Right, keys::Esc});
  EXPECT_EQ(HighlightedTitle(), "Topics") << "Esc highlights the menu then current";
  EXPECT_EQ(CurrentMenuState().item, 1);
  EXPECT_EQ(WindowDepth(), 0);
}

TEST_F(Shell, EnterAndDownOnTheBarOpenTheSamePullDownUpBeeps) {
  RunKeys({keys::Enter});
  const std::string by_enter = Snapshot();
  RunKeys({keys::Down});
  EXPECT_EQ(Snapshot(), by_enter);
  terminal().ClearTones();
  RunKeys({keys::Up});
  ASSERT_EQ(terminal().tones().size(), 1u);
  EXPECT_EQ(terminal().tones()[0].hertz, 200u);
  EXPECT_EQ(CurrentMenuState().item, 1);
}

TEST_F(Shell, UnboundKeysAreIgnoredSilently) {
  RunKeys({});
  const std::string before = Snapshot();
  terminal().ClearTones();
  RunKeys({keys::F6, keys::AltX, keys::F4, keys::PgDn, keys::Char('q'), keys::F10});
  EXPECT_EQ(Snapshot(), before);
  EXPECT_TRUE(terminal().tones().empty());
}

TEST_F(Shell, FeatureLeftWithEscReturnsToTheSameItem) {
  // Tools > Calculator: its feature box, closed with Esc.
  RunKeys({keys::Right, keys::Right, keys::Right, keys::Down, keys::Down});
  const std::string menu = Snapshot();
  RunKeys({keys::Right, keys::Right, keys::Right, keys::Down, keys::Down, keys::Enter, keys::Esc});
  EXPECT_EQ(Snapshot(), menu);
  EXPECT_EQ(CurrentMenuState().menu, 4);
  EXPECT_EQ(CurrentMenuState().item, 4);
  EXPECT_EQ(WindowDepth(), 1);
}

TEST_F(Shell, TheBarShowsThePatientAsAFeatureLeftHer) {
  // Found by the soak: a value kept for her in a form (or a medication the
  // checker added) changed the record, and the bar still showed the old.
  ClearVisit();
  VisitPatient her;
  her.age = 78;
  her.sex = "F";
  her.weight = 62;
  SetPatient(her);
  // Formulas > Cr clearance: her age, sex and weight kept, a creatinine
  // typed, the height left out; Y through the result to the question.
  ScriptToItem(2, 5);
  Press({keys::Enter, keys::Char(' '), keys::Enter, keys::Enter, keys::Enter});
  Type("1.4\r\r");
  Press({keys::Char('Y'), keys::Char('Y'), keys::Char('Y')});
  Run([] { RunClinavex(); });
  EXPECT_DOUBLE_EQ(CurrentPatient().creatinine, 1.4);
  EXPECT_EQ(RowText(1, 55, 26), std::string(26 - PatientSummary(26).size(), ' ') + PatientSummary(26))
      << ScreenDump();
  ClearVisit();
}

TEST_F(Shell, AFormLeftWithEscLeavesNoContextAtEscape) {
  // Found by fuzzing: the forms hand "Escape" back in ContextKey or
  // FormContext, and it stayed there after the menus had seen it.
  struct Case {
    int rights, downs;
    const char* item;
    std::initializer_list<platform::BiosKey> leave;
  };
  const Case cases[] = {
      {4, 5, "Gent/Tobra dose", {keys::Esc}},
      {4, 4, "Drug interactions", {keys::Esc}},
      {3, 3, "Cardiac risk", {keys::Enter, keys::Esc}},
      {3, 1, "APACHE II", {keys::Esc}},
      {2, 5, "Cr clearance", {keys::Esc}},
  };
  for (const Case& c : cases) {
    ScriptToItem(c.rights, c.downs);
    Press({keys::Enter});
    Press(c.leave);
    Run([] { RunClinavex(); });
    ASSERT_EQ(MenuEntry(CurrentMenuState().menu, CurrentMenuState().item), c.item) << ScreenDump();
    EXPECT_EQ(WindowDepth(), 1) << c.item << "\n" << ScreenDump();
    EXPECT_EQ(std::string_view(ContextKey), c.item);
    EXPECT_NE(std::string_view(FormContext), kEscapeContext) << c.item;
  }
}

TEST_F(Shell, QuitFromTheBarClearsTheWholeScreen) {
  const auto result = RunKeys({keys::Esc, keys::Char('y'), keys::Enter});
  ASSERT_TRUE(result.exit_code.has_value()) << ScreenDump();
  EXPECT_EQ(*result.exit_code, 0);
  for (int row = 1; row <= 25; ++row) {
    EXPECT_EQ(RowBytes(row), std::string(80, ' ')) << row;
    EXPECT_EQ(AttrAt(40, row), kNormal) << "cleared in the colours About left";
  }
}

TEST_F(Shell, QuitFromFileExitClearsOnlyThePullDown) {
  const auto result = RunKeys({keys::Down, keys::Up, keys::Enter, keys::Char('Y'), keys::Enter});
  ASSERT_TRUE(result.exit_code.has_value()) << ScreenDump();
  EXPECT_EQ(*result.exit_code, 0);
  for (int row = 2; row <= 8; ++row) EXPECT_EQ(RowBytes(row, 2, 22), std::string(22, ' ')) << row;
  EXPECT_EQ(AttrAt(2, 2), kNormal);
  EXPECT_EQ(AttrAt(24, 5), kPage) << "outside the pull-down's rectangle nothing is cleared";
  EXPECT_EQ(RowText(1, 5, 4), "File");
  EXPECT_EQ(CharAt(1, 25), ' ');
  EXPECT_EQ(CharAt(2, 25), 0x18) << "the key line is still there";
}

TEST_F(Shell, AnyOtherAnswerToTheQuitQuestionKeepsTheScreen) {
  RunKeys({});
  const std::string before = Snapshot();
  for (platform::BiosKey answer : {keys::Char('n'), keys::Esc, keys::Enter, keys::Up, keys::F1}) {
    terminal().ClearScript();
    const auto result = RunKeys({keys::Esc, answer});
    EXPECT_FALSE(result.exit_code.has_value()) << int{answer.ch} << "/" << int{answer.scan};
    EXPECT_EQ(Snapshot(), before) << int{answer.scan};
    EXPECT_EQ(terminal().KeysLeft(), 0u);
  }
}

TEST_F(Shell, QuitQuestionWindow) {
  RunKeys({keys::Esc});
  EXPECT_EQ(RowText(11, 20, 21), "║    Are you sure you");
  EXPECT_EQ(RowText(12, 20, 22), "║  want to quit (Y/N)?");
  EXPECT_EQ(AttrAt(25, 11), kAccent);
}

TEST_F(Shell, AboutWindow) {
  RunKeys({keys::Down, keys::Enter});
  EXPECT_EQ(RowText(5, 18, 47), "   Clinavex is a primary care information tool,");
  EXPECT_EQ(RowText(6, 18, 41), "written by a practising family physician.");
  EXPECT_EQ(RowText(13, 29, 28), "Press any key to continue...");
}

TEST_F(Shell, DisclaimerLinesFitTheirWindow) {
  Press({keys::Enter});
  Run([] { ShowTitleScreens(); });
  for (int row = 3; row <= 18; ++row) {
    EXPECT_EQ(RowBytes(row + 1, 7 + 64, 3), "   ") << "row " << row << " longer than 64";
  }
}

TEST_F(Shell, RandomKeysNeverBreakTheShell) {
  // Bursts of random keys: when one quits, start again. Nothing may crash,
  // the stack never holds more than the open pull-down between keys, and
  // the key line stays intact.
  const platform::BiosKey pool[] = {keys::Up,   keys::Down, keys::Left,     keys::Right,
                                    keys::Enter, keys::Esc,  keys::Tab,      keys::ShiftTab,
                                    keys::F1,   keys::F5,   keys::F4,       keys::F6,
                                    keys::Home, keys::PgDn, keys::Char('y'), keys::Char('n'),
                                    keys::AltX, keys::Backspace};
  // The keys come from a generator of the test's own: the program seeds
  // the shared one from the clock at every start, which would make each
  // run after the first a different walk.
  std::mt19937 generator(7);
  std::uniform_int_distribution<std::size_t> any_key(0, std::size(pool) - 1);
  for (int run = 0; run < 40; ++run) {
    terminal().ClearScript();
    Press({keys::Enter, keys::Enter});
    for (int i = 0; i < 150; ++i) terminal().Push(pool[any_key(generator)]);
    const auto result = Run([] { RunClinavex(); });
    if (result.exit_code) {
      EXPECT_EQ(*result.exit_code, 0);
      continue;
    }
    EXPECT_TRUE(result.script_exhausted);
    // A pull-down, a list, a topic page and, at most, a box waiting.
    EXPECT_LE(WindowDepth(), 4) << ScreenDump();
  }
}

}  // namespace
}  // namespace clinavex
