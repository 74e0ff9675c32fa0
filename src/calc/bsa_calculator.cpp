// Formulas > "BSA" and `clinavex calc bsa`: body surface area by the
// Mosteller and Haycock formulas.
#include "base/context_keys.h"
#include "calc/bedside_boxes.h"
#include "calc/body_measures.h"
#include "calc/calculator.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kWeight, kHeight };

constexpr FormField kFields[] = {
    {"weight", "weight", "kg", Quantity::kWeight, {kReal, 5, 0.5, 300}, 30, 6,
     {{{3, 6, N, "Weight ({kg}):              "}}}},
    {"height", "height", "cm", Quantity::kLength, {kReal, 5, 30, 250}, 30, 8,
     {{{3, 8, N, "Height ({cm}):              "}}}},
};
static_assert(KeyAt(kFields, Field::kHeight) == "height");

constexpr PromptPiece kHeading[] = {{3, 3, N, "  Mosteller and Haycock body surface area"}};
constexpr EntryWindowLook kWindows[] = {
    {.corners = {12, 5, 68, 15}, .footer = kQuitHelpFooter, .lines = kHeading}};

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  const BodySurfaceArea bsa = ComputeBsa(a.Number(Field::kWeight), a.Number(Field::kHeight));
  return {.boxes = {BsaBox(bsa)},
          .json = {{"mosteller", bsa.mosteller}, {"haycock", bsa.haycock}}};
}

// A weight and height that no one person has (a BMI beyond 10-80 kg/m2,
// as 300 kg at 30 cm) mean a unit or typing error, and both formulas then
// give a figure no dose should rest on. The BMI is worked out for the
// check alone.
constexpr PlausibleRange kPlausible[] = {
    {"bmi", "Weight for height (BMI)", 10, 80,
     "no one person has this weight and height: check both and their units before "
     "dosing by this BSA."},
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result) {
  JsonFields figures = result.json;
  figures["bmi"] = ComputeBmi(a.Number(Field::kWeight), a.Number(Field::kHeight), 0).bmi;
  return RangeWarnings(kPlausible, kFields, a, figures);
}

}  // namespace

extern const Calculator kBsaCalculator{
    .name = "bsa",
    .summary = "body surface area by the Mosteller and Haycock formulas",
    .example = "weight=20 height=110",
    .fields = kFields,
    .windows = kWindows,
    .compute = Compute,
    .plausibility = Plausibility,
    .item = key::kBsa,
    .context = key::kBsa,
    .help = key::kBsa,
    .bibliography = key::kBsa,
};

}  // namespace clinavex
