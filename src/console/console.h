// The text console: the 80 x 25 cell memory, the current text window and
// its cursor, the current colours, writing, keys, the beep and the cursor's
// visibility. Every screen of the program draws and reads through here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/colours.h"
#include "base/text_case.h"
#include "platform/terminal.h"

namespace clinavex {

// The text screen's cells: 25 rows of 80 cells, each a PC character byte
// then an attribute byte. The cell at (column c, row r), both from 1, is at
// byte (r - 1) * 160 + (c - 1) * 2.
inline constexpr int kRowBytes = 160;
extern std::uint8_t VideoMemory[platform::kScreenBytes];
extern bool MonoDisplay;

// Command codes returned by ReadCommandKey.
using KeyCode = std::uint8_t;
inline constexpr KeyCode kKeyHome = 1;
inline constexpr KeyCode kKeyPgUp = 3;
inline constexpr KeyCode kKeyRight = 4;
inline constexpr KeyCode kKeyUp = 5;
inline constexpr KeyCode kKeyEnd = 6;
inline constexpr KeyCode kKeyDel = 7;
inline constexpr KeyCode kKeyBackspace = 8;
inline constexpr KeyCode kKeyF1 = 9;
inline constexpr KeyCode kKeyF2 = 10;
inline constexpr KeyCode kKeyEnter = 13;
inline constexpr KeyCode kKeyF5 = 15;
inline constexpr KeyCode kKeyF4 = 17;
inline constexpr KeyCode kKeyLeft = 19;
inline constexpr KeyCode kKeyF3 = 21;
inline constexpr KeyCode kKeyIns = 22;
inline constexpr KeyCode kKeyF10 = 23;
inline constexpr KeyCode kKeyDown = 24;
inline constexpr KeyCode kKeyPgDn = 26;
inline constexpr KeyCode kKeyEsc = 27;

// Starts the console: reads the display kind, clears the window stack and
// makes the full screen the current window. Runs once at start-up (and at
// the start of every screen test).
void ConsoleInit();

// --- colours
// Whether colours show as monochrome now: the display (or the cell buffer
// drawn into), or Setup's choice of monochrome.
bool MonochromeShown();
void SetColour(ColourPair pair);
std::uint8_t TextAttribute();  // the current attribute byte

// --- the current text window; coordinates of the window are absolute
void SetTextWindow(int left, int top, int right, int bottom);
struct TextWindow {
  int left, top, right, bottom;
};
TextWindow CurrentTextWindow();
// Fills the current window with blanks in the current colours; the cursor
// goes to (1, 1).
void ClearWindow();
// Cursor placement and position, relative to the current window.
void GotoXY(int column, int row);
int WhereX();
int WhereY();

// --- writing at the cursor, in the current colours. Text past the
// window's right edge continues on the next row; a character written into
// the bottom-right cell scrolls the window up by one row.
void WriteText(std::string_view text);
void WriteChar(char c);
// A whole number right-aligned in a field of `width` (wider if needed).
void WriteInteger(long value, int width);
// A real right-aligned in a field of `width`, rounded to `decimals`.
void WriteReal(double value, int width, int decimals);
// GotoXY(column, row) then WriteText(text).
void WriteAt(int column, int row, std::string_view text);

// --- keys
// One byte of the keyboard: the character, or 0 followed on the next call
// by the scan code of an extended key. Presents the screen before waiting.
std::uint8_t ReadKeyByte();
// True when a keystroke (or the second byte of one) is waiting.
bool KeyPressed();
// Waits for one keystroke and returns its command code or character.
KeyCode ReadCommandKey();

// The extended key `scan` (Alt-C is 0x2E), wherever a key is read, runs
// `action` and is not handed on: the key read goes on after it, with the
// current window, cursor and colour as they were. Not while `action` itself
// runs.
inline constexpr std::uint8_t kAltCScan = 0x2E;
inline constexpr std::uint8_t kAltPScan = 0x19;
void InstallHotKey(std::uint8_t scan, void (*action)());
// The command code of a BIOS keystroke (pure: the two translation tables).
KeyCode TranslateKey(platform::BiosKey key);
// Waits for one keystroke and discards it, both bytes of an extended key.
void WaitAnyKey();
// Discards every waiting keystroke.
void FlushKeyboard();
// Presents the screen and waits up to `milliseconds` for a keystroke; true
// when one is waiting.
bool KeyPressedWithin(unsigned milliseconds);

// --- sound and cursor
// The speaker at `frequency` Hz for 100 ms. Callers use 200 for a refused
// key or value.
void Beep(unsigned frequency);
void CursorOff();
void CursorOn();
bool CursorVisible();

// Shows the cell memory and cursor on the terminal now (the key reads and
// the beep do this themselves).
void PresentScreen();


}  // namespace clinavex
