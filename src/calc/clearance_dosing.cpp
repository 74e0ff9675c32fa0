// Cockcroft-Gault clearance, the maintenance fraction table and the
// aminoglycoside dose.
#include "calc/clearance_dosing.h"

#include <algorithm>
#include <cmath>

#include "calc/decimal.h"

namespace clinavex {
namespace {

struct FractionBand {
  std::int32_t low;
  std::int32_t high;
  double fraction;
};

// Maintenance dose as a fraction of the loading dose by whole clearance
// (ml/min), after the Hull-Sarubbi table: the fractions restart higher at 44
// and at 13, where the interval lengthens from 8 to 12 and from 12 to 24 hours.
constexpr FractionBand kMaintenanceFractions[] = {
    {85, 999, 0.84}, {75, 84, 0.80}, {65, 74, 0.76}, {55, 64, 0.71}, {45, 54, 0.65},
    {35, 44, 0.72},  {28, 34, 0.63}, {23, 27, 0.57}, {18, 22, 0.50}, {16, 17, 0.46},
    {14, 15, 0.42},  {11, 13, 0.61}, {9, 10, 0.56},  {6, 8, 0.47},   {4, 5, 0.41},
    {3, 3, 0.34},    {2, 2, 0.30},   {1, 1, 0.25},   {0, 0, 0.21},
};

}  // namespace

std::int32_t ClearanceDivisor(std::string_view sex) { return sex == "M" || sex == "m" ? 72 : 85; }

bool ClearanceAnswered(std::int32_t age, std::string_view sex, std::int32_t weight,
                       double creatinine) {
  return age != kAgeUnanswered && age != 0 && !sex.empty() && weight != 0 && creatinine != 0;
}

ClearanceEstimate EstimateClearance(std::int32_t age, std::string_view sex, std::int32_t weight,
                                    double creatinine) {
  // (140 - age) x weight x 1000 / (divisor x creatinine in thousandths): two
  // integers, both well within the exact range of a real, so one division
  // gives the nearest real to the exact quotient and an integer division its
  // exact whole part.
  const std::int64_t numerator = std::int64_t{140 - age} * weight * 1000;
  const std::int64_t denominator = std::int64_t{ClearanceDivisor(sex)} * Thousandths(creatinine);
  ClearanceEstimate estimate;
  if (denominator == 0) return estimate;  // no creatinine: the form never gets here
  estimate.clearance = static_cast<double>(numerator) / static_cast<double>(denominator);
  estimate.shown = static_cast<std::int32_t>(numerator / denominator);
  return estimate;
}

std::optional<double> MaintenanceFraction(std::int32_t whole_clearance) {
  for (const FractionBand& band : kMaintenanceFractions) {
    if (whole_clearance >= band.low && whole_clearance <= band.high) return band.fraction;
  }
  return std::nullopt;
}

AminoglycosideDose SuggestAminoglycosideDose(std::int32_t weight, double clearance) {
  AminoglycosideDose dose;
  dose.loading_dose = weight * 1.7;
  dose.loading_dose_shown = weight * 17 / 10;
  if (clearance >= 45) {
    dose.interval = 8;
  } else if (clearance > 13) {
    dose.interval = 12;
  } else {
    dose.interval = 24;
  }
  // Clamped first so that no real, however large, overflows the integer.
  dose.whole_clearance = static_cast<std::int32_t>(std::trunc(std::clamp(clearance, -1e9, 1e9)));
  dose.fraction = MaintenanceFraction(dose.whole_clearance);
  if (dose.fraction) {
    const std::int64_t hundredths = std::llround(*dose.fraction * 100);
    dose.maintenance_dose = *dose.fraction * dose.loading_dose;
    dose.maintenance_dose_shown = static_cast<std::int32_t>(hundredths * weight * 17 / 1000);
  }
  return dose;
}

double DevineIdealWeight(std::string_view sex, double height_cm) {
  // 2.3 kg per inch above 60 inches (152.4 cm).
  const double inches_over_five_feet = height_cm / 2.54 - 60.0;
  return std::max((sex == "M" ? 50.0 : 45.5) + 2.3 * inches_over_five_feet, 1.0);
}

DosingWeight ChooseDosingWeight(const ClearanceInput& input) {
  DosingWeight weight;
  weight.actual = weight.used = input.weight;
  if (input.height <= 0) return weight;
  // Taken to the whole kg.
  weight.ideal = static_cast<std::int32_t>(std::lround(DevineIdealWeight(input.sex, input.height)));
  weight.adjusted = static_cast<std::int32_t>(
      std::lround(weight.ideal + 0.4 * (weight.actual - weight.ideal)));
  if (weight.actual * 10 > weight.ideal * 12) {
    weight.used = weight.adjusted;
    weight.by_adjusted = true;
  }
  return weight;
}

std::vector<std::string> ClearanceWarnings(const ClearanceInput& input, const DosingWeight& weight,
                                           const ClearanceEstimate& estimate) {
  std::vector<std::string> warnings;
  if (input.age < 18) {
    warnings.push_back("Under 18 years: Cockcroft-Gault is for adults; use a paediatric method "
                       "(bedside Schwartz).");
  }
  if (estimate.clearance > 150) {
    warnings.push_back("Clearance above 150 ml/min is outside the formula's range: check the "
                       "inputs.");
  }
  if (input.weight > 150) {
    warnings.push_back("Weight above 150 kg is outside the formula's range: check the inputs.");
  }
  if (weight.by_adjusted) {
    warnings.push_back("Weight above 120 % of ideal: dosed by the adjusted weight, " +
                       std::to_string(weight.adjusted) + " kg.");
  }
  return warnings;
}

std::optional<std::string> AminoglycosideRefusal(const ClearanceInput& input,
                                                 const ClearanceEstimate& estimate) {
  if (input.age < 18) {
    return "under 18 years: Cockcroft-Gault and these doses are for adults; no dose is given";
  }
  if (!MaintenanceFraction(static_cast<std::int32_t>(std::trunc(std::clamp(estimate.clearance, -1e9, 1e9))))) {
    return "a clearance of " + std::to_string(estimate.shown) +
           " ml/min is beyond the dosing bands (0 to 999 ml/min): check the inputs; no dose is "
           "given";
  }
  return std::nullopt;
}

ExtendedInterval SuggestExtendedInterval(std::int32_t weight, double clearance) {
  ExtendedInterval regimen;
  if (clearance >= 60) {
    regimen.interval = 24;
  } else if (clearance >= 40) {
    regimen.interval = 36;
  } else if (clearance >= 20) {
    regimen.interval = 48;
  } else {
    return regimen;
  }
  regimen.dose = weight * 7;
  return regimen;
}

std::vector<std::string_view> ClearanceUnanswered(const ClearanceInput& input) {
  std::vector<std::string_view> missing;
  if (input.age == kAgeUnanswered) missing.push_back("age");
  if (input.sex.empty()) missing.push_back("sex");
  if (input.weight == 0) missing.push_back("weight");
  if (input.creatinine == 0) missing.push_back("creatinine");
  return missing;
}

}  // namespace clinavex
