// Scores... > "GAD-7" and `clinavex calc gad7`: the anxiety questionnaire
// asked item by item, each with its four answers shown
// (calc/scores/questionnaires.h).
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/questionnaires.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

// One item's field: answered 0 to 3, Enter alone 0.
constexpr FormField Item(std::string_view key, std::string_view meaning) {
  return {key, meaning, "", Quantity::kNone, {kInteger, 1, 0, 3}, kItemColumn, kItemRow,
          {{{3, kItemRow, N, "  Answer (0-3, Enter alone 0):"}}}};
}

constexpr FormField kFields[] = {
    Item("q1", "item 1, feeling nervous, anxious or on edge (0-3)"),
    Item("q2", "item 2, not able to stop or control worrying (0-3)"),
    Item("q3", "item 3, worrying too much about different things (0-3)"),
    Item("q4", "item 4, trouble relaxing (0-3)"),
    Item("q5", "item 5, so restless that it is hard to sit still (0-3)"),
    Item("q6", "item 6, easily annoyed or irritable (0-3)"),
    Item("q7", "item 7, afraid as if something awful might happen (0-3)"),
};

std::vector<QuestionnaireItem> Items() {
  const std::span<const std::string_view> answers = FrequencyAnswers();
  std::vector<QuestionnaireItem> items;
  for (std::string_view question : Gad7Items()) {
    items.push_back({question, {answers.begin(), answers.end()}});
  }
  return items;
}

const ItemWindows kWindows(
    "Over the last 2 weeks, how often have you been bothered by this problem?", Items(), 0);

Gad7Input Input(const Answers& a) {
  Gad7Input in;
  for (int item = 0; item < 7; ++item) in.items[static_cast<std::size_t>(item)] = Whole(a, item);
  return in;
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ScoreGad7(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kGad7, ScoreGad7(Input(a)), [](const Gad7& r) {
    return ScoreShown{{{"GAD-7 score", std::to_string(r.score) + " of 21"}},
                      JsonFields{{"score", r.score}}};
  });
}

}  // namespace

extern const Calculator kGad7Calculator{
    .name = "gad7",
    .summary = "GAD-7 anxiety severity (items 0-3)",
    .example = "q1=2 q2=1 q3=2 q4=1 q5=0 q6=1 q7=0",
    .fields = kFields,
    .windows = kWindows.windows(),
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .item = key::kGad7,
    .context = key::kGad7,
    .help = key::kGad7,
    .bibliography = key::kGad7,
};

}  // namespace clinavex
