// Asking the terminal for graphics: the replies parsed (a table of what
// real terminals answer), and the exchange on a pseudo-terminal whose far
// end answers from a script: sixel only, kitty only, both, neither, and a
// terminal that never answers. Each ends with the adapter the charts get.
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <termios.h>
#include <unistd.h>

#include <string>
#include <thread>

#include "platform/graphics/graphics_drivers.h"
#include "platform/graphics/terminal_probe.h"

namespace clinavex::platform {
namespace {

constexpr std::string_view kXtermVt340 = "\x1b[?63;1;2;4;6;9;15;16;22;28c";
constexpr std::string_view kKittyOk = "\x1b_Gi=31;OK\x1b\\";

struct ReplyCase {
  std::string_view name;
  std::string replies;
  bool answered, sixel, kitty;
};

std::ostream& operator<<(std::ostream& os, const ReplyCase& c) { return os << c.name; }

TEST(GraphicsProbeTest, RepliesOfRealTerminals) {
  const ReplyCase cases[] = {
      {"xterm -ti vt340", "\x1b[?1;0;1024S\x1b[?2;0;1000;1000S\x1b[6;20;10t" + std::string(kXtermVt340), true, true, false},
      {"xterm as vt420", "\x1b[?1;0;1024S\x1b[?64;1;2;6;9;15;16;17;18;21;22;28c", true, false, false},
      {"kitty", std::string(kKittyOk) + "\x1b[?62;c", true, false, true},
      {"both", std::string(kKittyOk) + "\x1b[?62;4;22c", true, true, true},
      {"tmux", "\x1b[?1;2c", true, false, false},
      {"64 is not 4", "\x1b[?64;44;14c", true, false, false},
      {"the class itself is not a feature", "\x1b[?4;6c", true, false, false},
      {"kitty refuses", "\x1b_Gi=31;ENOTSUPPORTED:no\x1b\\\x1b[?62c", true, false, false},
      {"another image's OK", "\x1b_Gi=7;OK\x1b\\\x1b[?62c", true, false, false},
      {"too few colour registers", "\x1b[?1;0;4S\x1b[?63;4c", true, false, false},
      {"keys typed meanwhile", "ab\x1b[?63;4cxy", true, true, false},
      {"no device attributes yet", std::string(kKittyOk), false, false, true},
      {"nothing", "", false, false, false},
  };
  for (const ReplyCase& c : cases) {
    const TerminalGraphics g = ParseGraphicsReplies(c.replies);
    EXPECT_EQ(g.answered, c.answered) << c;
    EXPECT_EQ(g.sixel, c.sixel) << c;
    EXPECT_EQ(g.kitty, c.kitty) << c;
  }
  const TerminalGraphics xterm = ParseGraphicsReplies(cases[0].replies);
  EXPECT_EQ(xterm.colour_registers, 1024);
  EXPECT_EQ(xterm.sixel_max_width, 1000);
  EXPECT_EQ(xterm.sixel_max_height, 1000);
  EXPECT_EQ(xterm.cell_width, 10);
  EXPECT_EQ(xterm.cell_height, 20);
}

TEST(GraphicsProbeTest, QueriesEndWithTheDeviceAttributesRequest) {
  EXPECT_TRUE(GraphicsQueries().ends_with("\x1b[c"));
  EXPECT_NE(GraphicsQueries().find("\x1b_Gi=31,"), std::string_view::npos);
  EXPECT_NE(GraphicsQueries().find("\x1b[16t"), std::string_view::npos);
}

// A pseudo-terminal whose far end reads the queries and answers `replies`
// (nothing at all when empty).
class ScriptedTerminal {
 public:
  explicit ScriptedTerminal(std::string replies) {
    if (openpty(&master_, &slave_, nullptr, nullptr, nullptr) != 0) ADD_FAILURE() << "openpty";
    tcgetattr(slave_, &before_);
    far_end_ = std::thread([this, replies = std::move(replies)] {
      std::string seen;
      while (!seen.ends_with("\x1b[c")) {
        pollfd p{master_, POLLIN, 0};
        if (poll(&p, 1, 2000) <= 0) return;
        char buffer[256];
        const ssize_t n = read(master_, buffer, sizeof buffer);
        if (n <= 0) return;
        seen.append(buffer, static_cast<std::size_t>(n));
      }
      queries_ = seen;
      if (!replies.empty()) write(master_, replies.data(), replies.size());
    });
  }
  ~ScriptedTerminal() {
    if (far_end_.joinable()) far_end_.join();
    close(slave_);
    close(master_);
  }
  int fd() const { return slave_; }
  // The terminal's mode is back as it was found.
  bool ModeRestored() const {
    termios after{};
    tcgetattr(slave_, &after);
    return after.c_lflag == before_.c_lflag && after.c_cc[VMIN] == before_.c_cc[VMIN] &&
           after.c_cc[VTIME] == before_.c_cc[VTIME];
  }
  std::string Queries() {
    if (far_end_.joinable()) far_end_.join();
    return queries_;
  }

 private:
  int master_ = -1;
  int slave_ = -1;
  termios before_{};
  std::thread far_end_;
  std::string queries_;
};

struct ExchangeCase {
  std::string_view name;
  std::string replies;
  GraphicsAdapter adapter;
  bool answered;
};

std::ostream& operator<<(std::ostream& os, const ExchangeCase& c) { return os << c.name; }

TEST(GraphicsProbeTest, ExchangeOnAPseudoTerminalGivesTheAdapter) {
  const ExchangeCase cases[] = {
      {"sixel only", std::string(kXtermVt340), GraphicsAdapter::kVga, true},
      {"kitty only", std::string(kKittyOk) + "\x1b[?62;c", GraphicsAdapter::kIbm8514, true},
      {"both: kitty preferred", std::string(kKittyOk) + "\x1b[?62;4c", GraphicsAdapter::kIbm8514, true},
      {"neither", "\x1b[?1;2c", GraphicsAdapter::kNone, true},
      {"no reply", "", GraphicsAdapter::kNone, false},
  };
  for (const ExchangeCase& c : cases) {
    ScriptedTerminal terminal(c.replies);
    const TerminalGraphics g = ProbeTerminalGraphics(terminal.fd(), 300);
    EXPECT_EQ(g.answered, c.answered) << c;
    EXPECT_TRUE(terminal.ModeRestored()) << c;
    EXPECT_EQ(terminal.Queries(), GraphicsQueries()) << c;
    ResetGraphicsDrivers();
    RememberTerminalGraphics(g);
    EXPECT_EQ(DetectGraphicsAdapter(), c.adapter) << c;
  }
  ResetGraphicsDrivers();
}

TEST(GraphicsProbeTest, NoTerminalNoQuestions) {
  EXPECT_FALSE(ProbeTerminalGraphics(-1).answered);
  int pipe_fds[2];
  ASSERT_EQ(pipe(pipe_fds), 0);
  EXPECT_FALSE(ProbeTerminalGraphics(pipe_fds[1], 50).answered);
  close(pipe_fds[0]);
  close(pipe_fds[1]);
}

}  // namespace
}  // namespace clinavex::platform
