// The terminal seen from the console: a 4000-byte cell image to present,
// keys as BIOS (character, scan code) pairs, the bell, and whether the
// display is monochrome. Two backends implement it: the real terminal
// (written directly, with terminfo for its capabilities) and a headless one
// that tests drive with scripted keys.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace clinavex::platform {

inline constexpr int kScreenColumns = 80;
inline constexpr int kScreenRows = 25;
inline constexpr int kScreenBytes = kScreenColumns * kScreenRows * 2;

// A keystroke as the PC BIOS reports it: an ordinary key has its character
// in `ch`; an extended key has ch = 0 and its scan code in `scan`.
struct BiosKey {
  std::uint8_t ch = 0;
  std::uint8_t scan = 0;
  friend bool operator==(const BiosKey&, const BiosKey&) = default;
};

// Text cursor in absolute screen coordinates from 1.
struct CursorState {
  bool visible = false;
  int column = 1;
  int row = 1;
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Takes the terminal over (raw mode, alternate screen). Idempotent.
  virtual void Start() = 0;
  // Gives the terminal back as it was found. Idempotent.
  virtual void Stop() = 0;

  // Shows the cell image (row-major, character byte then attribute byte)
  // and the cursor. Only what changed since the last call reaches the
  // terminal.
  virtual void Present(const std::uint8_t* cells, CursorState cursor) = 0;
  // Forces the next Present to repaint every cell (after graphics, resize).
  virtual void Invalidate() = 0;

  // Blocks until a keystroke arrives.
  virtual BiosKey ReadKey() = 0;
  // True when a keystroke is waiting; never blocks.
  virtual bool KeyWaiting() = 0;
  // Blocks until a keystroke is waiting or `milliseconds` have passed;
  // true when one is waiting. For waits that also watch something else
  // (the printer's status).
  virtual bool WaitForKey(unsigned milliseconds) = 0;

  // A tone of `hertz` for `milliseconds`; the terminal bell where no tone
  // can be made.
  virtual void Tone(unsigned hertz, unsigned milliseconds) = 0;

  // The adapter kind: true for a monochrome display.
  virtual bool Monochrome() const = 0;

  // Bytes sent to the terminal as they are, after any pending screen
  // output (used by the graphics drivers for images).
  virtual void WriteRaw(std::string_view bytes) = 0;
  // The terminal's file descriptor, or -1 when there is none (headless).
  virtual int Descriptor() const = 0;
  // Sends `queries` after any pending screen output and reads the
  // terminal's replies until `complete` holds for them or `timeout_ms`
  // passes; the bytes read. The next Present repaints every cell, in case
  // the terminal showed a query it did not understand.
  virtual std::string Query(std::string_view queries, bool (*complete)(std::string_view),
                            int timeout_ms) = 0;

  // A picture laid over the text (a chart), as the bytes that draw it. A
  // terminal that repaints the whole screen (after a resize, a return from
  // the background, or with the size notice gone) makes the bytes again and
  // sends them after the text, so that the picture comes back at the new
  // cell size. None while `picture` is empty.
  void SetPicture(std::function<std::string()> picture) { picture_ = std::move(picture); }

 protected:
  std::function<std::string()> picture_;
};

// The terminal every console operation goes through. Installed once by the
// program entry, or by a test.
Terminal& CurrentTerminal();
void InstallTerminal(Terminal* terminal);

// Thrown by EndProgram and caught at the program entry (or by a test
// harness): the one way the program stops. The program's own code does not
// throw or catch anything else.
struct ProgramEnd {
  int code;
};

// Ends the program with `code`, unwinding to the entry point.
[[noreturn]] void EndProgram(int code);

// Whether work the user has not saved is open (a topic being edited with
// changes). A terminal too small to show the screen then offers no way
// out but enlarging it, since leaving would lose that work.
void SetUnsavedWork(bool unsaved);
bool UnsavedWork();

}  // namespace clinavex::platform
