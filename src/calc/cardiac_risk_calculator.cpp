// Tools > "Cardiac risk" and `clinavex calc cardiac-risk`: six answers,
// asked until all are given (the number fields' lower bounds refuse an
// empty field), the lookups in the risk table files under a busy box, and
// the result boxes in their order; P on the last goes on to PREVENT.
#include "base/context_keys.h"
#include "calc/calculator.h"
#include "calc/cardiac_risk.h"
#include "calc/result_boxes.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kAge, kSex, kChol, kSbp, kSmokes, kDiabetic };
using F = Field;

constexpr FormField kFields[] = {
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 1, 120}, 8, 5, {{{3, 5, N, "Age: "}}}},
    {"sex", "sex", "", Quantity::kNone, {kSex}, 26, 5, {{{15, 5, N, "Sex (M/F): "}}}},
    {"chol", "total cholesterol", "mg/dl", Quantity::kCholesterol, {kInteger, 3, 30, 900}, 22, 7,
     {{{3, 7, N, "Total cholesterol: "}}}},
    {"sbp", "systolic blood pressure", "mm Hg", Quantity::kNone, {kInteger, 3, 50, 240}, 16, 9,
     {{{3, 9, N, "Systolic BP: "}}}},
    {"smokes", "smokes", "", Quantity::kNone, {kYesNo}, 17, 11, {{{3, 11, N, "Smokes (Y/N): "}}}},
    {"diabetic", "diabetic", "", Quantity::kNone, {kYesNo}, 37, 11,
     {{{21, 11, N, "Diabetic (Y/N): "}}}},
};
static_assert(KeyAt(kFields, F::kDiabetic) == "diabetic");

constexpr EntryWindowLook kWindows[] = {{.context = key::kCardiacRisk,
                                         .corners = {5, 4, 55, 18},
                                         .footer = kQuitHelpFooter,
                                         .all_must_be_answered = true}};

RiskProfile ProfileOf(const Answers& a) {
  RiskProfile profile;
  profile.age = a.Integer(F::kAge);
  profile.sex = a.Text(F::kSex);
  profile.cholesterol = a.Integer(F::kChol);
  profile.systolic = a.Integer(F::kSbp);
  profile.smokes = a.Text(F::kSmokes);
  profile.diabetic = a.Text(F::kDiabetic);
  return profile;
}

// The one-letter answers still missing (the numbers cannot be).
std::vector<std::string_view> Unanswered(const Answers& a) {
  const RiskProfile profile = ProfileOf(a);
  return EmptyAnswers(
      {{"sex", profile.sex}, {"smokes", profile.smokes}, {"diabetic", profile.diabetic}});
}

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  const RiskProfile profile = ProfileOf(a);
  CalculatorResult result;
  CardiacRisks risks;
  if (auto error = ComputeCardiacRisks(profile, risks)) {
    result.data_error = DataFileError{error->file, error->problem};
    return result;
  }
  const AgeBands ages = CardiacRiskAgeBands(profile);
  result.json = {{"current", risks.current},
                 {"without_smoking", OrNull(risks.without_smoking)},
                 {"cholesterol_185", OrNull(risks.cholesterol_185)},
                 {"both", OrNull(risks.both)},
                 {"age_band_centre", ages.scored_centre},
                 {"age_outside_bands", ages.outside()}};
  // The tables' own figures (two decimals); the screen shows one.
  result.units = {{"current", "percent in six years"},
                  {"without_smoking", "percent in six years"},
                  {"cholesterol_185", "percent in six years"},
                  {"both", "percent in six years"},
                  {"age_band_centre", "years"}};
  result.boxes = CardiacRiskBoxes(profile, risks);
  result.warnings = CardiacRiskWarnings(profile);
  AddWarnings(result.boxes.front(), result.warnings);
  if (ages.outside()) {
    result.notes.push_back("Age " + std::to_string(ages.age) + " is outside the tables' " +
                           std::to_string(ages.first_age) + " to " +
                           std::to_string(ages.last_age) + " years for " +
                           (profile.sex == "M" ? "men" : "women") + ": scored as age " +
                           std::to_string(ages.scored_centre) + ".");
    // The text gives it after the boxes; the JSON with the other warnings.
    result.warnings.push_back(result.notes.back());
  }
  return result;
}

// A total cholesterol below 100 mg/dl untreated, or above 500, is rare and
// most often a unit error (mmol/l x 38.67 = mg/dl); the tables' own bands
// are CardiacRiskWarnings'.
constexpr PlausibleRange kPlausible[] = {
    kTotalCholesterolRange,
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  if (result.data_error) return {};
  return RangeWarnings(kPlausible, kFields, a, result.json, shown);
}

// The PREVENT form is handed the six answers, by its own keys.
std::vector<HandedAnswer> PreventAnswers(const Answers& a) {
  const RiskProfile profile = ProfileOf(a);
  return {{"sex", {profile.sex, 0}},
          {"age", {"", static_cast<double>(profile.age)}},
          {"chol", {"", static_cast<double>(profile.cholesterol)}},
          {"sbp", {"", static_cast<double>(profile.systolic)}},
          {"smokes", {profile.smokes, 0}},
          {"diabetic", {profile.diabetic, 0}}};
}

constexpr FollowOn kPrevent{.box = -1,
                            .key = 'P',
                            .footer = "P-PREVENT   other key-continue",
                            .calculator = "prevent",
                            .answers = PreventAnswers};

}  // namespace

extern const Calculator kCardiacRiskCalculator{
    .name = "cardiac-risk",
    .summary = "six-year coronary risk, and the risk after quitting smoking, lower cholesterol",
    .example = "age=55 sex=M chol=240 sbp=150 smokes=Y diabetic=N",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = Unanswered,
    .compute = Compute,
    .plausibility = Plausibility,
    .item = key::kCardiacRisk,
    .context = key::kCardiacRisk,
    .context_string = FormContextString::kContextKey,
    .help = key::kCardiacRisk,
    .bibliography = {},  // none: the help screen names the model's source
    .slow = true,
    .boxes_go_on_after_esc = true,
    .follow_on = &kPrevent,
};

}  // namespace clinavex
