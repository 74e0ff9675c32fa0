// APACHE II: the points of every variable at its band boundaries, the marks
// of values not given, the blood gas branch, and the adding of a full score.
#include "calc/apache_score.h"

#include <gtest/gtest.h>

#include <ostream>

namespace clinavex {
namespace {

// The record as the form stores it when Enter alone answers every question.
ApacheRecord NothingGiven() {
  ApacheRecord r;
  r.age = r.mean_arterial_pressure = r.heart_rate = r.respiratory_rate = r.sodium =
      kNotGivenInteger;
  r.temperature = r.bicarbonate = r.potassium = r.creatinine = r.hematocrit = r.white_count =
      kNotGivenReal;
  r.ph = kNotGivenReal;
  r.pao2 = kNotGivenInteger;
  r.glasgow = GlasgowComaScale(0, 0, 0);
  return r;
}

std::int32_t PointsFor(const ApacheScore& score, ApacheVariable variable) {
  for (const ApachePoints& p : score.points) {
    if (p.variable == variable) return p.points;
  }
  return -1;  // not taking part
}

struct BandCase {
  ApacheVariable variable;
  double value;
  std::int32_t points;
};

std::ostream& operator<<(std::ostream& os, const BandCase& c) {
  return os << ApacheVariableKey(c.variable) << " " << c.value << " -> " << c.points;
}

ApacheRecord WithValue(ApacheVariable variable, double v) {
  ApacheRecord r = NothingGiven();
  const auto whole = static_cast<std::int32_t>(v);
  switch (variable) {
    case ApacheVariable::kAge: r.age = whole; break;
    case ApacheVariable::kTemperature: r.temperature = v; break;
    case ApacheVariable::kMeanArterialPressure: r.mean_arterial_pressure = whole; break;
    case ApacheVariable::kHeartRate: r.heart_rate = whole; break;
    case ApacheVariable::kRespiratoryRate: r.respiratory_rate = whole; break;
    case ApacheVariable::kPh: r.ph = v; break;
    case ApacheVariable::kOxygenation: r.pao2 = whole; break;
    case ApacheVariable::kBicarbonate: r.bicarbonate = v; break;
    case ApacheVariable::kSodium: r.sodium = whole; break;
    case ApacheVariable::kPotassium: r.potassium = v; break;
    case ApacheVariable::kCreatinine: r.creatinine = v; break;
    case ApacheVariable::kHematocrit: r.hematocrit = v; break;
    case ApacheVariable::kWhiteCount: r.white_count = v; break;
    case ApacheVariable::kGlasgow: r.glasgow = whole; break;
    case ApacheVariable::kChronicHealth: r.chronic_health_points = whole; break;
  }
  return r;
}

class ApacheBands : public ::testing::TestWithParam<BandCase> {};

TEST_P(ApacheBands, ScoresTheBandHoldingTheValue) {
  const BandCase& c = GetParam();
  const bool blood_gas = c.variable == ApacheVariable::kPh;
  const ApacheScore score =
      ScoreApacheII(WithValue(c.variable, c.value), blood_gas ? "Y" : "", "N");
  EXPECT_EQ(PointsFor(score, c.variable), c.points);
  EXPECT_EQ(score.score, c.points);
}

using V = ApacheVariable;
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ApacheBands,
    ::testing::Values(
        BandCase{V::kAge, 44, 0}, BandCase{V::kAge, 45, 2}, BandCase{V::kAge, 54, 2},
        BandCase{V::kAge, 55, 3}, BandCase{V::kAge, 64, 3}, BandCase{V::kAge, 65, 5},
        BandCase{V::kAge, 74, 5}, BandCase{V::kAge, 75, 6}, BandCase{V::kAge, 120, 6},
        BandCase{V::kTemperature, 29.9, 4}, BandCase{V::kTemperature, 30, 3},
        BandCase{V::kTemperature, 31.9, 3}, BandCase{V::kTemperature, 32, 2},
        BandCase{V::kTemperature, 33.9, 2}, BandCase{V::kTemperature, 34, 1},
        BandCase{V::kTemperature, 35.9, 1}, BandCase{V::kTemperature, 36, 0},
        BandCase{V::kTemperature, 38.4, 0}, BandCase{V::kTemperature, 38.5, 1},
        BandCase{V::kTemperature, 38.9, 1}, BandCase{V::kTemperature, 39, 3},
        BandCase{V::kTemperature, 40.9, 3}, BandCase{V::kTemperature, 41, 4},
        BandCase{V::kTemperature, 50, 4},
        // Between two published bands: the band below the next bound.
        BandCase{V::kTemperature, 40.95, 3}, BandCase{V::kTemperature, 29.95, 4},
        BandCase{V::kTemperature, 38.95, 1}, BandCase{V::kMeanArterialPressure, 49, 4},
        BandCase{V::kMeanArterialPressure, 50, 2}, BandCase{V::kMeanArterialPressure, 69, 2},
        BandCase{V::kMeanArterialPressure, 70, 0}, BandCase{V::kMeanArterialPressure, 109, 0},
        BandCase{V::kMeanArterialPressure, 110, 2}, BandCase{V::kMeanArterialPressure, 129, 2},
        BandCase{V::kMeanArterialPressure, 130, 3}, BandCase{V::kMeanArterialPressure, 159, 3},
        BandCase{V::kMeanArterialPressure, 160, 4}, BandCase{V::kMeanArterialPressure, 300, 4},
        BandCase{V::kHeartRate, 39, 4}, BandCase{V::kHeartRate, 40, 3},
        BandCase{V::kHeartRate, 54, 3}, BandCase{V::kHeartRate, 55, 2},
        BandCase{V::kHeartRate, 69, 2}, BandCase{V::kHeartRate, 70, 0},
        BandCase{V::kHeartRate, 109, 0}, BandCase{V::kHeartRate, 110, 2},
        BandCase{V::kHeartRate, 139, 2}, BandCase{V::kHeartRate, 140, 3},
        BandCase{V::kHeartRate, 179, 3}, BandCase{V::kHeartRate, 180, 4},
        BandCase{V::kRespiratoryRate, 5, 4}, BandCase{V::kRespiratoryRate, 6, 2},
        BandCase{V::kRespiratoryRate, 9, 2}, BandCase{V::kRespiratoryRate, 10, 1},
        BandCase{V::kRespiratoryRate, 11, 1}, BandCase{V::kRespiratoryRate, 12, 0},
        BandCase{V::kRespiratoryRate, 24, 0}, BandCase{V::kRespiratoryRate, 25, 1},
        BandCase{V::kRespiratoryRate, 34, 1}, BandCase{V::kRespiratoryRate, 35, 3},
        BandCase{V::kRespiratoryRate, 49, 3}, BandCase{V::kRespiratoryRate, 50, 4},
        BandCase{V::kPh, 7.14, 4}, BandCase{V::kPh, 7.15, 3}, BandCase{V::kPh, 7.24, 3},
        BandCase{V::kPh, 7.25, 2}, BandCase{V::kPh, 7.32, 2}, BandCase{V::kPh, 7.33, 0},
        BandCase{V::kPh, 7.49, 0}, BandCase{V::kPh, 7.5, 1}, BandCase{V::kPh, 7.59, 1},
        BandCase{V::kPh, 7.6, 3}, BandCase{V::kPh, 7.69, 3}, BandCase{V::kPh, 7.7, 4},
        BandCase{V::kBicarbonate, 14.9, 4}, BandCase{V::kBicarbonate, 15, 3},
        BandCase{V::kBicarbonate, 17.9, 3}, BandCase{V::kBicarbonate, 18, 2},
        BandCase{V::kBicarbonate, 21.9, 2}, BandCase{V::kBicarbonate, 22, 0},
        BandCase{V::kBicarbonate, 31.9, 0}, BandCase{V::kBicarbonate, 32, 1},
        BandCase{V::kBicarbonate, 40.9, 1}, BandCase{V::kBicarbonate, 41, 3},
        BandCase{V::kBicarbonate, 51.9, 3}, BandCase{V::kBicarbonate, 52, 4},
        BandCase{V::kSodium, 110, 4}, BandCase{V::kSodium, 111, 3}, BandCase{V::kSodium, 119, 3},
        BandCase{V::kSodium, 120, 2}, BandCase{V::kSodium, 129, 2}, BandCase{V::kSodium, 130, 0},
        BandCase{V::kSodium, 149, 0}, BandCase{V::kSodium, 150, 1}, BandCase{V::kSodium, 154, 1},
        BandCase{V::kSodium, 155, 2}, BandCase{V::kSodium, 159, 2}, BandCase{V::kSodium, 160, 3},
        BandCase{V::kSodium, 179, 3}, BandCase{V::kSodium, 180, 4}, BandCase{V::kSodium, 199, 4},
        BandCase{V::kPotassium, 2.4, 4}, BandCase{V::kPotassium, 2.5, 2},
        BandCase{V::kPotassium, 2.9, 2}, BandCase{V::kPotassium, 3, 1},
        BandCase{V::kPotassium, 3.4, 1}, BandCase{V::kPotassium, 3.5, 0},
        BandCase{V::kPotassium, 5.4, 0}, BandCase{V::kPotassium, 5.5, 1},
        BandCase{V::kPotassium, 5.9, 1}, BandCase{V::kPotassium, 6, 3},
        BandCase{V::kPotassium, 6.9, 3}, BandCase{V::kPotassium, 7, 4},
        BandCase{V::kCreatinine, 0.5, 2}, BandCase{V::kCreatinine, 0.6, 0},
        BandCase{V::kCreatinine, 1.4, 0}, BandCase{V::kCreatinine, 1.5, 2},
        BandCase{V::kCreatinine, 1.9, 2}, BandCase{V::kCreatinine, 2, 3},
        BandCase{V::kCreatinine, 3.4, 3}, BandCase{V::kCreatinine, 3.5, 4},
        BandCase{V::kHematocrit, 19.5, 4}, BandCase{V::kHematocrit, 20, 2},
        BandCase{V::kHematocrit, 29.9, 2}, BandCase{V::kHematocrit, 30, 0},
        BandCase{V::kHematocrit, 45.9, 0}, BandCase{V::kHematocrit, 46, 1},
        BandCase{V::kHematocrit, 49.9, 1}, BandCase{V::kHematocrit, 50, 2},
        BandCase{V::kHematocrit, 59.9, 2}, BandCase{V::kHematocrit, 60, 4},
        BandCase{V::kWhiteCount, 0.9, 4}, BandCase{V::kWhiteCount, 1, 2},
        BandCase{V::kWhiteCount, 2.9, 2}, BandCase{V::kWhiteCount, 2.95, 2},
        BandCase{V::kWhiteCount, 3, 0}, BandCase{V::kWhiteCount, 14.9, 0},
        BandCase{V::kWhiteCount, 15, 1}, BandCase{V::kWhiteCount, 19.9, 1},
        BandCase{V::kWhiteCount, 20, 2}, BandCase{V::kWhiteCount, 39.9, 2},
        BandCase{V::kWhiteCount, 40, 4},
        // The marks of values not given score nothing, even where a band
        // would hold them (a haematocrit of 99.9 would be >= 60).
        BandCase{V::kAge, kNotGivenInteger, 0}, BandCase{V::kTemperature, kNotGivenReal, 0},
        BandCase{V::kHeartRate, kNotGivenInteger, 0}, BandCase{V::kPh, kNotGivenReal, 0},
        BandCase{V::kHematocrit, kNotGivenReal, 0}, BandCase{V::kCreatinine, kNotGivenReal, 0},
        BandCase{V::kWhiteCount, kNotGivenReal, 0}, BandCase{V::kSodium, kNotGivenInteger, 0}));

struct OxygenationCase {
  double fio2;
  std::int32_t paco2;
  std::int32_t pao2;  // as typed
  std::int32_t stored;
  std::int32_t points;
};

std::ostream& operator<<(std::ostream& os, const OxygenationCase& c) {
  return os << "FiO2 " << c.fio2 << " PaCO2 " << c.paco2 << " PaO2 " << c.pao2;
}

class ApacheOxygenation : public ::testing::TestWithParam<OxygenationCase> {};

TEST_P(ApacheOxygenation, StoresAndScoresPaO2OrTheDifference) {
  const OxygenationCase& c = GetParam();
  ApacheRecord r = NothingGiven();
  r.fio2 = c.fio2;
  r.paco2 = c.paco2;
  r.pao2 = StoredPaO2(c.fio2, c.paco2, c.pao2);
  EXPECT_EQ(r.pao2, c.stored);
  EXPECT_EQ(PointsFor(ScoreApacheII(r, "Y", "N"), V::kOxygenation), c.points);
}

INSTANTIATE_TEST_SUITE_P(
    BloodGas, ApacheOxygenation,
    ::testing::Values(
        // Whole part of 427.8 - 50 = 377, minus 60.
        OxygenationCase{0.6, 40, 60, 317, 2},
        OxygenationCase{0.6, 0, 0, kNotGivenInteger, 0},  // PaO2 not given
        OxygenationCase{0.0, 0, 50, 50, 4},               // FiO2 left empty: PaO2 scored
        OxygenationCase{0.21, 0, 54, 54, 4}, OxygenationCase{0.21, 0, 55, 55, 3},
        OxygenationCase{0.21, 0, 60, 60, 3}, OxygenationCase{0.21, 0, 61, 61, 1},
        OxygenationCase{0.21, 0, 70, 70, 1}, OxygenationCase{0.21, 0, 71, 71, 0},
        // 356.5 - 2.5 is exactly 354, less PaO2; a negative difference scores 0.
        OxygenationCase{0.5, 2, 354, 0, 0}, OxygenationCase{0.5, 2, 400, -46, 0},
        OxygenationCase{1.0, 40, 163, 500, 4}, OxygenationCase{1.0, 40, 164, 499, 3},
        OxygenationCase{1.0, 40, 313, 350, 3}, OxygenationCase{1.0, 40, 314, 349, 2},
        OxygenationCase{1.0, 40, 463, 200, 2}, OxygenationCase{1.0, 40, 464, 199, 0},
        OxygenationCase{0.8, 40, 100, 420, 3}));  // 570.4 - 50 = 520.4 -> 520

TEST(ApacheScore, EnterAloneEverywhereScoresZeroOnTheBicarbonatePath) {
  const ApacheScore score = ScoreApacheII(NothingGiven(), "", "N");
  EXPECT_EQ(score.score, 0);
  EXPECT_EQ(PointsFor(score, V::kBicarbonate), 0);
  EXPECT_EQ(PointsFor(score, V::kPh), -1);
  EXPECT_EQ(PointsFor(score, V::kOxygenation), -1);
}

TEST(ApacheScore, AddsEveryVariableInOrder) {
  ApacheRecord r = NothingGiven();
  r.age = 70;                     // 5
  r.temperature = 39.5;           // 3
  r.mean_arterial_pressure = 65;  // 2
  r.heart_rate = 120;             // 2
  r.respiratory_rate = 30;        // 1
  r.ph = 7.30;                    // 2
  r.fio2 = 0.6;
  r.paco2 = 40;
  r.pao2 = StoredPaO2(0.6, 40, 60);                         // 317: 2
  r.sodium = 150;                                           // 1
  r.potassium = 3.2;                                        // 1
  r.creatinine = 2.0;                                       // 3, doubled: 6
  r.hematocrit = 35;                                        // 0
  r.white_count = 16;                                       // 1
  r.glasgow = GlasgowComaScale(4, 4, 5);                    // 13: 2
  r.chronic_health_points = ChronicHealthPoints("Y", "N");  // 5
  const ApacheScore score = ScoreApacheII(r, "Y", "Y");
  EXPECT_EQ(score.score, 33);
  std::vector<V> order;
  std::vector<std::int32_t> points;
  for (const ApachePoints& p : score.points) {
    order.push_back(p.variable);
    points.push_back(p.points);
  }
  EXPECT_EQ(order, (std::vector<V>{V::kAge, V::kTemperature, V::kMeanArterialPressure,
                                   V::kHeartRate, V::kRespiratoryRate, V::kPh, V::kOxygenation,
                                   V::kSodium, V::kPotassium, V::kCreatinine, V::kHematocrit,
                                   V::kWhiteCount, V::kGlasgow, V::kChronicHealth}));
  EXPECT_EQ(points, (std::vector<std::int32_t>{5, 3, 2, 2, 1, 2, 2, 1, 1, 6, 0, 1, 2, 5}));
}

TEST(ApacheScore, AcuteRenalFailureDoublesTheCreatininePoints) {
  ApacheRecord r = NothingGiven();
  r.creatinine = 1.5;
  EXPECT_EQ(ScoreApacheII(r, "", "Y").score, 4);
  EXPECT_EQ(ScoreApacheII(r, "", "").score, 2);  // question answered with Enter alone
  EXPECT_FALSE(AsksAcuteRenalFailure(1.4));
  EXPECT_TRUE(AsksAcuteRenalFailure(1.5));
  EXPECT_FALSE(AsksAcuteRenalFailure(kNotGivenReal));
}

TEST(ApacheScore, GlasgowChronicHealthAndMarks) {
  EXPECT_EQ(GlasgowComaScale(4, 5, 6), 15);
  EXPECT_EQ(GlasgowComaScale(1, 1, 1), 3);
  EXPECT_EQ(GlasgowComaScale(1, 0, 1), 15);  // one component left empty
  ApacheRecord r = NothingGiven();
  r.glasgow = GlasgowComaScale(1, 1, 1);
  EXPECT_EQ(ScoreApacheII(r, "", "N").score, 12);

  EXPECT_EQ(ChronicHealthPoints("Y", ""), 5);  // Enter alone at the post-operative question
  EXPECT_EQ(ChronicHealthPoints("Y", "Y"), 2);
  EXPECT_EQ(ChronicHealthPoints("Y", "N"), 5);
  EXPECT_EQ(ChronicHealthPoints("N", "Y"), 0);
  EXPECT_EQ(ChronicHealthPoints("", ""), 0);

  EXPECT_EQ(MarkIfZero(0), kNotGivenInteger);
  EXPECT_EQ(MarkIfZero(45), 45);
  EXPECT_EQ(MarkIfZero(0.0), kNotGivenReal);
  EXPECT_EQ(MarkIfZero(36.6), 36.6);
  EXPECT_FALSE(AsksPaCO2(0.49));
  EXPECT_TRUE(AsksPaCO2(0.5));
}

}  // namespace
}  // namespace clinavex
