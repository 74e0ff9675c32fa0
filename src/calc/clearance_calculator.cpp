// Formulas > "Cr clearance" (`clinavex calc crcl`) and Pharm > "Gent/Tobra
// dose" (`clinavex calc gent`): the formula box, one entry window of four
// answers none of which may be left out (an empty or 0 answer opens an
// empty window again), the clearance box and, for the dosing, the dosing
// box. E on the clearance box goes on to the eGFR of the same answers.
#include "base/context_keys.h"
#include "calc/apache_score.h"
#include "calc/body_measures.h"
#include "calc/calculator.h"
#include "calc/clearance_dosing.h"
#include "calc/result_boxes.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kAge, kSex, kWeight, kCreatinine, kHeight };

constexpr FormField kFields[] = {
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 0, 120}, 26, 5,
     {{{3, 5, N, "Patient's age (years): "}}}},
    {"sex", "sex", "", Quantity::kNone, {kSex}, 24, 7, {{{3, 7, N, "Patient's sex (M/F): "}}}},
    // "F4" stands over two blanks of the second line: a pointer to the
    // ideal body weight screen.
    {"weight", "body weight (ideal body weight if obese)", "kg", Quantity::kWeight,
     {kInteger, 4, 0, 199}, 41, 10,
     {{{3, 9, N, "Patient's weight - if obese, "},
       {3, 10, N, "  estimate ideal body weight    ({kg}): "},
       {32, 10, AccentColour, "F4"}}}},
    {"creatinine", "serum creatinine", "mg/dl", Quantity::kCreatinine, {kReal, 4, 0, 20.0}, 29, 12,
     {{{3, 12, N, "Serum creatinine ({mg/dl}): "}}}},
    // Optional: with it the ideal and adjusted weights are worked out.
    {"height", "height, for the ideal and adjusted body weight", "cm", Quantity::kLength,
     {kInteger, 3, 0, 250}, 34, 14, {{{3, 14, N, "Height ({cm}; Enter: none):"}}}, true},
};
static_assert(KeyAt(kFields, Field::kCreatinine) == "creatinine");
static_assert(KeyAt(kFields, Field::kHeight) == "height");

constexpr PromptPiece kFormula[] = {{3, 3, N, "  Creatinine clearance can be estimated"},
                                    {3, 4, N, "according to the following formula:"},
                                    {3, 6, N, "                 (140-age) x Wt in kg"},
                                    {3, 7, N, "  Cr clearance = --------------------"},
                                    {3, 8, N, "                   72 x serum creat (men)"},
                                    {3, 9, N, "                   85 x serum creat (women)"}};
// The same with creatinine in umol/l: the clearance computed is the one
// above with creatinine / 88.42 in mg/dl, so the factor is 88.42 / 72 =
// 1.228 for men and 88.42 / 85 = 1.040 for women.
constexpr PromptPiece kSiFormula[] = {{3, 3, N, "  Creatinine clearance can be estimated"},
                                      {3, 4, N, "according to the following formula:"},
                                      {3, 6, N, "                 (140-age) x Wt in kg x F"},
                                      {3, 7, N, "  Cr clearance = -----------------------"},
                                      {3, 8, N, "                  serum creat in umol/l"},
                                      {3, 10, N, "  F = 1.23 (men), 1.04 (women)"}};
constexpr IntroductionBox kIntroduction = {{15, 4, 67, 16}, kFormula, kSiFormula};
constexpr EntryWindowLook kWindows[] = {{.corners = {15, 4, 65, 21},
                                         .footer = kQuitMoreInfoFooter,
                                         .all_must_be_answered = true}};

ClearanceInput InputOf(const Answers& a) {
  return {MarkIfZero(a.Integer(Field::kAge)), a.Text(Field::kSex), a.Integer(Field::kWeight),
          a.Number(Field::kCreatinine), a.Integer(Field::kHeight)};
}

std::vector<std::string_view> Unanswered(const Answers& a) { return ClearanceUnanswered(InputOf(a)); }

// The answers, the weight used and the estimate.
struct Estimate {
  ClearanceInput input;
  DosingWeight weight;
  ClearanceEstimate estimate;
};

Estimate EstimateOf(const Answers& a) {
  Estimate e{InputOf(a), {}, {}};
  e.weight = ChooseDosingWeight(e.input);
  e.estimate = EstimateClearance(e.input.age, e.input.sex, e.weight.used, e.input.creatinine);
  return e;
}

// The clearance box, its warnings and figures, shared by both calculators.
CalculatorResult ClearanceResult(const Estimate& e) {
  CalculatorResult result;
  result.json = {{"clearance", e.estimate.clearance}, {"clearance_shown", e.estimate.shown}};
  result.units = {{"clearance", "ml/min"}, {"clearance_shown", "ml/min"}};
  if (e.weight.ideal > 0) {
    result.json["ideal_weight"] = e.weight.ideal;
    result.json["adjusted_weight"] = e.weight.adjusted;
    result.units["ideal_weight"] = "kg";
    result.units["adjusted_weight"] = "kg";
  }
  result.json["weight_used"] = e.weight.used;
  result.units["weight_used"] = "kg";
  result.warnings = ClearanceWarnings(e.input, e.weight, e.estimate);
  result.boxes = {ClearanceBox(e.estimate, e.weight)};
  AddWarnings(result.boxes.front(), result.warnings);
  // The dosing that follows the form reads these.
  result.handed_back = {{"weight", static_cast<double>(e.weight.used)},
                        {"clearance", e.estimate.clearance}};
  return result;
}

CalculatorResult ComputeClearance(const Answers& a, const UnitChoice&) {
  return ClearanceResult(EstimateOf(a));
}

std::optional<std::string> DoseRefusal(const Answers& a) {
  const Estimate e = EstimateOf(a);
  return AminoglycosideRefusal(e.input, e.estimate);
}

constexpr std::string_view kDosingContext = key::kGentTobraDose;

CalculatorResult ComputeDose(const Answers& a, const UnitChoice&) {
  const Estimate e = EstimateOf(a);
  CalculatorResult result = ClearanceResult(e);
  if (const auto refusal = AminoglycosideRefusal(e.input, e.estimate)) {
    result.boxes.push_back(RefusalBox(kDosingContext, *refusal));
  } else {
    const AminoglycosideDose dose = SuggestAminoglycosideDose(e.weight.used, e.estimate.clearance);
    const ExtendedInterval extended =
        SuggestExtendedInterval(e.weight.used, e.estimate.clearance);
    result.json["loading_dose"] = dose.loading_dose;
    result.json["loading_dose_shown"] = dose.loading_dose_shown;
    result.json["interval"] = dose.interval;
    result.json["maintenance_dose"] = dose.maintenance_dose;
    result.json["maintenance_dose_shown"] = dose.maintenance_dose_shown;
    result.json["extended_dose"] = extended.dose > 0 ? JsonFields(extended.dose) : JsonFields(nullptr);
    result.json["extended_interval"] =
        extended.interval > 0 ? JsonFields(extended.interval) : JsonFields(nullptr);
    result.units.update(JsonFields{{"loading_dose", "mg"},
                                   {"loading_dose_shown", "mg"},
                                   {"interval", "hours"},
                                   {"maintenance_dose", "mg"},
                                   {"maintenance_dose_shown", "mg"},
                                   {"extended_dose", "mg"},
                                   {"extended_interval", "hours"}});
    result.boxes.push_back(DosingBox(dose, extended, e.weight));
  }
  result.boxes.back().context = kDosingContext;
  return result;
}

// Beyond the warnings of the formula's own range (ClearanceWarnings): a
// creatinine below 0.3 mg/dl is rarely real and sends the clearance far up
// (a unit error, or the low muscle mass of the frail, where the formula
// overstates the clearance); a weight and height no one person has (a BMI
// beyond 10-80 kg/m2, worked out for the check alone) mean a unit error.
constexpr PlausibleRange kPlausible[] = {
    {"creatinine", "Creatinine", 0.3, kNoUpperBound,
     "rarely real (a unit error, or very low muscle mass): the clearance is overstated; "
     "check the value."},
    {"bmi", "Weight for height (BMI)", 10, 80,
     "no one person has this weight and height: check both and their units."},
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  JsonFields figures = result.json;
  const ClearanceInput input = InputOf(a);
  if (input.height > 0) figures["bmi"] = ComputeBmi(input.weight, input.height, 0).bmi;
  return RangeWarnings(kPlausible, kFields, a, figures, shown);
}

// The eGFR form is handed the same sex, age, creatinine and height.
std::vector<HandedAnswer> EgfrAnswers(const Answers& a) {
  const ClearanceInput input = InputOf(a);
  return {{"sex", {input.sex, 0}},
          {"age", {"", static_cast<double>(input.age)}},
          {"creatinine", {"", input.creatinine}},
          {"height", {"", static_cast<double>(input.height)}}};
}

constexpr FollowOn kEgfr{.box = 0,
                         .key = 'E',
                         .footer = "E-eGFR   other key-continue",
                         .calculator = "egfr",
                         .answers = EgfrAnswers};

// The clearance form, as Formulas > "Cr clearance" runs it.
constexpr Calculator kClearanceForm{
    .name = "crcl",
    .summary = "creatinine clearance by the Cockcroft-Gault formula",
    .example = "age=40 sex=F weight=70 creatinine=1.0",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = Unanswered,
    .compute = ComputeClearance,
    .plausibility = Plausibility,
    .item = key::kCrClearance,
    .context = key::kCrClearance,
    .context_string = FormContextString::kFormContext,
    .help = key::kCrClearance,
    .bibliography = key::kCrClearance,
    .introduction = &kIntroduction,
    .follow_on = &kEgfr,
};

// The same form with the dosing box after it, which names itself for F1,
// F4 and F5.
constexpr Calculator WithDosing(Calculator form) {
  form.name = "gent";
  form.summary = "creatinine clearance, then gentamicin/tobramycin doses and interval";
  form.refusal = DoseRefusal;
  form.compute = ComputeDose;
  form.item = key::kGentTobraDose;
  form.help = key::kGentTobraDose;
  form.bibliography = key::kGentTobraDose;
  return form;
}

}  // namespace

extern const Calculator kClearanceCalculator = kClearanceForm;
extern const Calculator kAminoglycosideCalculator = WithDosing(kClearanceForm);

}  // namespace clinavex
