// Decimal-exact helpers for the calculators. The forms store reals converted
// from what was typed, and binary reals cannot hold most decimals: 0.1 is
// stored a little above 0.1, so 72 x 0.1 is not 7.2 and a quotient that is a
// whole number in decimal arithmetic can come out as 44.999... and be shown
// as 44. These helpers recover the typed decimal so that shown figures are
// those of decimal arithmetic.
#pragma once

#include <cstdint>
#include <string>

namespace clinavex {

// `x` in thousandths, rounded to the nearest. Exact for every value a field
// of up to four characters can hold (three decimals at most): 0.1 gives 100.
std::int64_t Thousandths(double x);

// `x` written with `decimals` decimals, rounded half away from zero on the
// value as a decimal (its shortest round-trip form): 12.25 gives "12.3" and
// 0.15 gives "0.2", although the binary value of 0.15 lies below 0.15.
std::string FormatFixed(double x, int decimals);

// `x` in its shortest round-trip decimal form: "20", "9.9", "0.21".
std::string FormatShortest(double x);

}  // namespace clinavex
