// The terminal graphics probe: the queries, a parser of the replies, and
// the exchange on the terminal in raw mode.
#include "platform/graphics/terminal_probe.h"

#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

namespace clinavex::platform {
namespace {

constexpr char kEsc = '\x1b';
// The id of the kitty query image; the terminal names it in its reply.
constexpr std::string_view kKittyQueryId = "i=31";

constexpr std::string_view kQueries =
    "\x1b[?1;1;0S"                                      // sixel colour registers
    "\x1b[?2;4;0S"                                      // largest sixel image
    "\x1b_Gi=31,s=1,v=1,a=q,t=d,f=24;AAAA\x1b\\"        // kitty graphics
    "\x1b[16t"                                          // cell size in pixels
    "\x1b[c";                                           // device attributes, last

// A control sequence of the replies.
struct Reply {
  char final = 0;          // CSI final byte, or 'G' for a kitty reply
  bool question = false;   // CSI with the private marker '?'
  std::vector<int> params; // empty parameters are -1
  std::string_view keys;   // kitty: the keys before ';'
  std::string_view payload;
};

std::vector<int> Parameters(std::string_view text) {
  std::vector<int> params;
  int value = -1;
  for (char c : text) {
    if (c == ';') {
      params.push_back(value);
      value = -1;
    } else {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 1000000) value = 1000000;
    }
  }
  params.push_back(value);
  return params;
}

// Reads one reply at `at` (an ESC); returns the index after it, or at + 1
// when the bytes there are not a complete reply.
std::size_t ReadReply(std::string_view bytes, std::size_t at, Reply& reply) {
  if (at + 1 >= bytes.size()) return at + 1;
  if (bytes[at + 1] == '[') {
    std::size_t i = at + 2;
    reply.question = i < bytes.size() && bytes[i] == '?';
    if (reply.question) ++i;
    const std::size_t params_start = i;
    while (i < bytes.size() && ((bytes[i] >= '0' && bytes[i] <= '9') || bytes[i] == ';')) ++i;
    const std::size_t params_end = i;
    while (i < bytes.size() && bytes[i] >= 0x20 && bytes[i] <= 0x2F) ++i;  // intermediates
    if (i >= bytes.size() || bytes[i] < 0x40 || bytes[i] > 0x7E) return at + 1;
    reply.final = bytes[i];
    reply.params = Parameters(bytes.substr(params_start, params_end - params_start));
    return i + 1;
  }
  if (bytes[at + 1] == '_') {
    const std::size_t end = bytes.find("\x1b\\", at + 2);
    if (end == std::string_view::npos || at + 2 >= end || bytes[at + 2] != 'G') return at + 1;
    const std::string_view body = bytes.substr(at + 3, end - at - 3);
    const std::size_t semicolon = body.find(';');
    reply.final = 'G';
    reply.keys = body.substr(0, semicolon);
    reply.payload = semicolon == std::string_view::npos ? std::string_view{} : body.substr(semicolon + 1);
    return end + 2;
  }
  return at + 1;
}

void Apply(const Reply& r, TerminalGraphics& g) {
  const auto param = [&r](std::size_t i) { return i < r.params.size() ? r.params[i] : -1; };
  if (r.final == 'c' && r.question) {
    g.answered = true;
    // Whole parameters after the first (the terminal class): 4 is sixel.
    for (std::size_t i = 1; i < r.params.size(); ++i) {
      if (r.params[i] == 4) g.sixel = true;
    }
  } else if (r.final == 'S' && r.question && param(1) == 0) {
    if (param(0) == 1 && param(2) > 0) g.colour_registers = param(2);
    if (param(0) == 2 && param(2) > 0 && param(3) > 0) {
      g.sixel_max_width = param(2);
      g.sixel_max_height = param(3);
    }
  } else if (r.final == 't' && !r.question && param(0) == 6 && param(1) > 0 && param(2) > 0) {
    g.cell_height = param(1);
    g.cell_width = param(2);
  } else if (r.final == 'G' && r.keys.find(kKittyQueryId) != std::string_view::npos &&
             r.payload.substr(0, 2) == "OK") {
    g.kitty = true;
  }
}

std::int64_t NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// While the probe has the terminal in its own mode, a signal that ends the
// program (kill's SIGTERM, a hang-up, SIGINT or Ctrl-C, which is still a
// signal here) first puts the saved mode back; the process then dies by
// that signal, as it does anywhere else. The handlers are in place before
// the mode changes and leave after it is restored.
constexpr int kEndingSignals[] = {SIGTERM, SIGHUP, SIGINT, SIGQUIT};
volatile std::sig_atomic_t g_restore_fd = -1;
termios g_restore_mode{};

void RestoreAndDie(int signal_number) {
  if (g_restore_fd >= 0) tcsetattr(g_restore_fd, TCSANOW, &g_restore_mode);
  std::signal(signal_number, SIG_DFL);
  raise(signal_number);
}

class ModeGuard {
 public:
  ModeGuard(int fd, const termios& saved) {
    g_restore_mode = saved;
    g_restore_fd = fd;
    struct sigaction action {};
    action.sa_handler = RestoreAndDie;
    sigemptyset(&action.sa_mask);
    for (int s : kEndingSignals) sigaddset(&action.sa_mask, s);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], &action, &previous_[i]);
    }
  }
  ~ModeGuard() {
    tcsetattr(g_restore_fd, TCSANOW, &g_restore_mode);
    for (std::size_t i = 0; i < std::size(kEndingSignals); ++i) {
      sigaction(kEndingSignals[i], &previous_[i], nullptr);
    }
    g_restore_fd = -1;
  }
  ModeGuard(const ModeGuard&) = delete;
  ModeGuard& operator=(const ModeGuard&) = delete;

 private:
  struct sigaction previous_[std::size(kEndingSignals)] {};
};

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

// Reads from `in` until the device attributes reply has come or
// `timeout_ms` has passed.
void ReadReplies(int in, int timeout_ms, std::string& replies) {
  const std::int64_t deadline = NowMs() + timeout_ms;
  while (!RepliesComplete(replies)) {
    const std::int64_t left = deadline - NowMs();
    if (left <= 0) break;
    pollfd p{in, POLLIN, 0};
    const int ready = poll(&p, 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    char buffer[256];
    const ssize_t n = read(in, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    replies.append(buffer, static_cast<std::size_t>(n));
  }
}

}  // namespace

std::string_view GraphicsQueries() { return kQueries; }

TerminalGraphics ParseGraphicsReplies(std::string_view bytes) {
  TerminalGraphics graphics;
  std::size_t i = 0;
  while (i < bytes.size()) {
    if (bytes[i] != kEsc) {
      ++i;
      continue;
    }
    Reply reply;
    i = ReadReply(bytes, i, reply);
    if (reply.final != 0) Apply(reply, graphics);
  }
  // A terminal with fewer colour registers than the palette cannot show the
  // charts' colours.
  if (graphics.colour_registers > 0 && graphics.colour_registers < 16) graphics.sixel = false;
  return graphics;
}

bool RepliesComplete(std::string_view bytes) { return ParseGraphicsReplies(bytes).answered; }

TerminalGraphics ProbeTerminalGraphics(int fd, int timeout_ms) {
  if (fd < 0 || !isatty(fd)) return {};
  // The replies come back on the terminal's input: read them from the same
  // descriptor when it is open for reading, from the terminal's device
  // otherwise.
  int in = fd;
  bool opened = false;
  if ((fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDWR) {
    const char* name = ttyname(fd);
    in = name != nullptr ? open(name, O_RDWR | O_NOCTTY | O_CLOEXEC) : -1;
    if (in < 0) return {};
    opened = true;
  }
  termios saved{};
  if (tcgetattr(in, &saved) != 0) {
    if (opened) close(in);
    return {};
  }
  std::string replies;
  {
    const ModeGuard guard(in, saved);
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    tcsetattr(in, TCSANOW, &raw);
    if (WriteAll(fd, kQueries)) ReadReplies(in, timeout_ms, replies);
  }
  // A terminal that printed a query it did not understand leaves it on the
  // current line: wipe that line.
  WriteAll(fd, "\r\x1b[K");
  if (opened) close(in);
  return ParseGraphicsReplies(replies);
}

TerminalGraphics ProbeTerminalGraphics(Terminal& terminal, int timeout_ms) {
  return ParseGraphicsReplies(terminal.Query(kQueries, RepliesComplete, timeout_ms));
}

}  // namespace clinavex::platform
