// The pop-up calculator's arithmetic: an expression of numbers, + - * /,
// parentheses, powers (^), percent (50% is 0.5), square roots (sqrt(x))
// and the last result (ans), evaluated in doubles. Division by zero, a
// result too large for a double and the square root of a negative number
// are said, never returned as a number; so is an expression nested more
// than kMostNesting deep (parentheses, square roots, signs and powers
// counted together).
#pragma once

#include <string>
#include <string_view>

namespace clinavex {

inline constexpr int kMostNesting = 64;

struct ExpressionResult {
  bool ok = false;
  double value = 0;
  std::string error;  // when not ok: "division by zero", "overflow", ...
};

// `last` is the value of `ans`.
ExpressionResult EvaluateExpression(std::string_view text, double last = 0);

// The value as the calculator shows it: up to 10 significant digits, no
// trailing zeros ("0.3333333333", "1e+20", "-4").
std::string FormatCalculatorValue(double value);

}  // namespace clinavex
