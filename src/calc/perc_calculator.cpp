// Scores... > "PERC" and `clinavex calc perc`: the pulmonary embolism
// rule-out criteria, for a patient whose clinical probability is already
// low (calc/scores/thrombosis_scores.h).
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/thrombosis_scores.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kAge, kHr, kSao2, kHaemoptysis, kOestrogen, kPrevious, kLeg, kSurgery };

constexpr FormField kFields[] = {
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 1, 120}, 62, 5,
     {{{3, 5, N, "Age (years):"}}}},
    {"hr", "heart rate", "/min", Quantity::kNone, {kInteger, 3, 20, 300}, 62, 6,
     {{{3, 6, N, "Heart rate (/min):"}}}},
    {"sao2", "oxygen saturation on room air", "%", Quantity::kNone, {kInteger, 3, 50, 100}, 62, 7,
     {{{3, 7, N, "SaO2 on room air (%):"}}}},
    {"haemoptysis", "haemoptysis", "", Quantity::kNone, kYesNoRule, 62, 8,
     {{{3, 8, N, "Haemoptysis (Y/N):"}}}},
    {"oestrogen", "oestrogen use (oral contraceptive, hormone therapy)", "", Quantity::kNone,
     kYesNoRule, 62, 9, {{{3, 9, N, "Oestrogen use (Y/N):"}}}},
    {"previous", "prior DVT or PE", "", Quantity::kNone, kYesNoRule, 62, 10,
     {{{3, 10, N, "Prior DVT or PE (Y/N):"}}}},
    {"leg", "unilateral leg swelling", "", Quantity::kNone, kYesNoRule, 62, 11,
     {{{3, 11, N, "Unilateral leg swelling (Y/N):"}}}},
    {"surgery", "surgery or trauma within 4 weeks", "", Quantity::kNone, kYesNoRule, 62, 12,
     {{{3, 12, N, "Surgery or trauma within 4 weeks (Y/N):"}}}},
};
static_assert(KeyAt(kFields, Field::kSurgery) == "surgery");

constexpr EntryWindowLook kWindows[] = {{.corners = {8, 4, 72, 19},
                                         .footer = kQuitMoreInfoFooter,
                                         .all_must_be_answered = true}};

PercInput Input(const Answers& a) {
  using enum Field;
  return {Whole(a, kAge),       Whole(a, kHr),       Whole(a, kSao2),
          YesNo(a, kHaemoptysis), YesNo(a, kOestrogen), YesNo(a, kPrevious),
          YesNo(a, kLeg),       YesNo(a, kSurgery)};
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ScorePerc(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kPerc, ScorePerc(Input(a)), [](const Perc& r) {
    return ScoreShown{{{"Criteria present", std::to_string(r.criteria) + " of 8"},
                       {"PERC", r.negative ? "negative" : "positive"}},
                      JsonFields{{"negative", r.negative}, {"criteria", r.criteria}}};
  });
}

}  // namespace

extern const Calculator kPercCalculator = ScoreCalculator({
    .name = "perc",
    .summary = "pulmonary embolism rule-out criteria (PERC), for a low clinical probability",
    .example = "age=34 hr=88 sao2=98 haemoptysis=N oestrogen=N previous=N leg=N surgery=N",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kPerc,
});

}  // namespace clinavex
