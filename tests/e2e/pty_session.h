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
#include <vector>

struct VTerm;
struct VTermScreen;

namespace clinavex::e2e {

// Key sequences as an xterm sends them.
namespace keys {
inline constexpr std::string_view Up = "\x1b[A", Down = "\x1b[B", Right = "\x1b[C", Left = "\x1b[D",
                                  Tab = "\t", ShiftTab = "\x1b[Z", Enter = "\r", Esc = "\x1b",
                                  F1 = "\x1bOP", F4 = "\x1bOS", F5 = "\x1b[15~";
}

struct CellLook {
  std::string text;  // UTF-8 of the cell
  int fg = -1;       // palette index 0-15, -1 for the terminal's default
  int bg = -1;
  bool bold = false, reverse = false, blink = false;
};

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
  };

  explicit PtySession(const Options& options);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  // The path of the binary under test (CLINAVEX_BINARY).
  static std::string Binary();

  // Sends bytes, then waits for the program's output to settle briefly.
  void Send(std::string_view bytes);
  // Sends a lone Esc and waits past the program's Esc delay.
  void SendEsc();
  void Resize(int columns, int rows);
  void Signal(int signal_number);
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
  // Reads until no output has come for `quiet`.
  void Settle(std::chrono::milliseconds quiet = std::chrono::milliseconds(150));

  // The screen (rows and columns from 1).
  std::string Row(int row) const;
  std::string Screen() const;
  CellLook Cell(int column, int row) const;
  bool Contains(std::string_view text) const;
  bool AltScreen() const { return alt_screen_; }
  bool CursorVisible() const { return cursor_visible_; }
  int Bells() const { return bells_; }
  std::size_t BytesRead() const { return bytes_read_; }

  // Waits for the program to end: its exit code, or 128 + signal.
  std::optional<int> WaitExit(std::chrono::milliseconds timeout = std::chrono::seconds(5));
  // The program's peak resident memory in KiB, once it has ended.
  long PeakMemoryKb() const { return peak_kb_; }
  // The terminal's local modes as the program left them.
  bool EchoAndCanonicalRestored() const;

 private:
  bool Pump(int timeout_ms);
  static int OnSetTermProp(int prop, void* value, void* user);
  static void OnOutput(const char* bytes, std::size_t length, void* user);

  int master_ = -1;
  bool hold_replies_ = false;
  std::string held_replies_;
  pid_t child_ = -1;
  std::optional<int> exit_code_;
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
