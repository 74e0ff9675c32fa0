// Formulas > "BSA" and `clinavex calc bsa`: body surface area by the
// Mosteller and Haycock formulas, and from the Mosteller BSA a dose: a dose
// per m2, or (when none is given) an adult dose scaled to the BSA.
#include "base/context_keys.h"
#include "calc/bedside_boxes.h"
#include "calc/body_measures.h"
#include "calc/calculator.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kWeight, kHeight, kPerSquareMetre, kAdultDose };

// The doses are in mg as the label gives them; up to 20 g, past any one
// dose a label gives (high-dose methotrexate is 12 g/m2).
constexpr FormField kFields[] = {
    {"weight", "weight", "kg", Quantity::kWeight, {kReal, 5, 0.5, 300}, 36, 6,
     {{{3, 6, N, "Weight ({kg}):                    "}}}},
    {"height", "height", "cm", Quantity::kLength, {kReal, 5, 30, 250}, 36, 8,
     {{{3, 8, N, "Height ({cm}):                    "}}}},
    {"dose_per_m2", "a dose per m2 of BSA", "mg/m2", Quantity::kNone, {kReal, 6, 0, 20000}, 36,
     10, {{{3, 10, N, "Dose, mg/m2 (Enter: none):"}}}, true},
    {"adult_dose", "an adult's dose, scaled to the BSA by BSA/1.73", "mg", Quantity::kNone,
     {kReal, 6, 0, 20000}, 36, 12, {{{3, 12, N, "or adult dose, mg (Enter: none):"}}}, true,
     {{NotGiven(Field::kPerSquareMetre)}}},
};
static_assert(KeyAt(kFields, Field::kAdultDose) == "adult_dose");

constexpr PromptPiece kHeading[] = {{3, 3, N, "  Mosteller and Haycock body surface area"}};
constexpr EntryWindowLook kWindows[] = {
    {.corners = {12, 5, 68, 19}, .footer = kQuitHelpFooter, .lines = kHeading}};

// The dose asked for, or none when both dose fields were left out.
std::optional<BsaDose> DoseOf(const Answers& a, const BodySurfaceArea& bsa) {
  if (a.Number(Field::kPerSquareMetre) > 0) {
    return DoseFromBsa(bsa, BsaDoseBasis::kPerSquareMetre, a.Number(Field::kPerSquareMetre));
  }
  if (a.Asked(Field::kAdultDose) && a.Number(Field::kAdultDose) > 0) {
    return DoseFromBsa(bsa, BsaDoseBasis::kAdultDose, a.Number(Field::kAdultDose));
  }
  return std::nullopt;
}

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  const BodySurfaceArea bsa = ComputeBsa(a.Number(Field::kWeight), a.Number(Field::kHeight));
  const std::optional<BsaDose> dose = DoseOf(a, bsa);
  CalculatorResult result{.boxes = {BsaBox(bsa, dose)},
                          .json = {{"mosteller", bsa.mosteller}, {"haycock", bsa.haycock}},
                          .units = {{"mosteller", "m2"}, {"haycock", "m2"}}};
  if (dose) {
    result.json["dose_mg"] = dose->mg;
    result.json["dose_basis"] =
        dose->basis == BsaDoseBasis::kPerSquareMetre ? "per_m2" : "adult_dose_x_bsa_over_1.73";
    result.units["dose_mg"] = "mg";
  }
  return result;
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

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  JsonFields figures = result.json;
  figures["bmi"] = ComputeBmi(a.Number(Field::kWeight), a.Number(Field::kHeight), 0).bmi;
  return RangeWarnings(kPlausible, kFields, a, figures, shown);
}

}  // namespace

extern const Calculator kBsaCalculator{
    .name = "bsa",
    .summary = "body surface area by the Mosteller and Haycock formulas, and a dose from it",
    .example = "weight=20 height=110 dose_per_m2=100",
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
