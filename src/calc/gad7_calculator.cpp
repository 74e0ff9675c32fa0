// Scores... > "GAD-7" and `clinavex calc gad7`: the anxiety questionnaire
// asked item by item, each with its four answers shown
// (calc/scores/questionnaires.h).
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/questionnaires.h"

namespace clinavex {
namespace {

constexpr FormField kFields[] = {
    ItemField("q1", "item 1, feeling nervous, anxious or on edge (0-3)", 3),
    ItemField("q2", "item 2, not able to stop or control worrying (0-3)", 3),
    ItemField("q3", "item 3, worrying too much about different things (0-3)", 3),
    ItemField("q4", "item 4, trouble relaxing (0-3)", 3),
    ItemField("q5", "item 5, so restless that it is hard to sit still (0-3)", 3),
    ItemField("q6", "item 6, easily annoyed or irritable (0-3)", 3),
    ItemField("q7", "item 7, afraid as if something awful might happen (0-3)", 3),
};

const ItemWindows kWindows(
    "Over the last 2 weeks, how often have you been bothered by this problem?",
    ItemsAnswered(Gad7Items(), FrequencyAnswers()), 0);

Gad7Input Input(const Answers& a) { return {ItemAnswers<7>(a)}; }

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ScoreGad7(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kGad7, ScoreGad7(Input(a)), [](const Gad7& r) {
    return ScoreShown{{{"GAD-7 score", std::to_string(r.score) + " of 21"}},
                      JsonFields{{"score", r.score}}};
  });
}

}  // namespace

extern const Calculator kGad7Calculator = ScoreCalculator({
    .name = "gad7",
    .summary = "GAD-7 anxiety severity (items 0-3)",
    .example = "q1=2 q2=1 q3=2 q4=1 q5=0 q6=1 q7=0",
    .fields = kFields,
    .windows = kWindows.windows(),
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kGad7,
});

}  // namespace clinavex
