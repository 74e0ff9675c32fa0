// `clinavex calc`: the figures and lines of every calculator, values taken
// exactly as the form's fields take them, and the one-line errors.
#include "calc/calc_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <utility>

#include "support/temp_directory.h"

namespace clinavex {
namespace {

struct Outcome {
  int code;
  std::string out;
  std::string err;
};

Outcome Calc(const std::string& name, const std::vector<std::string>& words, bool json = false) {
  std::ostringstream out, err;
  const int code = RunCalcCommand(name, words, json, out, err);
  return {code, out.str(), err.str()};
}

std::string Joined(const std::vector<std::string>& words) {
  std::string text;
  for (const auto& w : words) text += " " + w;
  return text;
}

// A command, its KEY=VALUE words, and what it should print (the lines, the
// JSON object, or the error line).
struct CommandCase {
  std::string name;
  std::vector<std::string> words;
  std::string expected;
};

std::ostream& operator<<(std::ostream& os, const CommandCase& c) {
  return os << c.name << Joined(c.words);
}

class CalcText : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CalcText, PrintsTheResultBoxesLines) {
  const Outcome run = Calc(GetParam().name, GetParam().words);
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, CalcText,
    ::testing::Values(CommandCase{"crcl",
                                  {"age=40", "sex=f", "weight=70", "creatinine=1.0"},
                                  "  The estimated creatinine clearance is: 82 ml/min\n"
                                  "(normal 90-130 ml/min)\n"},
                      CommandCase{"gent",
                                  {"age=120", "sex=M", "weight=199", "creatinine=20.0"},
                                  "  The estimated creatinine clearance is: 2 ml/min\n"
                                  "(normal 90-130 ml/min)\n"
                                  "Warning: Weight above 150 kg is outside the\n"
                                  "formula's range: check the inputs.\n"
                                  "\n"
                                  "Suggested loading dose: 338 mg\n"
                                  "Suggested dosing interval: 24 hrs\n"
                                  "Suggested maintenance dose: 101 mg\n"
                                  "  Check aminoglycoside levels after the 3rd\n"
                                  "dose, and as necessary.  Peak should be\n"
                                  "4 - 8 mcg/ml, and trough < 2 mcg/ml.  The\n"
                                  "creatinine should also be followed regularly.\n"
                                  "Once daily: none below 20 ml/min\n"
                                  "Dosed on 199 kg (actual weight)\n"},
                      CommandCase{"apache", {}, "The APACHE II score is: 0\n"
                                                "Warning: 0 of 12 values scored; missing (0\n"
                                                "points): temperature, mean arterial pressure,\n"
                                                "heart rate, respiratory rate, oxygenation (no\n"
                                                "blood gas), serum bicarbonate, sodium,\n"
                                                "potassium, creatinine, hematocrit, white cell\n"
                                                "count, Glasgow Coma Scale.\n"},
                      CommandCase{"anion-gap",
                                  {"na=140", "hco3=24", "cl=104"},
                                  "  The anion gap is: 12\n(normal 7-12)\n"},
                      CommandCase{"anion-gap",
                                  {"na=60", "hco3=99", "cl=190"},
                                  "  The anion gap is: -229\n"
                                  "(normal 7-12)\n"
                                  "Warning: A gap below 0 or above 50 is\n"
                                  "not physiological: check the values.\n"
                                  "Warning: Sodium 60 is below 100:\n"
                                  "rarely real: check the value and the\n"
                                  "sample.\n"
                                  "Warning: Chloride 190 is above 150:\n"
                                  "rarely real: check the value and the\n"
                                  "sample.\n"
                                  "Warning: Bicarbonate 99 is above 60:\n"
                                  "rarely real: check the value.\n"},
                      CommandCase{"peds-iv",
                                  {"weight=12", "deficit=25", "bolus=200"},
                                  "Suggested IV fluid: D5NS + 20 meq KCL/l once voiding\n"
                                  "Deficit left after bolus: 2800 ml\n"
                                  "Bolus already given: 200 ml\n"
                                  "Maintenance IV rate only: 44 ml/hr\n"
                                  "Total IV rate (maintenance + replacement):\n"
                                  "                            first 24 hrs : 121 ml/hr\n"
                                  "                            second 24 hrs: 82 ml/hr\n"
                                  "  Continuous reevaluation mandatory, including\n"
                                  "repeated electrolytes, in the first 48-72 hours.\n"
                                  "Warning: Deficit of 10 % or more: give isotonic\n"
                                  "boluses first (0.9 % saline 20 ml/kg, = 240 ml),\n"
                                  "repeated as the circulation needs.\n"}));

TEST(CalcText, ElevatedGapShowsItsDifferential) {
  const Outcome run = Calc("anion-gap", {"na=140", "hco3=10", "cl=100"});
  EXPECT_NE(run.out.find("  The anion gap is: 30\n(normal 7-12)\n\n"
                         "Differential: elevated anion gap\n"
                         "  One can further subdivide patients with an\n"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\n   or administration of citrate, lactate, penicillin\n"),
            std::string::npos);
}

class CalcJson : public ::testing::TestWithParam<CommandCase> {};

// The calculator's own fields; the version and units are the schema test's.
nlohmann::json OwnFields(const std::string& out) {
  nlohmann::json doc = nlohmann::json::parse(out);
  doc.erase("schema_version");
  doc.erase("units");
  return doc;
}

TEST_P(CalcJson, Figures) {
  const Outcome run = Calc(GetParam().name, GetParam().words, true);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(OwnFields(run.out), nlohmann::json::parse(GetParam().expected)) << run.out;
}

INSTANTIATE_TEST_SUITE_P(
    Calculators, CalcJson,
    ::testing::Values(
        CommandCase{"apache",
                    {},
                    R"({"score":0,"points":{"age":0,"temperature":0,"map":0,"heart_rate":0,
                     "respiratory_rate":0,"bicarbonate":0,"sodium":0,"potassium":0,
                     "creatinine":0,"hematocrit":0,"white_count":0,"glasgow":0,
                     "chronic_health":0},
                     "missing":["temperature","map","heart_rate","respiratory_rate","oxygenation",
                     "bicarbonate","sodium","potassium","creatinine","hematocrit","white_count",
                     "glasgow"],
                     "warnings":["0 of 12 values scored; missing (0 points): temperature, mean arterial pressure, heart rate, respiratory rate, oxygenation (no blood gas), serum bicarbonate, sodium, potassium, creatinine, hematocrit, white cell count, Glasgow Coma Scale."]})"},
        CommandCase{"apache",
                    {"age=45", "abg=y", "fio2=0.6", "pao2=60", "paco2=40", "ph=7.4", "creat=1.5",
                     "arf=Y", "temp=40.95", "eye=4", "verbal=5", "motor=6", "chronic=Y"},
                    R"({"score":16,"points":{"age":2,"temperature":3,"map":0,"heart_rate":0,
                     "respiratory_rate":0,"ph":0,"oxygenation":2,"sodium":0,"potassium":0,
                     "creatinine":4,"hematocrit":0,"white_count":0,"glasgow":0,
                     "chronic_health":5},
                     "missing":["map","heart_rate","respiratory_rate","sodium","potassium",
                     "hematocrit","white_count"],
                     "warnings":["5 of 12 values scored; missing (0 points): mean arterial pressure, heart rate, respiratory rate, sodium, potassium, hematocrit, white cell count."]})"},
        // FiO2 left empty with a blood gas: PaO2 is scored.
        CommandCase{"apache",
                    {"abg=Y", "pao2=50", "eye=1", "verbal=1", "motor=1"},
                    R"({"score":16,"points":{"age":0,"temperature":0,"map":0,"heart_rate":0,
                     "respiratory_rate":0,"ph":0,"oxygenation":4,"sodium":0,"potassium":0,
                     "creatinine":0,"hematocrit":0,"white_count":0,"glasgow":12,
                     "chronic_health":0},
                     "missing":["temperature","map","heart_rate","respiratory_rate","ph","sodium",
                     "potassium","creatinine","hematocrit","white_count"],
                     "warnings":["2 of 12 values scored; missing (0 points): temperature, mean arterial pressure, heart rate, respiratory rate, arterial pH, sodium, potassium, creatinine, hematocrit, white cell count.",
                     "Verbal 1: if intubated, the Glasgow score is a lower bound."]})"},
        CommandCase{"crcl",
                    {"age=40", "sex=F", "weight=70", "creatinine=1"},
                    R"({"clearance":82.35294117647059,"clearance_shown":82,"weight_used":70,
                     "warnings":[]})"},
        // Exactly 45 ml/min: 8 hours and 0.65 of the loading dose; once daily
        // every 36 hours.
        CommandCase{"gent",
                    {"age=20", "sex=M", "weight=54", "creatinine=2.0"},
                    R"({"clearance":45.0,"clearance_shown":45,"weight_used":54,"loading_dose":91.8,
                     "loading_dose_shown":91,"interval":8,"maintenance_dose":59.67,
                     "maintenance_dose_shown":59,"extended_dose":378,
                     "extended_interval":36,"warnings":[]})"},
        // A height: 120 kg is above 120 % of the ideal 70 kg, so the adjusted
        // 90 kg doses.
        CommandCase{"gent",
                    {"age=50", "sex=M", "weight=120", "creatinine=1.0", "height=175"},
                    R"({"clearance":112.5,"clearance_shown":112,"ideal_weight":70,
                     "adjusted_weight":90,"weight_used":90,"loading_dose":153.0,
                     "loading_dose_shown":153,"interval":8,"maintenance_dose":128.51999999999998,
                     "maintenance_dose_shown":128,"extended_dose":630,"extended_interval":24,
                     "warnings":["Weight above 120 % of ideal: dosed by the adjusted weight, 90 kg."]})"},
        // Below 20 ml/min no once-daily regimen.
        CommandCase{"gent",
                    {"age=80", "sex=F", "weight=50", "creatinine=3.0"},
                    R"({"clearance":11.764705882352942,"clearance_shown":11,"weight_used":50,
                     "loading_dose":85.0,"loading_dose_shown":85,"interval":24,
                     "maintenance_dose":51.85,"maintenance_dose_shown":51,"extended_dose":null,
                     "extended_interval":null,"warnings":[]})"},
        CommandCase{"anion-gap",
                    {"na=140", "hco3=10", "cl=100"},
                    R"({"anion_gap":30,"differential":"elevated","warnings":[]})"},
        CommandCase{"anion-gap",
                    {"na=140", "hco3=30", "cl=105"},
                    R"({"anion_gap":5,"differential":"none","warnings":["Low gap: hypoalbuminaemia, lab error, paraproteins, bromide or lithium."]})"},
        // A low albumin hides a raised gap (Figge 1998).
        CommandCase{"anion-gap",
                    {"na=140", "hco3=24", "cl=104", "albumin=2.0"},
                    R"({"anion_gap":12,"corrected_gap":17.0,"differential":"elevated","warnings":[]})"},
        CommandCase{"anion-gap",
                    {"na=140", "hco3=24", "cl=60"},
                    R"({"anion_gap":56,"differential":"none","warnings":["A gap below 0 or above 50 is not physiological: check the values."]})"},
        CommandCase{"peds-iv",
                    {"weight=12", "deficit=15"},
                    R"({"maintenance":44,"deficit":1800,"first_24h":94,"second_24h":69,
                     "maintenance_capped":false,"warnings":["Deficit of 10 % or more: give isotonic boluses first (0.9 % saline 20 ml/kg, = 240 ml), repeated as the circulation needs."]})"},
        CommandCase{"peds-iv",
                    {"weight=5", "deficit=5", "bolus=1000"},
                    R"({"maintenance":20,"deficit":0,"first_24h":20,"second_24h":20,
                     "maintenance_capped":false,"warnings":[]})"},
        CommandCase{"peds-iv",
                    {"weight=199"},
                    R"({"maintenance":100,"deficit":0,"first_24h":100,"second_24h":100,
                     "maintenance_capped":true,"warnings":["Maintenance capped at the adult 100 ml/hr (2.4 l/day).",
                     "Weight (kg) 199 is above 120: rarely a child's: check it was not typed in pounds."]})"},
        CommandCase{"peds-iv",
                    {"weight=2", "deficit=5"},
                    R"({"maintenance":8,"deficit":100,"first_24h":10,"second_24h":9,
                     "maintenance_capped":false,"warnings":["Under 3 kg: this method is not for neonates; use neonatal fluid guidance."]})"}));

class CalcRefuses : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CalcRefuses, OneLineAndExitCode2) {
  const Outcome run = Calc(GetParam().name, GetParam().words);
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, GetParam().expected + "\n");
}

// A name that is no calculator is not found (exit code 1), named back
// escaped with the calculators there are.
TEST(CalcCommand, UnknownCalculatorIsNotFound) {
  const CommandCase cases[] = {
      {"bmx", {}, "clinavex: calc: no calculator \"bmx\" (try apache, crcl, gent, "
                  "egfr, anion-gap, peds-iv, cardiac-risk, bmi, bsa, osmolality, blood-gas, "
                  "family-apgar, aminophylline, prevent, cha2ds2-vasc, has-bled, wells-dvt, "
                  "wells-pe, perc, curb-65, centor, phq9, gad7, audit-c, qtc, "
                  "corrected-calcium, corrected-sodium, fib4, child-pugh, pregnancy-dates, "
                  "mme, steroid)"},
      {"crcl\a\x7f", {}, "clinavex: calc: no calculator \"crcl\\x07\\x7F\" (try apache, crcl, gent, "
                          "egfr, anion-gap, peds-iv, cardiac-risk, bmi, bsa, osmolality, blood-gas, "
                          "family-apgar, aminophylline, prevent, cha2ds2-vasc, has-bled, wells-dvt, "
                          "wells-pe, perc, curb-65, centor, phq9, gad7, audit-c, qtc, "
                          "corrected-calcium, corrected-sodium, fib4, child-pugh, pregnancy-dates, "
                          "mme, steroid)"},
  };
  for (const CommandCase& c : cases) {
    const Outcome run = Calc(c.name, c.words);
    EXPECT_EQ(run.code, 1) << c;
    EXPECT_EQ(run.out, "") << c;
    EXPECT_EQ(run.err, c.expected + "\n") << c;
  }
}

const std::vector<std::string> kClearance = {"age=40", "sex=F", "weight=70"};

std::vector<std::string> Clearance(const std::string& creatinine) {
  std::vector<std::string> words = kClearance;
  words.push_back("creatinine=" + creatinine);
  return words;
}

constexpr const char* kCreatinineField =
    ": the field takes a number from 0 to 20, up to 4 characters (digits and one decimal point)";

INSTANTIATE_TEST_SUITE_P(
    Values, CalcRefuses,
    ::testing::Values(
        CommandCase{"a", {}, "clinavex: calc: \"a\" matches more than one calculator: apache, anion-gap, aminophylline, audit-c"},
        CommandCase{"crcl", Clearance("1.2.3"),
                    std::string("clinavex: calc crcl: creatinine=1.2.3") + kCreatinineField},
        CommandCase{"crcl", Clearance("20.01"),
                    std::string("clinavex: calc crcl: creatinine=20.01") + kCreatinineField},
        CommandCase{"crcl", Clearance("20.1"),
                    std::string("clinavex: calc crcl: creatinine=20.1") + kCreatinineField},
        CommandCase{"crcl", Clearance("-1"),
                    std::string("clinavex: calc crcl: creatinine=-1") + kCreatinineField},
        CommandCase{"crcl", Clearance("1e1"),
                    std::string("clinavex: calc crcl: creatinine=1e1") + kCreatinineField},
        CommandCase{"crcl",
                    {"age=4O", "sex=F", "weight=70", "creatinine=1"},
                    "clinavex: calc crcl: age=4O: the field takes a whole number from 0 to 120, "
                    "up to 3 digits"},
        CommandCase{"crcl",
                    {"age=40.", "sex=F", "weight=70", "creatinine=1"},
                    "clinavex: calc crcl: age=40.: the field takes a whole number from 0 to 120, "
                    "up to 3 digits"},
        CommandCase{"crcl",
                    {"age=0121", "sex=F", "weight=70", "creatinine=1"},
                    "clinavex: calc crcl: age=0121: the field takes a whole number from 0 to 120, "
                    "up to 3 digits"},
        CommandCase{"crcl",
                    {"age=40", "sex=male", "weight=70", "creatinine=1"},
                    "clinavex: calc crcl: sex=male: the field takes M or F"},
        CommandCase{"crcl",
                    {"age=40", "sex=X", "weight=70", "creatinine=1"},
                    "clinavex: calc crcl: sex=X: the field takes M or F"},
        CommandCase{
            "crcl", kClearance,
            "clinavex: calc crcl: all questions must be answered; no answer for creatinine"},
        CommandCase{"gent",
                    {"age=0", "weight=70", "creatinine=1", "sex="},
                    "clinavex: calc gent: all questions must be answered; no answer for age, sex"},
        CommandCase{"crcl",
                    {"age=40", "foo=1"},
                    "clinavex: calc crcl: no field \"foo\" in this form (its fields: age sex "
                    "weight creatinine height)"},
        // The Glasgow Coma Scale: all three parts or none.
        CommandCase{"apache",
                    {"eye=1", "motor=1"},
                    "clinavex: calc apache: the Glasgow Coma Scale needs all three parts (eye, "
                    "verbal, motor) or none: verbal is missing"},
        CommandCase{"apache",
                    {"verbal=5"},
                    "clinavex: calc apache: the Glasgow Coma Scale needs all three parts (eye, "
                    "verbal, motor) or none: eye is missing"},
        CommandCase{"apache",
                    {"eye=4", "verbal=5"},
                    "clinavex: calc apache: the Glasgow Coma Scale needs all three parts (eye, "
                    "verbal, motor) or none: motor is missing"},
        // No adult dose for a child, no dose from a clearance beyond the bands.
        CommandCase{"gent",
                    {"age=1", "sex=F", "weight=3", "creatinine=0.2"},
                    "clinavex: calc gent: under 18 years: Cockcroft-Gault and these doses are "
                    "for adults; no dose is given"},
        CommandCase{"gent",
                    {"age=40", "sex=M", "weight=70", "creatinine=0.05"},
                    "clinavex: calc gent: a clearance of 1944 ml/min is beyond the dosing bands "
                    "(0 to 999 ml/min): check the inputs; no dose is given"},
        CommandCase{"crcl", {"age"}, "clinavex: calc crcl: \"age\" is not KEY=VALUE"},
        // Control characters are not sent back to the terminal, and a long
        // text is cut to a readable length.
        CommandCase{
            "crcl", {"sex=\x1b[2J"}, "clinavex: calc crcl: sex=\\e[2J: the field takes M or F"},
        CommandCase{"crcl",
                    {"age=40", std::string(100000, 'k') + "=1"},
                    "clinavex: calc crcl: no field \"" + std::string(60, 'k') +
                        "...\" in this form (its fields: age sex weight creatinine height)"},
        CommandCase{"crcl", {"=40"}, "clinavex: calc crcl: \"=40\" is not KEY=VALUE"},
        CommandCase{"crcl", {"age=40", "age=41"}, "clinavex: calc crcl: age is given twice"},
        CommandCase{"anion-gap",
                    {"hco3=24", "cl=104"},
                    "clinavex: calc anion-gap: na is missing: the field takes a whole number "
                    "from 60 to 250, up to 3 digits"},
        CommandCase{"anion-gap",
                    {"na=140", "hco3=100", "cl=104"},
                    "clinavex: calc anion-gap: hco3=100: the field takes a whole number from 1 "
                    "to 99, up to 2 digits"},
        CommandCase{"anion-gap",
                    {"na=140", "hco3=", "cl=104"},
                    "clinavex: calc anion-gap: hco3=: the field takes a whole number from 1 "
                    "to 99, up to 2 digits"},
        CommandCase{"peds-iv",
                    {"weight=12", "deficit=31"},
                    "clinavex: calc peds-iv: deficit=31: the field takes a whole number from 0 "
                    "to 30, up to 3 digits"},
        // A child weighs at least 1 kg: no weight is no answer, not zero rates.
        CommandCase{"peds-iv",
                    {"weight=0", "deficit=5"},
                    "clinavex: calc peds-iv: weight=0: the field takes a whole number from 1 "
                    "to 199, up to 4 digits"},
        CommandCase{"peds-iv",
                    {"deficit=5"},
                    "clinavex: calc peds-iv: weight is missing: the field takes a whole number "
                    "from 1 to 199, up to 4 digits"},
        CommandCase{"cardiac-risk",
                    {"sex=M", "chol=250", "sbp=140", "smokes=N", "diabetic=N"},
                    "clinavex: calc cardiac-risk: age is missing: the field takes a whole number "
                    "from 1 to 120, up to 3 digits"},
        CommandCase{"cardiac-risk",
                    {"age=50", "chol=250", "sbp=140", "diabetic=N"},
                    "clinavex: calc cardiac-risk: all questions must be answered; no answer for "
                    "sex, smokes"},
        CommandCase{"cardiac-risk",
                    {"age=50", "sex=M", "chol=29", "sbp=140"},
                    "clinavex: calc cardiac-risk: chol=29: the field takes a whole number from 30 "
                    "to 900, up to 3 digits"}));

// The APACHE form asks some questions only on conditions; a value given for
// a question it would not ask is refused.
INSTANTIATE_TEST_SUITE_P(
    ApacheQuestions, CalcRefuses,
    ::testing::Values(
        CommandCase{"apache",
                    {"paco2=40"},
                    "clinavex: calc apache: paco2=40: the form asks this only when abg is Y and "
                    "fio2 is above 0.49"},
        CommandCase{"apache",
                    {"abg=N", "ph=7.4"},
                    "clinavex: calc apache: ph=7.4: the form asks this only when abg is Y"},
        CommandCase{"apache",
                    {"abg=Y", "fio2=0.4", "paco2=40"},
                    "clinavex: calc apache: paco2=40: the form asks this only when abg is Y and "
                    "fio2 is above 0.49"},
        CommandCase{"apache",
                    {"abg=Y", "hco3=24"},
                    "clinavex: calc apache: hco3=24: the form asks this only when abg is not Y"},
        CommandCase{"apache",
                    {"creat=1.4", "arf=Y"},
                    "clinavex: calc apache: arf=Y: the form asks this only when creatinine is given "
                    "and above 1.4"},
        CommandCase{"apache",
                    {"arf=N"},
                    "clinavex: calc apache: arf=N: the form asks this only when creatinine is given "
                    "and above 1.4"},
        CommandCase{"apache",
                    {"postop=Y"},
                    "clinavex: calc apache: postop=Y: the form asks this only when chronic is Y"},
        CommandCase{"apache",
                    {"abg=Y", "fio2=1.05"},
                    "clinavex: calc apache: fio2=1.05: the field takes a number from 0 to 1, up "
                    "to 3 characters (digits and one decimal point)"},
        CommandCase{"apache",
                    {"creat=10.5"},
                    "clinavex: calc apache: creatinine=10.5: the field takes a number from 0 to 19.9, "
                    "up to 3 characters (digits and one decimal point)"},
        CommandCase{"apache",
                    {"eye=5"},
                    "clinavex: calc apache: eye=5: the field takes a whole number from 0 to 4, up "
                    "to 1 digit"}));

TEST(CalcCommand, NumberFieldsTakeWhatTheyWouldAsTyped) {
  // A trailing or leading decimal point, leading zeros and a lone point.
  EXPECT_EQ(Calc("crcl", Clearance("5."), true).out, Calc("crcl", Clearance("5"), true).out);
  EXPECT_EQ(Calc("crcl", Clearance(".5"), true).out, Calc("crcl", Clearance("0.5"), true).out);
  EXPECT_EQ(Calc("crcl", {"age=040", "sex=F", "weight=0070", "creatinine=1"}, true).out,
            Calc("crcl", {"age=40", "sex=F", "weight=70", "creatinine=1"}, true).out);
  const Outcome lone_point = Calc("crcl", Clearance("."));
  EXPECT_EQ(lone_point.err,
            "clinavex: calc crcl: all questions must be answered; no answer for creatinine\n");
  // The widest entries the fields hold.
  EXPECT_EQ(Calc("peds-iv", {"weight=0199", "deficit=030", "bolus=005000"}).code, 0);
  EXPECT_EQ(Calc("apache", {"temp=40.95", "hct=59.9", "wbc=2.95"}, true).code, 0);
}

// Fixture tables in the directory CLINAVEX_DATA_DIR names.
class CalcCardiacRisk : public ::testing::Test {
 protected:
  CalcCardiacRisk() {
    const auto cell = [](int i) { return 1 + (i % 7) * 0.25; };  // 1.00 ... 2.50 by systolic
    dir_.Write("MaleDM.Dat", fixtures::NumbersText(686, cell));
    dir_.Write("MaleNoDM.Dat", fixtures::NumbersText(686, cell));
    dir_.Write("FemaDM.Dat", fixtures::NumbersText(490, cell));
    dir_.Write("FemaNoDM.Dat", "12 13 x");
    ::setenv("CLINAVEX_DATA_DIR", dir_.path().c_str(), 1);
  }
  ~CalcCardiacRisk() override { ::unsetenv("CLINAVEX_DATA_DIR"); }
  fixtures::TempDirectory dir_;
};

TEST_F(CalcCardiacRisk, FiguresFromTheTables) {
  const Outcome run = Calc(
      "cardiac-risk", {"age=50", "sex=m", "chol=180", "sbp=150", "smokes=y", "diabetic=n"}, true);
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(OwnFields(run.out),
            nlohmann::json::parse(
                R"({"current":1.75,"without_smoking":1.75,"cholesterol_185":null,"both":null,)"
                R"("age_band_centre":50,"age_outside_bands":false,"warnings":[]})"));
  const Outcome text =
      Calc("cardiac-risk", {"age=50", "sex=F", "chol=250", "sbp=120", "smokes=N", "diabetic=Y"});
  EXPECT_EQ(text.out,
            "   Based on your current risk factors, you\n"
            "have a 1.3 percent chance of developing heart\n"
            "disease in the next six years.\n"
            "\n"
            "  If you can reduce your cholesterol from\n"
            "250 to 185, you can reduce your risk\n"
            "of heart disease over the next six years from\n"
            "1.3 percent to only 1.3 percent.\n");
}

// The tables cover men of 33 to 67 and women of 43 to 67; an age beyond is
// scored on the nearest band, and the answer says so.
TEST_F(CalcCardiacRisk, AgesOutsideTheBandsAreScoredOnTheNearestAndSaySo) {
  struct Case {
    std::string age, sex;
    int centre;
    std::string note;  // "" inside the bands
  };
  const Case cases[] = {
      {"32", "M", 35, "Age 32 is outside the tables' 33 to 67 years for men: scored as age 35."},
      {"33", "M", 35, ""},
      {"67", "M", 65, ""},
      {"68", "M", 65, "Age 68 is outside the tables' 33 to 67 years for men: scored as age 65."},
      {"42", "F", 45, "Age 42 is outside the tables' 43 to 67 years for women: scored as age 45."},
      {"43", "F", 45, ""},
      {"80", "F", 65, "Age 80 is outside the tables' 43 to 67 years for women: scored as age 65."},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> words = {"age=" + c.age, "sex=" + c.sex, "chol=180", "sbp=150",
                                            "smokes=N", "diabetic=Y"};
    const Outcome json = Calc("cardiac-risk", words, true);
    ASSERT_EQ(json.code, 0) << json.err;
    const auto parsed = nlohmann::json::parse(json.out);
    EXPECT_EQ(parsed["age_band_centre"], c.centre) << c.age << c.sex;
    EXPECT_EQ(parsed["age_outside_bands"], !c.note.empty()) << c.age << c.sex;
    const Outcome text = Calc("cardiac-risk", words);
    if (c.note.empty()) {
      EXPECT_EQ(text.out.find("outside"), std::string::npos) << text.out;
    } else {
      EXPECT_NE(text.out.find("\n\n" + c.note + "\n"), std::string::npos) << text.out;
    }
  }
}

TEST_F(CalcCardiacRisk, AnUnreadableTableIsAnErrorNamingTheFile) {
  const Outcome run =
      Calc("cardiac-risk", {"age=50", "sex=F", "chol=250", "sbp=140", "smokes=N", "diabetic=N"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "clinavex: calc cardiac-risk: " + (dir_.path() / "FemaNoDM.Dat").string() +
                         ": item 3 (\"x\") is not a number\n");
}

// A table of the other sex, or one cut short inside its last number, is
// refused rather than read as a wrong risk.
TEST_F(CalcCardiacRisk, AWrongOrCutTableIsAnErrorNamingTheFileAndCell) {
  const std::vector<std::string> woman = {"age=50", "sex=F", "chol=250", "sbp=140", "smokes=N",
                                          "diabetic=N"};
  const std::string file = (dir_.path() / "FemaNoDM.Dat").string();
  const auto cell = [](int i) { return 1 + (i % 7) * 0.25; };
  dir_.Write("FemaNoDM.Dat", fixtures::NumbersText(686, cell));  // a men's file
  Outcome run = Calc("cardiac-risk", woman);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, "clinavex: calc cardiac-risk: " + file +
                         ": holds more than the 490 numbers of a women's table (item 491 is "
                         "\"1.00\")\n");
  std::string cut = fixtures::NumbersText(490, cell);  // ends "2.50\n"
  cut.resize(cut.size() - 4);
  dir_.Write("FemaNoDM.Dat", cut);  // "2." is left of the last number
  run = Calc("cardiac-risk", woman);
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, "clinavex: calc cardiac-risk: " + file +
                         ": item 490 (smoker, age band 5, cholesterol band 7, systolic band 7) is "
                         "2, below the 2.25 of smoker, age band 5, cholesterol band 7, systolic "
                         "band 6: the risk must rise with systolic pressure\n");
  EXPECT_EQ(run.out, "");
}

// The bash completion lists each calculator's keys as the calculator has
// them (read back from the error that names a form's fields).
TEST(CalcCommand, BashCompletionKnowsEveryCalculatorsKeys) {
  std::ifstream in(std::string(std::getenv("CLINAVEX_SOURCE_DIR")) + "/doc/clinavex.bash-completion");
  ASSERT_TRUE(in);
  std::string line;
  int calculators = 0;
  while (std::getline(in, line)) {
    const std::size_t open = line.find("    [");
    const std::size_t close = line.find("]=\"");
    if (open != 0 || close == std::string::npos) continue;
    const std::string name = line.substr(5, close - 5);
    const std::string keys = line.substr(close + 3, line.rfind('"') - close - 3);
    const Outcome run = Calc(name, {"no-such-key=1"});
    EXPECT_NE(run.err.find("(its fields: " + keys + ")"), std::string::npos) << name << ": " << run.err;
    ++calculators;
  }
  EXPECT_EQ(calculators, 32);
}

}  // namespace
}  // namespace clinavex

namespace clinavex {
namespace {

// `clinavex calc NAME --help`: every key of the form with what it takes and
// whether it may be left out, and an example that the calculator takes.
class CalcHelp : public ::testing::TestWithParam<std::string> {};

// The rows of a help section ("Keys:", "Example:"), each term with its text
// joined from the lines it is wrapped over.
std::vector<std::pair<std::string, std::string>> HelpSection(const std::string& help,
                                                             const std::string& title) {
  std::vector<std::pair<std::string, std::string>> rows;
  std::istringstream lines(help);
  std::string line;
  while (std::getline(lines, line) && line != title + ":") {
  }
  while (std::getline(lines, line) && !line.empty()) {
    const std::size_t text = line.find_first_not_of(' ');
    if (text == 2) {
      const std::size_t gap = line.find("  ", text);
      rows.emplace_back(line.substr(2, gap - 2),
                        gap == std::string::npos ? "" : line.substr(line.find_first_not_of(' ', gap)));
    } else if (!rows.empty()) {
      std::string& into = rows.back().second.empty() ? rows.back().first : rows.back().second;
      into += " " + line.substr(text);
    }
  }
  return rows;
}

TEST_P(CalcHelp, ListsEveryKeyAndAnExampleItTakes) {
  std::ostringstream out, err;
  ASSERT_EQ(RunCalcHelp(GetParam(), out, err), 0);
  const std::string help = out.str();
  EXPECT_EQ(err.str(), "");
  const auto keys = HelpSection(help, "Keys");
  EXPECT_FALSE(keys.empty()) << help;
  for (const auto& [key, text] : keys) {
    EXPECT_TRUE(text.find("; required") != std::string::npos ||
                text.find("; may be left out") != std::string::npos)
        << key << ": " << text;
    EXPECT_NE(text.find(": "), std::string::npos) << key << ": " << text;
  }
  const auto example = HelpSection(help, "Example");
  ASSERT_EQ(example.size(), 1u) << help;
  const std::string& line = example.front().first;
  ASSERT_TRUE(line.starts_with("clinavex calc " + GetParam() + " ")) << line;
  std::istringstream words(line.substr(line.find(GetParam()) + GetParam().size()));
  std::vector<std::string> answers;
  for (std::string word; words >> word;) answers.push_back(word);
  std::ostringstream run_out, run_err;
  // 1 is a risk table not found beside this test; 2 would be a refused answer.
  EXPECT_NE(RunCalcCommand(GetParam(), answers, false, run_out, run_err), 2) << run_err.str();
}

INSTANTIATE_TEST_SUITE_P(Calculators, CalcHelp,
                         ::testing::Values("apache", "crcl", "gent", "anion-gap", "peds-iv",
                                           "cardiac-risk", "prevent"));

TEST(CalcHelp, KeyLinesSayMeaningUnitsRangeAndWhenAsked) {
  std::ostringstream out, err;
  ASSERT_EQ(RunCalcHelp("apache", out, err), 0);
  const auto apache = HelpSection(out.str(), "Keys");
  const std::pair<std::string, std::string> paco2 = {
      "paco2",
      "arterial PaCO2 (mm Hg): a whole number from 0 to 200, up to 3 digits; may be left out; "
      "asked only when abg is Y and fio2 is above 0.49"};
  EXPECT_NE(std::find(apache.begin(), apache.end(), paco2), apache.end()) << out.str();
  std::ostringstream gent;
  ASSERT_EQ(RunCalcHelp("gent", gent, err), 0);
  const auto gent_keys = HelpSection(gent.str(), "Keys");
  const std::pair<std::string, std::string> sex = {"sex", "sex: M or F; required"};
  EXPECT_NE(std::find(gent_keys.begin(), gent_keys.end(), sex), gent_keys.end()) << gent.str();
}

TEST(CalcHelp, TheListNamesEachCalculatorOnItsOwnLine) {
  std::ostringstream out, err;
  ASSERT_EQ(RunCalcHelp("", out, err), 0);
  const auto listed = HelpSection(out.str(), "Calculators");
  std::vector<std::string> names;
  for (const auto& row : listed) names.push_back(row.first);
  std::vector<std::string> expected;
  for (std::string_view name : CalculatorNameList()) expected.emplace_back(name);
  EXPECT_EQ(names, expected) << out.str();
  std::ostringstream none_out, none_err;
  EXPECT_EQ(RunCalcHelp("gentamicin", none_out, none_err), 1);
  EXPECT_EQ(none_err.str().rfind("clinavex: calc: no calculator \"gentamicin\"", 0), 0u);
}

}  // namespace
}  // namespace clinavex
