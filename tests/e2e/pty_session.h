// End-to-end harness: the real binary in a pseudo-terminal, its output
// read by a real terminal emulator (libvterm), keys sent as a terminal
// sends them, and the emulator's screen read back: characters, colours,
// attributes, the alternate screen and the cursor.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace clinavex::e2e {

// Key sequences as an xterm sends them.
namespace keys {
inline constexpr std::string_view Up = "\x1b[A", Down = "\x1b[B", Right = "\x1b[C", Left = "\x1b[D",
                                  Tab = "\t", ShiftTab = "\x1b[Z", Enter = "\r", Esc = "\x1b",
                                  F1 = "\x1bOP", F4 = "\x1bOS", F5 = "\x1b[15~";

// `key` pressed `n` times.
inline std::string Times(int n, std::string_view key) {
  std::string out;
  for (int i = 0; i < n; ++i) out += key;
  return out;
}
}

struct CellLook {
  std::string text;  // UTF-8 of the cell
  int fg = -1;       // palette index 0-15, -1 for the terminal's default
  int bg = -1;
  bool bold = false, reverse = false, blink = false;
  friend bool operator==(const CellLook&, const CellLook&) = default;
};

// Keys pressed through the emulator's keyboard, which encodes them as the
// modes the program has set ask (application cursor keys among them).
enum class Key { kUp, kDown, kLeft, kRight, kEnter, kTab, kEsc, kF1, kF4, kPageDown };

class PtySession {
 public:
  struct Options {
    std::string binary;                                   // default: Binary()
    std::vector<std::string> args;                        // after the binary
    std::vector<std::pair<std::string, std::string>> env;  // added or replaced
    std::vector<std::string> unset_env;
    int columns = 80;
    int rows = 25;
    // The emulator's answers to the program's queries are held back until
    // ReleaseReplies (a terminal that is slow to answer, or never does).
    bool hold_replies = false;
    // The program runs without a controlling terminal, so that a hang-up
    // reaches it only as end of file or EIO, with no SIGHUP.
    bool detached = false;
    // Every byte the program wrote is kept for Output().
    bool keep_output = false;
    // The program's working directory; empty: the test's own.
    std::string cwd;
  };

  explicit PtySession(const Options& options);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // The path of the binary under test (CLINAVEX_BINARY).
  static std::string Binary();

  // Sends bytes, then waits for the program's output to settle briefly.
  void Send(std::string_view bytes);
  // Sends bytes and returns at once.
  void SendRaw(std::string_view bytes);
  // Presses `key` (or types `text`) on the emulator's keyboard, then waits
  // for the output to settle for `quiet`.
  void Press(Key key, std::chrono::milliseconds quiet = std::chrono::milliseconds(150));
  void Type(std::string_view text, std::chrono::milliseconds quiet = std::chrono::milliseconds(150));
  // Presses `key` and returns at once (for timing what it brings).
  void PressNow(Key key);
  // Sends a lone Esc and waits past the program's Esc delay.
  void SendEsc();
  void Resize(int columns, int rows);
  void Signal(int signal_number);
  // Closes the terminal under the program, as a closed terminal window does.
  void HangUp();
  // The answers held back so far (hold_replies), and sends them now.
  std::string HeldReplies() const { return held_replies_; }
  void ReleaseReplies();

  // Reads output until `done` holds or `timeout` passes; true when it held.
  bool WaitFor(const std::function<bool()>& done,
               std::chrono::milliseconds timeout = std::chrono::seconds(5));
  bool WaitForText(std::string_view text, std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // Waits for the title window, then the disclaimer, pressing a key for
  // each, until the menu bar is up; false when a screen did not come.
  bool PassStartScreens();
  // From the menu bar: a pull-down opened, Esc twice, Y to the quit
  // question and a key on the About window; false when a screen did not
  // come.
  bool QuitFromTheMenus();
  // Reads until no output has come for `quiet`.
  void Settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(150));
  // Reads until `complete` holds and then no output comes for `quiet`:
  // the time from the start of the session (before the fork) to the last
  // byte read, in milliseconds; nothing when `complete` did not hold
  // within `timeout`. Every byte available is read before the screen is
  // looked at, and a byte after `complete` first held moves the time on.
  std::optional<double> TimeToFrame(const std::function<bool()>& complete,
                                    std::chrono::milliseconds quiet = std::chrono::milliseconds(100),
                                    std::chrono::milliseconds timeout = std::chrono::seconds(5));

  // The screen (rows and columns from 1).
  std::string Row(int row) const;
  std::string Screen() const;
  CellLook Cell(int column, int row) const;
  // Every cell, row after row.
  std::vector<CellLook> Cells() const;
  bool Contains(std::string_view text) const;
  // The row holding `text` (the first from the top), or 0.
  int RowOf(std::string_view text) const;
  // Whether the window showing `text` is whole: its `footer` on the screen
  // at or below `text`, and at or below the footer its bottom border, a
  // row with `left_corner` and after it `right_corner`.
  bool WindowWhole(std::string_view text, std::string_view footer, std::string_view left_corner,
                   std::string_view right_corner) const;
  bool AltScreen() const { return alt_screen_; }
  bool CursorVisible() const { return cursor_visible_; }
  // The emulator's cursor: row and column from 1.
  std::pair<int, int> CursorPosition() const;
  int Bells() const { return bells_; }
  std::size_t BytesRead() const { return bytes_read_; }
  // What the program wrote, when the options keep it.
  const std::string& Output() const { return output_; }

  // Waits for the program to end: its exit code, or 128 + signal.
  std::optional<int> WaitExit(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // The signal that ended the program, or 0 when it exited.
  int KilledBy() const { return killed_by_; }
  // The program's peak resident memory in KiB, once it has ended.
  long PeakMemoryKb() const { return peak_kb_; }
  // The program's process id while it runs.
  pid_t Pid() const { return child_; }
  // The terminal's local modes as the program left them.
  bool EchoAndCanonicalRestored() const;

 private:
  bool Pump(int timeout_ms);
  void SendKeyboardOutput(const std::function<void()>& press);
  static int OnSetTermProp(int prop, void* value, void* user);
  static void OnOutput(const char* bytes, std::size_t length, void* user);

  int master_ = -1;
  bool hold_replies_ = false;
  bool keep_output_ = false;
  bool typing_ = false;  // keyboard output, never held back
  std::chrono::steady_clock::time_point started_, last_output_;
  std::string held_replies_;
  pid_t child_ = -1;
  std::optional<int> exit_code_;
  int killed_by_ = 0;
  std::string output_;
  VTerm* vterm_ = nullptr;
  VTermScreen* screen_ = nullptr;
  int rows_, columns_;
  bool alt_screen_ = false;
  bool cursor_visible_ = true;
  int bells_ = 0;
  std::size_t bytes_read_ = 0;
  unsigned initial_lflag_ = 0;
  long peak_kb_ = 0;
};

}  // namespace clinavex::e2e
