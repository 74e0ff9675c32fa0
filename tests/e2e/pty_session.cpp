#include "e2e/pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <thread>

#include "base/cp437.h"

namespace clinavex::e2e {
namespace {

using Clock = std::chrono::steady_clock;

void WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

int OnBell(void* user) {
  ++*static_cast<int*>(user);
  return 1;
}

int ColourIndex(const VTermColor& colour, bool foreground) {
  if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return -2;  // an RGB colour: the program never sends one
}

}  // namespace

std::string PtySession::Binary() {
  const char* binary = std::getenv("CLINAVEX_BINARY");
  return binary ? binary : "clinavex";
}

PtySession::PtySession(const Options& options)
    : hold_replies_(options.hold_replies),
      keep_output_(options.keep_output),
      started_(Clock::now()),
      last_output_(started_),
      rows_(options.rows),
      columns_(options.columns) {
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows_);
  ws.ws_col = static_cast<unsigned short>(columns_);
  termios mode{};
  cfmakeraw(&mode);
  mode.c_iflag = ICRNL | IXON;
  mode.c_oflag = OPOST | ONLCR;
  mode.c_lflag = ISIG | ICANON | ECHO | ECHOE | ECHOK | IEXTEN;
  mode.c_cflag = CS8 | CREAD;
  cfsetispeed(&mode, B38400);
  cfsetospeed(&mode, B38400);
  mode.c_cc[VINTR] = 3;
  mode.c_cc[VSUSP] = 26;
  mode.c_cc[VERASE] = 127;
  initial_lflag_ = mode.c_lflag;
  const std::string binary = options.binary.empty() ? Binary() : options.binary;
  child_ = forkpty(&master_, nullptr, &mode, &ws);
  if (child_ < 0) throw std::runtime_error("forkpty failed");
  if (child_ == 0) {
    if (options.detached) {
      // Giving the terminal up as its session leader sends the group a
      // hang-up, which is not for this test.
      signal(SIGHUP, SIG_IGN);
      ioctl(STDIN_FILENO, TIOCNOTTY);
      signal(SIGHUP, SIG_DFL);
    }
    setenv("TERM", "xterm-256color", 1);
    unsetenv("NO_COLOR");
    unsetenv("TMUX");
    for (const auto& name : options.unset_env) unsetenv(name.c_str());
    for (const auto& [name, value] : options.env) setenv(name.c_str(), value.c_str(), 1);
    if (!options.cwd.empty() && chdir(options.cwd.c_str()) != 0) _exit(126);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(binary.c_str()));
    for (const std::string& a : options.args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    execvp(binary.c_str(), argv.data());
    _exit(127);
  }
  fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
  vterm_ = vterm_new(rows_, columns_);
  vterm_set_utf8(vterm_, 1);
  vterm_output_set_callback(vterm_, OnOutput, this);
  screen_ = vterm_obtain_screen(vterm_);
  static VTermScreenCallbacks callbacks{};
  callbacks.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
    return OnSetTermProp(prop, value, user);
  };
  callbacks.bell = [](void* user) { return OnBell(&static_cast<PtySession*>(user)->bells_); };
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
}

PtySession::~PtySession() {
  if (child_ > 0 && !exit_code_) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
  if (vterm_) vterm_free(vterm_);
}

// Replies the emulator makes to the program's queries go back to it, or
// wait for ReleaseReplies.
void PtySession::OnOutput(const char* bytes, std::size_t length, void* user) {
  auto* self = static_cast<PtySession*>(user);
  if (self->hold_replies_ && !self->typing_) {
    self->held_replies_.append(bytes, length);
  } else {
    WriteAll(self->master_, std::string_view(bytes, length));
  }
}

void PtySession::ReleaseReplies() {
  hold_replies_ = false;
  WriteAll(master_, held_replies_);
  held_replies_.clear();
  Settle();
}

int PtySession::OnSetTermProp(int prop, void* value, void* user) {
  auto* self = static_cast<PtySession*>(user);
  const auto* v = static_cast<VTermValue*>(value);
  if (prop == VTERM_PROP_ALTSCREEN) self->alt_screen_ = v->boolean;
  if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible_ = v->boolean;
  return 1;
}

// Waits up to `timeout_ms` for output, then reads all there is.
bool PtySession::Pump(int timeout_ms) {
  pollfd fd{master_, POLLIN, 0};
  if (poll(&fd, 1, timeout_ms) <= 0) return false;
  bool any = false;
  char buffer[8192];
  for (;;) {
    const ssize_t n = read(master_, buffer, sizeof buffer);
    if (n <= 0) break;
    any = true;
    last_output_ = Clock::now();
    bytes_read_ += static_cast<std::size_t>(n);
    if (keep_output_) output_.append(buffer, static_cast<std::size_t>(n));
    vterm_input_write(vterm_, buffer, static_cast<std::size_t>(n));
  }
  vterm_screen_flush_damage(screen_);
  return any;
}

void PtySession::Settle(std::chrono::milliseconds quiet) {
  while (Pump(static_cast<int>(quiet.count()))) {
  }
}

void PtySession::SendRaw(std::string_view bytes) { WriteAll(master_, bytes); }

void PtySession::Send(std::string_view bytes) {
  WriteAll(master_, bytes);
  Settle();
}

void PtySession::SendKeyboardOutput(const std::function<void()>& press) {
  typing_ = true;
  press();
  typing_ = false;
}

void PtySession::PressNow(Key key) {
  static constexpr VTermKey kKeys[] = {VTERM_KEY_UP,    VTERM_KEY_DOWN, VTERM_KEY_LEFT,
                                       VTERM_KEY_RIGHT, VTERM_KEY_ENTER, VTERM_KEY_TAB,
                                       VTERM_KEY_ESCAPE, static_cast<VTermKey>(VTERM_KEY_FUNCTION(1)),
                                       static_cast<VTermKey>(VTERM_KEY_FUNCTION(4)), VTERM_KEY_PAGEDOWN};
  SendKeyboardOutput([&] { vterm_keyboard_key(vterm_, kKeys[static_cast<int>(key)], VTERM_MOD_NONE); });
}

void PtySession::Press(Key key, std::chrono::milliseconds quiet) {
  PressNow(key);
  if (key == Key::kEsc) std::this_thread::sleep_for(std::chrono::milliseconds(120));
  Settle(quiet);
}

void PtySession::Type(std::string_view text, std::chrono::milliseconds quiet) {
  SendKeyboardOutput([&] {
    for (unsigned char c : text) vterm_keyboard_unichar(vterm_, c, VTERM_MOD_NONE);
  });
  Settle(quiet);
}

std::optional<double> PtySession::TimeToFrame(const std::function<bool()>& complete,
                                              std::chrono::milliseconds quiet,
                                              std::chrono::milliseconds timeout) {
  if (!WaitFor(complete, timeout)) return std::nullopt;
  Settle(quiet);
  if (!complete()) return std::nullopt;
  return std::chrono::duration<double, std::milli>(last_output_ - started_).count();
}

void PtySession::SendEsc() {
  WriteAll(master_, "\x1b");
  std::this_thread::sleep_for(std::chrono::milliseconds(120));
  Settle();
}

void PtySession::Resize(int columns, int rows) {
  columns_ = columns;
  rows_ = rows;
  winsize ws{};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(columns);
  ioctl(master_, TIOCSWINSZ, &ws);  // the kernel sends SIGWINCH to the program
  vterm_set_size(vterm_, rows, columns);
  Settle();
}

void PtySession::Signal(int signal_number) { kill(child_, signal_number); }

void PtySession::HangUp() {
  Pump(0);
  close(master_);
  master_ = -1;
}

bool PtySession::WaitFor(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  while (!done()) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    Pump(static_cast<int>(std::min<long>(left.count(), 50)));
  }
  return true;
}

bool PtySession::WaitForText(std::string_view text, std::chrono::milliseconds timeout) {
  return WaitFor([&] { return Contains(text); }, timeout);
}

bool PtySession::PassStartScreens() {
  if (!WaitForText("Clinavex Demo")) return false;
  Send("x");
  if (!WaitForText("Disclaimer")) return false;
  Send("x");
  return WaitForText("Enter-open menu/run");
}

bool PtySession::QuitFromTheMenus() {
  Send(std::string(keys::Down));
  SendEsc();
  SendEsc();
  if (!WaitForText("want to quit (Y/N)?")) return false;
  Send("y");
  if (!WaitForText("written by a practising family physician.")) return false;
  Send(" ");
  return true;
}

CellLook PtySession::Cell(int column, int row) const {
  VTermScreenCell cell{};
  CellLook look;
  if (!vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell)) return look;
  for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i]; ++i) {
    look.text += platform::EncodeUtf8(cell.chars[i]);
  }
  if (look.text.empty()) look.text.push_back(' ');
  look.fg = ColourIndex(cell.fg, true);
  look.bg = ColourIndex(cell.bg, false);
  look.bold = cell.attrs.bold;
  look.reverse = cell.attrs.reverse;
  look.blink = cell.attrs.blink;
  return look;
}

std::pair<int, int> PtySession::CursorPosition() const {
  VTermPos pos{};
  vterm_state_get_cursorpos(vterm_obtain_state(vterm_), &pos);
  return {pos.row + 1, pos.col + 1};
}

std::vector<CellLook> PtySession::Cells() const {
  std::vector<CellLook> cells;
  cells.reserve(static_cast<std::size_t>(rows_ * columns_));
  for (int row = 1; row <= rows_; ++row) {
    for (int column = 1; column <= columns_; ++column) cells.push_back(Cell(column, row));
  }
  return cells;
}

std::string PtySession::Row(int row) const {
  std::string out;
  for (int column = 1; column <= columns_; ++column) out += Cell(column, row).text;
  return out;
}

std::string PtySession::Screen() const {
  std::string out;
  for (int row = 1; row <= rows_; ++row) out += Row(row) + "\n";
  return out;
}

bool PtySession::Contains(std::string_view text) const {
  return Screen().find(text) != std::string::npos;
}

int PtySession::RowOf(std::string_view text) const {
  for (int row = 1; row <= rows_; ++row) {
    if (Row(row).find(text) != std::string::npos) return row;
  }
  return 0;
}

bool PtySession::WindowWhole(std::string_view text, std::string_view footer, std::string_view left_corner,
                             std::string_view right_corner) const {
  const int text_row = RowOf(text);
  const int footer_row = RowOf(footer);
  if (text_row == 0 || footer_row < text_row) return false;
  for (int row = footer_row; row <= rows_; ++row) {
    const std::string line = Row(row);
    const std::size_t left = line.find(left_corner);
    if (left != std::string::npos && line.find(right_corner, left) != std::string::npos) return true;
  }
  return false;
}

std::optional<int> PtySession::WaitExit(std::chrono::milliseconds timeout) {
  if (exit_code_) return exit_code_;
  const auto deadline = Clock::now() + timeout;
  while (Clock::now() < deadline) {
    Pump(20);
    int status = 0;
    rusage usage{};
    const pid_t done = wait4(child_, &status, WNOHANG, &usage);
    if (done == child_) {
      peak_kb_ = usage.ru_maxrss;
      Settle(std::chrono::milliseconds(50));
      exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      killed_by_ = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
      return exit_code_;
    }
  }
  return std::nullopt;
}

bool PtySession::EchoAndCanonicalRestored() const {
  termios mode{};
  if (tcgetattr(master_, &mode) != 0) return false;
  const unsigned wanted = ICANON | ECHO | ISIG | IEXTEN;
  return (mode.c_lflag & wanted) == (initial_lflag_ & wanted) && (mode.c_iflag & IXON);
}

}  // namespace clinavex::e2e
