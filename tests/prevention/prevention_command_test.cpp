// `clinavex prevention`: its answers, refusals and the two outputs.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "prevention/prevention_command.h"

namespace clinavex {
namespace {

struct Outcome {
  int code;
  std::string out, err;
};

Outcome Prevention(const std::vector<std::string>& words, bool json = false) {
  std::ostringstream out, err;
  const int code = RunPreventionCommand(words, json, out, err);
  return {code, out.str(), err.str()};
}

TEST(PreventionCommand, Refusals) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"sex=F"}, "age= and sex= are required"},
      {{"age=52"}, "age= and sex= are required"},
      {{"age=11", "sex=F"}, "\"age=11\" is not a value age takes"},
      {{"age=121", "sex=M"}, "\"age=121\" is not a value age takes"},
      {{"age=52.5", "sex=F"}, "is not a value age takes"},
      {{"age=52", "sex=X"}, "is not a value sex takes"},
      {{"age=52", "sex=M", "pregnant=Y"}, "pregnant=Y with sex=M"},
      {{"age=70", "sex=F", "pregnant=Y"}, "pregnant=Y at age 70"},
      {{"age=61", "sex=F", "pregnant=yes"}, "pregnant=Y at age 61"},
      {{"age=40", "sex=M", "smoker=former", "quit_years=40"}, "quit_years=40 at age 40"},
      {{"age=20", "sex=M", "smoker=current", "pack_years=150"}, "pack_years=150 at age 20"},
      {{"age=52", "sex=F", "mpox_risk=maybe"}, "is not a value mpox_risk takes"},
      {{"age=52", "sex=M", "pack_years=20"}, "pack_years needs smoker=current or former"},
      {{"age=52", "sex=M", "smoker=current", "quit_years=2"}, "quit_years needs smoker=former"},
      {{"age=52", "sex=M", "colour=blue"}, "unknown key \"colour\""},
      {{"age=52", "sex=M", "smoker"}, "\"smoker\" is not KEY=VALUE"},
  };
  for (const auto& [words, error] : cases) {
    const Outcome run = Prevention(words);
    EXPECT_EQ(run.code, 2) << error;
    EXPECT_NE(run.err.find(error), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

TEST(PreventionCommand, TheAgesAtTheEdgesAndAPregnancyUpTo60AreTaken) {
  for (const std::vector<std::string>& words :
       {std::vector<std::string>{"age=12", "sex=F"}, {"age=120", "sex=M"},
        {"age=60", "sex=F", "pregnant=Y"}, {"age=15", "sex=F", "pregnant=Y"}}) {
    const Outcome run = Prevention(words);
    EXPECT_EQ(run.code, 0) << words[0] << " " << run.err;
  }
  EXPECT_EQ(Prevention({"age=15", "sex=M"}).out.rfind("Health maintenance, 15-year-old boy\n"
                                                      "USPSTF statements to May 2025; ACIP child "
                                                      "and adolescent schedule 2025\n",
                                                      0),
            0u);
}

// A row that needs an answer not given is named with what it needs, in the
// text and in the JSON, and leaves the list once the answer is given.
TEST(PreventionCommand, ARowWaitingForAnAnswerIsNamedWithIt) {
  struct Case {
    std::vector<std::string> words;
    std::string title, text_line, needs;
  };
  const Case cases[] = {
      {{"age=55", "sex=M", "smoker=current"}, "Lung cancer screening",
       " Pack-years: Lung cancer screening", "[\"pack_years\"]"},
      {{"age=65", "sex=M", "smoker=former", "pack_years=30"}, "Lung cancer screening",
       " Years since quitting: Lung cancer screening", "[\"quit_years\"]"},
      {{"age=30", "sex=F", "pregnant=Y"}, "Rh(D) antibody retesting at 24-28 weeks",
       " Rh(D)-negative, not sensitised: Rh(D) antibody retesting at 24-28 weeks",
       "[\"rh_negative\"]"},
      {{"age=16", "sex=F", "pregnant=N", "infection_risk=N"}, "Chlamydia and gonorrhoea screening",
       " Sexually active: Chlamydia and gonorrhoea screening", "[\"sexually_active\"]"},
  };
  for (const Case& c : cases) {
    const Outcome text = Prevention(c.words);
    ASSERT_EQ(text.code, 0) << text.err;
    EXPECT_NE(text.out.find("\n" + c.text_line + "\n"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\nGive: "), std::string::npos) << text.out;
    const auto doc = nlohmann::json::parse(Prevention(c.words, true).out);
    bool named = false;
    for (const auto& m : doc["missing"]) {
      if (m["title"] == c.title) named = m["needs"].dump() == c.needs;
    }
    EXPECT_TRUE(named) << c.title << "\n" << doc["missing"].dump();
    for (const auto& r : doc["recommendations"]) EXPECT_NE(r["title"], c.title);
  }
  const Outcome answered = Prevention({"age=55", "sex=M", "smoker=current", "pack_years=20"}, true);
  const auto doc = nlohmann::json::parse(answered.out);
  bool lung = false;
  for (const auto& r : doc["recommendations"]) lung = lung || r["title"] == "Lung cancer screening";
  EXPECT_TRUE(lung);
  for (const auto& m : doc["missing"]) EXPECT_NE(m["title"], "Lung cancer screening");
}

TEST(PreventionCommand, TextAndJson) {
  const Outcome text = Prevention({"age=52", "sex=F"});
  EXPECT_EQ(text.code, 0) << text.err;
  EXPECT_EQ(text.out.rfind("Health maintenance, 52-year-old woman\n", 0), 0u) << text.out;
  for (const char* title : {"Breast cancer screening", "Cervical cancer screening",
                            "Colorectal cancer screening (50-75)", "Zoster"}) {
    EXPECT_NE(text.out.find(title), std::string::npos) << title;
  }
  const Outcome json = Prevention({"age=66", "sex=m", "smoker=former", "pack_years=30",
                               "quit_years=10"},
                              true);
  ASSERT_EQ(json.code, 0) << json.err;
  const auto doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["sex"], "M");
  bool aaa = false, lung = false;
  for (const auto& r : doc["recommendations"]) {
    aaa = aaa || r["title"] == "Abdominal aortic aneurysm screening";
    lung = lung || (r["title"] == "Lung cancer screening" && r["grade"] == "B" &&
                    r["date"] == "Mar 2021");
  }
  EXPECT_TRUE(aaa);
  EXPECT_TRUE(lung);
}

}  // namespace
}  // namespace clinavex
