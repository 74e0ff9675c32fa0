// Tools > "APACHE II" and `clinavex calc apache`: the introduction, six
// entry windows asked in one linear pass, and the score box. Every value
// may be left out: Enter alone counts as normal and scores 0 points. The
// Glasgow window is asked again while one of its three parts is missing.
#include <string>

#include "base/context_keys.h"
#include "calc/apache_score.h"
#include "calc/calculator.h"
#include "calc/result_boxes.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class ApacheField {
  kName, kUnit, kAge,                                  // window 1
  kTemp, kMap, kHr, kRr,                               // window 2
  kAbg, kFio2, kPao2, kPaco2, kPh, kHco3,              // window 3
  kNa, kK, kCreat, kArf, kHct, kWbc,                   // window 4
  kEye, kVerbal, kMotor,                               // window 5
  kChronic, kPostop,                                   // window 6
};
using F = ApacheField;

constexpr FormField kFields[] = {
    // "APACHE II - 1"
    {"name", "patient's name (not used in the score)", "", Quantity::kNone, {kText, 30}, 10, 3,
     {{{3, 3, N, "Name: "}}}, true},
    {"unit", "hospital unit number (not used in the score)", "", Quantity::kNone, {kInteger, 6, 0, 999999}, 17, 5,
     {{{3, 5, N, "Unit number: "}}}, true},
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 0, 120}, 17, 7, {{{3, 7, N, "Age (years): "}}}, true},
    // "APACHE II - 2"
    {"temp", "temperature", "degrees Celsius", Quantity::kTemperature, {kReal, 5, 0, 50.0}, 21, 3,
     {{{3, 3, N, "Temperature ({\xF8" "C}):"}}}, true},
    {"map", "mean arterial pressure", "mm Hg", Quantity::kNone, {kInteger, 3, 0, 300}, 35, 5,
     {{{3, 5, N, "Mean arterial pressure (mm Hg): "}}}, true},
    {"hr", "heart rate (ventricular response)", "per minute", Quantity::kNone, {kInteger, 3, 0, 500}, 38, 7,
     {{{3, 7, N, "Heart rate (ventricular response): "}}}, true},
    {"rr", "respiratory rate", "per minute", Quantity::kNone, {kInteger, 2, 0, 90}, 21, 9,
     {{{3, 9, N, "Respiratory rate: "}}}, true},
    // "APACHE II - 3"
    {"abg", "arterial blood gas obtained", "", Quantity::kNone, {kYesNo}, 38, 3,
     {{{3, 3, N, "Arterial blood gas obtained (Y/N): "}}}, true},
    {"fio2", "inspired oxygen fraction", "", Quantity::kNone, {kReal, 3, 0, 1.0}, 19, 5,
     {{{3, 5, N, "FIO2 (0 - 1.0): "}}}, true, {{Is(F::kAbg, 'Y')}}},
    // The blood gas in kPa under SI units, to the nearest whole mm Hg.
    {"pao2", "arterial PaO2", "mm Hg", Quantity::kGasPressure, {kInteger, 3, 0, 800}, 18, 7,
     {{{3, 7, N, "PaO2 ({mm Hg}): "}}}, true, {{Is(F::kAbg, 'Y')}}},
    {"paco2", "arterial PaCO2", "mm Hg", Quantity::kGasPressure, {kInteger, 3, 0, 200}, 39, 7,
     {{{24, 7, N, "PaCO2 ({mm Hg}): "}}}, true, {{Is(F::kAbg, 'Y'), Above(F::kFio2, kPaCO2AskedAbove)}}},
    {"ph", "arterial pH", "", Quantity::kNone, {kReal, 4, 0, 9.0}, 16, 9, {{{3, 9, N, "Arterial pH: "}}}, true,
     {{Is(F::kAbg, 'Y')}}},
    {"hco3", "venous serum bicarbonate", "mmol/l", Quantity::kNone, {kReal, 4, 0, 70.0}, 33, 10,
     {{{3, 9, N, "No ABG...enter the (veinous)"}, {3, 10, N, "  serum bicarbonate (mMol/L): "}}},
     true, {{IsNot(F::kAbg, 'Y')}}},
    // "APACHE II - 4"
    {"na", "serum sodium", "mmol/l", Quantity::kNone, {kInteger, 3, 0, 199}, 26, 3,
     {{{3, 3, N, "Serum sodium (mMol/L): "}}}, true},
    {"k", "serum potassium", "mmol/l", Quantity::kNone, {kReal, 3, 0, 9.9}, 29, 5,
     {{{3, 5, N, "Serum potassium (mMol/L): "}}}, true},
    {"creatinine", "serum creatinine", "mg/100 ml", Quantity::kCreatinine, {kReal, 3, 0, 19.9}, 32, 7,
     {{{3, 7, N, "Serum creatinine ({mg/100ml}): "}}}, true},
    {"arf", "renal failure is acute (doubles the creatinine points)", "", Quantity::kNone, {kYesNo}, 33, 9,
     {{{3, 9, N, "Is renal failure acute (Y/N): "}}}, true, {{GivenAndAbove(F::kCreat, kAcuteRenalFailureAskedAbove)}}},
    {"hct", "haematocrit", "%", Quantity::kNone, {kReal, 4, 0, 70.0}, 19, 11,
     {{{3, 11, N, "Hematocrit (%): "}}}, true},
    {"wbc", "white blood count", "thousands per mm3", Quantity::kNone, {kReal, 4, 0, 50.0}, 34, 13,
     {{{3, 13, N, "White blood count (total/mm3): "}}}, true},
    // "APACHE II - 5": the Glasgow Coma Scale, each choice list closed by its field
    {"eye", "Glasgow eye opening: 4 spontaneous, 3 to voice, 2 to pain, 1 none", "", Quantity::kNone,
     {kInteger, 1, 0, 4}, 51, 8,
     {{{3, 5, N, "Eye opening response : spontaneous         (4)"},
       {3, 6, N, "                       to voice            (3)"},
       {3, 7, N, "                       to pain             (2)"},
       {3, 8, N, "                       none                (1): "}}},
     true},
    {"verbal",
     "Glasgow verbal response: 5 oriented, 4 confused, 3 inappropriate words, "
     "2 incomprehensible, 1 none",
     "", Quantity::kNone, {kInteger, 1, 0, 5}, 51, 13,
     {{{3, 9, N, "Best verbal response : oriented            (5)"},
       {3, 10, N, "                       confused            (4)"},
       {3, 11, N, "                       inappropriate words (3)"},
       {3, 12, N, "                       incomprehensible    (2)"},
       {3, 13, N, "                       none                (1): "}}},
     true},
    {"motor",
     "Glasgow motor response: 6 obeys commands, 5 localizes pain, 4 withdraws, 3 flexion, "
     "2 extension, 1 none",
     "", Quantity::kNone, {kInteger, 1, 0, 6}, 51, 19,
     {{{3, 14, N, "Best motor response  : obeys commands      (6)"},
       {3, 15, N, "                       localizes (pain)    (5)"},
       {3, 16, N, "                       withdraws (pain)    (4)"},
       {3, 17, N, "                       flexion (pain)      (3)"},
       {3, 18, N, "                       extension (pain)    (2)"},
       {3, 19, N, "                       none                (1): "}}},
     true},
    // "APACHE II - 6"
    {"chronic", "history of severe organ system insufficiency, or immunocompromised", "", Quantity::kNone,
     {kYesNo}, 31, 5,
     {{{3, 3, N, "History of severe organ system "},
       {3, 4, N, "  insufficiency or is the patient"},
       {3, 5, N, "  immunocompromised (Y/N): "}}},
     true},
    {"postop", "elective post-operative patient", "", Quantity::kNone, {kYesNo}, 41, 7,
     {{{3, 7, N, "Elective post-operative patient (Y/N): "}}}, true, {{Is(F::kChronic, 'Y')}}},
};

static_assert(KeyAt(kFields, F::kName) == "name");
static_assert(KeyAt(kFields, F::kTemp) == "temp");
static_assert(KeyAt(kFields, F::kAbg) == "abg");
static_assert(KeyAt(kFields, F::kHco3) == "hco3");
static_assert(KeyAt(kFields, F::kNa) == "na");
static_assert(KeyAt(kFields, F::kArf) == "arf");
static_assert(KeyAt(kFields, F::kEye) == "eye");
static_assert(KeyAt(kFields, F::kPostop) == "postop");
static_assert(std::size(kFields) == FieldIndex(F::kPostop) + 1);

constexpr PromptPiece kIntroductionLines[] = {
    {3, 3, N, "  The APACHE II score was developed to aid"},
    {3, 4, N, "in the prediction of outcome in the ICU"},
    {3, 5, N, "setting.  It uses commonly obtained physio-"},
    {3, 6, N, "logic measures, along with an assessment of"},
    {3, 7, N, "pre-morbid functioning, to generate a score"},
    {3, 8, N, "from 0 to 71.  If you don't know the answer"},
    {3, 9, N, "to a question, just press <Enter>."}};
constexpr IntroductionBox kIntroduction = {{10, 5, 58, 16}, kIntroductionLines};

// The six windows: identity, vital signs, blood gas, laboratory, Glasgow
// Coma Scale, chronic health.
constexpr PromptPiece kGlasgowHeading[] = {{3, 3, AccentColour, "Glasgow Coma Scale"}};
constexpr int kGlasgowWindow = 4;
constexpr EntryWindowLook kWindows[] = {
    {FieldIndex(F::kName), "APACHE II - 1", {10, 5, 57, 15}, kQuitHelpFooter},
    {FieldIndex(F::kTemp), "APACHE II - 2", {10, 5, 56, 17}, kQuitHelpFooter},
    {FieldIndex(F::kAbg), "APACHE II - 3", {10, 5, 58, 17}, kQuitMoreInfoFooter},
    {FieldIndex(F::kNa), "APACHE II - 4", {10, 5, 56, 21}, kQuitHelpFooter},
    {FieldIndex(F::kEye), "APACHE II - 5", {10, 3, 72, 24}, kQuitHelpFooter, kGlasgowHeading},
    {FieldIndex(F::kChronic), "APACHE II - 6", {10, 5, 58, 14}, kQuitMoreInfoFooter},
};

// The Glasgow Coma Scale needs all three parts once any is given: the key of
// the first part left out, or nothing.
std::optional<std::string_view> GlasgowPartMissing(const Answers& a) {
  const F parts[] = {F::kEye, F::kVerbal, F::kMotor};
  bool any = false;
  for (F part : parts) any = any || a.Integer(part) != 0;
  if (!any) return std::nullopt;
  for (F part : parts) {
    if (a.Integer(part) == 0) return KeyAt(kFields, part);
  }
  return std::nullopt;
}

// One of the twelve physiological values: its name in the JSON's points and
// "missing", and as the form's prompts name it, for the warning.
struct ApacheValue {
  std::string_view key;
  std::string_view shown;
};

// The twelve physiological values left out (oxygenation without a blood
// gas), in order.
std::vector<ApacheValue> ApacheMissingValues(const Answers& a) {
  std::vector<ApacheValue> missing;
  const auto check = [&](F field, ApacheValue value) {
    if (a.Number(field) == 0) missing.push_back(value);
  };
  check(F::kTemp, {"temperature", "temperature"});
  check(F::kMap, {"map", "mean arterial pressure"});
  check(F::kHr, {"heart_rate", "heart rate"});
  check(F::kRr, {"respiratory_rate", "respiratory rate"});
  if (a.Text(F::kAbg) == "Y") {
    check(F::kPao2, {"oxygenation", "oxygenation (PaO2)"});
    check(F::kPh, {"ph", "arterial pH"});
  } else {
    missing.push_back({"oxygenation", "oxygenation (no blood gas)"});
    check(F::kHco3, {"bicarbonate", "serum bicarbonate"});
  }
  check(F::kNa, {"sodium", "sodium"});
  check(F::kK, {"potassium", "potassium"});
  check(F::kCreat, {"creatinine", "creatinine"});
  check(F::kHct, {"hematocrit", "hematocrit"});
  check(F::kWbc, {"white_count", "white cell count"});
  if (a.Integer(F::kEye) == 0 && a.Integer(F::kVerbal) == 0 && a.Integer(F::kMotor) == 0) {
    missing.push_back({"glasgow", "Glasgow Coma Scale"});
  }
  return missing;
}

// How many of the twelve were scored and which are missing, by the names
// the form shows; a verbal response of 1 makes the Glasgow score a lower
// bound in an intubated patient.
std::vector<std::string> ApacheWarnings(const Answers& a) {
  std::vector<std::string> warnings;
  const std::vector<ApacheValue> missing = ApacheMissingValues(a);
  if (!missing.empty()) {
    std::string names;
    for (const ApacheValue& value : missing) names += (names.empty() ? "" : ", ") + std::string(value.shown);
    warnings.push_back(
        std::to_string(kApachePhysiologicalValues - static_cast<int>(missing.size())) + " of " +
        std::to_string(kApachePhysiologicalValues) + " values scored; missing (0 points): " +
        names + ".");
  }
  if (a.Integer(F::kVerbal) == 1) {
    warnings.push_back("Verbal 1: if intubated, the Glasgow score is a lower bound.");
  }
  return warnings;
}

// The record as the six windows store it, and the two one-letter answers.
struct ApacheInput {
  ApacheRecord record;
  std::string blood_gas;
  std::string acute_renal_failure = "N";
};

ApacheInput InputOf(const Answers& a) {
  ApacheInput input;
  ApacheRecord& r = input.record;
  r.name = a.Text(F::kName);
  r.unit_number = a.Integer(F::kUnit);
  r.age = MarkIfZero(a.Integer(F::kAge));
  r.temperature = MarkIfZero(a.Number(F::kTemp));
  r.mean_arterial_pressure = MarkIfZero(a.Integer(F::kMap));
  r.heart_rate = MarkIfZero(a.Integer(F::kHr));
  r.respiratory_rate = MarkIfZero(a.Integer(F::kRr));
  input.blood_gas = a.Text(F::kAbg);
  if (a.Asked(F::kFio2)) r.fio2 = a.Number(F::kFio2);
  r.paco2 = a.Integer(F::kPaco2);
  if (a.Asked(F::kPao2)) r.pao2 = StoredPaO2(r.fio2, r.paco2, a.Integer(F::kPao2));
  if (a.Asked(F::kPh)) r.ph = MarkIfZero(a.Number(F::kPh));
  if (a.Asked(F::kHco3)) r.bicarbonate = MarkIfZero(a.Number(F::kHco3));
  r.sodium = MarkIfZero(a.Integer(F::kNa));
  r.potassium = MarkIfZero(a.Number(F::kK));
  r.creatinine = MarkIfZero(a.Number(F::kCreat));
  if (a.Asked(F::kArf)) input.acute_renal_failure = a.Text(F::kArf);
  r.hematocrit = MarkIfZero(a.Number(F::kHct));
  r.white_count = MarkIfZero(a.Number(F::kWbc));
  r.glasgow = GlasgowComaScale(a.Integer(F::kEye), a.Integer(F::kVerbal), a.Integer(F::kMotor));
  r.chronic_health_points = ChronicHealthPoints(a.Text(F::kChronic), a.Text(F::kPostop));
  return input;
}

std::optional<std::string> GlasgowRefusal(const Answers& a) {
  if (const auto part = GlasgowPartMissing(a)) {
    return "the Glasgow Coma Scale needs all three parts (eye, verbal, motor) or none: " +
           std::string(*part) + " is missing";
  }
  return std::nullopt;
}

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  const ApacheInput input = InputOf(a);
  const ApacheScore score = ScoreApacheII(input.record, input.blood_gas, input.acute_renal_failure);
  JsonFields points = JsonFields::object();
  for (const ApachePoints& p : score.points)
    points[std::string(ApacheVariableKey(p.variable))] = p.points;
  CalculatorResult result;
  result.json = {{"score", score.score}, {"points", points}};
  // The JSON names the values left out by their keys, as its points do.
  std::vector<std::string_view> missing;
  for (const ApacheValue& value : ApacheMissingValues(a)) missing.push_back(value.key);
  result.json["missing"] = missing;
  result.warnings = ApacheWarnings(a);
  result.boxes = {ApacheScoreBox(score)};
  AddWarnings(result.boxes.front(), result.warnings);
  return result;
}

// Values a living ICU patient hardly has, most often mistyped or in other
// units (a temperature in degrees Fahrenheit, an FiO2 as a percentage);
// each is scored as given, so the score rests on them. An FiO2 below room
// air's 0.21 cannot be.
constexpr PlausibleRange kPlausible[] = {
    {"temp", "Temperature", 25, 45, kCheckValueAndUnits},
    {"fio2", "FiO2", 0.21, 1, "below room air's 0.21, which cannot be: check the value."},
    {"ph", "pH", 6.8, 7.8, "rarely real: check the value."},
    {"na", "Sodium", 100, 180, "rarely real: check the value and the sample."},
    {"k", "Potassium", 1.5, 9, "rarely real: check the value (a haemolysed sample?)."},
    {"hct", "Haematocrit (%)", 10, 70, "rarely real: check the value."},
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  return RangeWarnings(kPlausible, kFields, a, result.json, shown);
}

}  // namespace

// F1 on a physiological value: which value the score takes (Knaus WA et
// al., APACHE II: a severity of disease classification system, Crit Care
// Med 1985;13:818-829).
constexpr std::string_view kWorstValue =
    "APACHE II takes the most abnormal value of the first 24 hours in the ICU (Knaus et al., "
    "Crit Care Med 1985).";
constexpr FieldHint kFieldHints[] = {
    {"temp", "APACHE II takes the most abnormal rectal temperature of the first 24 hours in the "
             "ICU (Knaus et al., Crit Care Med 1985)."},
    {"map", kWorstValue},
    {"hr", kWorstValue},
    {"rr", kWorstValue},
    {"fio2", "As a fraction: room air is 0.21."},
    {"pao2", kWorstValue},
    {"ph", kWorstValue},
    {"hco3", kWorstValue},
    {"na", kWorstValue},
    {"k", kWorstValue},
    {"creatinine", kWorstValue},
    {"hct", kWorstValue},
    {"wbc", kWorstValue},
};

extern const Calculator kApacheCalculator{
    .name = "apache",
    .summary = "APACHE II severity score of an ICU patient (0 to 71)",
    .example =
        "age=67 temp=38.7 map=65 hr=118 rr=28 abg=Y fio2=0.4 pao2=68 ph=7.31 na=134 k=4.1 "
        "creatinine=1.2 hct=36 wbc=14.5 eye=3 verbal=4 motor=6 chronic=N",
    .fields = kFields,
    .windows = kWindows,
    .refusal = GlasgowRefusal,
    .compute = Compute,
    .plausibility = Plausibility,
    .item = key::kApacheII,
    .context = key::kApacheII,
    .context_string = FormContextString::kFormContext,
    .help = key::kApacheII,
    .bibliography = key::kApacheII,
    .introduction = &kIntroduction,
    .window_again = kGlasgowWindow,
    .window_again_line = {3, 4, AccentColour, "All three parts are needed (intubated: verbal 1)"},
    .field_hints = kFieldHints,
};

}  // namespace clinavex
