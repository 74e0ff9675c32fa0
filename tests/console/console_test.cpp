// The console: colour rendering, key translation, writing and scrolling
// inside a window, the keyboard operations.
#include "console/console.h"

#include <gtest/gtest.h>

#include "support/screen_harness.h"

namespace clinavex {
namespace {

using testing::AttrAt;
using testing::CharAt;
using testing::RowText;
namespace keys = testing::keys;

struct ColourCase {
  const char* name;
  ColourPair pair;
  std::uint8_t colour;
  std::uint8_t mono;
};

TEST(Colours, EveryRoleOnColourAndMonochromeDisplays) {
  const ColourCase cases[] = {
      {"Normal", NormalColour, 0x70, 0x70},    {"Accent", AccentColour, 0x74, 0x70},
      {"Reference", ReferenceColour, 0x71, 0x70}, {"Highlight", HighlightColour, 0x07, 0x0F},
      {"Page", PageColour, 0x1E, 0x0F},        {"Popup", PopupColour, 0x35, 0x0F},
      {"Busy blinks in colour only", BusyColour, 0x84, 0x0F},
  };
  for (const ColourCase& c : cases) {
    EXPECT_EQ(AttributeFor(c.pair, false), c.colour) << c.name;
    EXPECT_EQ(AttributeFor(c.pair, true), c.mono) << c.name;
  }
  // Only the three low bits of the background count on a colour display.
  EXPECT_EQ(AttributeFor(0x0F0F, false), 0x7F);
  // Monochrome: black foreground on a dark background stays black.
  EXPECT_EQ(AttributeFor(0x0000, true), 0x00);
}

struct KeyCase {
  const char* name;
  platform::BiosKey key;
  KeyCode code;
};

TEST(ReadCommandKey, TranslatesBothTables) {
  const KeyCase cases[] = {
      {"Up", keys::Up, 5},           {"Shift-Tab", keys::ShiftTab, 5},
      {"Down", keys::Down, 24},      {"Left", keys::Left, 19},
      {"Right", keys::Right, 4},     {"Home", keys::Home, 1},
      {"End", keys::End, 6},         {"PgUp", keys::PgUp, 3},
      {"PgDn", keys::PgDn, 26},      {"Ins", keys::Ins, 22},
      {"Del", keys::Del, 7},         {"F1", keys::F1, 9},
      {"F2", keys::F2, 10},          {"F3", keys::F3, 21},
      {"F4", keys::F4, 17},          {"F5", keys::F5, 15},
      {"F10", keys::F10, 23},        {"F6 unmapped", keys::F6, 0},
      {"Alt-X unmapped", keys::AltX, 0}, {"Tab is Down", keys::Tab, 24},
      {"Backspace", keys::Backspace, 8}, {"Enter", keys::Enter, 13},
      {"Esc", keys::Esc, 27},        {"Ctrl-E acts as Up", {5, 0}, 5},
      {"Ctrl-X acts as Down", {24, 0}, 24}, {"letter", {'q', 0}, 'q'},
      {"byte above 127", {0x82, 0}, 0x82},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(TranslateKey(c.key), c.code) << c.name;
}

TEST(UpperCase, ChangesOnlyAtoZ) {
  EXPECT_EQ(UpperCase("abc xyz"), "ABC XYZ");
  EXPECT_EQ(UpperCase("09 -/.,ABC{}`@[\x82\xE1\xFF"), "09 -/.,ABC{}`@[\x82\xE1\xFF");
  EXPECT_EQ(UpperCase(""), "");
}

class ConsoleScreen : public testing::ScreenTest {};

TEST_F(ConsoleScreen, ExtendedKeyIsConsumedWhole) {
  Press({keys::F6, keys::Char('a')});
  WaitAnyKey();
  EXPECT_EQ(ReadCommandKey(), 'a') << "the scan code of F6 leaked into the next read";
}

TEST_F(ConsoleScreen, FlushDiscardsEverythingAndReturnsAtOnce) {
  Press({keys::Up, keys::Char('x'), keys::F1});
  FlushKeyboard();
  EXPECT_EQ(terminal().KeysLeft(), 0u);
  EXPECT_FALSE(KeyPressed());
  FlushKeyboard();  // nothing waits: returns
}

TEST_F(ConsoleScreen, ScreenIsPresentedBeforeEveryWait) {
  Press({keys::Char('a')});
  WriteAt(1, 1, "Hello");
  ReadCommandKey();
  EXPECT_EQ(terminal().presents(), 1);
  EXPECT_EQ(terminal().presented()[0], 'H');
  Beep(200);
  ASSERT_EQ(terminal().tones().size(), 1u);
  EXPECT_EQ(terminal().tones()[0].hertz, 200u);
  EXPECT_EQ(terminal().tones()[0].milliseconds, 100u);
}

TEST_F(ConsoleScreen, WritingWrapsAtTheWindowEdgeAndScrollsFromTheLastCell) {
  SetColour(NormalColour);
  SetTextWindow(11, 5, 15, 6);  // 5 x 2
  ClearWindow();
  const std::uint8_t outside = CharAt(10, 5);
  WriteAt(4, 1, "abcd");
  EXPECT_EQ(RowText(5, 11, 5), "   ab");
  EXPECT_EQ(RowText(6, 11, 5), "cd   ");
  EXPECT_EQ(WhereX(), 3);
  EXPECT_EQ(WhereY(), 2);
  WriteAt(5, 2, "Z");  // the bottom-right cell: the window scrolls up one row
  EXPECT_EQ(RowText(5, 11, 5), "cd  Z");
  EXPECT_EQ(RowText(6, 11, 5), "     ");
  EXPECT_EQ(CharAt(10, 5), outside) << "scrolling stays inside the window";
  EXPECT_EQ(AttrAt(11, 6), 0x70);
}

TEST_F(ConsoleScreen, NumbersAreRightAlignedAndRealsRounded) {
  WriteAt(1, 1, "");
  WriteInteger(42, 5);
  WriteReal(12.345, 7, 2);
  WriteInteger(123456, 3);
  EXPECT_EQ(RowText(1, 1, 18), "   42  12.35123456");
}

TEST_F(ConsoleScreen, MonochromeIsAskedOnEveryCall) {
  SetColour(PageColour);
  EXPECT_EQ(TextAttribute(), 0x1E);
  terminal().SetMonochrome(true);
  SetColour(PageColour);
  EXPECT_EQ(TextAttribute(), 0x0F);
}

}  // namespace
}  // namespace clinavex
