// Formulas > "Pediatric IV" and `clinavex calc peds-iv`: maintenance and
// deficit fluids for a child by weight, after a box on the method. Enter
// alone is 0 in every field.
#include "base/context_keys.h"
#include "calc/calculator.h"
#include "calc/formulas.h"
#include "calc/result_boxes.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kWeight, kDeficit, kBolus };

constexpr FormField kFields[] = {
    {"weight", "weight of the child", "kg", Quantity::kWeight, {kInteger, 4, 1, 199}, 25, 3,
     {{{3, 3, N, "Weight of child ({kg}): "}}}, true},
    // "F4" follows the first line's text: a pointer to the dehydration screen.
    {"deficit", "estimated fluid deficit, percent of the body weight", "%", Quantity::kNone,
     {kInteger, 3, 0, 30}, 45, 6,
     {{{3, 5, N, "Estimated fluid deficit "},
       {27, 5, AccentColour, "F4"},
       {29, 5, N, ", as a "},
       {3, 6, N, "  percent of the patient's weight (0-30): "}}},
     true},
    {"bolus", "bolus already given", "ml", Quantity::kNone, {kInteger, 6, 0, 5000}, 29, 8,
     {{{3, 8, N, "Bolus already given (ml): "}}}, true},
};
static_assert(KeyAt(kFields, Field::kBolus) == "bolus");

constexpr PromptPiece kInformation[] = {
    {3, 3, N, "  The following information applies to otherwise"},
    {3, 4, N, "healthy infants with isonatremic or hyponatremic"},
    {3, 5, N, "dehydration. Maintenance pediatric IV fluids are"},
    {3, 6, N, "administered by weight, according to the following"},
    {3, 7, N, "formula:"},
    {3, 9, N, "           First 10 kg: 4cc/kg/hr"},
    {3, 10, N, "          Second 10 kg: 2cc/kg/hr"},
    {3, 11, N, "          Beyond 20 kg: 1cc/kg/hr"},
    {3, 13, N, "  Replacement fluids are added to the maintenance"},
    {3, 14, N, "requirements, 2/3's in the first 24 hours and 1/3"},
    {3, 15, N, "in the next 24. Use isotonic fluid (0.9% saline with"},
    {3, 16, N, "dextrose, KCl); hypotonic fluid risks hyponatremia."}};
constexpr IntroductionBox kIntroduction = {{15, 4, 71, 22}, kInformation};
constexpr EntryWindowLook kWindows[] = {{.corners = {15, 5, 65, 16}, .footer = kQuitMoreInfoFooter}};

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  const FluidInput input{a.Integer(Field::kWeight), a.Integer(Field::kDeficit),
                         a.Integer(Field::kBolus)};
  const FluidPlan plan = ComputePediatricFluids(input.weight, input.deficit_percent, input.bolus);
  CalculatorResult result{.boxes = {FluidBox(plan, input.bolus)},
                          .json = {{"maintenance", plan.maintenance},
                                   {"deficit", plan.deficit},
                                   {"first_24h", plan.first_24h},
                                   {"second_24h", plan.second_24h},
                                   {"maintenance_capped", plan.capped}},
                          .warnings = FluidWarnings(input, plan),
                          .units = {{"maintenance", "ml/hr"},
                                    {"deficit", "ml"},
                                    {"first_24h", "ml/hr"},
                                    {"second_24h", "ml/hr"}}};
  AddWarnings(result.boxes.front(), result.warnings);
  return result;
}

// A child's weight above 120 kg is rarely real: more often pounds were
// typed as kilograms (the 4-2-1 rule then caps at the adult rate and hides
// the error). The under-3 kg and adult-cap warnings are FluidWarnings'.
constexpr PlausibleRange kPlausible[] = {
    {.figure = "weight",
     .what = "Weight",
     .high = 120,
     .reason = "rarely a child's: check it was not typed in pounds.",
     .other_reason = "rarely a child's: check the value."},
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  return RangeWarnings(kPlausible, kFields, a, result.json, shown);
}

}  // namespace

extern const Calculator kPediatricFluidCalculator{
    .name = "peds-iv",
    .summary = "paediatric maintenance and deficit IV fluid rates",
    .example = "weight=12 deficit=10 bolus=200",
    .fields = kFields,
    .windows = kWindows,
    .compute = Compute,
    .plausibility = Plausibility,
    .item = key::kPediatricIv,
    .context = key::kPediatricIv,
    .help = key::kPediatricIv,
    .bibliography = key::kPediatricIv,
    .introduction = &kIntroduction,
};

}  // namespace clinavex
