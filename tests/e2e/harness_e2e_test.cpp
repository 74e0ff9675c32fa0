// The pseudo-terminal harness itself, as the benchmarks rely on it: the
// start-up clock runs until the whole window is on the emulated screen,
// and keys reach the program in the cursor-key mode it asked for.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace clinavex::e2e {
namespace {

PtySession::Options Shell(const std::string& script) {
  PtySession::Options options;
  options.binary = "/bin/sh";
  options.args = {"-c", script};
  return options;
}

// A window drawn in three writes: its top and text, 300 ms later its footer
// and bottom border, 50 ms after that a cursor hide. The clock takes the
// last byte; a window whose bottom never comes gives no time.
TEST(Harness, StartClockStopsAtTheLastByteOfTheWholeWindow) {
  const std::string top = "printf '╔══════╗\\r\\n║ Tool ║\\r\\n'; ";
  const auto whole = [](const PtySession& s) { return s.WindowWhole("Tool", "Press", "╚", "╝"); };
  {
    PtySession session(Shell(top + "sleep 0.3; printf '║Press ║\\r\\n╚══════╝'; sleep 0.05; "
                                   "printf '\\033[?25l'; exec sleep 5"));
    const auto ms = session.TimeToFrame([&] { return whole(session); });
    ASSERT_TRUE(ms.has_value()) << session.Screen();
    EXPECT_GE(*ms, 350.0) << "the clock stopped before the window's last byte";
    EXPECT_FALSE(session.CursorVisible());
  }
  {
    PtySession session(Shell(top + "printf '║Press ║\\r\\n'; exec sleep 5"));
    EXPECT_FALSE(session.TimeToFrame([&] { return whole(session); }, std::chrono::milliseconds(100),
                                     std::chrono::milliseconds(500)))
        << "no bottom border: the window is not whole";
  }
}

// The emulator's keyboard sends the cursor keys as the program's mode asks:
// SS3 sequences in application cursor mode, CSI sequences otherwise.
TEST(Harness, KeysFollowTheProgramsCursorKeyMode) {
  struct Case {
    const char* mode;
    const char* expected;  // od's bytes for Down, Up
  };
  const Case cases[] = {{"\\033[?1h", "1b 4f 42 1b 4f 41"}, {"\\033[?1l", "1b 5b 42 1b 5b 41"}};
  for (const Case& c : cases) {
    PtySession session(Shell(std::string("stty raw -echo; printf '") + c.mode +
                             "ready'; exec od -An -tx1 -N6"));
    ASSERT_TRUE(session.WaitForText("ready")) << session.Screen();
    session.Press(Key::kDown);
    session.Press(Key::kUp);
    EXPECT_TRUE(session.WaitForText(c.expected)) << c.mode << "\n" << session.Screen();
  }
}

}  // namespace
}  // namespace clinavex::e2e
