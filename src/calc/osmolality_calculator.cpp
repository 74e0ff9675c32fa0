// Formulas > "Osmolality" and `clinavex calc osmolality`: the calculated
// serum osmolality and, with a measured one, the osmolal gap.
#include "base/context_keys.h"
#include "calc/bedside_boxes.h"
#include "calc/blood_chemistry.h"
#include "calc/calculator.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kNa, kGlucose, kBun, kMeasured };

constexpr FormField kFields[] = {
    {"na", "serum sodium", "mEq/l", Quantity::kNone, {kInteger, 3, 90, 200}, 40, 6,
     {{{3, 6, N, "Serum sodium (mEq/l):          "}}}},
    {"glucose", "serum glucose", "mg/dl", Quantity::kGlucose, {kInteger, 4, 1, 3000}, 40, 8,
     {{{3, 8, N, "Glucose ({mg/dl}):               "}}}},
    {"bun", "blood urea nitrogen", "mg/dl", Quantity::kBun, {kInteger, 3, 1, 300}, 40, 10,
     {{{3, 10, N, "[BUN] ({mg/dl}):                   "}}}},
    {"measured", "measured osmolality", "mOsm/kg", Quantity::kNone, {kInteger, 3, 0, 700}, 40, 12,
     {{{3, 12, N, "Measured osmolality (Enter: none): "}}}, true},
};
static_assert(KeyAt(kFields, Field::kMeasured) == "measured");

constexpr PromptPiece kFormula[] = {{3, 3, N, "  Osmolality = 2 Na + glucose/18 + BUN/2.8"}};
// The calculated osmolality in SI units, each in mmol/l (sodium's mEq/l is
// its mmol/l): glucose/18 and BUN/2.8 are glucose and urea in mmol/l.
constexpr PromptPiece kSiFormula[] = {{3, 3, N, "  Osmolality = 2 x Na + glucose + urea"},
                                      {3, 4, N, "  (each in mmol/l)"}};
constexpr EntryWindowLook kWindows[] = {{.corners = {12, 4, 68, 18},
                                         .footer = kQuitMoreInfoFooter,
                                         .lines = kFormula,
                                         .si_lines = kSiFormula}};

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  const Osmolality o = ComputeOsmolality(a.Number(Field::kNa), a.Number(Field::kGlucose),
                                         a.Number(Field::kBun), a.Number(Field::kMeasured));
  return {.boxes = {OsmolalityBox(o)},
          .json = {{"osmolality", o.calculated},
                   {"gap", o.measured_given ? JsonFields(o.gap) : JsonFields(nullptr)},
                   {"gap_raised", o.gap_raised}},
          .units = {{"osmolality", "mOsm/kg"}, {"gap", "mOsm/kg"}}};
}

// The measured osmolality cannot lie far below the calculated one: a gap
// below -10 mOsm/kg (the box's limit of a raised gap, mirrored) is beyond
// the scatter of the assays, so a value or a unit is wrong (glucose and
// BUN are asked in mg/dl, not mmol/l, unless Setup chooses SI units).
constexpr PlausibleRange kPlausible[] = {
    {.figure = "gap",
     .what = "Osmolal gap",
     .low = -10,
     .reason = "the measured osmolality is well below the calculated one, which cannot be: "
               "check the values and their units (glucose and BUN in mg/dl).",
     .other_reason = "the measured osmolality is well below the calculated one, which cannot "
                     "be: check the values and their units (glucose and urea in mmol/l).",
     .reason_by = Quantity::kGlucose},
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  return RangeWarnings(kPlausible, kFields, a, result.json, shown);
}

}  // namespace

extern const Calculator kOsmolalityCalculator{
    .name = "osmolality",
    .summary = "calculated serum osmolality and the osmolal gap",
    .example = "na=140 glucose=90 bun=14 measured=320",
    .fields = kFields,
    .windows = kWindows,
    .compute = Compute,
    .plausibility = Plausibility,
    .item = key::kOsmolality,
    .context = key::kOsmolality,
    .help = key::kOsmolality,
    .bibliography = key::kOsmolality,
};

}  // namespace clinavex
