// Decimal rounding and formatting of reals (see decimal.h).
#include "calc/decimal.h"

#include <array>
#include <charconv>
#include <cmath>

namespace clinavex {

std::int64_t Thousandths(double x) { return std::llround(x * 1000.0); }

std::string FormatShortest(double x) {
  std::array<char, 400> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x);
  return std::string(buffer.data(), result.ptr);
}

std::string FormatFixed(double x, int decimals) {
  // The shortest fixed form holds the decimal the real stands for; rounding
  // is done on its digits, so no binary error can move a half either way.
  std::array<char, 400> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), x, std::chars_format::fixed);
  std::string digits(buffer.data(), result.ptr);
  const bool negative = !digits.empty() && digits.front() == '-';
  if (negative) digits.erase(0, 1);
  std::size_t point = digits.find('.');
  if (point == std::string::npos) {
    point = digits.size();
    digits += '.';
  }
  const std::size_t kept = point + 1 + static_cast<std::size_t>(decimals);
  if (digits.size() < kept + 1) digits.resize(kept + 1, '0');
  const bool round_up = digits[kept] >= '5';
  digits.resize(kept);
  if (round_up) {
    std::size_t i = kept;
    while (i > 0) {
      --i;
      if (digits[i] == '.') continue;
      if (digits[i] != '9') {
        ++digits[i];
        break;
      }
      digits[i] = '0';
      if (i == 0) digits.insert(digits.begin(), '1');
    }
  }
  if (decimals == 0) digits.pop_back();  // the decimal point
  if (negative && digits.find_first_not_of("0.") != std::string::npos) digits.insert(digits.begin(), '-');
  return digits;
}

}  // namespace clinavex
