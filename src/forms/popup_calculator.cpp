// The calculator's window and its key loop; the arithmetic is
// calc/expression.h. The last result stays for `ans` from one opening to
// the next.
#include "forms/popup_calculator.h"

#include <string>

#include "calc/expression.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "base/context_keys.h"
#include "entry/key_line.h"
#include "entry/reference_keys.h"

namespace clinavex {
namespace {

constexpr int kLeft = 20, kTop = 6, kRight = 60, kBottom = 15;
constexpr std::size_t kMostTyped = 34;
constexpr std::string_view kFooter = "  Esc-quit    Enter-result  ";
constexpr std::string_view kTaken = "0123456789.+-*/()^% abcdefghijklmnopqrstuvwxyz";

double g_last = 0;

bool Taken(char c) {
  const char lower = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return kTaken.find(lower) != std::string_view::npos;
}

bool IsOperator(char c) { return c == '+' || c == '-' || c == '*' || c == '/' || c == '^' || c == '%'; }

void ShowLine(int row, std::string_view text, ColourPair colour) {
  SetColour(colour);
  WriteAt(3, row, std::string(kRight - kLeft - 3, ' '));
  WriteAt(3, row, text);
}

}  // namespace

void ShowPopupCalculator() {
  OpenWindow(kLeft, kTop, kRight, kBottom, PopupColour, true, "Calculator", kFooter);
  SetColour(PopupColour);
  WriteAt(3, 2, "+ - * / ( )   ^ power   % percent");
  WriteAt(3, 3, "sqrt(x)   ans = the last result");
  static constexpr KeyLineHint kKeys[] = {{"Enter", "result"}, {"Esc", "quit"}, {"F1", "help"}};
  const KeyLineScope keys(OfferedKeys(kKeys, key::kCalculator));
  std::string typed;
  // After Enter the next character starts a new expression: one that
  // starts with an operator goes on from a result, and a refused
  // expression is not kept to be added to. Backspace mends the expression
  // shown instead, after a result too: what is typed next goes on from
  // what is left of it, and a field it empties starts afresh (never from
  // "ans").
  bool showing_result = false;
  bool refused = false;
  for (;;) {
    ShowLine(5, "> " + typed, PopupColour);
    GotoXY(5 + static_cast<int>(typed.size()), 5);
    CursorOn();
    const KeyCode key = ReadCommandKey();
    if (key == kKeyEsc) break;
    if (key == kKeyF1) {
      CursorOff();
      ShowHelp("Info", key::kCalculator);
      continue;
    }
    if (key == kKeyEnter) {
      if (typed.empty()) continue;
      const ExpressionResult r = EvaluateExpression(typed, g_last);
      if (r.ok) {
        g_last = r.value;
        ShowLine(7, "= " + FormatCalculatorValue(r.value), AccentColour);
      } else {
        ShowLine(7, r.error, AccentColour);
        Beep(200);
      }
      showing_result = r.ok;
      refused = !r.ok;
      continue;
    }
    if (key == kKeyBackspace) {
      if (!typed.empty()) typed.pop_back();
      showing_result = refused = false;
      continue;
    }
    const char c = static_cast<char>(key);
    if (key < 32 || key > 126 || !Taken(c)) {
      Beep(200);
      continue;
    }
    if (showing_result || refused) {
      typed = showing_result && IsOperator(c) ? "ans" : "";
      showing_result = refused = false;
    }
    if (typed.size() < kMostTyped) typed += c;
  }
  CursorOff();
  CloseWindow();
}

}  // namespace clinavex
