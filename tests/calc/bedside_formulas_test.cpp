// BMI, BSA, osmolality, the blood gas reading, the Family APGAR and the
// aminophylline doses against their published formulas, worked by hand.
#include <gtest/gtest.h>

#include <array>
#include <ostream>

#include "calc/aminophylline.h"
#include "calc/blood_chemistry.h"
#include "calc/body_measures.h"
#include "calc/family_apgar.h"

namespace clinavex {
namespace {

struct BmiCase {
  double weight, height, target;
  double bmi;
  BmiClass category;
  double weight_for_target;
};
std::ostream& operator<<(std::ostream& os, const BmiCase& c) {
  return os << c.weight << " kg " << c.height << " cm target " << c.target;
}
class Bmi : public ::testing::TestWithParam<BmiCase> {};
TEST_P(Bmi, IndexClassAndTargetWeight) {
  const BmiCase& c = GetParam();
  const BodyMassIndex r = ComputeBmi(c.weight, c.height, c.target);
  EXPECT_NEAR(r.bmi, c.bmi, 1e-9);
  EXPECT_EQ(r.category, c.category);
  EXPECT_NEAR(r.weight_for_target, c.weight_for_target, 1e-9);
}
INSTANTIATE_TEST_SUITE_P(
    Cases, Bmi,
    ::testing::Values(BmiCase{70, 175, 0, 22.857142857142858, BmiClass::kNormal, 67.375},
                      BmiCase{45, 170, 22, 15.570934256055365, BmiClass::kUnderweight, 63.58},
                      BmiCase{120, 160, 25, 46.875, BmiClass::kObese3, 64},
                      // The cut-offs: 18.5 is normal, 25 overweight, 30, 35, 40 the classes.
                      BmiCase{18.5, 100, 0, 18.5, BmiClass::kNormal, 22},
                      BmiCase{25, 100, 0, 25, BmiClass::kOverweight, 22},
                      BmiCase{30, 100, 0, 30, BmiClass::kObese1, 22},
                      BmiCase{35, 100, 0, 35, BmiClass::kObese2, 22},
                      BmiCase{40, 100, 0, 40, BmiClass::kObese3, 22}));

TEST(Bsa, MostellerAndHaycock) {
  struct {
    double weight, height, mosteller, haycock;
  } cases[] = {{70, 175, 1.8446619684315546, 1.8467763490366433},
               {10, 75, 0.45643546458763845, 0.4635051676224094},
               {25, 120, 0.9128709291752769, 0.914070889715295}};
  for (const auto& c : cases) {
    const BodySurfaceArea r = ComputeBsa(c.weight, c.height);
    EXPECT_NEAR(r.mosteller, c.mosteller, 1e-12) << c.weight << " kg " << c.height << " cm";
    EXPECT_NEAR(r.haycock, c.haycock, 1e-12) << c.weight << " kg " << c.height << " cm";
  }
}

// The dose from the Mosteller BSA as shown (two decimals), so that the
// figures on the screen multiply out by hand.
TEST(Bsa, DoseFromTheBsaAsShown) {
  struct {
    double weight, height;
    BsaDoseBasis basis;
    double given, bsa, mg;
  } cases[] = {
      {20, 110, BsaDoseBasis::kPerSquareMetre, 100, 0.78, 78},  // 0.7817 m2 shown 0.78
      {20, 110, BsaDoseBasis::kAdultDose, 500, 0.78, 0.78 / 1.73 * 500},
      {80, 175, BsaDoseBasis::kPerSquareMetre, 75, 1.97, 147.75},  // 1.9720 m2
      {10, 75, BsaDoseBasis::kPerSquareMetre, 1.4, 0.46, 0.644},   // 0.4564 m2
      {70, 175, BsaDoseBasis::kAdultDose, 40, 1.84, 1.84 / 1.73 * 40},  // 1.8447 m2
  };
  for (const auto& c : cases) {
    const BsaDose d = DoseFromBsa(ComputeBsa(c.weight, c.height), c.basis, c.given);
    EXPECT_DOUBLE_EQ(d.bsa, c.bsa) << c.weight << " kg " << c.height << " cm";
    EXPECT_NEAR(d.mg, c.mg, 1e-9) << c.weight << " kg " << c.height << " cm " << c.given;
  }
}

TEST(Osmolality, CalculatedAndGap) {
  struct {
    double sodium, glucose, bun, measured;
    double calculated;
    bool measured_given;
    double gap;
    bool raised;
  } cases[] = {{140, 90, 14, 0, 290, false, 0, false},
               {140, 90, 14, 300, 290, true, 10, false},  // 10 is the limit itself
               {140, 450, 28, 340, 315, true, 25, true},
               {140, 90, 14, 285, 290, true, -5, false}};
  for (const auto& c : cases) {
    const Osmolality r = ComputeOsmolality(c.sodium, c.glucose, c.bun, c.measured);
    EXPECT_NEAR(r.calculated, c.calculated, 1e-9) << c.sodium << ' ' << c.glucose << ' ' << c.bun;
    EXPECT_EQ(r.measured_given, c.measured_given);
    EXPECT_NEAR(r.gap, c.gap, 1e-9);
    EXPECT_EQ(r.gap_raised, c.raised) << "measured " << c.measured;
  }
}

struct GasCase {
  double ph, paco2, hco3;
  AcidBaseDisorder primary, second;
  RespiratoryPhase phase;
  double expected_low, expected_high;
};
std::ostream& operator<<(std::ostream& os, const GasCase& c) {
  return os << "pH " << c.ph << " pCO2 " << c.paco2 << " HCO3 " << c.hco3;
}
class BloodGas : public ::testing::TestWithParam<GasCase> {};
TEST_P(BloodGas, PrimaryCompensationAndSecond) {
  const GasCase& c = GetParam();
  const BloodGasReading r = ReadBloodGas(c.ph, c.paco2, c.hco3);
  EXPECT_EQ(DisorderName(r.primary), DisorderName(c.primary));
  EXPECT_EQ(DisorderName(r.second), DisorderName(c.second));
  EXPECT_EQ(r.phase, c.phase);
  EXPECT_NEAR(r.expected_low, c.expected_low, 1e-9);
  EXPECT_NEAR(r.expected_high, c.expected_high, 1e-9);
}
using enum AcidBaseDisorder;
using P = RespiratoryPhase;
INSTANTIATE_TEST_SUITE_P(
    Cases, BloodGas,
    ::testing::Values(
        GasCase{7.40, 40, 24, kNone, kNone, P::kNotRespiratory, 0, 0},
        // Winter's formula met: 1.5 x 10 + 8 = 23 +/- 2.
        GasCase{7.26, 23, 10, kMetabolicAcidosis, kNone, P::kNotRespiratory, 21, 25},
        // pCO2 above Winter's range: a respiratory acidosis as well.
        GasCase{7.20, 40, 15, kMetabolicAcidosis, kRespiratoryAcidosis, P::kNotRespiratory, 28.5,
                32.5},
        GasCase{7.36, 15, 8, kMetabolicAcidosis, kRespiratoryAlkalosis, P::kNotRespiratory, 18, 22},
        // 0.7 x 37 + 21 = 46.9 +/- 2.
        GasCase{7.50, 48, 37, kMetabolicAlkalosis, kNone, P::kNotRespiratory, 44.9, 48.9},
        // pCO2 20 above normal: acute HCO3 26, chronic 31.
        GasCase{7.24, 60, 26, kRespiratoryAcidosis, kNone, P::kAcute, 26, 31},
        GasCase{7.33, 60, 31, kRespiratoryAcidosis, kNone, P::kChronic, 26, 31},
        GasCase{7.28, 60, 28.5, kRespiratoryAcidosis, kNone, P::kBetween, 26, 31},
        GasCase{7.20, 60, 18, kRespiratoryAcidosis, kMetabolicAcidosis, P::kNotRespiratory, 26, 31},
        // pCO2 10 below normal: acute HCO3 22, chronic 19.
        GasCase{7.50, 30, 23, kRespiratoryAlkalosis, kNone, P::kAcute, 22, 19},
        GasCase{7.44, 30, 19, kRespiratoryAlkalosis, kNone, P::kChronic, 22, 19},
        GasCase{7.60, 30, 28.5, kRespiratoryAlkalosis, kMetabolicAlkalosis, P::kNotRespiratory, 22,
                19},
        // A normal pH between two disorders: the pH's side of 7.40 is primary.
        GasCase{7.40, 60, 36, kMetabolicAlkalosis, kRespiratoryAcidosis, P::kNotRespiratory, 44.2,
                48.2}));

TEST(BloodGas, BicarbonateFromHendersonHasselbalch) {
  const BloodGasReading r = ReadBloodGas(7.25, 25, 0);
  EXPECT_TRUE(r.hco3_calculated);
  EXPECT_NEAR(r.hco3, 10.841225654979649, 1e-9);  // 0.0307 x 25 x 10^1.15
  EXPECT_EQ(r.primary, kMetabolicAcidosis);
  EXPECT_EQ(r.second, kNone);
  EXPECT_NEAR(ReadBloodGas(7.40, 40, 0).hco3, 24.50182122781788, 1e-9);
  // A bicarbonate given is checked against the gas: 24.5 from pH 7.40, pCO2 40.
  EXPECT_FALSE(ReadBloodGas(7.40, 40, 28).hco3_disagrees);
  EXPECT_TRUE(ReadBloodGas(7.40, 40, 29).hco3_disagrees);
  EXPECT_TRUE(ReadBloodGas(7.40, 40, 20).hco3_disagrees);
  EXPECT_FALSE(r.hco3_disagrees) << "never for a calculated one";
}

TEST(FamilyApgar, ScoreAndReadingAtEachBoundary) {
  struct {
    std::array<std::int32_t, 5> answers;
    std::int32_t score;
    FamilyFunction reading;
  } cases[] = {{{2, 2, 2, 2, 2}, 10, FamilyFunction::kHighlyFunctional},
               {{2, 2, 2, 1, 0}, 7, FamilyFunction::kHighlyFunctional},
               {{2, 2, 1, 1, 0}, 6, FamilyFunction::kModeratelyDysfunctional},
               {{1, 1, 1, 1, 0}, 4, FamilyFunction::kModeratelyDysfunctional},
               {{1, 1, 1, 0, 0}, 3, FamilyFunction::kSeverelyDysfunctional},
               {{0, 0, 0, 0, 0}, 0, FamilyFunction::kSeverelyDysfunctional}};
  for (const auto& c : cases) {
    const FamilyApgar r = ScoreFamilyApgar(c.answers);
    EXPECT_EQ(r.score, c.score);
    EXPECT_EQ(r.reading, c.reading) << "score " << c.score;
  }
}

struct AminoCase {
  AminophyllinePatient patient;
  TheophyllinePopulation population;
  double loading_dose, maintenance_theophylline;
  bool capped;
};
std::ostream& operator<<(std::ostream& os, const AminoCase& c) {
  const AminophyllinePatient& p = c.patient;
  return os << p.weight_kg << " kg, " << p.age_years << " y, smokes " << p.smokes << ", hf "
            << p.heart_failure << ", liver " << p.liver_disease << ", level " << p.level;
}
class Aminophylline : public ::testing::TestWithParam<AminoCase> {};
TEST_P(Aminophylline, LoadingAndMaintenance) {
  const AminoCase& c = GetParam();
  const AminophyllineDose d = ComputeAminophylline(c.patient);
  EXPECT_EQ(d.population, c.population);
  EXPECT_NEAR(d.loading_dose, c.loading_dose, 1e-9);
  EXPECT_NEAR(d.maintenance_theophylline, c.maintenance_theophylline, 1e-9);
  EXPECT_NEAR(d.maintenance_rate, c.maintenance_theophylline * 5.7 / 4.6, 1e-9);
  EXPECT_EQ(d.capped, c.capped);
}
using T = TheophyllinePopulation;
INSTANTIATE_TEST_SUITE_P(
    Cases, Aminophylline,
    ::testing::Values(
        // 5.7 mg/kg aminophylline; 0.4 mg/kg/hr theophylline.
        AminoCase{{70, 40, false, false, false, 0}, T::kAdultNonSmoker, 399, 28, false},
        // 0.4 x 100 = 40 mg/hr is above 900 mg/day: held at 37.5 mg/hr.
        AminoCase{{100, 40, false, false, false, 0}, T::kAdultNonSmoker, 570, 37.5, true},
        AminoCase{{70, 30, true, false, false, 0}, T::kSmoker, 399, 49, false},
        AminoCase{{50, 14, false, false, false, 0}, T::kAdolescentNonSmoker, 285, 25, false},
        AminoCase{{50, 14, true, false, false, 0}, T::kSmoker, 285, 35, false},
        AminoCase{{20, 5, false, false, false, 0}, T::kChild1To9, 114, 16, false},
        AminoCase{{30, 10, false, false, false, 0}, T::kChild9To12, 171, 21, false},
        // 0.3 x 50 = 15 mg/hr; 0.3 x 70 = 21 mg/hr is above 400 mg/day.
        AminoCase{{50, 70, false, false, false, 0}, T::kElderly, 285, 15, false},
        AminoCase{{70, 70, false, false, false, 0}, T::kElderly, 399, 400.0 / 24, true},
        AminoCase{{70, 50, true, true, false, 0}, T::kReducedClearance, 399, 14, false},
        AminoCase{{70, 50, false, false, true, 0}, T::kReducedClearance, 399, 14, false},
        // A level of 6: (10 - 6) x 0.5 x 70 = 140 mg theophylline.
        AminoCase{{70, 40, false, false, false, 6}, T::kAdultNonSmoker, 140 * 5.7 / 4.6, 28,
                  false},
        // A level at or above 10: no loading dose.
        AminoCase{{70, 40, false, false, false, 12}, T::kAdultNonSmoker, 0, 28, false}));

}  // namespace
}  // namespace clinavex
