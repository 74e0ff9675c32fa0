// The pop-up calculator's expressions: precedence, powers, percent, square
// roots, the last result, and what it refuses.
#include "calc/expression.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace clinavex {
namespace {

struct Case {
  const char* text;
  double last;
  bool ok;
  double value;       // when ok
  const char* error;  // when not
};
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << '"' << c.text << '"'; }

class Expression : public ::testing::TestWithParam<Case> {};
TEST_P(Expression, ValueOrRefusal) {
  const Case& c = GetParam();
  const ExpressionResult r = EvaluateExpression(c.text, c.last);
  ASSERT_EQ(r.ok, c.ok) << r.error;
  if (c.ok) {
    EXPECT_DOUBLE_EQ(r.value, c.value);
  } else {
    EXPECT_EQ(r.error, c.error);
  }
}
INSTANTIATE_TEST_SUITE_P(
    Table, Expression,
    ::testing::Values(
        Case{"1 + 2 * 3", 0, true, 7, ""}, Case{"(1 + 2) * 3", 0, true, 9, ""},
        Case{"10 - 4 - 3", 0, true, 3, ""}, Case{"100 / 10 / 5", 0, true, 2, ""},
        Case{"2^3^2", 0, true, 512, ""}, Case{"-2^2", 0, true, -4, ""},
        Case{"2^-1", 0, true, 0.5, ""}, Case{"2*-3", 0, true, -6, ""},
        Case{"50%", 0, true, 0.5, ""}, Case{"200 * 15%", 0, true, 30, ""},
        Case{"sqrt(16) + 1", 0, true, 5, ""}, Case{"SQRT(2)^2", 0, true, 2.0000000000000004, ""},
        Case{"ans * 2", 21, true, 42, ""}, Case{".5 + 1.25", 0, true, 1.75, ""},
        Case{" 70 / (1.75 * 1.75) ", 0, true, 22.857142857142858, ""},
        Case{"1 / 0", 0, false, 0, "division by zero"},
        Case{"1 / (2 - 2)", 0, false, 0, "division by zero"},
        Case{"0^-1", 0, false, 0, "division by zero"},
        Case{"10^400", 0, false, 0, "overflow"},
        Case{"1e308", 0, false, 0, "not understood at \"e308\""},
        Case{"99999999999^99", 0, false, 0, "overflow"},
        Case{"(10^200) * (10^200)", 0, false, 0, "overflow"},
        Case{"sqrt(-4)", 0, false, 0, "square root of a negative number"},
        Case{"(-8)^0.5", 0, false, 0, "no real power"},
        Case{"2 +", 0, false, 0, "the expression ends too soon"},
        Case{"(1 + 2", 0, false, 0, "the expression ends too soon"},
        Case{"1..2", 0, false, 0, "not understood at \".2\""},
        Case{"", 0, false, 0, "the expression ends too soon"}));

// Parentheses, square roots, signs and powers nest at most 64 deep: a
// deeper expression is refused in words, never by running out of stack.
TEST(Expression, NestingIsLimited) {
  const auto repeated = [](std::string_view piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
  };
  const auto parentheses = [&](int n) { return repeated("(", n) + "1" + repeated(")", n); };
  const auto roots = [&](int n) { return repeated("sqrt(", n) + "4" + repeated(")", n); };
  struct Deep {
    std::string what;
    std::string text;
    bool ok;
  };
  const Deep cases[] = {
      {"64 parentheses", parentheses(64), true},
      {"65 parentheses", parentheses(65), false},
      {"100000 parentheses", parentheses(100000), false},
      {"64 square roots", roots(64), true},
      {"65 square roots", roots(65), false},
      {"64 signs", repeated("-", 64) + "1", true},
      {"65 signs", repeated("-", 65) + "1", false},
      {"100000 signs", repeated("-", 100000) + "1", false},
      {"64 powers", repeated("1^", 64) + "1", true},
      {"65 powers", repeated("1^", 65) + "1", false},
      {"signs and parentheses", repeated("-(", 40) + "1" + repeated(")", 40), false},
      {"long but flat", repeated("1+", 100000) + "1", true},
  };
  for (const Deep& c : cases) {
    const ExpressionResult r = EvaluateExpression(c.text);
    EXPECT_EQ(r.ok, c.ok) << c.what << ": " << r.error;
    if (!c.ok) {
      EXPECT_EQ(r.error, "nested more than 64 deep") << c.what;
    }
  }
  EXPECT_DOUBLE_EQ(EvaluateExpression(parentheses(64)).value, 1);
  EXPECT_DOUBLE_EQ(EvaluateExpression(repeated("1+", 99999) + "1").value, 100000);
}

TEST(CalculatorValue, TenSignificantDigits) {
  EXPECT_EQ(FormatCalculatorValue(1.0 / 3), "0.3333333333");
  EXPECT_EQ(FormatCalculatorValue(-4), "-4");
  EXPECT_EQ(FormatCalculatorValue(-0.0), "0");
  EXPECT_EQ(FormatCalculatorValue(1e20), "1e+20");
  EXPECT_EQ(FormatCalculatorValue(22.857142857142858), "22.85714286");
}

}  // namespace
}  // namespace clinavex
