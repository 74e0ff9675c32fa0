// Formulas > "Anion gap" and `clinavex calc anion-gap`: Na - (HCO3 + Cl),
// corrected for albumin when one is given, with the differential box of
// an abnormal gap. The lower bounds refuse an empty field (0), so each
// value must be typed.
#include "base/context_keys.h"
#include "calc/calculator.h"
#include "calc/formulas.h"
#include "calc/result_boxes.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kNa, kHco3, kCl, kAlbumin };

constexpr FormField kFields[] = {
    {"na", "serum sodium", "mmol/l", Quantity::kNone, {kInteger, 3, 60, 250}, 29, 8,
     {{{3, 8, N, "Enter the serum sodium: "}}}},
    {"hco3", "serum bicarbonate", "mmol/l", Quantity::kNone, {kInteger, 2, 1, 99}, 29, 10,
     {{{3, 10, N, "           bicarbonate: "}}}},
    {"cl", "serum chloride", "mmol/l", Quantity::kNone, {kInteger, 3, 30, 190}, 29, 12,
     {{{3, 12, N, "              chloride: "}}}},
    // Optional: gives the albumin-corrected gap.
    {"albumin", "serum albumin, for the corrected gap", "g/dl", Quantity::kNone, {kReal, 3, 0, 9.9},
     29, 14, {{{3, 14, N, "        albumin (g/dl): "}}}, true},
};
static_assert(KeyAt(kFields, Field::kAlbumin) == "albumin");

constexpr PromptPiece kFormula[] = {{3, 3, N, "  The anion gap is calculated by using"},
                                    {3, 4, N, "following formula:"},
                                    {3, 6, N, "     Anion gap = Na - (HCO3 + Cl)"}};
constexpr EntryWindowLook kWindows[] = {
    {.corners = {15, 6, 67, 21}, .footer = "None", .lines = kFormula}};

std::string_view DifferentialName(GapDifferential differential) {
  switch (differential) {
    case GapDifferential::kElevated: return "elevated";
    case GapDifferential::kDecreased: return "decreased";
    case GapDifferential::kNone: break;
  }
  return "none";
}

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  const AnionGap gap = ComputeAnionGap({a.Integer(Field::kNa), a.Integer(Field::kHco3),
                                        a.Integer(Field::kCl), a.Number(Field::kAlbumin)});
  CalculatorResult result;
  result.json = {{"anion_gap", gap.gap}};
  if (gap.corrected) result.json["corrected_gap"] = *gap.corrected;
  result.json["differential"] = DifferentialName(gap.differential);
  result.units = {{"anion_gap", "mmol/l"}};
  if (gap.corrected) result.units["corrected_gap"] = "mmol/l";
  result.warnings = AnionGapWarnings(gap);
  // The gap's box holds its warnings already.
  result.boxes = {AnionGapBox(gap)};
  if (auto differential = GapDifferentialBox(gap)) result.boxes.push_back(*differential);
  return result;
}

// Values beyond these are hardly seen in a living patient and more often
// mistyped, or drawn from a drip arm; the gap's own limits (0 to 50) are
// AnionGapWarnings'. An albumin above 6 g/dl is as rare.
constexpr PlausibleRange kPlausible[] = {
    {"na", "Sodium", 100, 180, "rarely real: check the value and the sample."},
    {"cl", "Chloride", 60, 150, "rarely real: check the value and the sample."},
    {"hco3", "Bicarbonate", kNoLowerBound, 60, "rarely real: check the value."},
    {"albumin", "Albumin (g/dl)", 1, 6,
     "rarely real: check the value and its units (g/dl, not g/l)."},
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  return RangeWarnings(kPlausible, kFields, a, result.json, shown);
}

}  // namespace

extern const Calculator kAnionGapCalculator{
    .name = "anion-gap",
    .summary = "anion gap Na - (HCO3 + Cl) with the differential of an abnormal gap",
    .example = "na=140 hco3=10 cl=100",
    .fields = kFields,
    .windows = kWindows,
    .compute = Compute,
    .plausibility = Plausibility,
    .item = key::kAnionGap,
    .context = key::kAnionGap,
    .help = key::kAnionGap,
    .bibliography = {},  // none: the gap is arithmetic
};

}  // namespace clinavex
