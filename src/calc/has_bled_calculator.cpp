// Scores... > "HAS-BLED" and `clinavex calc has-bled`: the one-year risk of
// major bleeding on anticoagulation (calc/scores/af_scores.h).
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/af_scores.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field {
  kHypertension, kRenal, kLiver, kStroke, kBleeding, kLabile, kAge, kDrugs, kAlcohol
};

constexpr FormField kFields[] = {
    {"hypertension", "uncontrolled hypertension, systolic above 160 mm Hg", "", Quantity::kNone,
     kYesNoRule, 66, 5, {{{3, 5, N, "Uncontrolled hypertension, systolic > 160 (Y/N):"}}}},
    {"renal", "dialysis, transplant or creatinine 200 umol/l (2.26 mg/dl) or more", "",
     Quantity::kNone, kYesNoRule, 66, 6,
     {{{3, 6, N, "Dialysis, transplant, creatinine >= 2.26 mg/dl (Y/N):"}}}},
    {"liver", "cirrhosis, or bilirubin above 2 x and AST/ALT/ALP above 3 x normal", "",
     Quantity::kNone, kYesNoRule, 66, 7,
     {{{3, 7, N, "Cirrhosis, or bili > 2 x and AST/ALT/ALP > 3 x ULN (Y/N):"}}}},
    {"stroke", "prior stroke", "", Quantity::kNone, kYesNoRule, 66, 8,
     {{{3, 8, N, "Prior stroke (Y/N):"}}}},
    {"bleeding", "prior major bleeding or predisposition to bleeding", "", Quantity::kNone,
     kYesNoRule, 66, 9, {{{3, 9, N, "Prior bleeding or predisposition (Y/N):"}}}},
    {"labile", "labile INR (time in therapeutic range below 60 %)", "", Quantity::kNone,
     kYesNoRule, 66, 10, {{{3, 10, N, "Labile INR, time in range < 60 % (Y/N):"}}}},
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 1, 120}, 66, 11,
     {{{3, 11, N, "Age (years):"}}}},
    {"drugs", "antiplatelet drugs or NSAIDs", "", Quantity::kNone, kYesNoRule, 66, 12,
     {{{3, 12, N, "Antiplatelet drugs or NSAIDs (Y/N):"}}}},
    {"alcohol", "alcohol, 8 or more drinks a week", "", Quantity::kNone, kYesNoRule, 66, 13,
     {{{3, 13, N, "Alcohol, 8 or more drinks a week (Y/N):"}}}},
};
static_assert(KeyAt(kFields, Field::kAlcohol) == "alcohol");

constexpr EntryWindowLook kWindows[] = {{.corners = {5, 4, 75, 20},
                                         .footer = kQuitMoreInfoFooter,
                                         .all_must_be_answered = true}};

HasBledInput Input(const Answers& a) {
  using enum Field;
  return {YesNo(a, kHypertension), YesNo(a, kRenal),  YesNo(a, kLiver),
          YesNo(a, kStroke),       YesNo(a, kBleeding), YesNo(a, kLabile),
          Whole(a, kAge),          YesNo(a, kDrugs),  YesNo(a, kAlcohol)};
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ScoreHasBled(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kHasBled, ScoreHasBled(Input(a)), [](const HasBled& r) {
    return ScoreShown{{{"HAS-BLED score", std::to_string(r.score)}},
                      JsonFields{{"score", r.score}}};
  });
}

}  // namespace

extern const Calculator kHasBledCalculator = ScoreCalculator({
    .name = "has-bled",
    .summary = "HAS-BLED one-year risk of major bleeding in atrial fibrillation",
    .example = "hypertension=N renal=N liver=N stroke=Y bleeding=N labile=N age=70 drugs=Y "
               "alcohol=N",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kHasBled,
});

}  // namespace clinavex
