// Calcium corrected for albumin and sodium corrected for glucose.
#include "calc/scores/electrolyte_corrections.h"

namespace clinavex {
namespace {

// Calcium's molar mass, 40.08 g/mol: 1 mmol/l is 4.008 mg/dl.
constexpr double kCalciumMgPerMmol = 4.008;

}  // namespace

Computed<CorrectedCalcium> CorrectCalcium(const CorrectedCalciumInput& in) {
  const bool si = in.units == LabUnits::kSi;
  InputCheck check;
  if (si) {
    check.WithinReal(in.calcium, "calcium", 0.5, 5.0, "mmol/l");
    check.WithinReal(in.albumin, "albumin", 5, 70, "g/l");
  } else {
    check.WithinReal(in.calcium, "calcium", 2, 20, "mg/dl");
    check.WithinReal(in.albumin, "albumin", 0.5, 7, "g/dl");
  }
  if (check.Failed()) return check.Refusal();

  // Payne 1973 in mg/dl and g/dl; SI values converted there and back.
  const double calcium = si ? *in.calcium * kCalciumMgPerMmol : *in.calcium;
  const double albumin = si ? *in.albumin / 10.0 : *in.albumin;
  const double adjusted = calcium - albumin + 4.0;
  // K/DOQI 2003: calcium + 0.8 x (4.0 - albumin), mg/dl and g/dl.
  const double common = calcium + 0.8 * (4.0 - albumin);
  CorrectedCalcium r;
  r.corrected = si ? adjusted / kCalciumMgPerMmol : adjusted;
  r.common = si ? common / kCalciumMgPerMmol : common;
  r.unit = si ? "mmol/l" : "mg/dl";
  const int decimals = si ? 2 : 1;
  r.reading = {"Calcium adjusted to an albumin of 4.0 g/dl:",
               "  Payne 1973 (1.0 per g/dl)   " + Figure(r.corrected, decimals) + " " +
                   std::string(r.unit),
               "  Common 0.8 factor (K/DOQI)  " + Figure(r.common, decimals) + " " +
                   std::string(r.unit),
               "Read it against the laboratory's reference",
               "range for total calcium."};
  r.warnings.push_back("the adjusted calcium agrees poorly with the ionised calcium, most of all "
                       "when the eGFR is below 60: measure ionised calcium when it decides "
                       "treatment");
  if (albumin > 4.0) r.warnings.push_back("the albumin is above 4.0 g/dl: the adjustment lowers the calcium");
  return r;
}

const ScoreTexts& CorrectedCalciumTexts() {
  static const ScoreTexts texts{
      "corrected-calcium",
      "Corrected calcium",
      {"calcium", "albumin"},
      {"corrected_calcium", "corrected_calcium_0_8"},
      {"Total calcium adjusted for the albumin (Payne 1973):",
       "  Adjusted calcium (mg/dl) =",
       "    calcium (mg/dl) - albumin (g/dl) + 4.0",
       "  In SI units, the same:",
       "    calcium (mmol/l) + 0.025 x (40 - albumin (g/l))",
       "Payne's formula adds 1.0 mg/dl for each g/dl of",
       "albumin below 4.0. Most US laboratories use 0.8",
       "(K/DOQI 2003), also shown:",
       "    calcium (mg/dl) + 0.8 x (4.0 - albumin (g/dl))",
       "The adjustment agrees poorly with the ionised",
       "calcium, most of all when the eGFR is below 60",
       "(Lian 2018): measure ionised calcium when the",
       "figure decides treatment."},
      {{{"Payne RB, Little AJ, Williams RB, Milner JR.",
         "Interpretation of serum calcium in patients with",
         "abnormal serum proteins. Br Med J 1973;4:643-646."}},
       {{"National Kidney Foundation. K/DOQI clinical practice",
         "guidelines for bone metabolism and disease in chronic",
         "kidney disease. Am J Kidney Dis 2003;42(4 Suppl",
         "3):S1-S201."}},
       {{"Lian IA, Asberg A. Should total calcium be adjusted",
         "for albumin? A retrospective observational study of",
         "laboratory data from central Norway. BMJ Open",
         "2018;8:e017703."}}}};
  return texts;
}

Computed<CorrectedSodium> CorrectSodium(const CorrectedSodiumInput& in) {
  InputCheck check;
  check.WithinReal(in.sodium, "na", 90, 200, "mmol/l");
  check.WithinReal(in.glucose, "glucose", 10, 3000, "mg/dl");
  if (check.Failed()) return check.Refusal();

  // The measured sodium rises by the factor for each 100 mg/dl of glucose
  // above 100; at 100 or below it stands as measured.
  const double excess = *in.glucose > 100 ? (*in.glucose - 100.0) / 100.0 : 0.0;
  CorrectedSodium r;
  r.katz = *in.sodium + 1.6 * excess;
  r.hillier = *in.sodium + 2.4 * excess;
  r.reading = {"Sodium corrected for the glucose:",
               "  Katz (1.6)     " + Figure(r.katz, 1) + " mmol/l",
               "  Hillier (2.4)  " + Figure(r.hillier, 1) + " mmol/l",
               "The corrected sodium is the one to read for",
               "hyponatraemia or hypernatraemia."};
  if (*in.glucose <= 100) r.warnings.push_back("glucose 100 mg/dl or less: no correction");
  if (*in.glucose > 400) {
    r.warnings.push_back("above 400 mg/dl of glucose the sodium falls more steeply: Hillier 1999 "
                         "found 4.0 per 100 mg/dl the better factor there");
  }
  return r;
}

const ScoreTexts& CorrectedSodiumTexts() {
  static const ScoreTexts texts{
      "corrected-sodium",
      "Corrected sodium",
      {"na", "glucose"},
      {"katz", "hillier"},
      {"Sodium corrected for hyperglycaemia, glucose in",
       "mg/dl (mmol/l x 18.016):",
       "  Katz     Na + 1.6 x (glucose - 100) / 100",
       "  Hillier  Na + 2.4 x (glucose - 100) / 100",
       "No correction at a glucose of 100 mg/dl or less.",
       "Hillier's factor came from glucose infusion in six",
       "healthy subjects: up to 400 mg/dl 1.6 served well,",
       "above 400 a factor of 4.0 fitted better."},
      {{{"Katz MA. Hyperglycemia-induced hyponatremia:",
         "calculation of expected serum sodium depression.",
         "N Engl J Med 1973;289:843-844."}},
       {{"Hillier TA, Abbott RD, Barrett EJ. Hyponatremia:",
         "evaluating the correction factor for hyperglycemia.",
         "Am J Med 1999;106:399-403."}}}};
  return texts;
}

}  // namespace clinavex
