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
          .json = {{"mosteller", bsa.mosteller}, {"haycock", bsa.haycock}},
          .units = {{"mosteller", "m2"}, {"haycock", "m2"}}};
}

}  // namespace

extern const Calculator kBsaCalculator{
    .name = "bsa",
    .summary = "body surface area by the Mosteller and Haycock formulas",
    .example = "weight=20 height=110",
    .fields = kFields,
    .windows = kWindows,
    .compute = Compute,
    .item = key::kBsa,
    .context = key::kBsa,
    .help = key::kBsa,
    .bibliography = key::kBsa,
};

}  // namespace clinavex
