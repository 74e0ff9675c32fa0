// Scores... > "Wells PE" and `clinavex calc wells-pe`: the clinical
// probability of pulmonary embolism in its two-level and three-level
// readings (calc/scores/thrombosis_scores.h).
#include "base/context_keys.h"
#include "calc/decimal.h"
#include "calc/score_calculator.h"
#include "calc/scores/thrombosis_scores.h"

namespace clinavex {
namespace {

constexpr ColourPair N = NormalColour;

enum class Field { kDvt, kAlternative, kHr, kImmobilised, kPrevious, kHaemoptysis, kCancer };

constexpr FormField kFields[] = {
    {"dvt", "clinical signs and symptoms of DVT", "", Quantity::kNone, kYesNoRule, 66, 5,
     {{{3, 5, N, "Clinical signs and symptoms of DVT (Y/N):"}}}},
    {"alternative", "an alternative diagnosis less likely than PE", "", Quantity::kNone,
     kYesNoRule, 66, 6, {{{3, 6, N, "Alternative diagnosis less likely than PE (Y/N):"}}}},
    {"hr", "heart rate above 100", "", Quantity::kNone, kYesNoRule, 66, 7,
     {{{3, 7, N, "Heart rate above 100 (Y/N):"}}}},
    {"immobilised", "immobilised 3 days or more, or surgery in the previous 4 weeks", "",
     Quantity::kNone, kYesNoRule, 66, 8,
     {{{3, 8, N, "Immobilised >= 3 days or surgery within 4 weeks (Y/N):"}}}},
    {"previous", "previous DVT or PE", "", Quantity::kNone, kYesNoRule, 66, 9,
     {{{3, 9, N, "Previous DVT or PE (Y/N):"}}}},
    {"haemoptysis", "haemoptysis", "", Quantity::kNone, kYesNoRule, 66, 10,
     {{{3, 10, N, "Haemoptysis (Y/N):"}}}},
    {"cancer", "cancer (treated within 6 months, or palliative)", "", Quantity::kNone, kYesNoRule,
     66, 11, {{{3, 11, N, "Cancer, treated within 6 months or palliative (Y/N):"}}}},
};
static_assert(KeyAt(kFields, Field::kCancer) == "cancer");

constexpr EntryWindowLook kWindows[] = {{.corners = {5, 4, 75, 18},
                                         .footer = kQuitMoreInfoFooter,
                                         .all_must_be_answered = true}};

WellsPeInput Input(const Answers& a) {
  using enum Field;
  return {YesNo(a, kDvt),      YesNo(a, kAlternative), YesNo(a, kHr),    YesNo(a, kImmobilised),
          YesNo(a, kPrevious), YesNo(a, kHaemoptysis), YesNo(a, kCancer)};
}

std::string_view ProbabilityName(PeProbability probability) {
  switch (probability) {
    case PeProbability::kLow: return "low";
    case PeProbability::kModerate: return "moderate";
    case PeProbability::kHigh: return "high";
  }
  return "";
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ScoreWellsPe(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kWellsPe, ScoreWellsPe(Input(a)), [](const WellsPe& r) {
    return ScoreShown{{{"Wells PE score", FormatShortest(r.score)},
                       {"PE", r.likely ? "likely" : "unlikely"},
                       {"Probability", std::string(ProbabilityName(r.probability))}},
                      JsonFields{{"score", r.score},
                                 {"likely", r.likely},
                                 {"probability", ProbabilityName(r.probability)}}};
  });
}

}  // namespace

extern const Calculator kWellsPeCalculator = ScoreCalculator({
    .name = "wells-pe",
    .summary = "Wells score for pulmonary embolism, two-level and three-level",
    .example = "dvt=N alternative=Y hr=Y immobilised=N previous=N haemoptysis=N cancer=N",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kWellsPe,
});

}  // namespace clinavex
