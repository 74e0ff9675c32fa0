// The health-maintenance content as the user meets it, against files kept
// in tests/prevention/golden/: `clinavex prevention` as text and JSON for a
// set of patients, and the recommendations chosen for a grid of ages,
// sexes and risks at every edge the rules use, with the rows that wait for
// an answer not given. The tables are generated
// from data/content/prevention/ at build time; these files hold what the
// program printed before, so a change to the data that changes an output
// shows here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden_file.h"
#include "prevention/prevention_rules.h"

namespace clinavex {
namespace {

using testing::ExpectGolden;
using testing::RunBinary;

const char kFolder[] = "tests/prevention/golden";

// A risk profile: the answers beside age and sex, as KEY=VALUE words.
struct Profile {
  std::vector<std::string> words;
  bool woman_only = false;
};

const std::vector<Profile>& Profiles() {
  static const std::vector<Profile> profiles = {
      {{}},
      {{"pregnant=Y"}, true},
      {{"pregnant=Y", "infection_risk=Y"}, true},
      {{"pregnant=Y", "sexually_active=Y", "bmi=31"}, true},
      {{"smoker=current"}},
      {{"smoker=current", "pack_years=19"}},
      {{"smoker=current", "pack_years=20"}},
      {{"smoker=former", "pack_years=20", "quit_years=15"}},
      {{"smoker=former", "pack_years=20", "quit_years=16"}},
      {{"smoker=former", "pack_years=40", "quit_years=1"}},
      {{"sexually_active=Y"}},
      {{"sexually_active=Y", "infection_risk=Y"}},
      {{"infection_risk=Y"}},
      {{"bmi=24.9"}},
      {{"bmi=25"}},
      {{"bmi=29.9"}},
      {{"bmi=30"}},
      {{"cvd_risk=Y"}},
      {{"cvd_risk=Y", "ascvd_risk=9.9"}},
      {{"cvd_risk=Y", "ascvd_risk=10"}},
      {{"smoker=current", "ascvd_risk=12"}},
      {{"smoker=former", "ascvd_risk=12"}},
      {{"brca_history=Y"}},
      {{"fracture_risk=Y"}},
      {{"fall_risk=Y"}},
      {{"fall_risk=Y", "fracture_risk=Y", "cvd_risk=Y", "bmi=35", "infection_risk=Y"}},
      {{"pregnant=N"}, true},
      {{"pregnant=Y", "rh_negative=Y"}, true},
      {{"pregnant=N", "breast_cancer_risk=Y"}, true},
      {{"immunocompromised=Y", "mpox_risk=Y"}},
      // Every question answered, none at risk: nothing waits.
      {{"pregnant=N", "rh_negative=N", "smoker=never", "sexually_active=N", "bmi=22",
        "infection_risk=N", "cvd_risk=N", "brca_history=N", "breast_cancer_risk=N",
        "fracture_risk=N", "fall_risk=N", "immunocompromised=N", "mpox_risk=N"},
       true},
  };
  return profiles;
}

// The answers as the command reads them, from the same words.
PreventionAnswers Answers(int age, char sex, const Profile& p) {
  PreventionAnswers a;
  a.age = age;
  a.sex = sex;
  for (const std::string& word : p.words) {
    const std::string key = word.substr(0, word.find('='));
    const std::string value = word.substr(word.find('=') + 1);
    const bool yes = value == "Y";
    if (key == "pregnant")
      a.pregnant = yes;
    else if (key == "smoker")
      a.smoking = value == "current" ? Smoking::kCurrent
                  : value == "former" ? Smoking::kFormer
                                      : Smoking::kNever;
    else if (key == "pack_years")
      a.pack_years = std::stod(value);
    else if (key == "quit_years")
      a.quit_years = std::stoi(value);
    else if (key == "sexually_active")
      a.sexually_active = yes;
    else if (key == "bmi")
      a.bmi = std::stod(value);
    else if (key == "infection_risk")
      a.infection_risk = yes;
    else if (key == "cvd_risk")
      a.cvd_risk = yes;
    else if (key == "ascvd_risk")
      a.ascvd_risk = std::stod(value);
    else if (key == "brca_history")
      a.brca_history = yes;
    else if (key == "fracture_risk")
      a.fracture_risk = yes;
    else if (key == "fall_risk")
      a.fall_risk = yes;
    else if (key == "rh_negative")
      a.rh_negative = yes;
    else if (key == "breast_cancer_risk")
      a.breast_cancer_risk = yes;
    else if (key == "immunocompromised")
      a.immunocompromised = yes;
    else if (key == "mpox_risk")
      a.mpox_risk = yes;
    else
      ADD_FAILURE() << "no answer " << word;
  }
  return a;
}

std::string Command(int age, char sex, const Profile& p, bool json) {
  std::vector<std::string> words = {"prevention", "age=" + std::to_string(age),
                                    std::string("sex=") + sex};
  words.insert(words.end(), p.words.begin(), p.words.end());
  if (json) words.push_back("--json");
  std::string shown = "$ clinavex";
  for (const std::string& w : words) shown += " " + w;
  return shown + "\n" + RunBinary(words);
}

// Patients among whom every row of both tables is listed at least once.
TEST(PreventionContent, TheCommandsOutputIsUnchanged) {
  struct Patient {
    int age;
    char sex;
    std::size_t profile;  // in Profiles()
  };
  const Patient patients[] = {{18, 'F', 0},  {24, 'F', 11}, {24, 'M', 25}, {30, 'F', 3},
                              {30, 'F', 2},  {45, 'F', 22}, {47, 'M', 19}, {52, 'F', 25},
                              {52, 'M', 25}, {60, 'M', 6},  {67, 'F', 25}, {67, 'M', 25},
                              {70, 'M', 7},  {80, 'F', 0},  {110, 'M', 0}, {12, 'M', 0},
                              {15, 'F', 26}, {16, 'F', 3},  {17, 'M', 10}, {30, 'F', 27},
                              {40, 'F', 28}, {35, 'M', 29}, {45, 'F', 30}, {120, 'F', 0}};
  std::string text, json;
  for (const Patient& p : patients) {
    json += Command(p.age, p.sex, Profiles()[p.profile], true);
    text += Command(p.age, p.sex, Profiles()[p.profile], false);
  }
  ExpectGolden(kFolder, "patients.json", json);
  ExpectGolden(kFolder, "patients.txt", text);
}

// Each patient of the grid with the rows chosen, by their place in the two
// tables (recommendations, then vaccines).
TEST(PreventionContent, TheRecommendationsChosenAreUnchanged) {
  std::vector<const Recommendation*> rows;
  for (const auto* table : {&PreventionRecommendations(), &ImmunizationRecommendations()}) {
    for (const Recommendation& r : *table) rows.push_back(&r);
  }
  std::string all;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    all += std::to_string(i) + " " + std::string(rows[i]->title) + "\n";
  }
  const int ages[] = {12, 14, 15, 16, 17, 18, 19, 20, 21, 24, 25, 26, 29, 30, 34, 35, 39, 40, 44, 45, 46, 47, 49,
                      50, 51, 59, 60, 64, 65, 66, 69, 70, 71, 74, 75, 76, 79, 80, 81, 110};
  for (const int age : ages) {
    for (const char sex : {'F', 'M'}) {
      for (const Profile& p : Profiles()) {
        if (p.woman_only && sex == 'M') continue;
        all += std::to_string(age) + " " + sex;
        for (const std::string& w : p.words) all += " " + w;
        all += ":";
        const PreventionAnswers answers = Answers(age, sex, p);
        for (const Recommendation* r : ApplicableRecommendations(answers)) {
          for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == r) all += " " + std::to_string(i);
          }
        }
        // The rows waiting for an answer, each with the questions' bits.
        const std::vector<WaitingRecommendation> waiting = WaitingRecommendations(answers);
        if (!waiting.empty()) all += " | waiting:";
        for (const WaitingRecommendation& w : waiting) {
          for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i] == w.row) all += " " + std::to_string(i) + "/" + std::to_string(w.waiting);
          }
        }
        all += "\n";
      }
    }
  }
  ExpectGolden(kFolder, "chosen.txt", all);
}

}  // namespace
}  // namespace clinavex
