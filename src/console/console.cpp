// The text console over the installed terminal. All drawing lands in
// VideoMemory; the terminal is shown it whenever the program is about to
// wait (a key read, the beep).
#include "console/console.h"

#include "base/settings.h"

#include <cstdio>
#include <array>
#include <cstring>

#include "console/cell_buffer.h"
#include "console/window_stack.h"

namespace clinavex {

std::uint8_t VideoMemory[platform::kScreenBytes];
bool MonoDisplay = false;

namespace {

struct ConsoleState {
  TextWindow window{1, 1, platform::kScreenColumns, platform::kScreenRows};
  int x = 1;  // cursor, relative to the window
  int y = 1;
  std::uint8_t attribute = 0x07;
  bool cursor_visible = true;
  bool scan_pending = false;  // the second byte of an extended key waits
  std::uint8_t pending_scan = 0;
};

ConsoleState g_console;
// The display kind of the CellBuffer being drawn into, if any: it stands in
// for the terminal's. A buffer is not shown and cannot sound, so presents
// and beeps do nothing while one is drawn into.
const bool* g_buffer_monochrome = nullptr;

// The keys that open a pop-up over whatever reads keys (Alt-C, the
// calculator; Alt-P, the patient), and whether a pop-up is open now: none
// opens over another.
struct HotKey {
  std::uint8_t scan = 0;
  void (*action)() = nullptr;
  bool running = false;
};
std::array<HotKey, 4> g_hot_keys;
bool g_hot_key_running = false;

HotKey* HotKeyOf(const platform::BiosKey& key) {
  if (key.ch != 0 || g_hot_key_running) return nullptr;
  for (HotKey& hot : g_hot_keys) {
    if (hot.action != nullptr && hot.scan == key.scan) return &hot;
  }
  return nullptr;
}

// Runs the pop-up with the console as the key's reader left it: its window,
// cursor and colour are put back afterwards, so a field being edited goes on
// where it was (the pop-up's window restores the cells).
void RunHotKey(HotKey& hot) {
  const ConsoleState saved = g_console;
  g_hot_key_running = hot.running = true;
  hot.action();
  g_hot_key_running = hot.running = false;
  g_console.window = saved.window;
  g_console.x = saved.x;
  g_console.y = saved.y;
  g_console.attribute = saved.attribute;
  g_console.cursor_visible = saved.cursor_visible;
}

int Width() { return g_console.window.right - g_console.window.left + 1; }
int Height() { return g_console.window.bottom - g_console.window.top + 1; }

std::uint8_t* CellAt(int abs_column, int abs_row) {
  return VideoMemory + (abs_row - 1) * kRowBytes + (abs_column - 1) * 2;
}

// Moves the window's rows up by one and blanks its last row.
void ScrollWindowUp() {
  const TextWindow& w = g_console.window;
  const std::size_t bytes = static_cast<std::size_t>(Width()) * 2;
  for (int row = w.top; row < w.bottom; ++row) {
    std::memcpy(CellAt(w.left, row), CellAt(w.left, row + 1), bytes);
  }
  for (int column = w.left; column <= w.right; ++column) {
    std::uint8_t* cell = CellAt(column, w.bottom);
    cell[0] = ' ';
    cell[1] = g_console.attribute;
  }
}

void PutChar(char c) {
  std::uint8_t* cell = CellAt(g_console.window.left + g_console.x - 1,
                              g_console.window.top + g_console.y - 1);
  cell[0] = static_cast<std::uint8_t>(c);
  cell[1] = g_console.attribute;
  if (++g_console.x > Width()) {
    g_console.x = 1;
    if (++g_console.y > Height()) {
      g_console.y = Height();
      ScrollWindowUp();
    }
  }
}

void BlankConsole() {
  ResetWindowStack();
  g_console = ConsoleState{};
  std::memset(VideoMemory, 0, sizeof VideoMemory);
  for (int i = 1; i < platform::kScreenBytes; i += 2) VideoMemory[i] = 0x07;
}

}  // namespace

void ConsoleInit() {
  platform::CurrentTerminal().Start();
  MonoDisplay = platform::CurrentTerminal().Monochrome();
  BlankConsole();
  platform::CurrentTerminal().Invalidate();
}

struct CellBuffer::Saved {
  std::array<std::uint8_t, platform::kScreenBytes> cells;
  ConsoleState console;
  SetAsideWindows windows;
  bool mono_display;
  const bool* buffer_monochrome;
  bool monochrome;  // this buffer's display kind
};

CellBuffer::CellBuffer(bool monochrome)
    : saved_(new Saved{{}, g_console, TakeWindowStack(), MonoDisplay, g_buffer_monochrome,
                       monochrome}) {
  std::memcpy(saved_->cells.data(), VideoMemory, sizeof VideoMemory);
  BlankConsole();
  MonoDisplay = monochrome;
  g_buffer_monochrome = &saved_->monochrome;
}

CellBuffer::~CellBuffer() {
  std::memcpy(VideoMemory, saved_->cells.data(), sizeof VideoMemory);
  g_console = saved_->console;
  PutBackWindowStack(std::move(saved_->windows));
  MonoDisplay = saved_->mono_display;
  g_buffer_monochrome = saved_->buffer_monochrome;
}

const std::uint8_t* CellBuffer::cells() const { return VideoMemory; }

bool MonochromeShown() {
  // The display kind is asked afresh on every call, as the adapter reports it.
  return g_buffer_monochrome != nullptr
             ? *g_buffer_monochrome
             : platform::CurrentTerminal().Monochrome() || !CurrentSettings().colour;
}

void SetColour(ColourPair pair) { g_console.attribute = AttributeFor(pair, MonochromeShown()); }

std::uint8_t TextAttribute() { return g_console.attribute; }

void SetTextWindow(int left, int top, int right, int bottom) {
  g_console.window = TextWindow{left, top, right, bottom};
  g_console.x = 1;
  g_console.y = 1;
}

TextWindow CurrentTextWindow() { return g_console.window; }

void ClearWindow() {
  const TextWindow& w = g_console.window;
  for (int row = w.top; row <= w.bottom; ++row) {
    for (int column = w.left; column <= w.right; ++column) {
      std::uint8_t* cell = CellAt(column, row);
      cell[0] = ' ';
      cell[1] = g_console.attribute;
    }
  }
  g_console.x = 1;
  g_console.y = 1;
}

void GotoXY(int column, int row) {
  // A position outside the window is ignored, as the console has always done.
  if (column < 1 || row < 1 || column > Width() || row > Height()) return;
  g_console.x = column;
  g_console.y = row;
}

int WhereX() { return g_console.x; }
int WhereY() { return g_console.y; }

void WriteText(std::string_view text) {
  for (char c : text) PutChar(c);
}

void WriteChar(char c) { PutChar(c); }

void WriteInteger(long value, int width) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%*ld", width, value);
  WriteText(buffer);
}

void WriteReal(double value, int width, int decimals) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, value);
  WriteText(buffer);
}

void WriteAt(int column, int row, std::string_view text) {
  GotoXY(column, row);
  WriteText(text);
}

void PresentScreen() {
  if (g_buffer_monochrome != nullptr) return;
  platform::CursorState cursor;
  cursor.visible = g_console.cursor_visible;
  cursor.column = g_console.window.left + g_console.x - 1;
  cursor.row = g_console.window.top + g_console.y - 1;
  platform::CurrentTerminal().Present(VideoMemory, cursor);
}

std::uint8_t ReadKeyByte() {
  if (g_console.scan_pending) {
    g_console.scan_pending = false;
    return g_console.pending_scan;
  }
  PresentScreen();
  platform::BiosKey key = platform::CurrentTerminal().ReadKey();
  while (HotKey* hot = HotKeyOf(key)) {
    RunHotKey(*hot);
    PresentScreen();
    key = platform::CurrentTerminal().ReadKey();
  }
  if (key.ch == 0) {
    g_console.scan_pending = true;
    g_console.pending_scan = key.scan;
  }
  return key.ch;
}

void InstallHotKey(std::uint8_t scan, void (*action)()) {
  for (HotKey& hot : g_hot_keys) {
    if (hot.action == nullptr || hot.scan == scan) {
      hot.scan = scan;
      hot.action = action;
      return;
    }
  }
}

bool KeyPressed() {
  return g_console.scan_pending || platform::CurrentTerminal().KeyWaiting();
}

bool KeyPressedWithin(unsigned milliseconds) {
  if (g_console.scan_pending) return true;
  PresentScreen();
  return platform::CurrentTerminal().WaitForKey(milliseconds);
}

KeyCode TranslateKey(platform::BiosKey key) {
  if (key.ch == 0) {
    switch (key.scan) {
      case 0x48: return kKeyUp;
      case 0x0F: return kKeyUp;  // Shift-Tab
      case 0x50: return kKeyDown;
      case 0x4B: return kKeyLeft;
      case 0x4D: return kKeyRight;
      case 0x47: return kKeyHome;
      case 0x4F: return kKeyEnd;
      case 0x49: return kKeyPgUp;
      case 0x51: return kKeyPgDn;
      case 0x52: return kKeyIns;
      case 0x53: return kKeyDel;
      case 0x3B: return kKeyF1;
      case 0x3C: return kKeyF2;
      case 0x3D: return kKeyF3;
      case 0x3E: return kKeyF4;
      case 0x3F: return kKeyF5;
      case 0x44: return kKeyF10;
      default: return 0;
    }
  }
  // Backspace (8), Enter (13) and Esc (27) come back as they are; only Tab
  // changes, into the Down code. Every other character is returned as typed.
  if (key.ch == 9) return kKeyDown;
  return key.ch;
}

KeyCode ReadCommandKey() {
  const std::uint8_t first = ReadKeyByte();
  if (first != 0) return TranslateKey({first, 0});
  return TranslateKey({0, ReadKeyByte()});
}

void WaitAnyKey() {
  if (ReadKeyByte() == 0) ReadKeyByte();
}

void FlushKeyboard() {
  while (KeyPressed()) ReadKeyByte();
}

void Beep(unsigned frequency) {
  if (g_buffer_monochrome != nullptr) return;
  PresentScreen();
  if (!CurrentSettings().sound) return;  // Setup: sound off
  platform::CurrentTerminal().Tone(frequency, 100);
}

void CursorOff() { g_console.cursor_visible = false; }
void CursorOn() { g_console.cursor_visible = true; }
bool CursorVisible() { return g_console.cursor_visible; }

}  // namespace clinavex
