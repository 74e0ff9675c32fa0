// The built binary in a pseudo-terminal, read through a terminal emulator:
// start-up screens, colours as the terminal shows them, menu walking,
// quitting with the terminal restored, monochrome, and the size notice
// with its way out.
#include <gtest/gtest.h>

#include <csignal>

#include "e2e/pty_session.h"

namespace clinavex::e2e {
namespace {

// Terminal palette indexes of the PC colours used here.
constexpr int kBlack = 0, kRed = 1, kBlue = 4, kGrey = 7, kYellow = 11;

// Starts the program and waits for its title window.
PtySession::Options Program(std::vector<std::string> args = {}) {
  PtySession::Options options;
  options.args = std::move(args);
  return options;
}

TEST(Terminal, TitleDisclaimerAndMenuBarInTheirColours) {
  PtySession session(Program());
  ASSERT_TRUE(session.WaitForText("A Primary Care Information Tool")) << session.Screen();
  EXPECT_TRUE(session.AltScreen());
  EXPECT_FALSE(session.CursorVisible());
  const CellLook title = session.Cell(33, 5);  // the C of "Clinavex Demo"
  EXPECT_EQ(title.text, "C");
  EXPECT_EQ(title.fg, kRed);
  EXPECT_EQ(title.bg, kGrey);
  EXPECT_EQ(session.Cell(20, 4).text, "╔");
  EXPECT_EQ(session.Cell(1, 1).bg, kBlue) << "the page behind the title window";

  session.Send(" ");
  ASSERT_TRUE(session.WaitForText("Tolvane Software Ltd.")) << session.Screen();
  EXPECT_EQ(session.Cell(36, 2).text, "D");
  EXPECT_EQ(session.Cell(36, 2).fg, kRed);
  EXPECT_EQ(session.Cell(7, 4).fg, kBlack);

  session.Send(" ");
  ASSERT_TRUE(session.WaitForText("Esc-exit")) << session.Screen();
  EXPECT_EQ(session.Row(1), "    File   Topics   Formulas   Tools   Pharm   Print           ║ Clinavex Demo  ");
  EXPECT_EQ(session.Row(25).substr(0, 73),  // bytes: 7 three-byte glyphs among them
            " ↑/↓/←/→ -cursor ║ Enter-open menu/run ║ F1-help    Esc-exit ");
  const CellLook file = session.Cell(5, 1);
  EXPECT_EQ(file.fg, kGrey) << "File starts highlighted";
  EXPECT_EQ(file.bg, kBlack);
  EXPECT_EQ(session.Cell(12, 1).fg, kBlack);
  EXPECT_EQ(session.Cell(12, 1).bg, kGrey);
  EXPECT_EQ(session.Cell(66, 1).fg, kRed);
  EXPECT_EQ(session.Cell(20, 25).fg, kRed) << "key names in AccentColour";
  EXPECT_EQ(session.Cell(26, 25).fg, kBlack);
  EXPECT_EQ(session.Cell(50, 25).bg, kBlue);
  EXPECT_EQ(session.Cell(70, 25).bg, kBlue);
  EXPECT_EQ(session.Cell(70, 20).fg, kYellow);
}

TEST(Terminal, ArrowsTabAndShiftTabWalkTheMenus) {
  PtySession session(Program());
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  session.Send(std::string(keys::Down));
  ASSERT_TRUE(session.WaitForText("Topic editor...")) << session.Screen();
  EXPECT_EQ(session.Cell(4, 3).bg, kBlack) << "first item highlighted";
  session.Send(std::string(keys::Tab));
  EXPECT_EQ(session.Cell(4, 4).bg, kBlack) << "Tab moves down:\n" << session.Screen();
  EXPECT_EQ(session.Cell(4, 3).bg, kGrey);
  session.Send(std::string(keys::ShiftTab));
  EXPECT_EQ(session.Cell(4, 3).bg, kBlack) << "Shift-Tab moves up";
  session.Send(std::string(keys::Up));
  EXPECT_EQ(session.Cell(4, 9).bg, kBlack) << "Up from the first item wraps to Exit";
  session.Send(std::string(keys::Right));
  ASSERT_TRUE(session.WaitForText("Differentials...")) << session.Screen();
  EXPECT_EQ(session.Cell(11, 3).bg, kBlack);
  EXPECT_FALSE(session.Contains("About Clinavex"));
  session.Send(std::string(keys::Left) + std::string(keys::Left));
  ASSERT_TRUE(session.WaitForText("Patient educ...")) << session.Screen();
  session.SendEsc();
  EXPECT_FALSE(session.Contains("Patient educ..."));
  EXPECT_EQ(session.Cell(48, 1).bg, kBlack) << "Print highlighted on the bar";
}

TEST(Terminal, EscEscYQuitsAndRestoresTheTerminal) {
  PtySession session(Program());
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  ASSERT_TRUE(session.QuitFromTheMenus()) << session.Screen();
  EXPECT_EQ(session.WaitExit(), 0);
  EXPECT_FALSE(session.AltScreen());
  EXPECT_TRUE(session.CursorVisible());
  EXPECT_TRUE(session.EchoAndCanonicalRestored());
}

TEST(Terminal, ControlKeysArriveAsKeys) {
  PtySession session(Program());
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  // Ctrl-C is PgUp and Ctrl-Z PgDn (ignored on the menu bar), Ctrl-S is
  // Left, Ctrl-Q is F4: none may stop, suspend or freeze the program.
  session.Send("\x03\x1a\x11\x13");
  EXPECT_EQ(session.Cell(48, 1).bg, kBlack) << "Ctrl-S moved to Print:\n" << session.Screen();
  session.Send("\x04");  // Ctrl-D is Right
  EXPECT_EQ(session.Cell(5, 1).bg, kBlack);
  EXPECT_FALSE(session.WaitExit(std::chrono::milliseconds(100)).has_value());
}

struct ColourCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<std::pair<std::string, std::string>> env;
  bool mono;
};

// Monochrome by --mono, --color=never or NO_COLOR; colour with NO_COLOR
// empty (as if unset) and with --color=always over NO_COLOR.
TEST(Terminal, MonochromeByOptionOrNoColor) {
  const ColourCase cases[] = {{"--mono", {"--mono"}, {}, true},
                              {"NO_COLOR", {}, {{"NO_COLOR", "1"}}, true},
                              {"--color=never", {"--color=never"}, {}, true},
                              {"NO_COLOR empty", {}, {{"NO_COLOR", ""}}, false},
                              {"--color=always", {"--color=always"}, {{"NO_COLOR", "1"}}, false}};
  for (const ColourCase& c : cases) {
    PtySession::Options options = Program(c.args);
    options.env = c.env;
    PtySession session(options);
    ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
    const CellLook bar = session.Cell(12, 1);   // black on light grey
    const CellLook file = session.Cell(5, 1);   // highlighted: white on black
    const CellLook page = session.Cell(70, 20); // page colour: white on black
    EXPECT_EQ(bar.reverse, c.mono) << c.name;
    if (!c.mono) {
      EXPECT_NE(bar.bg, -1) << c.name << ": the bar's colour is sent";
      continue;
    }
    EXPECT_FALSE(file.reverse) << c.name;
    EXPECT_TRUE(file.bold) << c.name;
    EXPECT_TRUE(page.bold) << c.name;
    for (const CellLook& look : {bar, file, page}) {
      EXPECT_EQ(look.fg, -1) << c.name << ": no colour may be sent";
      EXPECT_EQ(look.bg, -1) << c.name;
    }
  }
}

TEST(Terminal, EightColourTerminalShowsBrightColoursAsBold) {
  PtySession::Options options = Program();
  options.env = {{"TERM", "xterm"}};
  PtySession session(options);
  ASSERT_TRUE(session.WaitForText("Clinavex Demo")) << session.Screen();
  const CellLook page = session.Cell(70, 20);  // yellow on blue
  EXPECT_EQ(page.fg, 3);
  EXPECT_TRUE(page.bold);
  EXPECT_EQ(page.bg, kBlue);
  const CellLook title = session.Cell(33, 5);  // red on light grey
  EXPECT_EQ(title.fg, kRed);
  EXPECT_FALSE(title.bold);
}

TEST(Terminal, SmallTerminalShowsTheNoticeUntilEnlarged) {
  PtySession::Options options = Program();
  options.rows = 24;
  PtySession session(options);
  ASSERT_TRUE(session.WaitForText("Press Esc to leave Clinavex.")) << session.Screen();  // drawn last
  EXPECT_TRUE(session.Contains("Enlarge the window to at least 80 x 25; it is 80 x 24 now."));
  session.Send("x");  // keys do not reach the screen behind the notice
  session.Send("\x1bx\r");  // nor do Alt-X and Enter end the program
  session.Resize(80, 25);
  ASSERT_TRUE(session.WaitForText("A Primary Care Information Tool")) << session.Screen();
  EXPECT_EQ(session.Cell(33, 5).fg, kRed);
  session.Send(" ");
  ASSERT_TRUE(session.WaitForText("Disclaimer")) << session.Screen();

  session.Resize(60, 25);
  ASSERT_TRUE(session.WaitForText("it is 60 x 25 now.")) << session.Screen();
  session.Resize(100, 30);
  ASSERT_TRUE(session.WaitForText("Tolvane Software Ltd.")) << "the screen comes back intact";
  EXPECT_EQ(session.Cell(36, 2).fg, kRed);
}

TEST(Terminal, EscOnTheSizeNoticeQuitsAndRestoresTheTerminal) {
  // At start on the common 80 x 24, and after a shrink from the menus.
  for (const bool at_start : {true, false}) {
    PtySession::Options options = Program();
    options.rows = at_start ? 24 : 25;
    PtySession session(options);
    if (!at_start) {
      ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
      session.Send(std::string(keys::Down));
      session.Resize(79, 25);
    }
    ASSERT_TRUE(session.WaitForText("Press Esc to leave Clinavex.")) << session.Screen();
    const int notice_row = [&] {
      for (int row = 1; row <= 25; ++row) {
        if (session.Row(row).find("Enlarge the window") != std::string::npos) return row;
      }
      return 0;
    }();
    ASSERT_GT(notice_row, 0) << session.Screen();
    EXPECT_EQ(session.Row(notice_row).find("Esc"), std::string::npos) << "Esc has a line of its own";
    session.SendEsc();
    EXPECT_EQ(session.WaitExit(), 0) << (at_start ? "at start" : "after a shrink");
    EXPECT_FALSE(session.AltScreen());
    EXPECT_TRUE(session.CursorVisible());
    EXPECT_TRUE(session.EchoAndCanonicalRestored());
    EXPECT_FALSE(session.Contains("About")) << "no About window on this way out";
  }
}

TEST(Terminal, TerminationSignalRestoresTheTerminal) {
  PtySession session(Program());
  ASSERT_TRUE(session.WaitForText("Clinavex Demo")) << session.Screen();
  session.Signal(SIGTERM);
  EXPECT_EQ(session.WaitExit(), 128 + SIGTERM);
  EXPECT_FALSE(session.AltScreen());
  EXPECT_TRUE(session.CursorVisible());
  EXPECT_TRUE(session.EchoAndCanonicalRestored());
}

TEST(CommandLine, UnknownOptionIsAOneLineUsageError) {
  PtySession session(Program({"--frobnicate"}));
  EXPECT_EQ(session.WaitExit(), 2);
  EXPECT_TRUE(session.Contains("clinavex: ")) << session.Screen();
  EXPECT_TRUE(session.Contains("--frobnicate"));
  EXPECT_EQ(session.Row(2).find_first_not_of(' '), std::string::npos) << "one line only";
}

}  // namespace
}  // namespace clinavex::e2e
