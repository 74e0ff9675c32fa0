// `clinavex calc egfr`, and the eGFR box that E on the clearance box shows
// for the clearance form's answers: sex, age, serum creatinine, and the
// height under 18 years (bedside Schwartz).
#include <cmath>

#include "base/context_keys.h"
#include "calc/calculator.h"
#include "calc/egfr.h"
#include "calc/result_boxes.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kSex, kAge, kCreatinine, kHeight };

constexpr FormField kFields[] = {
    {"sex", "sex", "", Quantity::kNone, {kSex}, 24, 5, {{{3, 5, N, "Patient's sex (M/F): "}}}},
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 1, 120}, 26, 7,
     {{{3, 7, N, "Patient's age (years): "}}}},
    {"creatinine", "serum creatinine", "mg/dl", Quantity::kCreatinine, {kReal, 4, 0.1, 20.0}, 29,
     9, {{{3, 9, N, "Serum creatinine ({mg/dl}): "}}}},
    {"height", "height, for the bedside Schwartz equation", "cm", Quantity::kLength,
     {kInteger, 3, 30, 250}, 29, 11, {{{3, 11, N, "Child's height ({cm}): "}}}, false,
     {{Below(Field::kAge, kEgfrAdultAge)}}},
};
static_assert(KeyAt(kFields, Field::kHeight) == "height");

constexpr EntryWindowLook kWindows[] = {{.corners = {15, 4, 65, 17}, .footer = kQuitHelpFooter}};

EgfrInput InputOf(const Answers& a) {
  return {a.Text(Field::kSex), a.Integer(Field::kAge), a.Number(Field::kCreatinine),
          a.Integer(Field::kHeight)};
}

std::vector<std::string_view> Unanswered(const Answers& a) { return EgfrUnanswered(InputOf(a)); }
std::optional<std::string> Refusal(const Answers& a) { return EgfrRefusal(InputOf(a)); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  const EgfrInput input = InputOf(a);
  CalculatorResult result;
  if (const auto refusal = EgfrRefusal(input)) {
    // Handed a child's answers without a height (the clearance form's
    // height is optional): the box says where to give it.
    ResultBox box = RefusalBox("eGFR", "");
    box.screen.lines.clear();
    AddLines(box, {"No eGFR: the " + *refusal + "; give the height in the clearance form."},
             AccentColour);
    result.boxes = {box};
    return result;
  }
  const EgfrResult egfr = EstimateEgfr(input);
  result.json = {{"egfr", egfr.egfr},
                 {"egfr_shown", std::lround(egfr.egfr)},
                 {"equation", egfr.equation},
                 {"stage", egfr.category}};
  result.units = {{"egfr", "ml/min/1.73 m2"}, {"egfr_shown", "ml/min/1.73 m2"}};
  result.warnings = egfr.warnings;
  result.boxes = {EgfrBox(egfr)};
  return result;
}

// Creatinine-based equations are least certain at high filtration and an
// eGFR above 150 is rarely real: most often the creatinine is mistyped or
// in umol/l, or (a child's figure) the height is. An adult creatinine below
// 0.3 mg/dl is as rare, from low muscle mass or a unit error.
constexpr PlausibleRange kPlausible[] = {
    {.figure = "egfr",
     .what = "eGFR",
     .high = 150,
     .reason = "rarely real: check the creatinine and its units (mg/dl) and, for a child, the "
               "height.",
     .other_reason = "rarely real: check the creatinine and its units (umol/l) and, for a "
                     "child, the height.",
     .reason_by = Quantity::kCreatinine},
    {"creatinine", "Creatinine", 0.3, kNoUpperBound,
     "rare in an adult (very low muscle mass, or a unit error): the eGFR will run high.",
     "age", kEgfrAdultAge},
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  return RangeWarnings(kPlausible, kFields, a, result.json, shown);
}

}  // namespace

extern const Calculator kEgfrCalculator{
    .name = "egfr",
    .summary = "eGFR by CKD-EPI 2021 (bedside Schwartz under 18) with the CKD stage",
    .example = "sex=F age=60 creatinine=1.1",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = Unanswered,
    .refusal = Refusal,
    .compute = Compute,
    .plausibility = Plausibility,
    .context = key::kEgfr,
    .help = key::kEgfr,
    .bibliography = key::kEgfr,
};

}  // namespace clinavex
