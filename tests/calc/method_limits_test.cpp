// The calculators at the edges of their methods: the eGFR equations against
// their published forms, the GFR categories at their edges, the
// gentamicin/tobramycin refusals and once-daily bands, one row for each
// warning a result can carry, and each calculator's plausible figures.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_command.h"
#include "calc/calculator.h"
#include "calc/calculator_answers.h"
#include "calc/form_answers.h"
#include "calc/clearance_dosing.h"
#include "calc/egfr.h"

namespace clinavex {
namespace {

nlohmann::json CalcJson(const std::string& name, const std::vector<std::string>& words,
                        int expected_code = 0) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCalcCommand(name, words, true, out, err), expected_code) << err.str();
  return out.str().empty() ? nlohmann::json() : nlohmann::json::parse(out.str());
}

// Values of the published equations worked independently of this code
// (CKD-EPI 2021: 142 x min(Scr/k,1)^a x max(Scr/k,1)^-1.2 x 0.9938^age x
// 1.012 if female; bedside Schwartz 0.413 x height / Scr).
TEST(Egfr, EqualsThePublishedEquations) {
  struct Case {
    std::vector<std::string> words;
    double egfr;
    std::string equation, stage;
    bool warned = false;  // the figures are the equation's, but not plausible
  };
  const Case cases[] = {
      {{"sex=M", "age=50", "creatinine=1.0"}, 91.691, "CKD-EPI 2021", "G1"},
      {{"sex=F", "age=60", "creatinine=1.1"}, 57.525, "CKD-EPI 2021", "G3a"},
      {{"sex=F", "age=30", "creatinine=0.5"}, 129.317, "CKD-EPI 2021", "G1"},
      {{"sex=F", "age=45", "creatinine=0.7"}, 108.623, "CKD-EPI 2021", "G1"},  // at kappa
      {{"sex=M", "age=18", "creatinine=0.9"}, 126.961, "CKD-EPI 2021", "G1"},  // first adult year
      {{"sex=M", "age=80", "creatinine=2.5"}, 25.338, "CKD-EPI 2021", "G4"},
      {{"sex=M", "age=120", "creatinine=20"}, 1.629, "CKD-EPI 2021", "G5"},
      {{"sex=F", "age=79", "creatinine=0.1"}, 140.526, "CKD-EPI 2021", "G1", true},
      {{"sex=F", "age=10", "creatinine=0.5", "height=140"}, 115.64, "bedside Schwartz", "G1"},
      {{"sex=M", "age=17", "creatinine=3.0", "height=170"}, 23.403, "bedside Schwartz", "G4"},
  };
  for (const Case& c : cases) {
    const auto json = CalcJson("egfr", c.words);
    EXPECT_NEAR(json["egfr"].get<double>(), c.egfr, 0.01) << c.words[2];
    EXPECT_EQ(json["equation"], c.equation);
    EXPECT_EQ(json["stage"], c.stage) << json["egfr"];
    EXPECT_EQ(json["warnings"].empty(), !c.warned) << json["warnings"];
  }
}

// The category is that of the figure before it is rounded for the box:
// 89.6 shows as 90 but is G2, 14.5 shows as 15 but is G5.
TEST(Egfr, CategoriesChangeAtTheUnroundedFigure) {
  struct Case {
    double egfr;
    std::string_view category;
  };
  const Case cases[] = {{90.0, "G1"}, {89.6, "G2"},  {89.4, "G2"},  {60.0, "G2"},  {59.6, "G3a"},
                        {45.0, "G3a"}, {44.5, "G3b"}, {30.0, "G3b"}, {29.5, "G4"},  {15.0, "G4"},
                        {14.5, "G5"}, {14.4, "G5"},  {0.5, "G5"}};
  for (const Case& c : cases) EXPECT_EQ(GfrCategory(c.egfr), c.category) << c.egfr;
}

TEST(Egfr, AChildNeedsAHeightAndAnAdultGivesNone) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCalcCommand("egfr", {"sex=F", "age=10", "creatinine=0.5"}, false, out, err), 2);
  EXPECT_EQ(err.str(), "clinavex: calc egfr: height is missing: the field takes a whole number "
                       "from 30 to 250, up to 3 digits\n");
  err.str("");
  EXPECT_EQ(RunCalcCommand("egfr", {"sex=F", "age=40", "creatinine=0.5", "height=160"}, false, out,
                           err),
            2);
  EXPECT_EQ(err.str(),
            "clinavex: calc egfr: height=160: the form asks this only when age is below 18\n");
}

// The once-daily interval from the clearance (Nicolau 1995): its band edges.
TEST(ExtendedInterval, BandEdges) {
  struct Case {
    double clearance;
    std::int32_t interval;
  };
  const Case cases[] = {{150, 24}, {60, 24}, {59.99, 36}, {40, 36}, {39.99, 48},
                        {20, 48},  {19.99, 0}, {0, 0}};
  for (const Case& c : cases) {
    const ExtendedInterval regimen = SuggestExtendedInterval(70, c.clearance);
    EXPECT_EQ(regimen.interval, c.interval) << c.clearance;
    EXPECT_EQ(regimen.dose, c.interval > 0 ? 490 : 0) << c.clearance;
  }
}

TEST(Aminoglycosides, NoDoseForAChildOrBeyondTheBandsButTheClearanceStillShows) {
  struct Case {
    std::vector<std::string> words;
    std::string refusal;  // the gent error line after "clinavex: calc gent: "
  };
  const Case cases[] = {
      {{"age=1", "sex=F", "weight=3", "creatinine=0.2"},
       "under 18 years: Cockcroft-Gault and these doses are for adults; no dose is given"},
      {{"age=17", "sex=M", "weight=60", "creatinine=1.0"},
       "under 18 years: Cockcroft-Gault and these doses are for adults; no dose is given"},
      {{"age=40", "sex=M", "weight=70", "creatinine=0.05"},
       "a clearance of 1944 ml/min is beyond the dosing bands (0 to 999 ml/min): check the "
       "inputs; no dose is given"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunCalcCommand("gent", c.words, false, out, err), 2);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(err.str(), "clinavex: calc gent: " + c.refusal + "\n");
    EXPECT_FALSE(CalcJson("crcl", c.words)["warnings"].empty()) << "crcl gives it with a warning";
  }
  // 18 years is an adult.
  EXPECT_EQ(CalcJson("gent", {"age=18", "sex=M", "weight=60", "creatinine=1.0"})["interval"], 8);
}

// One row per warning of the clearance and dosing results.
TEST(ClearanceWarnings, OneRowEach) {
  struct Case {
    std::vector<std::string> words;
    std::vector<std::string> warnings;
  };
  const Case cases[] = {
      {{"age=40", "sex=F", "weight=70", "creatinine=1.0"}, {}},
      {{"age=10", "sex=F", "weight=30", "creatinine=0.5"},
       {"Under 18 years: Cockcroft-Gault is for adults; use a paediatric method (bedside "
        "Schwartz)."}},
      {{"age=30", "sex=M", "weight=90", "creatinine=0.5"},
       {"Clearance above 150 ml/min is outside the formula's range: check the inputs."}},
      {{"age=40", "sex=M", "weight=151", "creatinine=2.0"},
       {"Weight above 150 kg is outside the formula's range: check the inputs."}},
      {{"age=40", "sex=M", "weight=150", "creatinine=2.0"}, {}},
      {{"age=50", "sex=M", "weight=120", "creatinine=1.0", "height=175"},
       {"Weight above 120 % of ideal: dosed by the adjusted weight, 90 kg."}},
      // 84 kg is exactly 120 % of the ideal 70 kg: the actual weight doses.
      {{"age=50", "sex=M", "weight=84", "creatinine=1.0", "height=175"}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CalcJson("crcl", c.words)["warnings"], nlohmann::json(c.warnings)) << c.words[2];
  }
  const auto adjusted = CalcJson("gent", {"age=50", "sex=M", "weight=84", "creatinine=1.0",
                                          "height=175"});
  EXPECT_EQ(adjusted["ideal_weight"], 70);
  EXPECT_EQ(adjusted["weight_used"], 84);
}

}  // namespace
}  // namespace clinavex

namespace clinavex {
namespace {

// Each calculator's table of plausible figures: an implausible input warns
// with the row's reason, a plausible one warns of nothing more than the
// method's own warnings.
TEST(Plausibility, OneRowPerCalculator) {
  // The cardiac risk reads the risk tables of the source tree.
  ::setenv("CLINAVEX_DATA_DIR", CLINAVEX_DATA_SOURCE_DIR, 1);
  struct Case {
    std::string calculator;
    std::vector<std::string> words;
    std::string warning;  // the start of the one expected; empty: none
  };
  const Case cases[] = {
      {"bmi", {"weight=154", "height=70"}, "BMI 314.3 is above 80: so extreme a figure is most often a unit error"},
      {"bmi", {"weight=70", "height=175"}, ""},
      {"bsa", {"weight=300", "height=30"}, "Weight for height (BMI) 3333.3 is above 80"},
      {"bsa", {"weight=20", "height=110"}, ""},
      {"osmolality", {"na=140", "glucose=90", "bun=14", "measured=250"}, "Osmolal gap -40 is below -10"},
      {"osmolality", {"na=140", "glucose=90", "bun=14", "measured=285"}, ""},
      {"blood-gas", {"ph=7.7", "paco2=100"}, "HCO3 (mEq/l) 122.2 is above 60"},
      {"blood-gas", {"ph=6.7", "paco2=40"}, "pH 6.7 is below 6.8"},
      {"blood-gas", {"ph=7.5", "paco2=110", "hco3=40"}, "pCO2 (mm Hg) 110 is above 100"},
      {"blood-gas", {"ph=7.25", "paco2=25"}, ""},
      {"egfr", {"sex=M", "age=1", "creatinine=0.1", "height=180"}, "eGFR 743.4 is above 150"},
      {"egfr", {"sex=F", "age=40", "creatinine=0.2"}, "Creatinine (mg/dl) 0.2 is below 0.3"},
      {"egfr", {"sex=F", "age=10", "creatinine=0.5", "height=140"}, ""},
      {"crcl", {"age=40", "sex=F", "weight=70", "creatinine=0.29"}, "Creatinine (mg/dl) 0.29 is below 0.3"},
      {"crcl", {"age=40", "sex=F", "weight=70", "creatinine=0.9"}, ""},
      {"gent", {"age=40", "sex=M", "weight=70", "creatinine=1.0", "height=60"}, "Weight for height (BMI) 194.4 is above 80"},
      {"gent", {"age=40", "sex=M", "weight=70", "creatinine=1.0", "height=175"}, ""},
      {"anion-gap", {"na=140", "hco3=24", "cl=104", "albumin=0.5"}, "Albumin (g/dl) 0.5 is below 1"},
      {"anion-gap", {"na=140", "hco3=24", "cl=104", "albumin=4"}, ""},
      {"peds-iv", {"weight=121"}, "Weight (kg) 121 is above 120"},
      {"peds-iv", {"weight=12", "deficit=5"}, ""},
      {"cardiac-risk", {"age=55", "sex=M", "chol=200", "sbp=140", "smokes=N", "diabetic=N"}, ""},
      {"prevent", {"sex=F", "age=50", "chol=200", "hdl=200", "sbp=130", "bmi=25", "egfr=90", "bp_meds=N", "statin=N", "smokes=N", "diabetic=N"},
       "Non-HDL cholesterol (mg/dl) 0 is below 1"},
      {"prevent", {"sex=F", "age=50", "chol=200", "hdl=50", "sbp=130", "bmi=25", "egfr=90", "bp_meds=N", "statin=N", "smokes=N", "diabetic=N"}, ""},
      {"apache", {"abg=Y", "fio2=0.1", "pao2=80", "ph=7.4"}, "FiO2 0.1 is below 0.21"},
      {"apache", {"age=67", "temp=38.7", "map=65", "hr=118", "rr=28", "abg=Y", "fio2=0.4",
                  "pao2=68", "ph=7.31", "na=134", "k=4.1", "creat=1.2", "hct=36", "wbc=14.5",
                  "eye=3", "verbal=4", "motor=6", "chronic=N"}, ""},
      {"family-apgar", {"adaptation=2", "partnership=2", "growth=2", "affection=2", "resolve=2"}, ""},
      {"aminophylline", {"weight=160", "age=40", "smokes=N", "heart_failure=N", "liver_disease=N"}, "Weight (kg) 160 is above 150"},
      {"aminophylline", {"weight=70", "age=40", "smokes=N", "heart_failure=N", "liver_disease=N"}, ""},
  };
  for (const Case& c : cases) {
    const auto warnings = CalcJson(c.calculator, c.words)["warnings"];
    const std::string words = c.calculator + " " + nlohmann::json(c.words).dump();
    if (c.warning.empty()) {
      EXPECT_EQ(warnings, nlohmann::json::array()) << words;
      continue;
    }
    const bool found = std::any_of(warnings.begin(), warnings.end(), [&](const auto& w) {
      return w.template get<std::string>().starts_with(c.warning);
    });
    EXPECT_TRUE(found) << words << ": " << warnings;
  }
  // The cardiac-risk table: a cholesterol in mmol/l.
  const auto mmol = CalcJson("cardiac-risk", {"age=55", "sex=M", "chol=52", "sbp=140", "smokes=N",
                                              "diabetic=N"})["warnings"];
  EXPECT_EQ(mmol.back(), "Total cholesterol (mg/dl) 52 is below 100: rarely real: check the value "
                         "and its units (mmol/l x 38.67 = mg/dl).");
  ::unsetenv("CLINAVEX_DATA_DIR");
}

// The warnings of answers read from KEY=VALUE words (a unit after a value
// as the form takes it typed), the boxes in the units `choice` shows.
std::vector<std::string> WarningsIn(const std::string& name, const UnitChoice& choice,
                                    const std::vector<std::string>& words) {
  const Calculator* calculator = CalculatorNamed(name);
  if (calculator == nullptr) return {"no calculator " + name};
  FormAnswers given(calculator->fields);
  Answers answers(calculator->fields.size());
  EXPECT_TRUE(given.Take(words)) << given.error();
  CommandLineAnswers source(given, calculator->fields);
  ReadAnswers(*calculator, source, answers);
  EXPECT_TRUE(given.ok()) << name << ": " << given.error();
  return ComputeResult(*calculator, answers, choice).warnings;
}

// A plausibility warning names the figure in the unit it was asked in
// under Setup's units, value and bounds alike. The bounds are the
// calculators' own, the same whatever the unit asked, converted by the
// quantity table's factors and rounded as figures are shown: creatinine 0.3 mg/dl = 26.5 umol/l (x 88.42),
// bilirubin 30 mg/dl = 513 umol/l (x 17.1), calcium 4 mg/dl = 1 mmol/l
// (/ 4.008), glucose 20 mg/dl = 1.11 mmol/l (/ 18.016), cholesterol 100
// mg/dl = 2.59 mmol/l (/ 38.67), pCO2 100 mm Hg = 13.3 kPa (/ 7.50062),
// 45 C = 113 F, 100 cm = 39.4 in, 20 kg = 44.1 lb, 120 kg = 264.6 lb,
// 150 kg = 330.7 lb.
TEST(Plausibility, InTheUnitsAsked) {
  ::setenv("CLINAVEX_DATA_DIR", CLINAVEX_DATA_SOURCE_DIR, 1);
  constexpr UnitChoice kConventional{};
  constexpr UnitChoice kSi{UnitSystem::kMetric, LabUnits::kSi};
  constexpr UnitChoice kEnglish{UnitSystem::kEnglish, LabUnits::kConventional};
  struct Case {
    std::string calculator;
    UnitChoice choice;
    std::vector<std::string> words;
    std::string warning;  // expected among the warnings in full
    bool warns = true;    // false: no warning starts with `warning`
  };
  const std::string adult_creatinine =
      " rare in an adult (very low muscle mass, or a unit error): the eGFR will run high.";
  const std::string overstated =
      " rarely real (a unit error, or very low muscle mass): the clearance is overstated; "
      "check the value.";
  const Case cases[] = {
      {"egfr", kSi, {"sex=F", "age=40", "creatinine=22umol/l"},
       "Creatinine (umol/l) 22 is below 26.5:" + adult_creatinine},
      {"egfr", kConventional, {"sex=F", "age=40", "creatinine=0.2"},
       "Creatinine (mg/dl) 0.2 is below 0.3:" + adult_creatinine},
      {"crcl", kSi, {"age=40", "sex=F", "weight=70", "creatinine=26.4umol/l"},
       "Creatinine (umol/l) 26.4 is below 26.5:" + overstated},
      // 26.5 umol/l is 0.2997 mg/dl: below the bound, which is 26.53 umol/l.
      {"crcl", kSi, {"age=40", "sex=F", "weight=70", "creatinine=26.5umol/l"},
       "Creatinine (umol/l) 26.5 is below 26.53:" + overstated},
      {"crcl", kSi, {"age=40", "sex=F", "weight=70", "creatinine=26.6umol/l"}, "Creatinine", false},
      {"crcl", kConventional, {"age=40", "sex=F", "weight=70", "creatinine=0.29"},
       "Creatinine (mg/dl) 0.29 is below 0.3:" + overstated},
      {"crcl", kConventional, {"age=40", "sex=F", "weight=70", "creatinine=0.3"}, "Creatinine",
       false},
      // Typed in the other unit, the figure still reads in the unit asked.
      {"crcl", kConventional, {"age=40", "sex=F", "weight=70", "creatinine=25umol/l"},
       "Creatinine (mg/dl) 0.28 is below 0.3:" + overstated},
      {"child-pugh", kSi,
       {"bilirubin=600umol/l", "albumin=3.0", "inr=1.8", "ascites=mild", "encephalopathy=none"},
       "Bilirubin (umol/l) 600 is above 513: rarely real: check the value and its units."},
      {"corrected-calcium", kSi, {"calcium=0.8mmol/l", "albumin=2.0"},
       "Calcium (mmol/l) 0.8 is below 1: rarely real: check the value and its units."},
      {"corrected-sodium", kSi, {"na=130", "glucose=1mmol/l"},
       "Glucose (mmol/l) 1 is below 1.11: rarely real: check the value and its units."},
      {"corrected-sodium", kConventional, {"na=130", "glucose=18"},
       "Glucose (mg/dl) 18 is below 20: most often a glucose in mmol/l typed without its unit "
       "(write glucose=33mmol/l): check the unit."},
      {"cardiac-risk", kSi,
       {"age=55", "sex=M", "chol=1.5mmol/l", "sbp=140", "smokes=N", "diabetic=N"},
       "Total cholesterol (mmol/l) 1.5 is below 2.59: rarely real: check the value and its units "
       "(mg/dl / 38.67 = mmol/l)."},
      {"osmolality", kSi, {"na=140", "glucose=5mmol/l", "bun=5mmol/l", "measured=250"},
       "Osmolal gap -40 is below -10: the measured osmolality is well below the calculated one, "
       "which cannot be: check the values and their units (glucose and urea in mmol/l)."},
      {"osmolality", kConventional, {"na=140", "glucose=90", "bun=14", "measured=250"},
       "Osmolal gap -40 is below -10: the measured osmolality is well below the calculated one, "
       "which cannot be: check the values and their units (glucose and BUN in mg/dl)."},
      {"blood-gas", kSi, {"ph=7.5", "paco2=14kPa", "hco3=40"},
       "pCO2 (kPa) 14 is above 13.3: the compensation rules do not apply: check it; no disorder "
       "is named."},
      // 13.3 kPa is taken as 100 mm Hg, the bound itself, as under
      // conventional units.
      {"blood-gas", kSi, {"ph=7.5", "paco2=13.3kPa", "hco3=40"}, "pCO2", false},
      {"blood-gas", kConventional, {"ph=7.5", "paco2=100", "hco3=40"}, "pCO2", false},
      {"apache", kEnglish, {"temp=115F"},
       "Temperature (F) 115 is above 113: rarely real: check the value and its units."},
      {"bmi", kEnglish, {"weight=40lb", "height=36in"},
       "Height (in) 36 is below 39.4: a child's height: the adult classes do not apply; read a "
       "child's BMI on a BMI-for-age chart (CDC, WHO)."},
      {"bmi", kEnglish, {"weight=40lb", "height=60in"},
       "Weight (lb) 40 is below 44.1: a child's weight: the adult classes do not apply; read a "
       "child's BMI on a BMI-for-age chart (CDC, WHO)."},
      {"peds-iv", kEnglish, {"weight=291lb"},
       "Weight (lb) 291 is above 264.6: rarely a child's: check the value."},
      {"peds-iv", kConventional, {"weight=121"},
       "Weight (kg) 121 is above 120: rarely a child's: check it was not typed in pounds."},
      {"aminophylline", kEnglish,
       {"weight=340lb", "age=40", "smokes=N", "heart_failure=N", "liver_disease=N"},
       "Weight (lb) 340 is above 330.7: the label doses on ideal body weight (theophylline "
       "spreads little into fat): give the ideal weight, or check the value."},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> warnings = WarningsIn(c.calculator, c.choice, c.words);
    const std::string words = c.calculator + " " + nlohmann::json(c.words).dump();
    if (c.warns) {
      EXPECT_NE(std::find(warnings.begin(), warnings.end(), c.warning), warnings.end())
          << words << ": " << nlohmann::json(warnings);
    } else {
      EXPECT_TRUE(std::none_of(warnings.begin(), warnings.end(),
                               [&](const std::string& w) { return w.starts_with(c.warning); }))
          << words << ": " << nlohmann::json(warnings);
    }
  }
  ::unsetenv("CLINAVEX_DATA_DIR");
}

// Outside the compensation rules' range no disorder is named, on the
// screen's lines and in the JSON.
TEST(Plausibility, BloodGasBeyondTheRulesNamesNoDisorder) {
  const auto json = CalcJson("blood-gas", {"ph=7.7", "paco2=100"});
  EXPECT_EQ(json["primary"], nullptr);
  EXPECT_EQ(json["mixed"], nullptr);
  std::ostringstream out, err;
  ASSERT_EQ(RunCalcCommand("blood-gas", {"ph=7.7", "paco2=100"}, false, out, err), 0);
  EXPECT_EQ(out.str().find("alkalosis"), std::string::npos) << out.str();
  EXPECT_NE(out.str().find("No disorder is named"), std::string::npos) << out.str();
}

// The stage is read from the eGFR before rounding: 14.97 is shown as 15 but
// is below 15, G5, and the box says so.
TEST(Egfr, TheStageComesFromTheUnroundedFigure) {
  const auto json = CalcJson("egfr", {"sex=M", "age=60", "creatinine=4.3"});
  EXPECT_LT(json["egfr"].get<double>(), 15);
  EXPECT_EQ(json["egfr_shown"], 15);
  EXPECT_EQ(json["stage"], "G5");
  std::ostringstream out, err;
  ASSERT_EQ(RunCalcCommand("egfr", {"sex=M", "age=60", "creatinine=4.3"}, false, out, err), 0);
  EXPECT_EQ(out.str(),
            "  Estimated GFR (CKD-EPI 2021):\n"
            "  15 ml/min/1.73 m2\n"
            "Category G5: kidney failure\n"
            "(the eGFR before rounding is 14.9)\n");
}

}  // namespace
}  // namespace clinavex
