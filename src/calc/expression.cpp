// A recursive-descent reading of the expression, by precedence from the
// lowest:
//   sum     = product { ("+" | "-") product }
//   product = signed { ("*" | "/") signed }
//   signed  = ("+" | "-") signed | power        (-2^2 is -4)
//   power   = percent [ "^" signed ]            (right-associative: 2^3^2 is 512)
//   percent = primary { "%" }
//   primary = number | "ans" | "sqrt" "(" sum ")" | "(" sum ")"
// Blanks are skipped; letters are taken in either case.
#include "calc/expression.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace clinavex {
namespace {

struct Refused : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Reader {
 public:
  Reader(std::string_view text, double last) : text_(text), last_(last) {}

  double Whole() {
    const double value = Sum();
    Blanks();
    if (at_ < text_.size()) Refuse();
    return value;
  }

 private:
  [[noreturn]] void Refuse() const {
    if (at_ >= text_.size()) throw Refused("the expression ends too soon");
    throw Refused("not understood at \"" + std::string(text_.substr(at_, 8)) + "\"");
  }

  void Blanks() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
  }

  bool Take(char c) {
    Blanks();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }

  bool TakeWord(std::string_view word) {
    Blanks();
    if (text_.size() - at_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (std::tolower(static_cast<unsigned char>(text_[at_ + i])) != word[i]) return false;
    }
    at_ += word.size();
    return true;
  }

  static double Checked(double value) {
    if (!std::isfinite(value)) throw Refused("overflow");
    return value;
  }

  double Sum() {
    double value = Product();
    for (;;) {
      if (Take('+')) {
        value = Checked(value + Product());
      } else if (Take('-')) {
        value = Checked(value - Product());
      } else {
        return value;
      }
    }
  }

  double Product() {
    double value = Signed();
    for (;;) {
      if (Take('*')) {
        value = Checked(value * Signed());
      } else if (Take('/')) {
        const double divisor = Signed();
        if (divisor == 0) throw Refused("division by zero");
        value = Checked(value / divisor);
      } else {
        return value;
      }
    }
  }

  // Every nesting (a parenthesis, a square root, a sign, a power) passes
  // through here, so the depth is counted here: a long enough expression
  // would otherwise use up the stack.
  double Signed() {
    if (++depth_ > kMostNesting + 1) {
      throw Refused("nested more than " + std::to_string(kMostNesting) + " deep");
    }
    double value;
    if (Take('-')) {
      value = -Signed();
    } else if (Take('+')) {
      value = Signed();
    } else {
      value = Power();
    }
    --depth_;
    return value;
  }

  double Power() {
    const double base = Percent();
    if (!Take('^')) return base;
    const double exponent = Signed();
    const double value = std::pow(base, exponent);
    if (std::isnan(value)) throw Refused("no real power");
    if (!std::isfinite(value)) throw Refused(base == 0 ? "division by zero" : "overflow");
    return value;
  }

  double Percent() {
    double value = Primary();
    while (Take('%')) value /= 100;
    return value;
  }

  double Primary() {
    Blanks();
    if (Take('(')) return Closed(Sum());
    if (TakeWord("ans")) return last_;
    if (TakeWord("sqrt")) {
      if (!Take('(')) Refuse();
      const double value = Closed(Sum());
      if (value < 0) throw Refused("square root of a negative number");
      return std::sqrt(value);
    }
    return Number();
  }

  double Closed(double value) {
    if (!Take(')')) Refuse();
    return value;
  }

  double Number() {
    Blanks();
    const std::size_t start = at_;
    bool point = false;
    while (at_ < text_.size()) {
      const char c = text_[at_];
      if (std::isdigit(static_cast<unsigned char>(c))) {
        ++at_;
      } else if (c == '.' && !point) {
        point = true;
        ++at_;
      } else {
        break;
      }
    }
    const std::string digits(text_.substr(start, at_ - start));
    if (digits.empty() || digits == ".") {
      at_ = start;
      Refuse();
    }
    return Checked(std::strtod(digits.c_str(), nullptr));
  }

  std::string_view text_;
  double last_;
  std::size_t at_ = 0;
  int depth_ = 0;
};

}  // namespace

ExpressionResult EvaluateExpression(std::string_view text, double last) {
  try {
    Reader reader(text, last);
    return {true, reader.Whole(), {}};
  } catch (const Refused& refused) {
    return {false, 0, refused.what()};
  }
}

std::string FormatCalculatorValue(double value) {
  if (value == 0) return "0";  // also -0
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.10g", value);
  return buffer;
}

}  // namespace clinavex
