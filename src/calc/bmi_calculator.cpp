// Formulas > "Body Mass Index" and `clinavex calc bmi`: weight and height,
// the index with its WHO class, and the weight that reaches a target index.
#include "base/context_keys.h"
#include "calc/bedside_boxes.h"
#include "calc/body_measures.h"
#include "calc/calculator.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kWeight, kHeight, kTarget };

constexpr FormField kFields[] = {
    {"weight", "weight", "kg", Quantity::kWeight, {kReal, 5, 1, 500}, 30, 6,
     {{{3, 6, N, "Weight ({kg}):              "}}}},
    {"height", "height", "cm", Quantity::kLength, {kReal, 5, 30, 250}, 30, 8,
     {{{3, 8, N, "Height ({cm}):              "}}}},
    {"target", "target BMI (left out or 0: 22)", "kg/m2", Quantity::kNone, {kReal, 4, 0, 40}, 30,
     10, {{{3, 10, N, "Target BMI (Enter: 22):   "}}}, true},
};
static_assert(KeyAt(kFields, Field::kTarget) == "target");

constexpr PromptPiece kFormula[] = {{3, 3, N, "  BMI = weight (kg) / height (m) squared"}};
constexpr EntryWindowLook kWindows[] = {
    {.corners = {12, 5, 68, 17}, .footer = kQuitHelpFooter, .lines = kFormula}};

CalculatorResult Compute(const Answers& a, const UnitChoice& shown) {
  const BodyMassIndex bmi =
      ComputeBmi(a.Number(Field::kWeight), a.Number(Field::kHeight), a.Number(Field::kTarget));
  return {.boxes = {BmiBox(bmi, ShownUnit(Quantity::kWeight, shown))},
          .json = {{"bmi", bmi.bmi},
                   {"category", BmiClassName(bmi.category)},
                   {"target_bmi", bmi.target_bmi},
                   {"weight_for_target", bmi.weight_for_target}}};
}

// A BMI beyond 10-80 kg/m2 is hardly seen in a living person: far more
// often pounds and inches were typed where kilograms and centimetres are
// asked (154 lb and 70 in give 314).
constexpr PlausibleRange kPlausible[] = {
    {"bmi", "BMI", 10, 80,
     "so extreme a figure is most often a unit error (pounds and inches typed without "
     "units, as kg and cm): check the weight and height."},
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result) {
  return RangeWarnings(kPlausible, kFields, a, result.json);
}

}  // namespace

extern const Calculator kBmiCalculator{
    .name = "bmi",
    .summary = "body mass index, its WHO class and the weight for a target BMI",
    .example = "weight=80 height=175",
    .fields = kFields,
    .windows = kWindows,
    .compute = Compute,
    .plausibility = Plausibility,
    .item = key::kBodyMassIndex,
    .context = key::kBodyMassIndex,
    .help = key::kBodyMassIndex,
    .bibliography = key::kBodyMassIndex,
};

}  // namespace clinavex
