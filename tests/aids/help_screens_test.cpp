// The help screens as F1 shows them: one case per screen of the table
// (window, title, a telling row), the keyboard block's colours, the "..."
// cut of the topic groups, and every line inside its window.
#include "aids/help_screens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/key_line.h"
#include "entry/reference_keys.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

using testing::AttrAt;
using testing::RowText;
using testing::ScreenDump;

constexpr std::uint8_t kNormal = 0x70, kAccent = 0x74;

// Characters, not bytes: the arrows are several bytes of UTF-8.
int Length(std::string_view utf8) {
  return static_cast<int>(std::count_if(utf8.begin(), utf8.end(),
                                        [](char c) { return (c & 0xC0) != 0x80; }));
}

struct HelpCase {
  std::string kind, context;
  int x1, y1, x2, y2;
  std::string title;
  int row;  // window row of the telling line, written from window column 3
  std::string text;
  std::uint8_t attr = kNormal;
};
void PrintTo(const HelpCase& c, std::ostream* os) { *os << c.kind << " / " << c.context; }

class HelpWindow : public testing::ScreenTest, public ::testing::WithParamInterface<HelpCase> {};

TEST_P(HelpWindow, WindowTitleFooterAndLine) {
  const HelpCase& c = GetParam();
  ASSERT_TRUE(Run([&] { ShowHelp(c.kind, c.context); }).script_exhausted) << "waits for a key";
  EXPECT_EQ(RowText(c.y1, c.x1, 1), "╔") << ScreenDump();
  EXPECT_EQ(RowText(c.y1, c.x2 - 1, 1), "╗");
  EXPECT_EQ(RowText(c.y2, c.x1, 1), "╚");
  EXPECT_NE(RowText(c.y1).find("═ " + c.title + " ═"), std::string::npos);
  EXPECT_NE(RowText(c.y2 - 1).find("Press any key to continue..."), std::string::npos);
  const int y = c.y1 + c.row - 1;
  EXPECT_EQ(RowText(y, c.x1 + 2, Length(c.text) + 1), c.text + " ") << ScreenDump();
  EXPECT_EQ(AttrAt(c.x1 + 2 + Length(c.text) - 1, y), c.attr);
}

const std::string kF1 = "   <F1>   - get this help message";

INSTANTIATE_TEST_SUITE_P(
    EveryScreen, HelpWindow,
    ::testing::Values(
        HelpCase{"Keys", "Antibiotics...", 20, 5, 72, 17, "Help", 10, kF1},
        HelpCase{"Keys", "Antibiotics...", 20, 5, 72, 17, "Help", 6,
                 "            choose one and see the antibiotic of"},
        HelpCase{"Keys", "Topics", 20, 5, 72, 15, "Help", 5, "  <Enter> - open the Topics menu"},
        HelpCase{"Keys", "Print", 20, 5, 72, 15, "Help", 4, "  <→>/<←> - move cursor left or right"},
        HelpCase{"Keys", "Print", 20, 5, 72, 15, "Help", 6, "   <Esc>  - quit the program"},
        HelpCase{"Keys", "Gent/Tobra dose", 20, 5, 70, 15, "Help", 5,
                 "  <Enter> - run Gent/Tobra dose"},
        HelpCase{"Keys", "Exit", 20, 5, 70, 15, "Help", 4, "  <↑>/<↓> - move cursor up or down"},
        HelpCase{"Keys", "Surgery...", 20, 5, 72, 15, "Help", 5,
                 "  <Enter> - open a menu of Surgery topics"},
        HelpCase{"Keys", "Miscellaneous...", 20, 5, 72, 15, "Help", 5,
                 "  <Enter> - open a menu of Miscellaneous topics"},
        HelpCase{"Keys", "Patient educ...", 20, 5, 70, 16, "Help", 9, kF1},
        HelpCase{"Key2", "Gynecology...", 20, 5, 73, 15, "Help", 5,
                 "  <Enter> - run the highlighted Topic"},
        HelpCase{"Key2", "Antibiotics...", 20, 5, 73, 16, "Help", 6,
                 "            infections of this body system"},
        HelpCase{"Key2", "Patient educ...", 20, 5, 73, 16, "Help", 5,
                 "  <Enter> - print patient educational material"},
        HelpCase{"Info", "Pediatric IV", 17, 6, 74, 20, "Help", 3, "Using Pediatric IV", kAccent},
        HelpCase{"Info", "APACHE II - 3", 17, 6, 74, 20, "Help", 3, "Using APACHE II - 3", kAccent},
        HelpCase{"Info", "Patient educ...", 17, 6, 74, 15, "Help", 3, "Printer info:", kAccent},
        HelpCase{"Info", "Drug interactions", 20, 5, 72, 21, "Drug interactions", 3,
                 "1. Type each medication by its generic, trade or"},
        HelpCase{"Info", "Interactions", 20, 5, 72, 21, "Drug interactions", 5,
                 "   the tables is refused, a near name offered."},
        HelpCase{"Info", "Interactions", 20, 5, 72, 21, "Drug interactions", 13,
                 "   yet reviewed). \"No interactions noted...\" is"}));

class HelpLook : public testing::ScreenTest {};

TEST_F(HelpLook, KeyboardBlockAccentHeadingThenNormalLines) {
  Run([] { ShowHelp("Key2", "Surgery..."); });
  EXPECT_EQ(RowText(7, 22, 13), "Keyboard use:");
  EXPECT_EQ(AttrAt(22, 7), kAccent);
  EXPECT_EQ(AttrAt(22, 8), kNormal);
  EXPECT_EQ(AttrAt(20, 5), kAccent) << "the help window is AccentColour";
  CloseWindow();
  Run([] { ShowHelp("Info", "Interactions"); });
  EXPECT_EQ(AttrAt(20, 5), kNormal) << "the interaction help is NormalColour";
}

// F1 from a one-letter field: the form's screen, two rows taller, says that
// the letter moves on by itself; from any other field it is as it was.
TEST_F(HelpLook, FromAOneLetterFieldTheScreenSaysTheLetterMovesOn) {
  Run([] { ShowHelp("Info", "Cardiac risk"); });
  const std::string plain = ScreenDump();
  CloseWindow();
  {
    const KeyLineScope field(kLineFieldKeys, kYesNoNote);
    Run([] { ShowHelp("Info", "Cardiac risk"); });
  }
  const std::string noted = ScreenDump();
  EXPECT_EQ(plain.find("no Enter needed"), std::string::npos) << plain;
  EXPECT_NE(noted.find("Y or N moves on by itself: no Enter needed."), std::string::npos) << noted;
  CloseWindow();
}

// Every line of every screen, with the longest context it can be shown
// for, stays inside its window above the footer; prose keeps to 53.
TEST(HelpTable, EveryLineFitsItsWindow) {
  for (const HelpScreen& screen : HelpScreens()) {
    std::vector<std::string_view> contexts(screen.contexts.exact.begin(),
                                           screen.contexts.exact.end());
    const std::string apache = "APACHE II - 3 (long)";  // a 20-character context
    if (!screen.contexts.containing.empty()) contexts.push_back(apache);
    const int width = screen.window.right - screen.window.left + 1;
    const int height = screen.window.bottom - screen.window.top + 1;
    for (std::string_view context : contexts) {
      std::string_view shown = context;
      if (screen.shown == ContextShown::kWithoutDots) shown.remove_suffix(3);
      for (const ScreenLine& line : screen.lines) {
        const std::string text = WithContext(line.text, shown);
        EXPECT_LE(line.column + static_cast<int>(text.size()) - 1, width - 2)
            << screen.kind << " " << context << ": " << text;
        EXPECT_LE(static_cast<int>(text.size()), 53) << text;
        EXPECT_GE(line.row, 2);
        EXPECT_LE(line.row, height - 3) << "above the footer: " << text;
      }
    }
  }
}

}  // namespace
}  // namespace clinavex
