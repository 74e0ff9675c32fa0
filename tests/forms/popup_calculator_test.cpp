// The pop-up calculator on the headless terminal: its window over the
// screen, values and refusals on Enter, a new expression that starts with an
// operator going on from the result, Esc restoring the screen exactly; and
// Alt-C inside a form's field, which goes on where it was.
#include "forms/popup_calculator.h"

#include <gtest/gtest.h>

#include <string>

#include "console/console.h"
#include "console/window_stack.h"
#include "shell/main_loop.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

namespace keys = testing::keys;
constexpr platform::BiosKey kAltC{0, kAltCScan};

class PopupCalculator : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    InstallHotKey(kAltCScan, ShowPopupCalculator);
    Redraw();
  }
  // The screen the calculator opens over, with no window open.
  void Redraw() {
    ResetWindowStack();
    SetTextWindow(1, 1, 80, 25);
    SetColour(PageColour);
    ClearWindow();
    WriteAt(1, 10, "whatever was on the screen before");
  }
  void Keys(std::string_view text) {
    for (char c : text) {
      Press({c == '\r' ? keys::Enter : c == '\b' ? keys::Backspace : keys::Char(c)});
    }
  }
};

TEST_F(PopupCalculator, ValuesRefusalsAndTheLastResult) {
  const std::string before = testing::Snapshot();
  struct Step {
    std::string keys;
    std::string line7;  // the result row after Enter
  } steps[] = {
      {"2+3*4\r", "= 14"},
      {"ans/7\r", "= 2"},       // the last result, from the opening before
      {"2+3\r*2\r", "= 10"},    // an operator after a result: "ans*2"
      {"ans^10/10\r", "= 1000000000"},
      {"2+3\r\b\b\b-5\r", "= -5"},  // a field emptied after a result: not "ans-5"
      {"2+3\r\b4\r", "= 6"},   // Backspace after a result mends "2+3" to "2+4"
      {"1/0\r\b2\r", "= 0.5"},  // a refused expression mended
      {"1/0\r", "division by zero"},
      {"sqrt(-1)\r", "square root of a negative number"},
      {"10^999\r", "overflow"},
  };
  for (const Step& s : steps) {
    // Each step waits in the window after Enter, where the script ends.
    Keys(s.keys);
    EXPECT_TRUE(Run([] { ShowPopupCalculator(); }).script_exhausted);
    EXPECT_EQ(testing::RowText(12, 22, 34).substr(0, s.line7.size()), s.line7)
        << s.keys << "\n" << testing::ScreenDump();
    Redraw();
  }
  Keys("1+1\r");
  Press({keys::Esc});
  EXPECT_FALSE(Run([] { ShowPopupCalculator(); }).script_exhausted);
  EXPECT_EQ(testing::Snapshot(), before);
  EXPECT_EQ(WindowDepth(), 0);
}

TEST_F(PopupCalculator, EscRestoresTheScreenAndAltCWorksInsideAField) {
  // Formulas > "Body Mass Index": 8, Alt-C and a sum, Esc, then 0 in the same
  // field: the weight is 80.
  Keys("8");
  Press({kAltC});
  Keys("1+1\r");
  Press({keys::Esc});
  Keys("0\r");
  Run([] { DispatchItem("Formulas", "Body Mass Index"); });
  EXPECT_NE(testing::RowText(10).find("80"), std::string::npos) << testing::ScreenDump();
  EXPECT_EQ(testing::RowText(10).find("1+1"), std::string::npos) << "the calculator has gone";
  EXPECT_EQ(WindowDepth(), 1) << "the entry window is open, asking the height";
}

}  // namespace
}  // namespace clinavex
