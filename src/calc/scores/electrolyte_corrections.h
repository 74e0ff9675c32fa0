// Two corrections of a measured electrolyte: calcium for the albumin
// (Payne RB, Little AJ, Williams RB, Milner JR. Interpretation of serum
// calcium in patients with abnormal serum proteins. Br Med J 1973;4:643-646:
// adjusted calcium = calcium - albumin + 4.0, in mg/100 ml and g/100 ml) and
// sodium for the glucose, by Katz's 1.6 (Katz MA. N Engl J Med
// 1973;289:843-844) and Hillier's 2.4 (Hillier TA, Abbott RD, Barrett EJ.
// Am J Med 1999;106:399-403) mmol/l per 100 mg/dl of glucose above 100.
// Beside Payne's figure the calcium is also given by the factor most US
// laboratories use, 0.8 mg/dl per g/dl of albumin below 4.0 (National
// Kidney Foundation. K/DOQI clinical practice guidelines for bone metabolism
// and disease in chronic kidney disease. Am J Kidney Dis 2003;42(4 Suppl
// 3):S1-S201).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/unit_conversion.h"
#include "calc/scores/score_common.h"

namespace clinavex {

// `calc corrected-calcium calcium albumin` -> `corrected_calcium` (Payne)
// and `corrected_calcium_0_8` (the 0.8 factor), in the
// units given: conventional (calcium mg/dl, albumin g/dl) or SI (calcium
// mmol/l, albumin g/l).
struct CorrectedCalciumInput {
  std::optional<double> calcium;
  std::optional<double> albumin;
  LabUnits units = LabUnits::kConventional;
};

struct CorrectedCalcium {
  double corrected = 0;  // Payne 1973, in the input's calcium unit
  double common = 0;     // by 0.8 mg/dl per g/dl, in the same unit
  std::string_view unit;  // "mg/dl" or "mmol/l"
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<CorrectedCalcium> CorrectCalcium(const CorrectedCalciumInput& input);
const ScoreTexts& CorrectedCalciumTexts();

// `calc corrected-sodium na glucose` (sodium mmol/l; glucose in mg/dl, the
// calculators' unit of base/unit_conversion's kGlucose, mmol/l converting by
// 18.016) -> `katz`, `hillier` (mmol/l).
struct CorrectedSodiumInput {
  std::optional<double> sodium;   // mmol/l
  std::optional<double> glucose;  // mg/dl
};

struct CorrectedSodium {
  double katz = 0;     // mmol/l
  double hillier = 0;  // mmol/l
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<CorrectedSodium> CorrectSodium(const CorrectedSodiumInput& input);
const ScoreTexts& CorrectedSodiumTexts();

}  // namespace clinavex
