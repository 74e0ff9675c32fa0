// Formulas > "Blood gas" and `clinavex calc blood-gas`: the primary
// acid-base disorder, its expected compensation and a second disorder;
// the form first marks the point on the acid-base chart.
#include "base/context_keys.h"
#include "calc/bedside_boxes.h"
#include "calc/blood_chemistry.h"
#include "calc/calculator.h"
#include "calc/decimal.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kPh, kPaCO2, kHco3 };

constexpr FormField kFields[] = {
    {"ph", "arterial pH", "", Quantity::kNone, {kReal, 4, 6.5, 8.0}, 37, 6,
     {{{3, 6, N, "pH:                            "}}}},
    // Asked in kPa under SI units (the form's prompt and box say so).
    {"paco2", "arterial pCO2", "mm Hg", Quantity::kGasPressure, {kInteger, 3, 5, 200}, 37, 8,
     {{{3, 8, N, "pCO2 ({mm Hg}):                  "}}}},
    {"hco3", "serum bicarbonate (left out: from pH and pCO2)", "mEq/l", Quantity::kNone,
     {kReal, 4, 0, 80}, 37, 10, {{{3, 10, N, "HCO3 (mEq/l, Enter: calculate): "}}}, true},
};
static_assert(KeyAt(kFields, Field::kHco3) == "hco3");

constexpr PromptPiece kHeading[] = {{3, 3, N, "  Arterial blood gas"}};
constexpr EntryWindowLook kWindows[] = {
    {.corners = {12, 5, 68, 17}, .footer = kQuitMoreInfoFooter, .lines = kHeading}};

// The expected compensation is a pCO2 (mm Hg) for a metabolic disorder,
// a bicarbonate for a respiratory one.
JsonFields BloodGasUnits(const JsonFields& expected) {
  JsonFields units{{"hco3", "mmol/l"}};
  if (!expected.is_null()) units["expected"] = expected.contains("paco2_low") ? "mm Hg" : "mmol/l";
  return units;
}

// pH, pCO2 and bicarbonate beyond which the compensation rules are not
// applied: a pH outside 6.8-7.8 is at the edge of what is survived, a pCO2
// below 10 or above 100 mm Hg and a bicarbonate (given, or from pH and
// pCO2) outside 3-60 mEq/l lie far beyond the values the rules were drawn
// from. There the result names no disorder, rather than extrapolate the
// rules to one; a figure is more likely mistyped.
constexpr PlausibleRange kPlausible[] = {
    {"ph", "pH", 6.8, 7.8,
     "rarely real, and the compensation rules do not apply: check it; no disorder is "
     "named."},
    {"paco2", "pCO2", 10, 100,
     "the compensation rules do not apply: check it; no disorder is named."},
    {"hco3", "HCO3 (mEq/l)", 3, 60,
     "pH, pCO2 and HCO3 do not fit a living patient and the rules do not apply: check "
     "them; no disorder is named."},
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  return RangeWarnings(kPlausible, kFields, a, result.json, shown);
}

// The reading of values outside the rules' range: the values, and no
// disorder.
CalculatorResult Unread(double ph, double paco2, const BloodGasReading& r, const Unit& pressure) {
  ResultBox box{{{10, 5, 70, 17},
                 NormalColour,
                 "Blood gas",
                 {{3, 3, NormalColour,
                   "  pH " + FormatShortest(ph) + "   pCO2 " + GasPressureText(paco2, pressure) +
                       "   HCO3 " + FormatFixed(r.hco3, 0) + " mEq/l" +
                       (r.hco3_calculated ? " (calc.)" : "")},
                  {3, 5, AccentColour, "  No disorder is named: these values lie outside"},
                  {3, 6, AccentColour, "  the range the compensation rules hold for."}}},
                false};
  return {.boxes = {box},
          .json = {{"primary", nullptr},
                   {"expected", nullptr},
                   {"mixed", nullptr},
                   {"hco3", r.hco3},
                   {"hco3_calculated", r.hco3_calculated},
                   {"hco3_disagrees", r.hco3_disagrees}},
          .acid_base_point = std::make_pair(ph, paco2),
          .units = BloodGasUnits(nullptr)};
}

CalculatorResult Compute(const Answers& a, const UnitChoice& shown) {
  const Unit pressure = ShownUnit(Quantity::kGasPressure, shown);
  const double ph = a.Number(Field::kPh);
  const double paco2 = a.Number(Field::kPaCO2);
  const BloodGasReading r = ReadBloodGas(ph, paco2, a.Number(Field::kHco3));
  if (!RangeWarnings(kPlausible, kFields, a, {{"hco3", r.hco3}}, shown).empty()) {
    return Unread(ph, paco2, r, pressure);
  }
  JsonFields expected = nullptr;
  using enum AcidBaseDisorder;
  if (r.primary == kMetabolicAcidosis || r.primary == kMetabolicAlkalosis) {
    expected = {{"paco2_low", r.expected_low}, {"paco2_high", r.expected_high}};
  } else if (r.primary != kNone) {
    expected = {{"hco3_acute", r.expected_low}, {"hco3_chronic", r.expected_high}};
  }
  return {.boxes = {BloodGasBox(ph, paco2, r, pressure)},
          .json = {{"primary", DisorderName(r.primary)},
                   {"expected", expected},
                   {"mixed", SecondDisorderName(r)},
                   {"hco3", r.hco3},
                   {"hco3_calculated", r.hco3_calculated},
                   {"hco3_disagrees", r.hco3_disagrees}},
          .acid_base_point = std::make_pair(ph, paco2),
          .units = BloodGasUnits(expected)};
}

}  // namespace

extern const Calculator kBloodGasCalculator{
    .name = "blood-gas",
    .summary = "primary acid-base disorder, expected compensation and a second disorder",
    .example = "ph=7.25 paco2=25",
    .fields = kFields,
    .windows = kWindows,
    .compute = Compute,
    .plausibility = Plausibility,
    .item = key::kBloodGas,
    .context = key::kBloodGas,
    .help = key::kBloodGas,
    .bibliography = key::kBloodGas,
};

}  // namespace clinavex
