// Scores... > "Corrected sodium" and `clinavex calc corrected-sodium`: the
// sodium corrected for hyperglycaemia by Katz's and Hillier's factors
// (calc/scores/electrolyte_corrections.h); the glucose is asked in Setup's
// units.
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/electrolyte_corrections.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kNa, kGlucose };

constexpr FormField kFields[] = {
    {"na", "measured serum sodium", "mmol/l", Quantity::kNone, {kReal, 5, 90, 200}, 44, 6,
     {{{3, 6, N, "Sodium (mmol/l):"}}}},
    {"glucose", "plasma glucose", "mg/dl", Quantity::kGlucose, {kReal, 5, 10, 3000}, 44, 8,
     {{{3, 8, N, "Glucose ({mg/dl}):"}}}},
};
static_assert(KeyAt(kFields, Field::kGlucose) == "glucose");

constexpr PromptPiece kFormula[] = {
    {3, 3, N, "  Na + 1.6 (Katz) or 2.4 (Hillier)"},
    {3, 4, N, "  per 100 mg/dl of glucose above 100"}};
// The same with glucose in mmol/l: 100 mg/dl / 18.016 = 5.55 mmol/l.
constexpr PromptPiece kSiFormula[] = {
    {3, 3, N, "  Na + 1.6 (Katz) or 2.4 (Hillier)"},
    {3, 4, N, "  per 5.55 mmol/l of glucose above 5.55"}};
constexpr EntryWindowLook kWindows[] = {{.corners = {12, 5, 68, 16},
                                         .footer = kQuitMoreInfoFooter,
                                         .lines = kFormula,
                                         .si_lines = kSiFormula}};

CorrectedSodiumInput Input(const Answers& a) {
  return {Real(a, Field::kNa), Real(a, Field::kGlucose)};
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(CorrectSodium(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  // The core's reading names both figures.
  return Scored(key::kCorrectedSodium, CorrectSodium(Input(a)), [](const CorrectedSodium& r) {
    return ScoreShown{{},
                      JsonFields{{"katz", Rounded(r.katz, 1)}, {"hillier", Rounded(r.hillier, 1)}}};
  });
}

// A glucose below 20 mg/dl is most often one in mmol/l typed where mg/dl
// is asked.
constexpr PlausibleRange kPlausible[] = {
    {.figure = "glucose",
     .what = "Glucose",
     .low = 20,
     .reason = "most often a glucose in mmol/l typed without its unit (write "
               "glucose=33mmol/l): check the unit.",
     .other_reason = kCheckValueAndUnits},
};

}  // namespace

extern const Calculator kCorrectedSodiumCalculator = ScoreCalculator({
    .name = "corrected-sodium",
    .summary = "sodium corrected for glucose by Katz (1.6) and Hillier (2.4)",
    .example = "na=130 glucose=600",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .plausibility = PlausibleBy<kPlausible, kFields>,
    .entry = key::kCorrectedSodium,
});

}  // namespace clinavex
