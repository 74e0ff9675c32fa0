// Scores... > "PHQ-9" and `clinavex calc phq9`: the depression
// questionnaire asked item by item, each with its four answers shown, and
// item 9 flagged whatever the total (calc/scores/questionnaires.h).
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/questionnaires.h"

namespace clinavex {
namespace {

constexpr FormField kFields[] = {
    ItemField("q1", "item 1, little interest or pleasure (0-3)", 3),
    ItemField("q2", "item 2, feeling down, depressed or hopeless (0-3)", 3),
    ItemField("q3", "item 3, trouble with sleep (0-3)", 3),
    ItemField("q4", "item 4, feeling tired or little energy (0-3)", 3),
    ItemField("q5", "item 5, poor appetite or overeating (0-3)", 3),
    ItemField("q6", "item 6, feeling bad about yourself (0-3)", 3),
    ItemField("q7", "item 7, trouble concentrating (0-3)", 3),
    ItemField("q8", "item 8, moving or speaking slowly, or restless (0-3)", 3),
    ItemField("q9", "item 9, thoughts of death or of self-harm (0-3)", 3),
};

const ItemWindows kWindows(
    "Over the last 2 weeks, how often have you been bothered by this problem?",
    ItemsAnswered(Phq9Items(), FrequencyAnswers()), 0);

Phq9Input Input(const Answers& a) { return {ItemAnswers<9>(a)}; }

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ScorePhq9(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kPhq9, ScorePhq9(Input(a)), [](const Phq9& r) {
    return ScoreShown{{{"PHQ-9 score", std::to_string(r.score) + " of 27"},
                       {"Item 9", std::to_string(r.item9)}},
                      JsonFields{{"score", r.score}, {"item9", r.item9}}};
  });
}

}  // namespace

extern const Calculator kPhq9Calculator = ScoreCalculator({
    .name = "phq9",
    .summary = "PHQ-9 depression severity (items 0-3), item 9 flagged",
    .example = "q1=1 q2=2 q3=1 q4=2 q5=0 q6=1 q7=1 q8=0 q9=0",
    .fields = kFields,
    .windows = kWindows.windows(),
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kPhq9,
});

}  // namespace clinavex
