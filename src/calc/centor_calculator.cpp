// Scores... > "Centor (McIsaac)" and `clinavex calc centor`: the Centor
// criteria with McIsaac's age points for streptococcal pharyngitis, with
// the IDSA 2012 testing advice (calc/scores/infection_scores.h).
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/infection_scores.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kAge, kFever, kExudate, kNodes, kCough };

constexpr FormField kFields[] = {
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 1, 120}, 62, 5,
     {{{3, 5, N, "Age (years):"}}}},
    {"fever", "temperature above 38 C", "", Quantity::kNone, kYesNoRule, 62, 6,
     {{{3, 6, N, "Temperature above 38 C (Y/N):"}}}},
    {"exudate", "tonsillar swelling or exudate", "", Quantity::kNone, kYesNoRule, 62, 7,
     {{{3, 7, N, "Tonsillar swelling or exudate (Y/N):"}}}},
    {"nodes", "tender, swollen anterior cervical nodes", "", Quantity::kNone, kYesNoRule, 62, 8,
     {{{3, 8, N, "Tender, swollen anterior cervical nodes (Y/N):"}}}},
    {"cough", "cough present (Y scores nothing; N scores 1)", "", Quantity::kNone, kYesNoRule,
     62, 9, {{{3, 9, N, "Cough present (Y/N):"}}}},
};
static_assert(KeyAt(kFields, Field::kCough) == "cough");

constexpr EntryWindowLook kWindows[] = {{.corners = {8, 4, 72, 16},
                                         .footer = kQuitMoreInfoFooter,
                                         .all_must_be_answered = true}};

CentorInput Input(const Answers& a) {
  using enum Field;
  return {Whole(a, kAge), YesNo(a, kFever), YesNo(a, kExudate), YesNo(a, kNodes),
          YesNo(a, kCough)};
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(ScoreCentor(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kCentor, ScoreCentor(Input(a)), [](const Centor& r) {
    return ScoreShown{{{"Centor score (McIsaac)", std::to_string(r.score)}},
                      JsonFields{{"score", r.score}}};
  });
}

}  // namespace

extern const Calculator kCentorCalculator = ScoreCalculator({
    .name = "centor",
    .summary = "Centor criteria with McIsaac's age points for streptococcal pharyngitis",
    .example = "age=10 fever=Y exudate=Y nodes=Y cough=N",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kCentor,
});

}  // namespace clinavex
