// `clinavex calc NAME KEY=VALUE... [--json]`: each calculator reads its
// form's answers (see form_answers.h), follows the form's questions in their
// order and conditions, and prints the result boxes' lines or a JSON object.
#include "calc/calc_command.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>

#include "base/exit_status.h"
#include "base/help_layout.h"
#include "base/name_match.h"
#include "base/quoted_text.h"
#include "calc/aminophylline.h"
#include "calc/apache_score.h"
#include "calc/bedside_boxes.h"
#include "calc/bedside_fields.h"
#include "calc/calculator_answers.h"
#include "calc/cardiac_risk.h"
#include "calc/clearance_dosing.h"
#include "calc/egfr.h"
#include "calc/form_answers.h"
#include "calc/formulas.h"
#include "calc/prevent_risk.h"
#include "calc/result_boxes.h"

namespace clinavex {
namespace {

using Json = nlohmann::ordered_json;

struct CalcResult {
  Json json;
  std::vector<ResultBox> boxes;
  std::vector<std::string> notes;  // lines after the boxes: how the answers were taken
  std::string data_error;          // a risk table file that could not be used
  std::vector<std::string> warnings;  // where the method does not fit; shown in the boxes too
};

// Reads the calculator's fields from the words as its form asks them; false
// when a word is refused (the error is in `words`).
bool Read(const CalculatorFields& calculator, FormAnswers& words, Answers& answers) {
  CommandLineAnswers source(words, calculator.fields);
  ReadAnswers(calculator, source, answers);
  return words.ok();
}

bool RunApache(FormAnswers& a, CalcResult& result) {
  Answers answers(ApacheFields().size());
  if (!Read(ApacheCalculator(), a, answers)) return false;
  if (const auto part = GlasgowPartMissing(answers)) {
    a.Refuse("the Glasgow Coma Scale needs all three parts (eye, verbal, motor) or none: " +
             std::string(*part) + " is missing");
    return false;
  }
  const ApacheInput input = ApacheFromAnswers(answers);
  const ApacheScore score =
      ScoreApacheII(input.record, input.blood_gas, input.acute_renal_failure);
  Json points = Json::object();
  for (const ApachePoints& p : score.points)
    points[std::string(ApacheVariableKey(p.variable))] = p.points;
  result.json = {{"score", score.score}, {"points", points}};
  result.json["missing"] = ApacheMissingValues(answers);
  result.warnings = ApacheWarnings(answers);
  result.boxes = {ApacheScoreBox(score)};
  AddWarnings(result.boxes.front(), result.warnings);
  return true;
}

// The clearance form's answers, the weight used and the estimate; false
// when refused or when an answer is missing (the form would start again).
struct ClearanceRun {
  ClearanceInput input;
  DosingWeight weight;
  ClearanceEstimate estimate;
};

bool EstimateFromAnswers(FormAnswers& a, ClearanceRun& run) {
  Answers answers(ClearanceFields().size());
  if (!Read(ClearanceCalculator(), a, answers)) return false;
  run.input = ClearanceFromAnswers(answers);
  if (const auto missing = ClearanceUnanswered(run.input); !missing.empty()) {
    a.Unanswered(missing);
    return false;
  }
  run.weight = ChooseDosingWeight(run.input);
  run.estimate =
      EstimateClearance(run.input.age, run.input.sex, run.weight.used, run.input.creatinine);
  return true;
}

Json ClearanceJson(const ClearanceRun& run) {
  Json json = {{"clearance", run.estimate.clearance}, {"clearance_shown", run.estimate.shown}};
  if (run.weight.ideal > 0) {
    json["ideal_weight"] = run.weight.ideal;
    json["adjusted_weight"] = run.weight.adjusted;
  }
  json["weight_used"] = run.weight.used;
  return json;
}

bool RunClearance(FormAnswers& a, CalcResult& result) {
  ClearanceRun run;
  if (!EstimateFromAnswers(a, run)) return false;
  result.json = ClearanceJson(run);
  result.warnings = ClearanceWarnings(run.input, run.weight, run.estimate);
  result.boxes = {ClearanceBox(run.estimate, run.weight)};
  AddWarnings(result.boxes.front(), result.warnings);
  return true;
}

bool RunAminoglycosideDose(FormAnswers& a, CalcResult& result) {
  ClearanceRun run;
  if (!EstimateFromAnswers(a, run)) return false;
  if (const auto refusal = AminoglycosideRefusal(run.input, run.estimate)) {
    a.Refuse(*refusal);
    return false;
  }
  const AminoglycosideDose dose = SuggestAminoglycosideDose(run.weight.used, run.estimate.clearance);
  const ExtendedInterval extended = SuggestExtendedInterval(run.weight.used, run.estimate.clearance);
  result.json = ClearanceJson(run);
  result.json["loading_dose"] = dose.loading_dose_shown;
  result.json["interval"] = dose.interval;
  result.json["maintenance_dose"] = dose.maintenance_dose_shown;
  result.json["extended_dose"] = extended.dose > 0 ? Json(extended.dose) : Json(nullptr);
  result.json["extended_interval"] = extended.interval > 0 ? Json(extended.interval) : Json(nullptr);
  result.warnings = ClearanceWarnings(run.input, run.weight, run.estimate);
  result.boxes = {ClearanceBox(run.estimate, run.weight), DosingBox(dose, extended, run.weight)};
  AddWarnings(result.boxes.front(), result.warnings);
  return true;
}

std::string_view DifferentialName(GapDifferential differential) {
  switch (differential) {
    case GapDifferential::kElevated: return "elevated";
    case GapDifferential::kDecreased: return "decreased";
    case GapDifferential::kNone: break;
  }
  return "none";
}

bool RunAnionGap(FormAnswers& a, CalcResult& result) {
  Answers answers(AnionGapFields().size());
  if (!Read(AnionGapCalculator(), a, answers)) return false;
  const AnionGapInput input = AnionGapFromAnswers(answers);
  const AnionGap gap = ComputeAnionGap(input);
  result.json = {{"anion_gap", gap.gap}};
  if (gap.corrected) result.json["corrected_gap"] = *gap.corrected;
  result.json["differential"] = DifferentialName(gap.differential);
  result.warnings = AnionGapWarnings(gap);
  result.boxes = {AnionGapBox(gap)};
  if (auto differential = GapDifferentialBox(gap)) result.boxes.push_back(*differential);
  return true;
}

bool RunFluids(FormAnswers& a, CalcResult& result) {
  Answers answers(PediatricFluidFields().size());
  if (!Read(PediatricFluidCalculator(), a, answers)) return false;
  const FluidInput input = FluidFromAnswers(answers);
  const std::int32_t bolus = input.bolus;
  const FluidPlan plan = ComputePediatricFluids(input.weight, input.deficit_percent, bolus);
  result.json = {{"maintenance", plan.maintenance},
                 {"deficit", plan.deficit},
                 {"first_24h", plan.first_24h},
                 {"second_24h", plan.second_24h},
                 {"maintenance_capped", plan.capped}};
  result.warnings = FluidWarnings(input, plan);
  result.boxes = {FluidBox(plan, bolus)};
  AddWarnings(result.boxes.front(), result.warnings);
  return true;
}

Json OrNull(const std::optional<double>& value) { return value ? Json(*value) : Json(nullptr); }

bool RunCardiacRisk(FormAnswers& a, CalcResult& result) {
  Answers answers(CardiacRiskFields().size());
  if (!Read(CardiacRiskCalculator(), a, answers)) return false;
  const RiskProfile profile = RiskProfileFromAnswers(answers);
  if (!RiskProfileAnswered(profile)) {
    a.Unanswered(RiskProfileUnanswered(profile));
    return false;
  }
  CardiacRisks risks;
  if (auto error = ComputeCardiacRisks(profile, risks)) {
    result.data_error = error->Message();
    return true;
  }
  const AgeBands ages = CardiacRiskAgeBands(profile);
  result.json = {{"current", risks.current},
                 {"without_smoking", OrNull(risks.without_smoking)},
                 {"cholesterol_185", OrNull(risks.cholesterol_185)},
                 {"both", OrNull(risks.both)},
                 {"age_band_centre", ages.scored_centre},
                 {"age_outside_bands", ages.outside()}};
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
  return true;
}

bool RunBmi(FormAnswers& a, CalcResult& result) {
  Answers answers(BmiFields().size());
  if (!Read(BmiCalculator(), a, answers)) return false;
  const BodyInput input = BmiFromAnswers(answers);
  const BodyMassIndex bmi = ComputeBmi(input.weight, input.height, input.target);
  result.json = {{"bmi", bmi.bmi},
                 {"category", BmiClassName(bmi.category)},
                 {"target_bmi", bmi.target_bmi},
                 {"weight_for_target", bmi.weight_for_target}};
  result.boxes = {BmiBox(bmi)};
  return true;
}

bool RunBsa(FormAnswers& a, CalcResult& result) {
  Answers answers(BsaFields().size());
  if (!Read(BsaCalculator(), a, answers)) return false;
  const BodyInput input = BsaFromAnswers(answers);
  const BodySurfaceArea bsa = ComputeBsa(input.weight, input.height);
  result.json = {{"mosteller", bsa.mosteller}, {"haycock", bsa.haycock}};
  result.boxes = {BsaBox(bsa)};
  return true;
}

bool RunOsmolality(FormAnswers& a, CalcResult& result) {
  Answers answers(OsmolalityFields().size());
  if (!Read(OsmolalityCalculator(), a, answers)) return false;
  const OsmolalityInput in = OsmolalityFromAnswers(answers);
  const Osmolality o = ComputeOsmolality(in.sodium, in.glucose, in.bun, in.measured);
  result.json = {{"osmolality", o.calculated},
                 {"gap", o.measured_given ? Json(o.gap) : Json(nullptr)},
                 {"gap_raised", o.gap_raised}};
  result.boxes = {OsmolalityBox(o)};
  return true;
}

bool RunBloodGas(FormAnswers& a, CalcResult& result) {
  Answers answers(BloodGasFields().size());
  if (!Read(BloodGasCalculator(), a, answers)) return false;
  const auto [ph, paco2, hco3] = BloodGasFromAnswers(answers);
  const BloodGasReading r = ReadBloodGas(ph, paco2, hco3);
  Json expected = nullptr;
  using enum AcidBaseDisorder;
  if (r.primary == kMetabolicAcidosis || r.primary == kMetabolicAlkalosis) {
    expected = {{"paco2_low", r.expected_low}, {"paco2_high", r.expected_high}};
  } else if (r.primary != kNone) {
    expected = {{"hco3_acute", r.expected_low}, {"hco3_chronic", r.expected_high}};
  }
  result.json = {{"primary", DisorderName(r.primary)},
                 {"expected", expected},
                 {"mixed", SecondDisorderName(r)},
                 {"hco3", r.hco3},
                 {"hco3_calculated", r.hco3_calculated},
                 {"hco3_disagrees", r.hco3_disagrees}};
  result.boxes = {BloodGasBox(ph, paco2, r)};
  return true;
}

bool RunFamilyApgar(FormAnswers& a, CalcResult& result) {
  Answers answers(FamilyApgarFields().size());
  if (!Read(FamilyApgarCalculator(), a, answers)) return false;
  // Each question is answered on the command line (the form's Enter alone
  // there is 0, "hardly ever", which the window says).
  std::vector<std::string_view> missing;
  for (const FormField& field : FamilyApgarFields()) {
    if (!a.Given(field.key)) missing.push_back(field.key);
  }
  a.Unanswered(missing);
  if (!a.ok()) return false;
  const FamilyApgar apgar = ScoreFamilyApgar(FamilyApgarFromAnswers(answers));
  result.json = {{"score", apgar.score}, {"interpretation", FamilyFunctionName(apgar.reading)}};
  result.boxes = {FamilyApgarBox(apgar)};
  return true;
}

bool RunAminophylline(FormAnswers& a, CalcResult& result) {
  Answers answers(AminophyllineFields().size());
  if (!Read(AminophyllineCalculator(), a, answers)) return false;
  a.Unanswered(AminophyllineUnanswered(answers));
  if (!a.ok()) return false;
  const AminophyllineDose d = ComputeAminophylline(AminophyllineFromAnswers(answers));
  const std::vector<std::string_view> raisers = TheophyllineRaisers();
  result.json = {{"loading_dose", d.loading_dose},
                 {"maintenance_rate", d.maintenance_rate},
                 {"loading_theophylline", d.loading_theophylline},
                 {"maintenance_theophylline", d.maintenance_theophylline},
                 {"population", PopulationName(d.population)},
                 {"capped", d.capped},
                 {"target_range", {kTheophyllineTargetLow, kTheophyllineTargetHigh}},
                 {"raise_level", raisers}};
  result.boxes = {AminophyllineBox(d), TheophyllineInteractionsBox(raisers)};
  return true;
}

// A calculator's input from the words, or nothing when a word is refused,
// an answer is missing or the calculator refuses the input (the error is in
// `words`).
template <typename Input>
std::optional<Input> ReadInput(const CalculatorFields& calculator, FormAnswers& words,
                               Input (*from)(const Answers&),
                               std::vector<std::string_view> (*unanswered)(const Input&),
                               std::optional<std::string> (*refusal)(const Input&)) {
  Answers answers(calculator.fields.size());
  if (!Read(calculator, words, answers)) return std::nullopt;
  Input input = from(answers);
  if (const auto missing = unanswered(input); !missing.empty()) {
    words.Unanswered(missing);
    return std::nullopt;
  }
  if (const auto reason = refusal(input)) {
    words.Refuse(*reason);
    return std::nullopt;
  }
  return input;
}

bool RunEgfr(FormAnswers& a, CalcResult& result) {
  const auto read =
      ReadInput(EgfrCalculator(), a, EgfrFromAnswers, EgfrUnanswered, EgfrRefusal);
  if (!read) return false;
  const EgfrInput& input = *read;
  const EgfrResult egfr = EstimateEgfr(input);
  result.json = {{"egfr", egfr.egfr},
                 {"egfr_shown", std::lround(egfr.egfr)},
                 {"equation", egfr.equation},
                 {"stage", egfr.category}};
  result.warnings = egfr.warnings;
  result.boxes = {EgfrBox(egfr)};
  return true;
}

bool RunPrevent(FormAnswers& a, CalcResult& result) {
  const auto read =
      ReadInput(PreventCalculator(), a, PreventFromAnswers, PreventUnanswered, PreventRefusal);
  if (!read) return false;
  const PreventInput& input = *read;
  const PreventRisks risks = ComputePreventRisks(input);
  result.json = {{"cvd", risks.cvd},
                 {"ascvd", risks.ascvd},
                 {"hf", risks.hf},
                 {"ascvd_category", risks.ascvd_category},
                 {"egfr", input.egfr}};
  result.warnings = risks.warnings;
  result.boxes = {PreventBox(risks)};
  return true;
}

struct Calculator {
  std::string_view name;
  const CalculatorFields& (*fields)();
  bool (*run)(FormAnswers&, CalcResult&);
  std::string_view summary;  // one line for `clinavex calc --help`
  std::string_view example;  // the answers of one example run
};

const Calculator kCalculators[] = {
    {"apache", ApacheCalculator, RunApache, "APACHE II severity score of an ICU patient (0 to 71)",
     "age=67 temp=38.7 map=65 hr=118 rr=28 abg=Y fio2=0.4 pao2=68 ph=7.31 na=134 k=4.1 "
     "creat=1.2 hct=36 wbc=14.5 eye=3 verbal=4 motor=6 chronic=N"},
    {"crcl", ClearanceCalculator, RunClearance,
     "creatinine clearance by the Cockcroft-Gault formula",
     "age=40 sex=F weight=70 creatinine=1.0"},
    {"gent", ClearanceCalculator, RunAminoglycosideDose,
     "creatinine clearance, then gentamicin/tobramycin doses and interval",
     "age=40 sex=F weight=70 creatinine=1.0"},
    {"egfr", EgfrCalculator, RunEgfr,
     "eGFR by CKD-EPI 2021 (bedside Schwartz under 18) with the CKD stage",
     "sex=F age=60 creatinine=1.1"},
    {"anion-gap", AnionGapCalculator, RunAnionGap,
     "anion gap Na - (HCO3 + Cl) with the differential of an abnormal gap",
     "na=140 hco3=10 cl=100"},
    {"peds-iv", PediatricFluidCalculator, RunFluids,
     "paediatric maintenance and deficit IV fluid rates",
     "weight=12 deficit=10 bolus=200"},
    {"cardiac-risk", CardiacRiskCalculator, RunCardiacRisk,
     "six-year coronary risk, and the risk after quitting smoking, lower cholesterol",
     "age=55 sex=M chol=240 sbp=150 smokes=Y diabetic=N"},
    {"bmi", BmiCalculator, RunBmi, "body mass index, its WHO class and the weight for a target BMI",
     "weight=80 height=175"},
    {"bsa", BsaCalculator, RunBsa, "body surface area by the Mosteller and Haycock formulas",
     "weight=20 height=110"},
    {"osmolality", OsmolalityCalculator, RunOsmolality,
     "calculated serum osmolality and the osmolal gap", "na=140 glucose=90 bun=14 measured=320"},
    {"blood-gas", BloodGasCalculator, RunBloodGas,
     "primary acid-base disorder, expected compensation and a second disorder",
     "ph=7.25 paco2=25"},
    {"family-apgar", FamilyApgarCalculator, RunFamilyApgar,
     "Smilkstein's Family APGAR score of family function (0 to 10)",
     "adaptation=2 partnership=1 growth=2 affection=1 resolve=2"},
    {"aminophylline", AminophyllineCalculator, RunAminophylline,
     "aminophylline loading dose and maintenance infusion",
     "weight=70 age=40 smokes=N heart_failure=N liver_disease=N"},
    {"prevent", PreventCalculator, RunPrevent,
     "ten-year risk of CVD, ASCVD and heart failure by the AHA PREVENT equations",
     "sex=F age=50 chol=200 hdl=45 sbp=160 bmi=35 egfr=90 bp_meds=Y statin=N smokes=N "
     "diabetic=Y"},
};

// The boxes' lines, one a line, a blank line between two boxes; a title
// that names what its box holds comes first.
void PrintBoxes(const std::vector<ResultBox>& boxes, std::ostream& out) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i > 0) out << '\n';
    if (boxes[i].heading) out << boxes[i].screen.title << '\n';
    for (const std::string& line : BoxLines(boxes[i])) out << line << '\n';
  }
}

// The calculator `name` stands for: in any case, by its start or a word's
// ("card" for cardiac-risk).
const Calculator* FindCalculator(std::string_view name) {
  const NameMatch match = MatchName(name, CalculatorNameList());
  return match.kind == NameMatch::kFound ? &kCalculators[match.index] : nullptr;
}

std::string CalculatorNames() {
  std::string names;
  for (const Calculator& c : kCalculators) names += (names.empty() ? "" : ", ") + std::string(c.name);
  return names;
}

int UnknownCalculator(std::string_view name, std::ostream& err) {
  const std::vector<std::string_view> names = CalculatorNameList();
  const NameMatch match = MatchName(name, names);
  if (match.kind == NameMatch::kAmbiguous) {
    err << "clinavex: calc: " << QuotedText(name) << " matches more than one calculator: "
        << CandidateList(match, names) << '\n';
    return 2;
  }
  err << "clinavex: calc: no calculator " << QuotedText(name) << " (try " << CalculatorNames()
      << ")\n";
  return kExitNotFound;
}

// One key of `clinavex calc NAME --help`: its meaning and units, what the
// field takes, whether it may be left out, and when the form asks it.
std::string DescribeKey(std::span<const FormField> fields, const FormField& field) {
  std::string text(field.meaning);
  if (!field.units.empty()) text += " (" + std::string(field.units) + ")";
  text += ": " + DescribeField(field.rule);
  text += field.may_be_left_out ? "; may be left out" : "; required";
  if (const std::string when = DescribeAskedWhen(fields, field); !when.empty()) {
    text += "; asked only when " + when;
  }
  return text;
}

std::string Usage(std::string_view name) {
  return HelpUsage("clinavex calc " + std::string(name) + " [--json] KEY=VALUE...");
}

}  // namespace

std::vector<std::string_view> CalculatorNameList() {
  std::vector<std::string_view> names;
  for (const Calculator& c : kCalculators) names.push_back(c.name);
  return names;
}

int RunCalcHelp(const std::string& name, std::ostream& out, std::ostream& err) {
  if (name.empty()) {
    out << "Calculators:\n";
    for (const Calculator& c : kCalculators) out << HelpRow(c.name, c.summary);
    return 0;
  }
  const Calculator* calculator = FindCalculator(name);
  if (calculator == nullptr) return UnknownCalculator(name, err);
  const std::span<const FormField> fields = calculator->fields().fields;
  out << WrapHelpText("clinavex calc " + std::string(calculator->name) + ": " +
                          std::string(calculator->summary),
                      0, 2)
      << Usage(calculator->name) << HelpSectionTitle("Keys");
  for (const FormField& field : fields) out << HelpRow(field.key, DescribeKey(fields, field));
  out << HelpSectionTitle("Example") << "  "
      << WrapHelpText("clinavex calc " + std::string(calculator->name) + ' ' +
                          std::string(calculator->example),
                      2, 4);
  return 0;
}

int RunCalcCommand(const std::string& name, const std::vector<std::string>& assignments, bool json,
                   std::ostream& out, std::ostream& err) {
  const Calculator* calculator = FindCalculator(name);
  if (calculator == nullptr) return UnknownCalculator(name, err);
  FormAnswers answers(calculator->fields().fields);
  CalcResult result;
  if (!answers.Take(assignments) || !calculator->run(answers, result)) {
    err << "clinavex: calc " << name << ": " << answers.error() << '\n';
    return 2;
  }
  if (!result.data_error.empty()) {
    err << "clinavex: calc " << name << ": " << result.data_error << '\n';
    return 1;
  }
  if (json) {
    result.json["warnings"] = result.warnings;
    out << result.json.dump() << '\n';
  } else {
    PrintBoxes(result.boxes, out);
    if (!result.notes.empty()) out << '\n';
    for (const std::string& note : result.notes) out << note << '\n';
  }
  return 0;
}

}  // namespace clinavex
