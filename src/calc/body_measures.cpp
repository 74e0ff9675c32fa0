// BMI = weight (kg) / height (m) squared, classed by the adult cut-offs of
// WHO (Obesity: preventing and managing the global epidemic, WHO Technical
// Report Series 894, 2000), which the CDC uses for adults as well.
// Mosteller: BSA = sqrt(height cm x weight kg / 3600) (Mosteller RD, N Engl J
// Med 1987;317:1098). Haycock: BSA = 0.024265 x W^0.5378 x H^0.3964 (Haycock
// GB, Schwartz GJ, Wisotsky DH, J Pediatr 1978;93:62-66). A child's share
// of an adult dose by the BSA rule of pharmacy calculations: BSA / 1.73 m2
// (an average adult's BSA) times the adult dose.
#include "calc/body_measures.h"

#include <cmath>

#include "calc/decimal.h"

namespace clinavex {

BodyMassIndex ComputeBmi(double weight_kg, double height_cm, double target_bmi) {
  BodyMassIndex r;
  const double metres = height_cm / 100;
  r.bmi = weight_kg / (metres * metres);
  // WHO TRS 894 (2000): < 18.5, 18.5-24.9, 25-29.9, 30-34.9, 35-39.9, >= 40.
  if (r.bmi < 18.5) {
    r.category = BmiClass::kUnderweight;
  } else if (r.bmi < 25) {
    r.category = BmiClass::kNormal;
  } else if (r.bmi < 30) {
    r.category = BmiClass::kOverweight;
  } else if (r.bmi < 35) {
    r.category = BmiClass::kObese1;
  } else if (r.bmi < 40) {
    r.category = BmiClass::kObese2;
  } else {
    r.category = BmiClass::kObese3;
  }
  r.target_bmi = target_bmi > 0 ? target_bmi : kDefaultTargetBmi;
  r.weight_for_target = r.target_bmi * metres * metres;
  return r;
}

std::string_view BmiClassName(BmiClass category) {
  switch (category) {
    case BmiClass::kUnderweight: return "underweight";
    case BmiClass::kNormal: return "normal weight";
    case BmiClass::kOverweight: return "overweight";
    case BmiClass::kObese1: return "obesity class I";
    case BmiClass::kObese2: return "obesity class II";
    case BmiClass::kObese3: return "obesity class III";
  }
  return "";
}

BodySurfaceArea ComputeBsa(double weight_kg, double height_cm) {
  return {std::sqrt(height_cm * weight_kg / 3600),
          0.024265 * std::pow(weight_kg, 0.5378) * std::pow(height_cm, 0.3964)};
}

BsaDose DoseFromBsa(const BodySurfaceArea& bsa, BsaDoseBasis basis, double given) {
  BsaDose dose{basis, std::stod(FormatFixed(bsa.mosteller, 2)), given, 0};
  dose.mg = basis == BsaDoseBasis::kPerSquareMetre ? dose.bsa * given : dose.bsa / kAdultBsa * given;
  return dose;
}

}  // namespace clinavex
