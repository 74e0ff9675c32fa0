// Scores... > "AUDIT-C" and `clinavex calc audit-c`: the three alcohol
// consumption questions asked one by one with their five answers shown,
// read by the sex-specific cut-offs (calc/scores/questionnaires.h).
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/questionnaires.h"

namespace clinavex {
namespace {

constexpr ColourPair N = NormalColour;

constexpr FormField kFields[] = {
    {"sex", "sex", "", Quantity::kNone, kSexRule, 40, 5, {{{3, 5, N, "  Sex (M/F):"}}}},
    ItemField("q1", "how often a drink containing alcohol (0 never to 4 four or more a week)", 4),
    ItemField("q2", "drinks on a typical drinking day (0 one or two to 4 ten or more)", 4),
    ItemField("q3", "how often six or more on one occasion (0 never to 4 daily)", 4),
};

constexpr PromptPiece kSexLines[] = {{3, 3, AccentColour, "  The cut-off differs by sex."}};

std::vector<QuestionnaireItem> Items() {
  std::vector<QuestionnaireItem> items;
  for (const AuditQuestion& question : AuditCQuestions()) {
    items.push_back({question.question, {question.answers.begin(), question.answers.end()}});
  }
  return items;
}

const ItemWindows kWindows("In the past year:", Items(), 1,
                           {{.corners = {15, 6, 65, 14},
                             .footer = kQuitMoreInfoFooter,
                             .lines = kSexLines}});

AuditCInput Input(const Answers& a) { return {Letter(a, 0), ItemAnswers<3>(a, 1)}; }

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ScoreAuditC(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kAuditC, ScoreAuditC(Input(a)), [](const AuditC& r) {
    return ScoreShown{{{"AUDIT-C score", std::to_string(r.score) + " of 12"},
                       {"Screen", r.positive ? "positive" : "negative"}},
                      JsonFields{{"score", r.score}, {"positive", r.positive}}};
  });
}

}  // namespace

extern const Calculator kAuditCCalculator = ScoreCalculator({
    .name = "audit-c",
    .summary = "AUDIT-C alcohol screen with the sex-specific cut-offs",
    .example = "sex=F q1=2 q2=1 q3=0",
    .fields = kFields,
    .windows = kWindows.windows(),
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kAuditC,
});

}  // namespace clinavex
