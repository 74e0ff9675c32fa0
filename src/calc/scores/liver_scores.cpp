// FIB-4 and Child-Pugh.
#include "calc/scores/liver_scores.h"

#include <cmath>

namespace clinavex {
namespace {

// Bilirubin's molar mass, 584.7 g/mol: 1 mg/dl is 17.1 umol/l.
constexpr double kBilirubinUmolPerMg = 17.1;

// 1, 2 or 3 points for a value against the two limits of its middle band,
// which holds both limits.
std::int32_t Banded(double value, double low, double high, bool rising) {
  if (value < low) return rising ? 1 : 3;
  if (value > high) return rising ? 3 : 1;
  return 2;
}

}  // namespace

Computed<Fib4> ScoreFib4(const Fib4Input& in) {
  InputCheck check;
  check.Within(in.age, "age", 18, 120, "years");
  check.WithinReal(in.ast, "ast", 1, 10000, "U/l");
  check.WithinReal(in.alt, "alt", 1, 10000, "U/l");
  check.WithinReal(in.platelets, "platelets", 1, 2000, "x 10^9/l");
  if (check.Failed()) return check.Refusal();

  // Sterling 2006: age x AST / (platelets x square root of ALT).
  Fib4 r;
  r.fib4 = *in.age * *in.ast / (*in.platelets * std::sqrt(*in.alt));
  const double shown = std::round(r.fib4 * 100.0) / 100.0;
  if (shown < 1.3) {
    r.risk = FibrosisRisk::kLow;
    r.reading = {"Below 1.3: low risk of advanced fibrosis",
                 "(AASLD 2023); repeat in 1-2 years with",
                 "diabetes, prediabetes or 2 or more metabolic",
                 "risk factors."};
  } else if (shown <= 2.67) {
    r.risk = FibrosisRisk::kIndeterminate;
    r.reading = {"1.3 to 2.67: indeterminate (AASLD 2023); a",
                 "second test (elastography or ELF) is next."};
  } else {
    r.risk = FibrosisRisk::kHigh;
    r.reading = {"Above 2.67: high risk of advanced fibrosis",
                 "(AASLD 2023); elastography or ELF, and refer",
                 "to a liver specialist."};
  }
  if (*in.age >= 65) {
    r.warnings.push_back("at 65 or older FIB-4 loses specificity; a low cut-off of 2.0 in place "
                         "of 1.3 has been proposed (McPherson 2017)");
    if (r.risk == FibrosisRisk::kIndeterminate && shown < 2.0) {
      r.reading.push_back("At 65 or older, below 2.0 reads as low risk.");
    }
  }
  if (*in.age <= 35) r.warnings.push_back("at 35 or younger FIB-4 performs poorly (McPherson 2017)");
  return r;
}

const ScoreTexts& Fib4Texts() {
  static const ScoreTexts texts{
      "fib4",
      "FIB-4",
      {"age", "ast", "alt", "platelets"},
      {"fib4"},
      {"Fibrosis-4 index (Sterling 2006):",
       "  FIB-4 = age (years) x AST (U/l) /",
       "          (platelets (10^9/l) x square root of ALT (U/l))",
       "AASLD 2023, fatty liver disease:",
       "  below 1.3     low risk of advanced fibrosis",
       "  1.3 to 2.67   indeterminate: elastography or ELF",
       "  above 2.67    high risk: refer to a liver specialist",
       "Sterling's own cut-offs, in HIV/HCV coinfection,",
       "were 1.45 and 3.25.",
       "The index was developed in adults of 35 to 65; at",
       "65 or older a low cut-off of 2.0 has been proposed,",
       "and at 35 or younger it performs poorly (McPherson",
       "2017)."},
      {{{"Sterling RK, et al. Development of a simple",
         "noninvasive index to predict significant fibrosis in",
         "patients with HIV/HCV coinfection. Hepatology",
         "2006;43:1317-1325."}},
       {{"Rinella ME, et al. AASLD Practice Guidance on the",
         "clinical assessment and management of nonalcoholic",
         "fatty liver disease. Hepatology 2023;77:1797-1835."}},
       {{"McPherson S, et al. Age as a confounding factor for",
         "the accurate non-invasive diagnosis of advanced NAFLD",
         "fibrosis. Am J Gastroenterol 2017;112:740-751."}}}};
  return texts;
}

std::optional<Ascites> AscitesNamed(std::string_view text) {
  if (text == "none") return Ascites::kNone;
  if (text == "mild") return Ascites::kMild;
  if (text == "moderate") return Ascites::kModerate;
  return std::nullopt;
}

std::optional<Encephalopathy> EncephalopathyNamed(std::string_view text) {
  if (text == "none") return Encephalopathy::kNone;
  if (text == "1-2") return Encephalopathy::kGrade1To2;
  if (text == "3-4") return Encephalopathy::kGrade3To4;
  return std::nullopt;
}

Computed<ChildPugh> ScoreChildPugh(const ChildPughInput& in) {
  const bool si = in.units == LabUnits::kSi;
  InputCheck check;
  if (si) {
    check.WithinReal(in.bilirubin, "bilirubin", 1, 1000, "umol/l");
    check.WithinReal(in.albumin, "albumin", 5, 70, "g/l");
  } else {
    check.WithinReal(in.bilirubin, "bilirubin", 0.1, 60, "mg/dl");
    check.WithinReal(in.albumin, "albumin", 0.5, 7, "g/dl");
  }
  check.WithinReal(in.inr, "inr", 0.5, 15, "");
  if (!in.ascites) check.Refuse("ascites", "not answered (none, mild or moderate)");
  if (!in.encephalopathy) check.Refuse("encephalopathy", "not answered (none, 1-2 or 3-4)");
  if (check.Failed()) return check.Refusal();

  // Pugh 1973's limits: bilirubin 1-2, 2-3, over 3 mg/dl (below 34, 34-50,
  // over 50 umol/l); albumin over 3.5, 2.8-3.5, under 2.8 g/dl; and, for
  // the prothrombin time, the INR's usual limits 1.7 and 2.3.
  const double bilirubin = si ? *in.bilirubin / kBilirubinUmolPerMg : *in.bilirubin;
  const double albumin = si ? *in.albumin / 10.0 : *in.albumin;
  const std::int32_t bilirubin_points =
      si ? Banded(*in.bilirubin, 34, 50, true) : Banded(bilirubin, 2, 3, true);
  ChildPugh r;
  r.score = bilirubin_points + Banded(albumin, 2.8, 3.5, false) + Banded(*in.inr, 1.7, 2.3, true) +
            1 + static_cast<std::int32_t>(*in.ascites) + 1 +
            static_cast<std::int32_t>(*in.encephalopathy);
  r.child_class = r.score >= 10 ? 'C' : r.score >= 7 ? 'B' : 'A';
  r.reading = {std::string("Child-Pugh class ") + r.child_class + " (" +
                   (r.child_class == 'A' ? "5-6" : r.child_class == 'B' ? "7-9" : "10-15") +
                   " points).",
               "Classes: A 5-6, B 7-9, C 10-15 (Pugh 1973).",
               "Drug labels name these classes for hepatic",
               "dose adjustment."};
  r.warnings.push_back("the score grades cirrhosis; it does not diagnose it");
  return r;
}

const ScoreTexts& ChildPughTexts() {
  static const ScoreTexts texts{
      "child-pugh",
      "Child-Pugh",
      {"bilirubin", "albumin", "inr", "ascites", "encephalopathy"},
      {"score", "class"},
      {"Child-Pugh score (Pugh 1973):        1      2      3",
       "  Bilirubin (mg/dl)               < 2    2-3    > 3",
       "            (umol/l)             < 34  34-50   > 50",
       "  Albumin (g/dl)                > 3.5 2.8-3.5 < 2.8",
       "  INR                           < 1.7 1.7-2.3 > 2.3",
       "  Ascites                        none   mild  moderate",
       "  Encephalopathy (grade)         none   1-2    3-4",
       "Class A 5-6, B 7-9, C 10-15 points.",
       "Pugh scored the prothrombin time's prolongation",
       "(1-4, 4-6, over 6 seconds); the INR limits are the",
       "ones in use today."},
      {{{"Pugh RN, Murray-Lyon IM, Dawson JL, Pietroni MC,",
         "Williams R. Transection of the oesophagus for",
         "bleeding oesophageal varices. Br J Surg",
         "1973;60:646-649."}}}};
  return texts;
}

}  // namespace clinavex
