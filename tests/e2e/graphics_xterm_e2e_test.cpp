// `clinavex chart acid-base` in a real sixel terminal: xterm with its VT340
// emulation on a virtual X server. The program asks the terminal what it
// shows, draws the chart as a sixel image and waits for a key; a screenshot
// must show the chart pixel for pixel. After the key the terminal must be
// back as it was: its modes, the normal screen, the cursor, no picture.
//
// xterm runs in its slave mode (-S) on a pseudo-terminal of the test's own,
// so that the test can type into the program as the keyboard would.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "charts/nomograms.h"
#include "platform/graphics/indexed_image.h"
#include "platform/graphics/palette.h"
#include "platform/graphics_test_images.h"

namespace clinavex {
namespace {

using namespace std::chrono_literals;
using platform::kStandardPalette;
using testing::Near;
using testing::RgbImage;

// Where xterm's text area starts on the root window: its 1-pixel window
// border and 2-pixel inner border.
constexpr int kTextLeft = 3;
constexpr int kTextTop = 3;

bool OnPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::string dirs = path != nullptr ? path : "/usr/bin:/bin";
  std::size_t at = 0;
  while (at <= dirs.size()) {
    const std::size_t end = std::min(dirs.find(':', at), dirs.size());
    if (access((dirs.substr(at, end - at) + "/" + program).c_str(), X_OK) == 0) return true;
    at = end + 1;
  }
  return false;
}

pid_t Spawn(const std::vector<std::string>& argv, const std::function<void()>& in_child) {
  const pid_t pid = fork();
  if (pid != 0) return pid;
  in_child();
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

// Reads from `fd` until `done` says so or `timeout` passes.
std::string ReadUntil(int fd, std::chrono::milliseconds timeout, const std::function<bool(const std::string&)>& done) {
  std::string got;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (!done(got)) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left <= 0ms) break;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    got.append(buffer, static_cast<std::size_t>(n));
  }
  return got;
}

bool SameModes(const termios& a, const termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_lflag == b.c_lflag &&
         a.c_cflag == b.c_cflag;
}

class XtermChartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : {"Xvfb", "xterm", "xwd", "convert"}) {
      if (!OnPath(tool)) GTEST_SKIP() << tool << " is missing (scripts/install-deps --test installs it)";
    }
    const char* binary = std::getenv("CLINAVEX_BINARY");
    if (binary == nullptr) GTEST_SKIP() << "CLINAVEX_BINARY is not set";
    binary_ = binary;

    // The X server names its display on a pipe once it accepts clients.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    xvfb_ = Spawn({"Xvfb", "-displayfd", std::to_string(ready[1]), "-screen", "0", "1024x768x24",
                   "-nolisten", "tcp"},
                  [&] { close(ready[0]); });
    close(ready[1]);
    const std::string number = ReadUntil(ready[0], 10s, [](const std::string& s) { return s.ends_with("\n"); });
    close(ready[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb did not start";
    display_ = ":" + number.substr(0, number.size() - 1);

    ASSERT_EQ(openpty(&master_, &slave_, nullptr, nullptr, nullptr), 0);
    const std::string pts = ttyname(slave_);
    xterm_ = Spawn({"xterm", "-display", display_, "-ti", "vt340", "-xrm", "XTerm*sixelScrolling: false",
                    "-xrm", "XTerm*allowWindowOps: true", "-geometry", "80x25+0+0", "-fa",
                    "DejaVu Sans Mono", "-fs", "12",
                    "-S" + pts.substr(pts.rfind('/') + 1) + "/" + std::to_string(master_)},
                   [&] { close(slave_); });
    // In slave mode xterm first sends its window id, one line.
    const std::string id = ReadUntil(slave_, 10s, [](const std::string& s) { return s.ends_with("\n"); });
    ASSERT_FALSE(id.empty()) << "xterm did not start";
    tcgetattr(slave_, &modes_before_);
  }

  void TearDown() override {
    for (pid_t* pid : {&program_, &xterm_, &xvfb_}) {
      if (*pid <= 0) continue;
      kill(*pid, SIGTERM);
      waitpid(*pid, nullptr, 0);
      *pid = -1;
    }
    if (master_ >= 0) close(master_);
    if (slave_ >= 0) close(slave_);
  }

  void LaunchChart(const std::string& chart) {
    const int slave = slave_;
    const int master = master_;
    program_ = Spawn({binary_, "chart", chart}, [slave, master] {
      setsid();
      ioctl(slave, TIOCSCTTY, 0);
      dup2(slave, 0);
      dup2(slave, 1);
      dup2(slave, 2);
      close(master);
      if (slave > 2) close(slave);
      setenv("TERM", "xterm", 1);
    });
  }

  RgbImage Screenshot() {
    const std::string command = "xwd -root -silent -display " + display_ + " | convert xwd:- png:-";
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string png;
    char buffer[65536];
    for (std::size_t n; pipe != nullptr && (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) png.append(buffer, n);
    if (pipe != nullptr) pclose(pipe);
    return testing::DecodePng(png);
  }

  // Waits for the program to end; its exit code, or -1.
  int WaitForExit(std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
      int status = 0;
      if (waitpid(program_, &status, WNOHANG) == program_) {
        program_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      }
      std::this_thread::sleep_for(50ms);
    }
    return -1;
  }

  // xterm's answers to mode requests, asked from the program's side.
  std::string AskModes(std::string_view requests, int replies) {
    termios raw = modes_before_;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    tcsetattr(slave_, TCSANOW, &raw);
    write(slave_, requests.data(), requests.size());
    const std::string got = ReadUntil(slave_, 3s, [replies](const std::string& s) {
      int n = 0;
      for (std::size_t at = s.find("$y"); at != std::string::npos; at = s.find("$y", at + 1)) ++n;
      return n >= replies;
    });
    tcsetattr(slave_, TCSANOW, &modes_before_);
    return got;
  }

  std::string binary_;
  std::string display_;
  pid_t xvfb_ = -1;
  pid_t xterm_ = -1;
  pid_t program_ = -1;
  int master_ = -1;
  int slave_ = -1;
  termios modes_before_{};
};

TEST_F(XtermChartTest, AcidBaseChartShowsPixelForPixelAndTheTerminalIsRestoredAfterTheKey) {
  winsize ws{};
  ASSERT_EQ(ioctl(slave_, TIOCGWINSZ, &ws), 0);
  ASSERT_EQ(ws.ws_col, 80);
  ASSERT_EQ(ws.ws_row, 25);
  // xterm's pixel size counts its inner borders; whole cells drop them.
  const int cell_width = ws.ws_xpixel / ws.ws_col;
  const int cell_height = ws.ws_ypixel / ws.ws_row;

  // The picture the program sends for these cells: 80 x 24 of them, the
  // chart centred in its background colour.
  platform::GraphicsScreen chart;
  DrawAcidBaseNomogram(chart);
  DrawAcidBasePrompt(chart);  // the screen's, under the chart
  const int width = 80 * cell_width;
  const int height = 24 * cell_height;
  const platform::IndexedImage expected = platform::Resampled(
      platform::Letterboxed(chart, width, height), width, height, platform::kLightCyan);

  LaunchChart("acid-base");
  // The green normal box in the middle of the chart says the picture is up.
  const int probe_x = expected.width / 2 - 40;  // pCO2 40 lies 40 pixels left of the centre
  const int probe_y = 245 * expected.height / 480;
  RgbImage shot;
  for (auto deadline = std::chrono::steady_clock::now() + 15s; std::chrono::steady_clock::now() < deadline;) {
    shot = Screenshot();
    if (shot.width > 0 && Near(shot.At(kTextLeft + probe_x, kTextTop + probe_y), kStandardPalette[platform::kGreen], 2)) break;
    std::this_thread::sleep_for(200ms);
  }
  ASSERT_GE(shot.width, kTextLeft + width);
  std::string first;
  int differing = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      const platform::Rgb want = kStandardPalette[expected.At(x, y)];
      if (Near(shot.At(kTextLeft + x, kTextTop + y), want, 2)) continue;
      if (++differing <= 5) first += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
    }
  }
  EXPECT_EQ(differing, 0) << "pixels differ from the chart, first " << first;
  // The row below the picture is cleared in the chart's background.
  EXPECT_TRUE(Near(shot.At(kTextLeft + 5, kTextTop + height + 5), {0, 255, 255}, 2));

  ASSERT_EQ(write(master_, " ", 1), 1);
  EXPECT_EQ(WaitForExit(5s), 0);

  EXPECT_TRUE(SameModes(modes_before_, [&] {
    termios now{};
    tcgetattr(slave_, &now);
    return now;
  }())) << "the terminal's modes are not as they were";
  // Cursor shown again (mode 25 set), the normal screen back (1049 reset).
  const std::string modes = AskModes("\x1b[?25$p\x1b[?1049$p", 2);
  EXPECT_NE(modes.find("\x1b[?25;1$y"), std::string::npos) << modes;
  EXPECT_NE(modes.find("\x1b[?1049;2$y"), std::string::npos) << modes;
  // No chart colour is left anywhere in the text area.
  const RgbImage after = Screenshot();
  int left_over = 0;
  for (int y = 0; y < 25 * cell_height; ++y) {
    for (int x = 0; x < 80 * cell_width; ++x) {
      const platform::Rgb p = after.At(kTextLeft + x, kTextTop + y);
      left_over += Near(p, kStandardPalette[platform::kLightCyan], 2) || Near(p, kStandardPalette[platform::kGreen], 2);
    }
  }
  EXPECT_EQ(left_over, 0);
}

}  // namespace
}  // namespace clinavex
