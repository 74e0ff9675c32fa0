// Scores... > "CHA2DS2-VASc" and `clinavex calc cha2ds2-vasc`: the risk of
// stroke in atrial fibrillation, read with the 2023 guideline's thresholds
// (calc/scores/af_scores.h).
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/af_scores.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kAge, kSex, kChf, kHypertension, kDiabetes, kStroke, kVascular };

constexpr FormField kFields[] = {
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 1, 120}, 62, 5,
     {{{3, 5, N, "Age (years):"}}}},
    {"sex", "sex", "", Quantity::kNone, kSexRule, 62, 6, {{{3, 6, N, "Sex (M/F):"}}}},
    {"chf", "heart failure or LV dysfunction", "", Quantity::kNone, kYesNoRule, 62, 7,
     {{{3, 7, N, "Heart failure or LV dysfunction (Y/N):"}}}},
    {"hypertension", "hypertension", "", Quantity::kNone, kYesNoRule, 62, 8,
     {{{3, 8, N, "Hypertension (Y/N):"}}}},
    {"diabetes", "diabetes", "", Quantity::kNone, kYesNoRule, 62, 9,
     {{{3, 9, N, "Diabetes (Y/N):"}}}},
    {"stroke", "prior stroke, TIA or thromboembolism", "", Quantity::kNone, kYesNoRule, 62, 10,
     {{{3, 10, N, "Prior stroke, TIA or thromboembolism (Y/N):"}}}},
    {"vascular", "vascular disease (prior MI, PAD, aortic plaque)", "", Quantity::kNone,
     kYesNoRule, 62, 11, {{{3, 11, N, "Vascular disease: MI, PAD, aortic plaque (Y/N):"}}}},
};
static_assert(KeyAt(kFields, Field::kVascular) == "vascular");

constexpr EntryWindowLook kWindows[] = {{.corners = {8, 4, 72, 18},
                                         .footer = kQuitMoreInfoFooter,
                                         .all_must_be_answered = true}};

Cha2ds2VascInput Input(const Answers& a) {
  using enum Field;
  return {Whole(a, kAge),          Letter(a, kSex),  YesNo(a, kChf),      YesNo(a, kHypertension),
          YesNo(a, kDiabetes),     YesNo(a, kStroke), YesNo(a, kVascular)};
}

std::optional<std::string> Refusal(const Answers& a) {
  return ReasonOf(ScoreCha2ds2Vasc(Input(a)));
}

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kCha2ds2Vasc, ScoreCha2ds2Vasc(Input(a)), [](const Cha2ds2Vasc& r) {
    return ScoreShown{{{"CHA2DS2-VASc score", std::to_string(r.score)}},
                      JsonFields{{"score", r.score}}};
  });
}

}  // namespace

extern const Calculator kCha2ds2VascCalculator = ScoreCalculator({
    .name = "cha2ds2-vasc",
    .summary = "CHA2DS2-VASc stroke risk in atrial fibrillation (2023 ACC/AHA thresholds)",
    .example = "age=72 sex=F chf=N hypertension=Y diabetes=N stroke=N vascular=N",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kCha2ds2Vasc,
});

}  // namespace clinavex
