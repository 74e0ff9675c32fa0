// Creatinine clearance by the Cockcroft-Gault formula (Cockcroft DW, Gault MH.
// Prediction of creatinine clearance from serum creatinine. Nephron
// 1976;16:31-41) and the gentamicin/tobramycin dosing that follows from the
// weight and that clearance.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>


namespace clinavex {

// The age field's mark of an unanswered age (0, or Enter alone, becomes it).
inline constexpr std::int32_t kAgeUnanswered = 999;

// 72 for a man ("M" or "m"), 85 otherwise.
std::int32_t ClearanceDivisor(std::string_view sex);

// Whether the four answers are all present, as the form needs before it
// computes: an age of 999, an empty sex, a weight or creatinine of 0 sends the
// user back to an empty entry window.
bool ClearanceAnswered(std::int32_t age, std::string_view sex, std::int32_t weight,
                       double creatinine);

// The four answers as the form keeps them (an age of 0 marked unanswered).
struct ClearanceInput {
  std::int32_t age = kAgeUnanswered;
  std::string sex;
  std::int32_t weight = 0;
  double creatinine = 0;
  std::int32_t height = 0;  // cm; 0 when not given
};
// The keys of the answers still missing (the form starts again while any is).
std::vector<std::string_view> ClearanceUnanswered(const ClearanceInput& input);

struct ClearanceEstimate {
  // ml/min: the nearest real to the exact quotient, so a clearance that is a
  // whole number in decimal arithmetic (45, not 44.999...) is that number and
  // the dosing interval and fraction that read it fall in the right band.
  double clearance = 0;
  std::int32_t shown = 0;  // truncated toward zero, as the result box shows it
};

// ((140 - age) x weight) / (divisor x creatinine). The creatinine is taken
// to the thousandth, the finest its four-character field holds.
ClearanceEstimate EstimateClearance(std::int32_t age, std::string_view sex, std::int32_t weight,
                                    double creatinine);

// The fraction of the loading dose given as maintenance dose for a whole
// clearance (ml/min), or nothing below 0 and above 999.
std::optional<double> MaintenanceFraction(std::int32_t whole_clearance);

struct AminoglycosideDose {
  double loading_dose = 0;                  // mg, weight x 1.7
  std::int32_t loading_dose_shown = 0;      // truncated toward zero
  std::int32_t interval = 8;                // hours
  std::int32_t whole_clearance = 0;         // the clearance truncated toward zero
  std::optional<double> fraction;           // none when no band holds the whole clearance
  double maintenance_dose = 0;              // mg, fraction x loading dose, 0 without a band
  std::int32_t maintenance_dose_shown = 0;  // truncated toward zero
};

// The loading dose, interval (8 hours from a clearance of 45, 24 hours up to
// 13, 12 between) and maintenance dose. The shown doses are computed in
// integers (weight x 17 tenths, fraction in hundredths), exact to the mg.
AminoglycosideDose SuggestAminoglycosideDose(std::int32_t weight, double clearance);

// --- the extremes of the method

// The weight the clearance and the doses use. Without a height, the weight
// entered. With one: the ideal body weight by Devine (men 50 kg, women
// 45.5 kg, + 2.3 kg per inch above 5 feet; Devine BJ. Gentamicin therapy.
// Drug Intell Clin Pharm 1974;8:650-655) and the adjusted weight, ideal +
// 0.4 x (actual - ideal) (Bauer LA. Applied Clinical Pharmacokinetics, 3rd
// ed., McGraw-Hill 2014, aminoglycosides), used when the actual weight is
// above 120 % of the ideal; else the actual weight. Whole kg.
// Devine's ideal body weight (kg, unrounded, not below 1) of a man ("M")
// or a woman of `height_cm`.
double DevineIdealWeight(std::string_view sex, double height_cm);

struct DosingWeight {
  std::int32_t actual = 0;
  std::int32_t ideal = 0;     // 0 without a height
  std::int32_t adjusted = 0;  // 0 without a height
  std::int32_t used = 0;
  bool by_adjusted = false;
};
DosingWeight ChooseDosingWeight(const ClearanceInput& input);

// The figures outside the formula's range: a clearance above 150 ml/min, a
// weight above 150 kg (check the inputs), an age under 18 (Cockcroft-Gault
// is for adults), an actual weight above 120 % of the ideal without a
// height to adjust it. Each a sentence.
std::vector<std::string> ClearanceWarnings(const ClearanceInput& input, const DosingWeight& weight,
                                           const ClearanceEstimate& estimate);

// Why no aminoglycoside dose is given: under 18 years (the method and the
// doses are for adults), or a clearance beyond the dosing bands (up to 999
// ml/min); nothing when a dose is given.
std::optional<std::string> AminoglycosideRefusal(const ClearanceInput& input,
                                                 const ClearanceEstimate& estimate);

// The extended-interval (once-daily) regimen: 7 mg/kg, every 24 h from a
// clearance of 60 ml/min, 36 h from 40, 48 h from 20; below 20 none
// (conventional dosing with levels). Nicolau DP, Freeman CD, Belliveau PP,
// et al. Experience with a once-daily aminoglycoside program administered
// to 2,184 adult patients. Antimicrob Agents Chemother 1995;39:650-655.
struct ExtendedInterval {
  std::int32_t dose = 0;      // mg, whole; 0 when the regimen does not apply
  std::int32_t interval = 0;  // hours; 0 when it does not apply
};
ExtendedInterval SuggestExtendedInterval(std::int32_t weight, double clearance);

}  // namespace clinavex
