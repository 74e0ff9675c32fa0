// Body mass index with its weight class, the weight that reaches a target
// index, and body surface area by two formulas (for paediatric doses).
#pragma once

#include <string_view>

namespace clinavex {

inline constexpr double kDefaultTargetBmi = 22;

enum class BmiClass { kUnderweight, kNormal, kOverweight, kObese1, kObese2, kObese3 };

struct BodyMassIndex {
  double bmi = 0;                // kg/m2
  BmiClass category = BmiClass::kNormal;
  double target_bmi = kDefaultTargetBmi;
  double weight_for_target = 0;  // kg
};

// Weight in kg, height in cm, target index in kg/m2 (0: the default 22).
BodyMassIndex ComputeBmi(double weight_kg, double height_cm, double target_bmi);

// "underweight", "normal weight", "overweight", "obesity class I" ...
std::string_view BmiClassName(BmiClass category);

struct BodySurfaceArea {
  double mosteller = 0;  // m2
  double haycock = 0;    // m2
};

BodySurfaceArea ComputeBsa(double weight_kg, double height_cm);

// A dose from the BSA, plain arithmetic on the Mosteller BSA as shown (to
// two decimals), so that the figures on the screen multiply out: a dose
// per m2 times the BSA, or an adult dose scaled by BSA / 1.73 m2.
inline constexpr double kAdultBsa = 1.73;  // m2
enum class BsaDoseBasis { kPerSquareMetre, kAdultDose };
struct BsaDose {
  BsaDoseBasis basis = BsaDoseBasis::kPerSquareMetre;
  double bsa = 0;    // m2, as shown
  double given = 0;  // mg/m2, or the adult dose in mg
  double mg = 0;
};
BsaDose DoseFromBsa(const BodySurfaceArea& bsa, BsaDoseBasis basis, double given);

}  // namespace clinavex
