// Scores... > "Corrected calcium" and `clinavex calc corrected-calcium`:
// the total calcium adjusted for the albumin by Payne 1973 and by the common
// 0.8 factor (calc/scores/electrolyte_corrections.h). The calcium is asked
// in Setup's units; the box gives the figures in them, --json in mg/dl.
#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/electrolyte_corrections.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kCalcium, kAlbumin };

constexpr FormField kFields[] = {
    {"calcium", "total serum calcium", "mg/dl", Quantity::kCalcium, {kReal, 5, 2, 20}, 44, 6,
     {{{3, 6, N, "Total calcium ({mg/dl}):"}}}},
    {"albumin", "serum albumin", "g/dl", Quantity::kNone, {kReal, 3, 0.5, 7}, 44, 8,
     {{{3, 8, N, "Albumin (g/dl):"}}}},
};
static_assert(KeyAt(kFields, Field::kAlbumin) == "albumin");

constexpr PromptPiece kFormula[] = {{3, 3, N, "  Payne: calcium - albumin + 4.0"},
                                    {3, 4, N, "  Common: calcium + 0.8 x (4.0 - albumin)"}};
// The same with calcium in mmol/l (albumin still in g/dl): 1.0 and 0.8
// mg/dl per g/dl divided by 4.008 mg/dl per mmol/l.
constexpr PromptPiece kSiFormula[] = {{3, 3, N, "  Payne: calcium + 0.25 x (4.0 - albumin)"},
                                      {3, 4, N, "  Common: calcium + 0.2 x (4.0 - albumin)"}};
constexpr EntryWindowLook kWindows[] = {{.corners = {12, 5, 68, 16},
                                         .footer = kQuitMoreInfoFooter,
                                         .lines = kFormula,
                                         .si_lines = kSiFormula}};

// The answers in the calculator's units (mg/dl, g/dl), or in SI.
CorrectedCalciumInput Input(const Answers& a, LabUnits units = LabUnits::kConventional) {
  CorrectedCalciumInput in{Real(a, Field::kCalcium), Real(a, Field::kAlbumin), units};
  if (units == LabUnits::kSi) {
    const Unit mmol = UnitsOf(Quantity::kCalcium)[1];
    if (in.calcium) in.calcium = FromCalculatorUnit(mmol, *in.calcium);
    if (in.albumin) *in.albumin *= 10.0;  // g/l
  }
  return in;
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(CorrectCalcium(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice& shown) {
  const Computed<CorrectedCalcium> conventional = CorrectCalcium(Input(a));
  const CorrectedCalcium* mg = std::get_if<CorrectedCalcium>(&conventional);
  if (mg == nullptr) return RefusedResult(key::kCorrectedCalcium, *RefusalOf(conventional));
  // The box in Setup's units; the JSON always in mg/dl.
  return Scored(key::kCorrectedCalcium, CorrectCalcium(Input(a, shown.lab)),
                [&](const CorrectedCalcium&) {
                  // The core's reading names both figures.
                  return ScoreShown{{},
                                    JsonFields{{"corrected_calcium", Rounded(mg->corrected, 1)},
                                               {"corrected_calcium_0_8", Rounded(mg->common, 1)}}};
                });
}

// A total calcium below 4 mg/dl is hardly seen alive; 2.2 is a normal
// calcium in mmol/l typed where mg/dl is asked.
constexpr PlausibleRange kPlausible[] = {
    {.figure = "calcium",
     .what = "Calcium",
     .low = 4,
     .reason = "most often a calcium in mmol/l typed without its unit (write "
               "calcium=2.2mmol/l): check the unit.",
     .other_reason = kCheckValueAndUnits},
};

}  // namespace

extern const Calculator kCorrectedCalciumCalculator = ScoreCalculator({
    .name = "corrected-calcium",
    .summary = "total calcium corrected for albumin, by Payne 1973 and the common 0.8 factor",
    .example = "calcium=8.0 albumin=2.0",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = AllAnswered<kFields>,
    .refusal = Refusal,
    .compute = Compute,
    .plausibility = PlausibleBy<kPlausible, kFields>,
    .entry = key::kCorrectedCalcium,
});

}  // namespace clinavex
