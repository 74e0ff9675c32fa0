// Formulas > "Body Mass Index" and `clinavex calc bmi`: weight and height,
// the index with its WHO class, and the weight that reaches a target index.
#include "base/context_keys.h"
#include "calc/bedside_boxes.h"
#include "calc/body_measures.h"
#include "calc/calculator.h"
#include "calc/decimal.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kWeight, kHeight, kTarget };

constexpr double kLowestTargetBmi = 18.5, kHighestTargetBmi = 40;

// A target outside the adult WHO range from the lower bound of normal
// weight (18.5) to the start of obesity class III (40) is no target to
// aim at: the prompt says the range, the field refuses more than 40, and
// a target below 18.5 asks the window again, saying why.
constexpr FormField kFields[] = {
    {"weight", "weight", "kg", Quantity::kWeight, {kReal, 5, 1, 500}, 36, 6,
     {{{3, 6, N, "Weight ({kg}):                    "}}}},
    {"height", "height", "cm", Quantity::kLength, {kReal, 5, 30, 250}, 36, 8,
     {{{3, 8, N, "Height ({cm}):                    "}}}},
    {"target", "target BMI, 18.5 to 40 (left out or 0: 22)", "kg/m2", Quantity::kNone,
     {kReal, 4, 0, kHighestTargetBmi}, 36, 10, {{{3, 10, N, "Target BMI, 18.5-40 (Enter: 22):"}}}, true},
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
                   {"bmi_shown", std::stod(FormatFixed(bmi.bmi, 1))},
                   {"category", BmiClassName(bmi.category)},
                   {"target_bmi", bmi.target_bmi},
                   {"weight_for_target", bmi.weight_for_target}},
          .units = {{"bmi", "kg/m2"},
                    {"bmi_shown", "kg/m2"},
                    {"target_bmi", "kg/m2"},
                    {"weight_for_target", "kg"}}};
}

// A BMI beyond 10-80 kg/m2 is hardly seen in a living person: far more
// often pounds and inches were typed where kilograms and centimetres are
// asked (154 lb and 70 in give 314).
// A child's weight or height: the adult classes shown do not apply; a
// child's BMI is read on BMI-for-age charts (CDC 2000 growth charts; WHO
// Child Growth Standards 2006 and Growth Reference 2007).
constexpr PlausibleRange kPlausible[] = {
    {"bmi", "BMI", 10, 80,
     "so extreme a figure is most often a unit error (pounds and inches typed without "
     "units, as kg and cm): check the weight and height."},
    {"height", "Height", 100, kNoUpperBound,
     "a child's height: the adult classes do not apply; read a child's BMI on a BMI-for-age "
     "chart (CDC, WHO)."},
    // Said once: the weight only where the height has not said it.
    {"weight", "Weight", 20, kNoUpperBound,
     "a child's weight: the adult classes do not apply; read a child's BMI on a BMI-for-age "
     "chart (CDC, WHO).",
     "height", 100},
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  return RangeWarnings(kPlausible, kFields, a, result.json, shown);
}

// 0 is the target left out (22).
std::optional<std::string> Refusal(const Answers& a) {
  const double target = a.Number(Field::kTarget);
  if (target == 0 || target >= kLowestTargetBmi) return std::nullopt;
  return "target=" + FormatShortest(target) + ": a target BMI is 18.5 to 40 (left out: 22)";
}

}  // namespace

extern const Calculator kBmiCalculator{
    .name = "bmi",
    .summary = "body mass index, its WHO class and the weight for a target BMI",
    .example = "weight=80 height=175",
    .fields = kFields,
    .windows = kWindows,
    .refusal = Refusal,
    .compute = Compute,
    .plausibility = Plausibility,
    .item = key::kBodyMassIndex,
    .context = key::kBodyMassIndex,
    .help = key::kBodyMassIndex,
    .bibliography = key::kBodyMassIndex,
    .window_again = 0,
    .window_again_line = {3, 4, AccentColour, "  A target BMI is 18.5 to 40 (Enter: 22)."},
};

}  // namespace clinavex
