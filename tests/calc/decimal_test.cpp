// Rounding on the decimal a real stands for, not on its binary value.
#include "calc/decimal.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace clinavex {
namespace {

struct FixedCase {
  double value;
  int decimals;
  std::string shown;
};

std::ostream& operator<<(std::ostream& os, const FixedCase& c) {
  return os << c.value << " to " << c.decimals;
}

class Fixed : public ::testing::TestWithParam<FixedCase> {};

TEST_P(Fixed, RoundsHalfAwayFromZero) {
  EXPECT_EQ(FormatFixed(GetParam().value, GetParam().decimals), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Fixed,
    ::testing::Values(FixedCase{0.15, 1, "0.2"},    // binary 0.1499999...
                      FixedCase{12.25, 1, "12.3"},  // binary exactly half: not to even
                      FixedCase{2.675, 2, "2.68"}, FixedCase{12.34, 1, "12.3"},
                      FixedCase{9.95, 1, "10.0"}, FixedCase{99.95, 1, "100.0"},
                      FixedCase{0, 1, "0.0"}, FixedCase{0.04, 1, "0.0"}, FixedCase{5, 1, "5.0"},
                      FixedCase{12.2499, 1, "12.2"}, FixedCase{-0.15, 1, "-0.2"},
                      FixedCase{-0.04, 1, "0.0"}, FixedCase{38.5, 0, "39"}));

TEST(Decimal, ThousandthsAndShortest) {
  EXPECT_EQ(Thousandths(0.1), 100);
  EXPECT_EQ(Thousandths(2.1), 2100);
  EXPECT_EQ(Thousandths(17.6), 17600);
  EXPECT_EQ(Thousandths(0.001), 1);
  EXPECT_EQ(FormatShortest(20.0), "20");
  EXPECT_EQ(FormatShortest(9.9), "9.9");
  EXPECT_EQ(FormatShortest(0.21), "0.21");
}

}  // namespace
}  // namespace clinavex
