// Start-up on terminals the program cannot use or that answer badly: a
// TERM that cannot be driven, a terminal that never answers the graphics
// query (which waits for the first chart), a signal while that query
// waits, a graphics answer that comes too late, the bytes one small
// screen change costs; and a settings file that is no file.
#include <gtest/gtest.h>
#include <locale.h>
#include <unistd.h>

#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "e2e/pty_session.h"

namespace clinavex::e2e {
namespace {

std::string Trimmed(std::string text) {
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

constexpr char kHowToGoOn[] = "; set TERM to your terminal's type (for example xterm-256color)";

struct UndrivableCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> env;
  std::vector<std::string> unset_env;
  std::string message;
};

TEST(TerminalStart, UndrivableTerminalIsOneLineAndLeftUntouched) {
  const UndrivableCase cases[] = {
      {"dumb", {{"TERM", "dumb"}}, {}, "the terminal \"dumb\" cannot place the cursor"},
      {"unknown", {{"TERM", "nonesuch"}}, {}, "the terminal type \"nonesuch\" is unknown (no terminfo entry)"},
      {"unset", {}, {"TERM"}, "TERM is not set"},
      {"empty", {{"TERM", ""}}, {}, "TERM is not set"},
      {"escape in TERM", {{"TERM", "x\x1b[31my"}}, {}, "the terminal type \"x\\x1b[31my\" is unknown (no terminfo entry)"},
  };
  for (const UndrivableCase& c : cases) {
    PtySession::Options options;
    options.env = c.env;
    options.unset_env = c.unset_env;
    PtySession session(options);
    EXPECT_EQ(session.WaitExit(), 1) << c.name;
    const std::string line = "clinavex: " + c.message + kHowToGoOn;
    EXPECT_EQ(Trimmed(session.Row(1) + session.Row(2)), line) << c.name << ":\n" << session.Screen();
    // The line and its CR LF are every byte written: no escape sequence, no
    // graphics query, no screen switch.
    EXPECT_EQ(session.BytesRead(), line.size() + 2) << c.name;
    EXPECT_FALSE(session.AltScreen()) << c.name;
    EXPECT_TRUE(session.EchoAndCanonicalRestored()) << c.name;
  }
}

TEST(TerminalStart, CommandsWithoutTheScreenWorkOnADumbTerminal) {
  char directory[] = "/tmp/clinavex-e2e-XXXXXX";
  ASSERT_NE(mkdtemp(directory), nullptr);
  const std::string png = std::string(directory) + "/chart.png";
  const std::vector<std::vector<std::string>> commands = {
      {"interactions", "tylenol", "beer"},
      {"calc", "anion-gap", "na=140", "hco3=24", "cl=104"},
      {"chart", "acid-base", "--png", png},
  };
  for (const auto& args : commands) {
    PtySession::Options options;
    options.args = args;
    options.env = {{"TERM", "dumb"}};
    PtySession session(options);
    EXPECT_EQ(session.WaitExit(), 0) << args[0] << ":\n" << session.Screen();
    EXPECT_FALSE(session.Contains("TERM")) << args[0];
  }
  EXPECT_EQ(access(png.c_str(), F_OK), 0) << "the PNG was written";
  unlink(png.c_str());
  rmdir(directory);
}

// Topics > Differentials... > Acid-base, then F4 for its chart; the
// terminal's answers held back. True when the queries went out.
bool AskForTheChart(PtySession& session) {
  if (!session.PassStartScreens()) return false;
  session.Send(std::string(keys::Right) + std::string(keys::Down));
  session.Send(std::string(keys::Enter));
  if (!session.WaitForText("Acid-base")) return false;
  session.Send(std::string(keys::Enter));
  if (!session.WaitForText("Acid-base   Page #1")) return false;
  if (!session.HeldReplies().empty()) return false;  // asked too early
  session.SendRaw(keys::F4);  // no settling: the query waits for an answer
  return session.WaitFor([&] { return !session.HeldReplies().empty(); });
}

// A terminal that never answers: the start sends no query and does not
// wait; the first chart asks, waits its half second and, with no picture
// to be had, draws the chart in the text screen.
TEST(TerminalStart, SilentTerminalIsAskedOnlyAtTheFirstChart) {
  PtySession::Options options;
  options.hold_replies = true;
  PtySession session(options);
  ASSERT_TRUE(session.WaitForText("A Primary Care Information Tool")) << session.Screen();
  session.Settle();
  EXPECT_TRUE(session.HeldReplies().empty()) << "the start asked the terminal something";
  ASSERT_TRUE(AskForTheChart(session)) << session.Screen();
  ASSERT_TRUE(session.WaitForText("pH 7.4, pCO2 40")) << session.Screen();
  EXPECT_TRUE(session.Contains("pCO2 (mm Hg)")) << session.Screen();
  session.Send(" ");
  ASSERT_TRUE(session.WaitForText("Acid-base   Page #1")) << "the page is back after the key";
}

TEST(TerminalStart, SignalWhileTheGraphicsQueryWaitsRestoresTheModes) {
  for (const int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
    PtySession::Options options;
    options.hold_replies = true;  // the terminal never answers
    PtySession session(options);
    ASSERT_TRUE(AskForTheChart(session)) << "the queries were not sent\n" << session.Screen();
    session.Signal(signal_number);
    EXPECT_EQ(session.WaitExit(), 128 + signal_number);
    EXPECT_TRUE(session.EchoAndCanonicalRestored()) << "signal " << signal_number;
    EXPECT_FALSE(session.AltScreen()) << "signal " << signal_number;
  }
}

TEST(TerminalStart, GraphicsAnswerAfterTheQueryGaveUpIsNoKey) {
  PtySession::Options options;
  options.hold_replies = true;
  PtySession session(options);
  ASSERT_TRUE(AskForTheChart(session)) << session.Screen();
  ASSERT_TRUE(session.WaitForText("pH 7.4, pCO2 40")) << session.Screen();
  // Everything a graphics terminal answers, long after the query gave up.
  session.Send("\x1b_Gi=31;OK\x1b\\\x1b[?1;0;256S\x1b[?2;0;1000;1000S\x1b[6;20;10t");
  session.ReleaseReplies();
  session.Settle(std::chrono::milliseconds(200));
  EXPECT_TRUE(session.Contains("pH 7.4, pCO2 40")) << session.Screen();
  session.Send(" ");
  session.Settle();
  EXPECT_FALSE(session.Contains("pH 7.4, pCO2 40")) << "a real key still closes the chart";
  EXPECT_TRUE(session.Contains("Acid-base   Page #1")) << session.Screen();
}

// A locale whose decimal mark is a comma changes neither what the
// calculators read nor what they print.
TEST(TerminalStart, CalculatorsKeepTheDecimalPointUnderACommaLocale) {
  const locale_t german = newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
  if (german == nullptr) GTEST_SKIP() << "de_DE.UTF-8 is not installed (scripts/install-deps --test makes it)";
  freelocale(german);
  const std::vector<std::vector<std::string>> commands = {
      {"calc", "crcl", "age=40", "sex=f", "weight=70.5", "creatinine=1.4"},
      {"calc", "crcl", "age=40", "sex=f", "weight=70.5", "creatinine=1.4", "--json"},
      {"calc", "peds-iv", "weight=12.5"},
  };
  for (const auto& args : commands) {
    std::string screens[2];
    const char* locales[2] = {"C.UTF-8", "de_DE.UTF-8"};
    for (int i = 0; i < 2; ++i) {
      PtySession::Options options;
      options.args = args;
      options.env = {{"LC_ALL", locales[i]}};
      PtySession session(options);
      session.WaitExit();
      screens[i] = session.Screen();
    }
    EXPECT_EQ(screens[1], screens[0]) << args[1];
    EXPECT_NE(screens[0].find('.'), std::string::npos) << args[1] << ": a decimal in the output";
  }
}

TEST(TerminalStart, MovingTheHighlightOneItemSendsOnlyTheChange) {
  PtySession session{PtySession::Options{}};
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  session.Send(std::string(keys::Down));
  ASSERT_TRUE(session.WaitForText("Topic editor...")) << session.Screen();
  const std::size_t before = session.BytesRead();
  session.Send(std::string(keys::Tab));
  const std::size_t bytes = session.BytesRead() - before;
  // Two menu items of 15 cells repainted, with their colours and cursor moves:
  // a full repaint would be some kilobytes.
  EXPECT_GT(bytes, 0u);
  EXPECT_LT(bytes, 160u) << bytes << " bytes for one highlight move";
}

// What stands where settings.ini belongs, if it is no regular file: the
// program starts at once on the default settings and says why, before the
// menus and when it ends.
TEST(TerminalStart, ASettingsFileThatIsNoFileIsNotRead) {
  char pattern[] = "/tmp/clinavex-e2e-config-XXXXXX";
  ASSERT_NE(::mkdtemp(pattern), nullptr);
  const std::filesystem::path dir = pattern;
  struct Case {
    const char* what;
    void (*make)(const std::filesystem::path& path);
    const char* said;
  };
  const Case cases[] = {
      {"a FIFO", [](const std::filesystem::path& p) { ::mkfifo(p.c_str(), 0600); }, "is a FIFO"},
      {"a link to /dev/zero", [](const std::filesystem::path& p) { std::filesystem::create_symlink("/dev/zero", p); },
       "is a device"},
      {"a directory", [](const std::filesystem::path& p) { std::filesystem::create_directory(p); },
       "is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::filesystem::path settings = dir / "clinavex" / "settings.ini";
    std::filesystem::remove_all(dir / "clinavex");
    std::filesystem::create_directories(settings.parent_path());
    c.make(settings);
    PtySession::Options options;
    options.env = {{"XDG_CONFIG_HOME", dir.string()}};
    options.columns = 200;  // the notice on one line
    PtySession session(options);
    ASSERT_TRUE(session.WaitForText("Clinavex Demo")) << session.Screen();
    session.Send("x");
    ASSERT_TRUE(session.WaitForText("Disclaimer")) << session.Screen();
    session.Send("x");
    // The notice stands in the program before the menus, and again on the
    // error output when it ends.
    ASSERT_TRUE(session.WaitForText("File > Setup saves the settings anew.")) << session.Screen();
    // ("is" ends the line above, after the path.)
    EXPECT_TRUE(session.WaitForText(std::string(c.said).substr(3) + "; using the default settings"))
        << session.Screen();
    session.Send("x");
    ASSERT_TRUE(session.WaitForText("Enter-open menu/run")) << session.Screen();
    ASSERT_TRUE(session.QuitFromTheMenus()) << session.Screen();
    EXPECT_EQ(session.WaitExit(), 0);
    EXPECT_TRUE(session.WaitForText(std::string(c.said) + "; using the default settings")) << session.Screen();
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace clinavex::e2e
