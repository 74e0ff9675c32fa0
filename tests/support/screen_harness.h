// Screen tests: a headless terminal installed for the test, keys scripted,
// and the 80 x 25 cells read back from VideoMemory as rows of text and
// attributes.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

#include "console/console.h"
#include "platform/headless_terminal.h"

namespace clinavex::testing {

// Named keys as the BIOS reports them.
namespace keys {
inline constexpr platform::BiosKey Up{0, 0x48}, Down{0, 0x50}, Left{0, 0x4B}, Right{0, 0x4D},
    Home{0, 0x47}, End{0, 0x4F}, PgUp{0, 0x49}, PgDn{0, 0x51}, Ins{0, 0x52}, Del{0, 0x53},
    F1{0, 0x3B}, F2{0, 0x3C}, F3{0, 0x3D}, F4{0, 0x3E}, F5{0, 0x3F}, F6{0, 0x40}, F10{0, 0x44},
    ShiftTab{0, 0x0F}, AltX{0, 0x2D}, Enter{13, 0x1C}, Esc{27, 0x01}, Tab{9, 0x0F},
    Backspace{8, 0x0E};
inline platform::BiosKey Char(char c) { return {static_cast<std::uint8_t>(c), 0}; }
}  // namespace keys

// How a run of scripted code ended.
struct RunResult {
  bool script_exhausted = false;
  std::optional<int> exit_code;  // set when the program ended
};

// A fixture base: installs a fresh headless terminal and starts the console.
class ScreenTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  void Press(std::initializer_list<platform::BiosKey> keys);
  void Type(std::string_view text) { terminal_.PushText(text); }
  // Runs `body` until it returns, the script runs out or the program ends.
  RunResult Run(const std::function<void()>& body);

  platform::HeadlessTerminal& terminal() { return terminal_; }

 private:
  platform::HeadlessTerminal terminal_;
};

// Row `row` (1 to 25) of VideoMemory as text, PC bytes shown in Unicode
// (UTF-8), from column `from` for `count` cells.
std::string RowText(int row, int from = 1, int count = 80);
// The same as raw PC bytes.
std::string RowBytes(int row, int from = 1, int count = 80);
std::uint8_t CharAt(int column, int row);
std::uint8_t AttrAt(int column, int row);
// The attribute of a colour pair on a colour display.
std::uint8_t ColourAttr(ColourPair pair);
// A copy of the whole cell memory.
std::string Snapshot();
// The screen as 25 lines of UTF-8, for failure messages.
std::string ScreenDump();

}  // namespace clinavex::testing
