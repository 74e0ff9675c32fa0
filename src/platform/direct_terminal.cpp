// The terminal backend. The screen goes out through a ScreenWriter, each
// update in one write; the keyboard is read here, byte by byte, so that
// every key sequence goes through the one decoder and Ctrl-C, Ctrl-Z,
// Ctrl-S and Ctrl-Q arrive as keys.
#include "platform/direct_terminal.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>


#include "base/word_wrap.h"
#include "platform/signals.h"

#ifdef __linux__
#include <linux/kd.h>
#endif

namespace clinavex::platform {
namespace {

std::int64_t NowMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<std::int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

std::int64_t EscDelayFromEnvironment() {
  // ESCDELAY is the curses convention for the same wait.
  if (const char* value = std::getenv("ESCDELAY")) {
    char* end = nullptr;
    const long ms = std::strtol(value, &end, 10);
    if (end != value && *end == '\0' && ms >= 0 && ms <= 5000) return ms;
  }
  return kEscDelayMs;
}

// Glyphs go out as UTF-8 where the locale's character set is UTF-8, and as
// their nearest ASCII characters anywhere else.
bool Utf8Locale() {
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace

DirectTerminal::DirectTerminal(bool force_mono, int input_fd, int output_fd)
    : force_mono_(force_mono),
      input_fd_(input_fd),
      output_fd_(output_fd),
      decoder_(EscDelayFromEnvironment()) {}

DirectTerminal::~DirectTerminal() { Stop(); }

void DirectTerminal::Start() {
  if (started_) return;
  // The entry the TERM check read, or TERM read now; a terminal the check
  // passed always has cup.
  if (!writer_) TakeTerminalCapabilities(output_fd_, caps_);
  tcgetattr(input_fd_, &saved_);
  InstallSignalHandlers(output_fd_, saved_);
  started_ = true;

  // Raw input: no signals, no flow control, no translation of CR.
  termios& mode = raw_;
  mode = saved_;
  mode.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP | BRKINT);
  mode.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | ISIG | IEXTEN);
  mode.c_cc[VMIN] = 1;
  mode.c_cc[VTIME] = 0;
  tcsetattr(input_fd_, TCSANOW, &mode);

  // NO_COLOR comes in through `force_mono_`: the command line weighs it
  // against --color.
  monochrome_ = force_mono_ || caps_.colors < 8 || caps_.setaf.empty() || caps_.setab.empty();
  if (!writer_) writer_.emplace(caps_, monochrome_, Utf8Locale());
  // The alternate screen, the cursor keys in their normal mode (the
  // decoder reads both forms), the terminal's own attributes.
  Send(caps_.smcup + caps_.rmkx + caps_.sgr0);
  writer_->ForgetCursor();
  CheckSize();
  invalid_ = true;
}

void DirectTerminal::Stop() {
  if (!started_) return;
  started_ = false;
  // Plain attributes, the cursor shown at the bottom, the main screen back.
  std::string out = caps_.sgr0 + caps_.cnorm;
  if (rows_ > 0) out += ExpandCapability(caps_.cup, rows_ - 1, 0);
  out += caps_.rmcup;
  Send(out);
  tcsetattr(input_fd_, TCSANOW, &saved_);
  RemoveSignalHandlers();
}

void DirectTerminal::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(output_fd_, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

void DirectTerminal::CheckSize() {
  winsize ws{};
  if (ioctl(output_fd_, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    if (ws.ws_row != rows_ || ws.ws_col != columns_) {
      rows_ = ws.ws_row;
      columns_ = ws.ws_col;
      invalid_ = true;
    }
  } else if (rows_ == 0) {
    // No size to be had (not a terminal): the screen's.
    rows_ = kScreenRows;
    columns_ = kScreenColumns;
  }
  if (writer_) writer_->SetSize(rows_, columns_);
  const bool small = rows_ < kScreenRows || columns_ < kScreenColumns;
  if (small != too_small_) invalid_ = true;
  too_small_ = small;
}

void DirectTerminal::DrawSizeNotice() {
  // What is wrong and how to go on, then on a line of its own how to leave.
  const auto width = static_cast<std::size_t>(columns_);
  std::vector<std::string> lines =
      WrapWords("Enlarge the window to at least " + std::to_string(kScreenColumns) + " x " +
                    std::to_string(kScreenRows) + "; it is " + std::to_string(columns_) + " x " +
                    std::to_string(rows_) + " now.",
                width);
  // Leaving would lose changes not yet saved: then enlarging is the way on.
  const std::vector<std::string> leave =
      WrapWords(UnsavedWork() ? "Your changes are not saved yet: enlarge the window to go on."
                              : "Press Esc to leave Clinavex.",
                width);
  if (static_cast<int>(lines.size() + leave.size()) < rows_) lines.emplace_back();
  lines.insert(lines.end(), leave.begin(), leave.end());
  const int count = static_cast<int>(lines.size());
  const int top = rows_ > count ? (rows_ - count) / 2 : 0;
  out_.clear();
  writer_->Notice(lines, top, out_);
  Send(out_);
}

void DirectTerminal::Draw() {
  if (!started_ || cells_.empty()) return;
  if (too_small_) {
    // Drawn again only when the size changed.
    if (invalid_) DrawSizeNotice();
    invalid_ = false;
    return;
  }
  const bool whole = invalid_;
  if (whole) writer_->Invalidate();
  invalid_ = false;
  out_.clear();
  writer_->Update(cells_.data(), cursor_, out_);
  // The whole screen was cleared and drawn again: a picture over it too,
  // in the same write.
  if (whole && picture_) {
    out_ += picture_();
    writer_->ForgetCursor();  // where the picture's bytes leave it is not known
  }
  Send(out_);
}

void DirectTerminal::Present(const std::uint8_t* cells, CursorState cursor) {
  cells_.assign(cells, cells + kScreenBytes);
  cursor_ = cursor;
  HandleSignals();
  Draw();
}

void DirectTerminal::HandleSignals() {
  DrainSignalWake();
  if (const int s = PendingTermination()) EndProgram(128 + s);
  if (TakeContinue()) {
    // Back from a stop: the modes as the program set them, the alternate
    // screen again, and nothing assumed about what the terminal shows.
    tcsetattr(input_fd_, TCSANOW, &raw_);
    Send(caps_.smcup + caps_.rmkx + caps_.sgr0);
    if (writer_) writer_->ForgetCursor();
    invalid_ = true;
  }
  if (TakeResize() || invalid_) {
    CheckSize();
  }
}

void DirectTerminal::Pump(int timeout_ms) {
  pollfd fds[2] = {{input_fd_, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
  const int ready = poll(fds, SignalWakeFd() >= 0 ? 2 : 1, timeout_ms);
  std::vector<BiosKey> fresh;
  if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
    char buffer[512];
    const ssize_t n = read(input_fd_, buffer, sizeof buffer);
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) {
      // The terminal went away (end of file, or EIO from a hung-up line):
      // a failure, unless the hang-up signal that usually comes with it
      // ends the program first.
      if (const int s = PendingTermination()) EndProgram(128 + s);
      EndProgram(1);
    }
    if (n > 0) decoder_.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), NowMs(), fresh);
  }
  decoder_.Tick(NowMs(), fresh);
  if (ready > 0 && (fds[1].revents & POLLIN)) {
    const bool was_small = too_small_;
    HandleSignals();
    if (was_small || too_small_ || invalid_) Draw();
  }
  // Keys typed while the size notice shows are not for the screen behind
  // it; Esc there ends the program as a quit does, unless that would lose
  // changes not saved.
  if (too_small_) {
    for (const BiosKey& key : fresh) {
      if (key != PlainKey(27)) continue;
      if (!UnsavedWork()) EndProgram(0);
      Tone(200, 100);
    }
    return;
  }
  keys_.insert(keys_.end(), fresh.begin(), fresh.end());
}

BiosKey DirectTerminal::ReadKey() {
  while (keys_.empty()) {
    const std::int64_t deadline = decoder_.Deadline();
    int timeout = -1;
    if (deadline >= 0) timeout = static_cast<int>(std::max<std::int64_t>(0, deadline - NowMs()));
    Pump(timeout);
  }
  const BiosKey key = keys_.front();
  keys_.pop_front();
  return key;
}

bool DirectTerminal::KeyWaiting() {
  if (keys_.empty()) Pump(0);
  return !keys_.empty();
}

bool DirectTerminal::WaitForKey(unsigned milliseconds) {
  const std::int64_t until = NowMs() + milliseconds;
  while (keys_.empty()) {
    const std::int64_t now = NowMs();
    if (now >= until) {
      Pump(0);
      break;
    }
    std::int64_t timeout = until - now;
    const std::int64_t deadline = decoder_.Deadline();  // a lone Esc becomes a key then
    if (deadline >= 0) timeout = std::min(timeout, std::max<std::int64_t>(0, deadline - now));
    Pump(static_cast<int>(timeout));
  }
  return !keys_.empty();
}

void DirectTerminal::Tone(unsigned hertz, unsigned milliseconds) {
#ifdef __linux__
  // The Linux console can sound a real tone; other terminals ring the bell.
  if (hertz > 0) {
    const unsigned long tone = (static_cast<unsigned long>(milliseconds) << 16) | (1193180 / hertz);
    if (ioctl(output_fd_, KDMKTONE, tone) == 0) return;
  }
#endif
  Send(caps_.bel.empty() ? "\a" : caps_.bel);
}

// The replies come on the keyboard's input, which is already in raw mode.
// A signal that asks the program to end cuts the wait short; it is handled
// at the next key read or present, as anywhere else.
std::string DirectTerminal::Query(std::string_view queries, bool (*complete)(std::string_view),
                                   int timeout_ms) {
  Start();
  WriteRaw(queries);
  invalid_ = true;
  std::string replies;
  const std::int64_t deadline = NowMs() + timeout_ms;
  while (!complete(replies) && PendingTermination() == 0) {
    const std::int64_t left = deadline - NowMs();
    if (left <= 0) break;
    pollfd fds[2] = {{input_fd_, POLLIN, 0}, {SignalWakeFd(), POLLIN, 0}};
    const int ready = poll(fds, SignalWakeFd() >= 0 ? 2 : 1, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready <= 0) break;
    if (!(fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
      DrainSignalWake();  // a resize or continue: noted, handled later
      continue;
    }
    char buffer[256];
    const ssize_t n = read(input_fd_, buffer, sizeof buffer);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
    if (n <= 0) break;
    replies.append(buffer, static_cast<std::size_t>(n));
  }
  return replies;
}

void DirectTerminal::WriteRaw(std::string_view bytes) {
  // Each update is written whole, so nothing of the screen is pending.
  Send(bytes);
  // What the bytes do to the cursor and attributes is not known.
  if (writer_) writer_->ForgetCursor();
}

}  // namespace clinavex::platform
