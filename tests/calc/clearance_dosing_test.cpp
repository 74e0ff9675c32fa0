// Cockcroft-Gault clearance and the aminoglycoside dose, including the
// inputs whose clearance is a whole number that binary reals miss.
#include "calc/clearance_dosing.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace clinavex {
namespace {

struct ClearanceCase {
  std::int32_t age;
  std::string sex;
  std::int32_t weight;
  double creatinine;
  double clearance;  // exact to 1e-9
  std::int32_t shown;
  std::int32_t loading;
  std::int32_t interval;
  std::int32_t maintenance;
};

std::ostream& operator<<(std::ostream& os, const ClearanceCase& c) {
  return os << "age " << c.age << " " << c.sex << " " << c.weight << " kg creatinine "
            << c.creatinine;
}

class Clearance : public ::testing::TestWithParam<ClearanceCase> {};

TEST_P(Clearance, EstimateAndDoseAsTheBoxesShowThem) {
  const ClearanceCase& c = GetParam();
  const ClearanceEstimate estimate = EstimateClearance(c.age, c.sex, c.weight, c.creatinine);
  EXPECT_NEAR(estimate.clearance, c.clearance, 1e-9);
  EXPECT_EQ(estimate.shown, c.shown);
  const AminoglycosideDose dose = SuggestAminoglycosideDose(c.weight, estimate.clearance);
  EXPECT_EQ(dose.loading_dose_shown, c.loading);
  EXPECT_EQ(dose.interval, c.interval);
  EXPECT_EQ(dose.maintenance_dose_shown, c.maintenance);
}

INSTANTIATE_TEST_SUITE_P(Examples, Clearance,
                         ::testing::Values(
                             // 20 x 199 / 1440 = 2.76; 338.3 mg, 0.30 x 338.3 = 101.49.
                             ClearanceCase{120, "M", 199, 20.0, 3980.0 / 1440, 2, 338, 24, 101},
                             ClearanceCase{120, "m", 199, 20.0, 3980.0 / 1440, 2, 338, 24, 101},
                             // 100 x 70 / 85 = 82.35; 119.0 mg, 0.80 x 119.0 = 95.2.
                             ClearanceCase{40, "F", 70, 1.0, 7000.0 / 85, 82, 119, 8, 95},
                             ClearanceCase{40, "f", 70, 1.0, 7000.0 / 85, 82, 119, 8, 95},
                             // Below 1 ml/min: shown as 0, fraction 0.21.
                             ClearanceCase{120, "F", 1, 20.0, 20.0 / 1700, 0, 1, 24, 0},
                             // 1000 ml/min and more match no band: no maintenance dose.
                             ClearanceCase{20, "M", 199, 0.3, 23880.0 / 21.6, 1105, 338, 8, 0}));

// Whole clearances that (140 - age) x weight / (divisor x creatinine) in
// binary reals gives as 44.999..., 12.999..., 84.999..., 999.999... or
// 0.999...: the interval and the fraction depend on the exact figure.
INSTANTIATE_TEST_SUITE_P(
    ExactWholeNumbers, Clearance,
    ::testing::Values(ClearanceCase{14, "M", 54, 2.1, 45, 45, 91, 8,
                                    59},  // 0.65, not 12 hrs and 0.72
                      ClearanceCase{5, "F", 153, 5.4, 45, 45, 260, 8, 169},     // 0.65 x 260.1
                      ClearanceCase{4, "F", 143, 17.6, 13, 13, 243, 24, 148},   // 0.61 x 243.1
                      ClearanceCase{21, "F", 91, 9.8, 13, 13, 154, 24, 94},     // 0.61 x 154.7
                      ClearanceCase{4, "M", 117, 2.6, 85, 85, 198, 8, 167},     // 0.84 x 198.9
                      ClearanceCase{2, "M", 120, 0.23, 1000, 1000, 204, 8, 0},  // no band, not 0.84
                      ClearanceCase{4, "F", 11, 17.6, 1, 1, 18, 24, 4},  // 0.25 x 18.7, not 0.21
                      ClearanceCase{1, "M", 108, 13.9, 15, 15, 183, 12, 77},    // 0.42 x 183.6
                      ClearanceCase{2, "M", 78, 1.3, 115, 115, 132, 8, 111}));  // 0.84 x 132.6

struct DoseCase {
  std::int32_t weight;
  double clearance;
  std::int32_t interval;
  double fraction;  // 0: no band
  std::int32_t maintenance;
};

std::ostream& operator<<(std::ostream& os, const DoseCase& c) {
  return os << c.weight << " kg, clearance " << c.clearance;
}

class Dose : public ::testing::TestWithParam<DoseCase> {};

TEST_P(Dose, IntervalFromTheClearanceFractionFromItsWholePart) {
  const DoseCase& c = GetParam();
  const AminoglycosideDose dose = SuggestAminoglycosideDose(c.weight, c.clearance);
  EXPECT_EQ(dose.interval, c.interval);
  EXPECT_EQ(dose.fraction.value_or(0), c.fraction);
  EXPECT_EQ(dose.maintenance_dose_shown, c.maintenance);
}

INSTANTIATE_TEST_SUITE_P(
    Bands, Dose,
    ::testing::Values(DoseCase{100, 45, 8, 0.65, 110}, DoseCase{100, 44.9, 12, 0.72, 122},
                      DoseCase{100, 13, 24, 0.61, 103}, DoseCase{100, 13.5, 12, 0.61, 103},
                      DoseCase{100, 14, 12, 0.42, 71}, DoseCase{100, 0.5, 24, 0.21, 35},
                      DoseCase{100, 999.9, 8, 0.84, 142}, DoseCase{100, 1000, 8, 0, 0},
                      DoseCase{100, 85, 8, 0.84, 142}, DoseCase{100, 84.99, 8, 0.80, 136},
                      DoseCase{100, 3, 24, 0.34, 57}, DoseCase{100, 2, 24, 0.30, 51},
                      DoseCase{100, 1, 24, 0.25, 42}));

TEST(ClearanceForm, AnswersAndDivisor) {
  EXPECT_EQ(ClearanceDivisor("M"), 72);
  EXPECT_EQ(ClearanceDivisor("m"), 72);
  EXPECT_EQ(ClearanceDivisor("F"), 85);
  EXPECT_TRUE(ClearanceAnswered(40, "F", 70, 1.0));
  EXPECT_FALSE(ClearanceAnswered(kAgeUnanswered, "F", 70, 1.0));
  EXPECT_FALSE(ClearanceAnswered(40, "", 70, 1.0));
  EXPECT_FALSE(ClearanceAnswered(40, "F", 0, 1.0));
  EXPECT_FALSE(ClearanceAnswered(40, "F", 70, 0));
  EXPECT_FALSE(MaintenanceFraction(-1));
  EXPECT_FALSE(MaintenanceFraction(1000));
}

}  // namespace
}  // namespace clinavex
