// `clinavex calc prevent`, and the PREVENT form that P on the last cardiac
// risk box opens: the answers the cardiac risk form has are handed on, the
// rest asked until the yes/no answers are all given.
#include <cctype>

#include "base/context_keys.h"
#include "calc/calculator.h"
#include "calc/egfr.h"
#include "calc/prevent_risk.h"
#include "calc/result_boxes.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field {
  kSex, kAge, kChol, kHdl, kSbp, kBmi, kEgfr, kCreatinine, kBpMeds, kStatin, kSmokes, kDiabetic,
};
using F = Field;

constexpr FormField kFields[] = {
    {"sex", "sex", "", Quantity::kNone, {kSex}, 17, 5, {{{3, 5, N, "Sex (M/F): "}}}},
    {"age", "age (the equations are for 30 to 79)", "years", Quantity::kNone,
     {kInteger, 3, 1, 120}, 34, 5, {{{24, 5, N, "Age: "}}}},
    {"chol", "total cholesterol", "mg/dl", Quantity::kCholesterol, {kInteger, 3, 30, 900}, 22, 7,
     {{{3, 7, N, "Total cholesterol: "}}}},
    {"hdl", "HDL cholesterol", "mg/dl", Quantity::kCholesterol, {kInteger, 3, 5, 300}, 43, 7,
     {{{30, 7, N, "HDL: "}}}},
    {"sbp", "systolic blood pressure", "mm Hg", Quantity::kNone, {kInteger, 3, 50, 300}, 16, 9,
     {{{3, 9, N, "Systolic BP: "}}}},
    {"bmi", "body mass index", "kg/m2", Quantity::kNone, {kReal, 4, 10, 90}, 43, 9,
     {{{30, 9, N, "BMI: "}}}},
    {"egfr", "eGFR (or give the creatinine)", "ml/min/1.73 m2", Quantity::kNone,
     {kInteger, 3, 0, 200}, 24, 11, {{{3, 11, N, "eGFR (Enter: none): "}}}, true},
    {"creatinine", "serum creatinine, for the eGFR by CKD-EPI 2021", "mg/dl",
     Quantity::kCreatinine, {kReal, 4, 0.1, 20.0}, 47, 11, {{{30, 11, N, "or creatinine: "}}},
     false, {{NotGiven(F::kEgfr)}}},
    {"bp_meds", "on blood pressure treatment", "", Quantity::kNone, {kYesNo}, 24, 13,
     {{{3, 13, N, "BP treatment (Y/N): "}}}},
    {"statin", "on a statin", "", Quantity::kNone, {kYesNo}, 47, 13,
     {{{30, 13, N, "Statin (Y/N): "}}}},
    {"smokes", "smokes", "", Quantity::kNone, {kYesNo}, 24, 15, {{{3, 15, N, "Smokes (Y/N): "}}}},
    {"diabetic", "diabetic", "", Quantity::kNone, {kYesNo}, 47, 15,
     {{{30, 15, N, "Diabetic (Y/N): "}}}},
};
static_assert(KeyAt(kFields, F::kCreatinine) == "creatinine");
static_assert(KeyAt(kFields, F::kDiabetic) == "diabetic");
static_assert(std::size(kFields) == FieldIndex(F::kDiabetic) + 1);

constexpr PromptPiece kHeading[] = {{3, 3, AccentColour, "  PREVENT also needs these answers..."}};
constexpr EntryWindowLook kWindows[] = {
    {.corners = {5, 3, 62, 20}, .footer = kQuitHelpFooter, .lines = kHeading}};

// The eGFR is worked out by CKD-EPI 2021 when only the creatinine is given.
PreventInput InputOf(const Answers& a) {
  PreventInput in;
  in.sex = a.Text(F::kSex);
  in.age = a.Integer(F::kAge);
  in.cholesterol = a.Integer(F::kChol);
  in.hdl = a.Integer(F::kHdl);
  in.systolic = a.Integer(F::kSbp);
  in.bmi = a.Number(F::kBmi);
  in.egfr = a.Number(F::kEgfr);
  if (a.Asked(F::kCreatinine)) {
    in.creatinine = a.Number(F::kCreatinine);
    if (in.creatinine > 0 && !in.sex.empty()) in.egfr = CkdEpi2021(in.sex, in.age, in.creatinine);
  }
  in.bp_meds = a.Text(F::kBpMeds);
  in.statin = a.Text(F::kStatin);
  in.smokes = a.Text(F::kSmokes);
  in.diabetic = a.Text(F::kDiabetic);
  return in;
}

std::vector<std::string_view> Unanswered(const Answers& a) { return PreventUnanswered(InputOf(a)); }
std::optional<std::string> Refusal(const Answers& a) { return PreventRefusal(InputOf(a)); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  const PreventInput input = InputOf(a);
  CalculatorResult result;
  if (const auto refusal = PreventRefusal(input)) {
    ResultBox box{{{7, 6, 67, 9}, NormalColour, "PREVENT", {}}, false};
    std::string text = *refusal;
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    AddLines(box, {text + "."}, AccentColour);
    result.boxes = {box};
    return result;
  }
  const PreventRisks risks = ComputePreventRisks(input);
  result.json = {{"cvd", risks.cvd},
                 {"ascvd", risks.ascvd},
                 {"hf", risks.hf},
                 {"ascvd_category", risks.ascvd_category},
                 {"egfr", input.egfr}};
  result.units = {{"cvd", "percent in ten years"},
                  {"ascvd", "percent in ten years"},
                  {"hf", "percent in ten years"},
                  {"egfr", "ml/min/1.73 m2"}};
  result.warnings = risks.warnings;
  result.boxes = {PreventBox(risks)};
  return result;
}

// Figures that cannot be, beyond the equations' own ranges (the warnings
// of ComputePreventRisks): an HDL at or above the total cholesterol (the
// non-HDL cholesterol, worked out for the check, must be above 0), a BMI
// above 80 kg/m2 (a unit error), a cholesterol in mmol/l typed as mg/dl.
constexpr PlausibleRange kPlausible[] = {
    {.figure = "non_hdl",
     .what = "Non-HDL cholesterol",
     .low = 1,
     .reason = "the HDL cannot reach the total cholesterol: check both.",
     .quantity = Quantity::kCholesterol},
    {"bmi", "BMI", kNoLowerBound, 80, "rarely real: check the weight and height it came from."},
    kTotalCholesterolRange,
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  JsonFields figures = result.json;
  figures["non_hdl"] = a.Integer(F::kChol) - a.Integer(F::kHdl);
  return RangeWarnings(kPlausible, kFields, a, figures, shown);
}

}  // namespace

extern const Calculator kPreventCalculator{
    .name = "prevent",
    .summary = "ten-year risk of CVD, ASCVD and heart failure by the AHA PREVENT equations",
    .example =
        "sex=F age=50 chol=200 hdl=45 sbp=160 bmi=35 egfr=90 bp_meds=Y statin=N smokes=N "
        "diabetic=Y",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = Unanswered,
    .refusal = Refusal,
    .compute = Compute,
    .plausibility = Plausibility,
    .context = key::kPrevent,
    .help = key::kPrevent,
    .bibliography = key::kPrevent,
};

}  // namespace clinavex
