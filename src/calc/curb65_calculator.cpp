// Scores... > "CURB-65" and `clinavex calc curb-65`: the severity of
// community-acquired pneumonia (calc/scores/infection_scores.h). The urea is
// asked as BUN in mg/dl, or in Setup's SI unit as urea in mmol/l.
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/infection_scores.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kConfusion, kUrea, kRr, kSbp, kDbp, kAge };

constexpr FormField kFields[] = {
    {"confusion", "new confusion", "", Quantity::kNone, kYesNoRule, 56, 5,
     {{{3, 5, N, "New confusion (Y/N):"}}}},
    {"urea", "urea, as BUN", "mg/dl", Quantity::kBun, {kReal, 5, 1, 300}, 56, 6,
     {{{3, 6, N, "[Urea or BUN] ({mg/dl}):"}}}},
    {"rr", "respiratory rate", "/min", Quantity::kNone, {kInteger, 2, 4, 80}, 56, 7,
     {{{3, 7, N, "Respiratory rate (/min):"}}}},
    {"sbp", "systolic blood pressure", "mm Hg", Quantity::kNone, {kInteger, 3, 40, 300}, 56, 8,
     {{{3, 8, N, "Systolic blood pressure (mm Hg):"}}}},
    {"dbp", "diastolic blood pressure", "mm Hg", Quantity::kNone, {kInteger, 3, 10, 200}, 56, 9,
     {{{3, 9, N, "Diastolic blood pressure (mm Hg):"}}}},
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 1, 120}, 56, 10,
     {{{3, 10, N, "Age (years):"}}}},
};
static_assert(KeyAt(kFields, Field::kAge) == "age");

constexpr EntryWindowLook kWindows[] = {{.corners = {10, 4, 70, 17},
                                         .footer = kQuitMoreInfoFooter,
                                         .all_must_be_answered = true}};

Curb65Input Input(const Answers& a) {
  using enum Field;
  return {YesNo(a, kConfusion), Real(a, kUrea),  Whole(a, kRr),
          Whole(a, kSbp),       Whole(a, kDbp), Whole(a, kAge)};
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ScoreCurb65(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kCurb65, ScoreCurb65(Input(a)), [](const Curb65& r) {
    return ScoreShown{{{"CURB-65 score", std::to_string(r.score)}}, JsonFields{{"score", r.score}}};
  });
}

}  // namespace

extern const Calculator kCurb65Calculator = ScoreCalculator({
    .name = "curb-65",
    .summary = "CURB-65 severity of community-acquired pneumonia",
    .example = "confusion=N urea=25 rr=32 sbp=110 dbp=70 age=70",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kCurb65,
});

}  // namespace clinavex
