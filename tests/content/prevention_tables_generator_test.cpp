// The health-maintenance tables' generator on small files, each breaking
// one rule: the build-time error names the file and line, the exit code is
// not zero and nothing is written; the sound files generate the tables
// with each row's rule as code.
#include <gtest/gtest.h>

#include <string>

#include "generator_run.h"

namespace clinavex::testing {
namespace {

const std::string kRecommendations = R"([[recommendation]]
group = "Cancer"
title = "Lung cancer screening"
advice = ["Low-dose CT every year.", "Stop after 15 years without smoking."]
grade = "B"
date = "Mar 2021"
source = "USPSTF Lung Cancer: Screening 2021"
[recommendation.applies]
age_at_least = 50
age_at_most = 80
smoker = ["current", "former"]
pack_years_at_least = 20
smoking_within_years = 15

[[recommendation]]
group = "Infections"
title = "Chlamydia and gonorrhoea screening"
advice = ["Sexually active women 24 or younger, and older women at increased risk."]
grade = "B"
date = "Sep 2021"
source = "USPSTF Chlamydia and Gonorrhea: Screening 2021"
[recommendation.applies]
sex = "F"
sexually_active = true
any_of = [{ age_at_most = 24 }, { infection_risk = true, pregnant = false }]
)";

const std::string kVaccines = R"([[vaccine]]
title = "Influenza"
advice = ["Every season."]
date = "2025"
source = "ACIP influenza recommendations 2025-26"
[vaccine.applies]
everyone = true
)";

const std::string kFile = "recommendations.toml";

GeneratorRun Generate(const std::string& recommendations, const std::string& vaccines = kVaccines) {
  return RunGenerator({{kFile, recommendations}, {"immunizations.toml", vaccines}});
}

TEST(PreventionTablesGenerator, TheSoundFilesGenerateTheTablesAndTheirRules) {
  const GeneratorRun run = Generate(kRecommendations);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  for (const char* expected :
       {"{PreventionGroup::kCancer, \"Lung cancer screening\",\n       {\"Low-dose CT every "
        "year.\",\n        \"Stop after 15 years without smoking.\"},\n       \"B\", \"Mar 2021\"",
        // Each condition a verdict, so that one on a question not answered
        // makes the row wait for it.
        "[](A a) { return All({Known(a.age >= 50), Known(a.age <= 80), SmokesAs(a, "
        "{Smoking::kCurrent, Smoking::kFormer}), AtLeast(a.pack_years, 20.0, kAskPackYears), "
        "SmokedWithin(a, 15)}); }",
        // A pregnancy counts as sexual activity; any_of choices hold all their conditions.
        "[](A a) { return All({Known(a.sex == 'F'), SexuallyActive(a, true), Any({Known(a.age <= "
        "24), All({IsPregnant(a, false), Is(a.infection_risk, true, kAskInfectionRisk)})})}); }",
        "{PreventionGroup::kVaccine, \"Influenza\",\n       {\"Every season.\"},\n       \"ACIP\", "
        "\"2025\"",
        "[](A) { return Known(true); }"}) {
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
  }
}

struct Case {
  const char* what;
  std::string recommendations;
  std::string error;  // one line of the errors
  std::string vaccines = kVaccines;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class BadPreventionFile : public ::testing::TestWithParam<Case> {};

TEST_P(BadPreventionFile, StopsTheBuildAtTheLine) {
  const Case& c = GetParam();
  ExpectStoppedWith(Generate(c.recommendations, c.vaccines), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BadPreventionFile,
    ::testing::Values(
        Case{"misspelt condition",
             Replaced(kRecommendations, "age_at_most = 80", "age_at_mst = 80"),
             kFile +
                 ":10: unknown field 'age_at_mst' (this record takes: age_at_least, age_at_most, "
                 "any_of, ascvd_risk_unknown_or_at_least, bmi_at_least, brca_history, cvd_risk, "
                 "everyone, fall_risk, fracture_risk, immunocompromised, "
                 "increased_breast_cancer_risk, infection_risk, mpox_risk, pack_years_at_least, "
                 "pregnant, rh_negative, sex, sexually_active, smoker, smoking_within_years)"},
        Case{"row without source",
             Replaced(kRecommendations, "source = \"USPSTF Lung Cancer: Screening 2021\"\n", ""),
             kFile + ":1: missing field 'source' (a text)"},
        // Its conditions then read as fields of the row, and are unknown there.
        Case{"row without rule", Replaced(kRecommendations, "[recommendation.applies]\n", ""),
             kFile + ":1: missing section [recommendation.applies] (who the row applies to)"},
        Case{"rule that says nothing", kRecommendations,
             "immunizations.toml:6: no condition: say who the row applies to, or 'everyone = true'",
             Replaced(kVaccines, "everyone = true\n", "")},
        Case{"everyone beside a condition", kRecommendations,
             "immunizations.toml:7: 'everyone = true' with conditions beside it: give one or the "
             "other",
             Replaced(kVaccines, "everyone = true", "everyone = true\npregnant = false")},
        Case{"grade not allowed", Replaced(kRecommendations, "grade = \"B\"", "grade = \"C\""),
             kFile + ":5: field 'grade' is 'C'; it must be one of 'A', 'B'"},
        Case{"group not allowed", Replaced(kRecommendations, "\"Cancer\"", "\"Oncology\""),
             kFile + ":2: field 'group' is 'Oncology'; it must be one of 'Cancer', 'Heart and "
                     "vessels', 'Infections', 'Mental health and substance use', 'Pregnancy and "
                     "planning it', 'Bones and falls'"},
        Case{"date written otherwise", Replaced(kRecommendations, "\"Mar 2021\"", "\"March 2021\""),
             kFile + ":6: field 'date' is 'March 2021'; write the month and year ('Apr 2024') or "
                     "the year ('2025')"},
        Case{"title given twice",
             Replaced(kRecommendations, "\"Lung cancer screening\"", "\"Influenza\""),
             "immunizations.toml:2: title 'Influenza' is given twice (first at " + kFile + ":3)"},
        Case{"title too wide",
             Replaced(kRecommendations, "\"Lung cancer screening\"",
                      "\"" + std::string(56, 't') + "\""),
             kFile + ":3: field 'title' is 56 characters, more than the 55 that fit: '" +
                 std::string(56, 't') + "'"},
        Case{"advice word too wide",
             Replaced(kRecommendations, "\"Low-dose CT every year.\"",
                      "\"" + std::string(73, 'w') + "\""),
             kFile + ":4: field 'advice' holds '" + std::string(73, 'w') +
                 "', wider than the 72 characters of its line"},
        Case{"ages upside down", Replaced(kRecommendations, "age_at_most = 80", "age_at_most = 40"),
             kFile + ":10: field 'age_at_most' (40) must be at least 'age_at_least' (50)"},
        Case{"age out of range",
             Replaced(kRecommendations, "age_at_least = 50", "age_at_least = -5"),
             kFile + ":9: field 'age_at_least' is -5; it must be 0 to 120"},
        Case{"age as a decimal",
             Replaced(kRecommendations, "age_at_least = 50", "age_at_least = 50.5"),
             kFile + ":9: field 'age_at_least' must be an integer, not a decimal number"},
        Case{"smoking status not known", Replaced(kRecommendations, "\"former\"]", "\"ex\"]"),
             kFile + ":11: smoking status 'ex' is not one of 'never', 'current', 'former'"},
        Case{"flag in quotes",
             Replaced(kRecommendations, "sexually_active = true", "sexually_active = \"yes\""),
             kFile + ":24: field 'sexually_active' must be true or false, not a text"},
        Case{"sex not allowed", Replaced(kRecommendations, "sex = \"F\"", "sex = \"W\""),
             kFile + ":23: field 'sex' is 'W'; it must be one of 'F', 'M'"},
        Case{"any_of of one choice",
             Replaced(kRecommendations,
                      "[{ age_at_most = 24 }, { infection_risk = true, pregnant = false }]",
                      "[{ age_at_most = 24 }]"),
             kFile + ":25: 'any_of' needs two choices or more"},
        Case{"pack-years out of range",
             Replaced(kRecommendations, "pack_years_at_least = 20", "pack_years_at_least = 2000"),
             kFile + ":12: field 'pack_years_at_least' is 2000; it must be 0 to 300"},
        Case{"pack-years without a smoking status",
             Replaced(kRecommendations, "smoker = [\"current\", \"former\"]\n", ""),
             kFile + ":11: 'pack_years_at_least' needs 'smoker' beside it, naming 'current' or "
                     "'former'"},
        Case{"pack-years of someone who never smoked",
             Replaced(kRecommendations, "[\"current\", \"former\"]", "[\"never\"]"),
             kFile + ":11: pack-years or years since quitting of someone who never smoked"},
        Case{"Rh(D) status outside a pregnancy",
             Replaced(kRecommendations, "sexually_active = true", "rh_negative = true"),
             kFile + ":24: 'rh_negative' needs 'pregnant = true' beside it"},
        Case{"raised breast cancer risk of a man",
             Replaced(kRecommendations, "sex = \"F\"\nsexually_active = true",
                      "sex = \"M\"\nincreased_breast_cancer_risk = true"),
             kFile + ":24: 'increased_breast_cancer_risk' needs 'sex = \"F\"' beside it"},
        Case{"new condition in quotes",
             Replaced(kRecommendations, "sexually_active = true", "mpox_risk = \"yes\""),
             kFile + ":24: field 'mpox_risk' must be true or false, not a text"},
        Case{"file of neither", "[[recomendation]]\ntitle = \"x\"\n",
             kFile + ":1: no [[recommendation]] or [[vaccine]] in the file"}));

}  // namespace
}  // namespace clinavex::testing
