// `clinavex calc` for the body measure, blood chemistry, Family APGAR and
// aminophylline calculators: the figures of their JSON objects, the lines of
// their boxes and their refusals.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "calc/aminophylline.h"
#include "calc/calc_command.h"
#include "pharm/tables/recorded_partners.h"

namespace clinavex {
namespace {

// The program installs the interaction tables' theophylline list at start;
// these tests drive `calc` directly, so they install it themselves.
class TheophyllineList : public ::testing::Environment {
 public:
  void SetUp() override { InstallTheophyllineRaisers(DrugsRaisingTheophylline); }
};
const ::testing::Environment* const kTheophyllineList =
    ::testing::AddGlobalTestEnvironment(new TheophyllineList);

struct Case {
  std::string name;
  std::vector<std::string> words;
  std::string expected;  // the JSON object, or the error line
};
std::ostream& operator<<(std::ostream& os, const Case& c) {
  os << c.name;
  for (const auto& w : c.words) os << ' ' << w;
  return os;
}

class BedsideJson : public ::testing::TestWithParam<Case> {};
TEST_P(BedsideJson, Figures) {
  std::ostringstream out, err;
  ASSERT_EQ(RunCalcCommand(GetParam().name, GetParam().words, true, out, err), 0) << err.str();
  auto got = nlohmann::json::parse(out.str());
  got.erase("raise_level");  // listed from the interaction tables; tested apart
  for (const char* list : {"label_raisers", "label_lowerers", "smoking_cessation"}) {
    got.erase(list);  // the label's lists, the same for every answer; tested apart
  }
  got.erase("warnings");     // every calculator's, empty here
  got.erase("schema_version");  // the vocabulary's, tested apart
  got.erase("units");
  EXPECT_EQ(got, nlohmann::json::parse(GetParam().expected)) << out.str();
}
INSTANTIATE_TEST_SUITE_P(
    Calculators, BedsideJson,
    ::testing::Values(
        Case{"bmi", {"weight=70", "height=175"},
             R"({"bmi":22.857142857142858,"bmi_shown":22.9,"category":"normal weight","target_bmi":22.0,
                 "weight_for_target":67.375})"},
        Case{"bmi", {"weight=120", "height=160", "target=25"},
             R"({"bmi":46.87499999999999,"bmi_shown":46.9,"category":"obesity class III","target_bmi":25.0,
                 "weight_for_target":64.0})"},
        Case{"bsa", {"weight=10", "height=75"},
             R"({"mosteller":0.45643546458763845,"haycock":0.4635051676224094})"},
        Case{"osmolality", {"na=140", "glucose=90", "bun=14"},
             R"({"osmolality":290.0,"gap":null,"gap_raised":false})"},
        Case{"osmolality", {"na=140", "glucose=450", "bun=28", "measured=340"},
             R"({"osmolality":315.0,"gap":25.0,"gap_raised":true})"},
        Case{"blood-gas", {"ph=7.2", "paco2=40", "hco3=15"},
             R"({"primary":"metabolic acidosis","expected":{"paco2_low":28.5,"paco2_high":32.5},
                 "mixed":"respiratory acidosis","hco3":15.0,"hco3_calculated":false,"hco3_disagrees":false})"},
        Case{"blood-gas", {"ph=7.4", "paco2=40", "hco3=24"},
             R"({"primary":"normal","expected":null,"mixed":"none","hco3":24.0,
                 "hco3_calculated":false,"hco3_disagrees":false})"},
        Case{"blood-gas", {"ph=7.24", "paco2=60", "hco3=26"},
             R"({"primary":"respiratory acidosis","expected":{"hco3_acute":26.0,
                 "hco3_chronic":31.0},"mixed":"none","hco3":26.0,"hco3_calculated":false,"hco3_disagrees":false})"},
        Case{"family-apgar",
             {"adaptation=2", "partnership=1", "growth=1", "affection=1", "resolve=0"},
             R"({"score":5,"interpretation":"moderately dysfunctional"})"},
        Case{"aminophylline",
             {"weight=70", "age=40", "smokes=n", "heart_failure=n", "liver_disease=n"},
             R"({"loading_dose":399.0,"maintenance_rate":34.69565217391305,
                 "loading_theophylline":322.0,"maintenance_theophylline":28.0,
                 "population":"adult non-smoker","capped":false,"target_range":[5.0,15.0],
                 "weight_used":70.0})"},
        Case{"aminophylline",
             {"weight=70", "age=70", "smokes=N", "heart_failure=Y", "liver_disease=N",
              "level=6"},
             R"({"loading_dose":173.47826086956522,"maintenance_rate":17.347826086956523,
                 "loading_theophylline":140.0,"maintenance_theophylline":14.0,
                 "population":"heart failure or liver disease","capped":false,
                 "target_range":[5.0,15.0],"weight_used":70.0,"level_band":"below 10",
                 "level_action":"On a running infusion: if symptoms persist and the rate is tolerated, raise it about 25 %; recheck the level after 12 h (children) or 24 h (adults)."})"}));

class BedsideRefuses : public ::testing::TestWithParam<Case> {};
TEST_P(BedsideRefuses, OneLineAndExitCode2) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCalcCommand(GetParam().name, GetParam().words, false, out, err), 2);
  EXPECT_EQ(out.str(), "");
  EXPECT_EQ(err.str(), GetParam().expected + "\n");
}
INSTANTIATE_TEST_SUITE_P(
    Values, BedsideRefuses,
    ::testing::Values(
        Case{"bmi", {"weight=70"},
             "clinavex: calc bmi: height is missing: the field takes a number from 30 to 250, "
             "up to 5 characters (digits and one decimal point)"},
        Case{"blood-gas", {"ph=9", "paco2=40"},
             "clinavex: calc blood-gas: ph=9: the field takes a number from 6.5 to 8, up to 4 "
             "characters (digits and one decimal point)"},
        Case{"family-apgar", {"adaptation=2", "growth=3"},
             "clinavex: calc family-apgar: growth=3: the field takes a whole number from 0 to "
             "2, up to 1 digit"},
        Case{"family-apgar", {"adaptation=2", "growth=1"},
             "clinavex: calc family-apgar: all questions must be answered; no answer for "
             "partnership, affection, resolve"},
        Case{"aminophylline", {"weight=70", "age=40", "smokes=Y"},
             "clinavex: calc aminophylline: all questions must be answered; no answer for "
             "heart_failure, liver_disease"}));

TEST(BedsideCalc, AminophyllineListsTheCheckersTheophyllineInteractions) {
  std::ostringstream out, err;
  ASSERT_EQ(RunCalcCommand("aminophylline",
                           {"weight=70", "age=40", "smokes=N", "heart_failure=N",
                            "liver_disease=N"},
                           true, out, err),
            0);
  const auto raisers = nlohmann::json::parse(out.str())["raise_level"];
  for (const char* drug : {"CIMETIDINE", "ERYTHROMYCIN", "A QUINOLONE", "ALLOPURINOL"}) {
    EXPECT_NE(std::find(raisers.begin(), raisers.end(), drug), raisers.end()) << drug;
  }
  // Inducers lower the level: not among them.
  EXPECT_EQ(std::find(raisers.begin(), raisers.end(), "RIFAMPIN"), raisers.end());
}

// The label's lists beside the dose: each entry with its source, the
// qualified ones with their qualifier, the lowerers apart from the raisers.
TEST(BedsideCalc, AminophyllineListsTheLabelsRaisersAndLowerersWithSources) {
  std::ostringstream out, err;
  ASSERT_EQ(RunCalcCommand("aminophylline",
                           {"weight=70", "age=40", "smokes=Y", "heart_failure=N",
                            "liver_disease=N"},
                           true, out, err),
            0);
  const auto json = nlohmann::json::parse(out.str());
  const auto names = [&](const char* list) {
    std::vector<std::string> found;
    for (const auto& item : json[list]) {
      EXPECT_FALSE(item["source"].get<std::string>().empty()) << item;
      found.push_back(item["name"]);
    }
    return found;
  };
  const std::vector<std::string> raisers = names("label_raisers");
  const std::vector<std::string> lowerers = names("label_lowerers");
  for (const char* drug : {"allopurinol (600 mg/day or more)", "cimetidine", "ciprofloxacin",
                           "disulfiram", "interferon alfa", "methotrexate", "mexiletine",
                           "pentoxifylline", "propranolol", "ticlopidine",
                           "estrogen-containing oral contraceptives"}) {
    EXPECT_NE(std::find(raisers.begin(), raisers.end(), drug), raisers.end()) << drug;
  }
  for (const char* drug : {"carbamazepine", "phenobarbital", "phenytoin", "rifampin"}) {
    EXPECT_NE(std::find(lowerers.begin(), lowerers.end(), drug), lowerers.end()) << drug;
    EXPECT_EQ(std::find(raisers.begin(), raisers.end(), drug), raisers.end()) << drug;
  }
  EXPECT_NE(json["smoking_cessation"]["name"].get<std::string>().find("Stopping smoking"),
            std::string::npos);
}

// A measured level is read against the label's bands at their edges: the
// band, whether a loading dose and an infusion are given, and never a
// "0 mg" dose.
TEST(BedsideCalc, AminophyllineLevelBandsAtTheirEdges) {
  struct LevelCase {
    std::string level;
    std::string band;
    bool loading, infusion;
    std::string action;  // the start of the action
  };
  const LevelCase cases[] = {
      {"9.9", "below 10", true, true, "On a running infusion: if symptoms persist"},
      {"9.99", "below 10", false, true, "On a running infusion: if symptoms persist"},
      {"10", "10-14.9", false, true, "On a running infusion: keep the rate"},
      {"14.9", "10-14.9", false, true, "On a running infusion: keep the rate"},
      {"15", "15-19.9", false, true, "On a running infusion: consider a rate 10 % lower"},
      {"19.9", "15-19.9", false, true, "On a running infusion: consider a rate 10 % lower"},
      {"20", "20-24.9", false, false, "Lower the rate by 25 %"},
      {"24.9", "20-24.9", false, false, "Lower the rate by 25 %"},
      {"25", "25-30", false, false, "Stop the infusion for 12 h (children) or 24 h (adults)"},
      {"30", "25-30", false, false, "Stop the infusion for 12 h (children) or 24 h (adults)"},
      {"30.1", "above 30", false, false, "Stop the infusion and treat as an overdose"},
  };
  for (const LevelCase& c : cases) {
    const std::vector<std::string> words = {"weight=70", "age=40", "smokes=N", "heart_failure=N",
                                            "liver_disease=N", "level=" + c.level};
    std::ostringstream out, err, text;
    ASSERT_EQ(RunCalcCommand("aminophylline", words, true, out, err), 0) << err.str();
    const auto json = nlohmann::json::parse(out.str());
    EXPECT_EQ(json["level_band"], c.band) << c.level;
    EXPECT_TRUE(json["level_action"].get<std::string>().starts_with(c.action)) << c.level;
    EXPECT_EQ(json["loading_dose"].is_number(), c.loading) << c.level;
    EXPECT_EQ(json["maintenance_rate"].is_number(), c.infusion) << c.level;
    ASSERT_EQ(RunCalcCommand("aminophylline", words, false, text, err), 0);
    EXPECT_EQ(text.str().find(" 0 mg"), std::string::npos) << c.level << "\n" << text.str();
  }
  // Below 10 the loading dose brings the level to about 10: (10 - 9.9) x
  // 0.5 x 70 = 3.5 mg theophylline.
  std::ostringstream out, err;
  ASSERT_EQ(RunCalcCommand("aminophylline",
                           {"weight=70", "age=40", "smokes=N", "heart_failure=N",
                            "liver_disease=N", "level=9.9"},
                           true, out, err),
            0);
  EXPECT_NEAR(nlohmann::json::parse(out.str())["loading_theophylline"].get<double>(), 3.5, 1e-9);
}

// An adult's height and sex give the ideal weight (Devine: a man of 175 cm
// 70.5 kg); above 120 % of it the doses are the ideal weight's.
TEST(BedsideCalc, AminophyllineDosesAnObeseAdultByTheIdealWeight) {
  struct WeightCase {
    std::vector<std::string> more;
    double weight_used;
    bool warned;
  };
  const WeightCase cases[] = {
      {{"height=175", "sex=M"}, 50 + 2.3 * (175 / 2.54 - 60), true},
      {{}, 120, false},
  };
  for (const WeightCase& c : cases) {
    std::vector<std::string> words = {"weight=120", "age=40", "smokes=N", "heart_failure=N",
                                      "liver_disease=N"};
    words.insert(words.end(), c.more.begin(), c.more.end());
    std::ostringstream out, err;
    ASSERT_EQ(RunCalcCommand("aminophylline", words, true, out, err), 0) << err.str();
    const auto json = nlohmann::json::parse(out.str());
    EXPECT_NEAR(json["weight_used"].get<double>(), c.weight_used, 1e-3) << words.size();
    EXPECT_NEAR(json["loading_theophylline"].get<double>(), 4.6 * c.weight_used, 1e-2);
    EXPECT_EQ(json["warnings"].empty(), !c.warned) << json["warnings"];
  }
}

TEST(BedsideCalc, BloodGasLines) {
  std::ostringstream out, err;
  ASSERT_EQ(RunCalcCommand("blood-gas", {"ph=7.25", "paco2=25"}, false, out, err), 0);
  EXPECT_EQ(out.str(),
            "  pH 7.25   pCO2 25 mm Hg   HCO3 11 mEq/l (calc.)\n"
            "  Primary disorder: metabolic acidosis\n"
            "  Expected pCO2 (Winter's, 1.5 x HCO3 + 8):\n"
            "    22 to 26 mm Hg\n"
            "  Second disorder: none\n");
}

}  // namespace
}  // namespace clinavex
