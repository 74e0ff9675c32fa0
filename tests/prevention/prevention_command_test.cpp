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
      {{"age=17", "sex=F"}, "\"age=17\" is not a value age takes"},
      {{"age=52.5", "sex=F"}, "is not a value age takes"},
      {{"age=52", "sex=X"}, "is not a value sex takes"},
      {{"age=52", "sex=M", "pregnant=Y"}, "pregnant=Y needs sex=F"},
      {{"age=52", "sex=M", "pack_years=20"}, "pack_years needs smokes=current or former"},
      {{"age=52", "sex=M", "smoker=current", "quit_years=2"}, "quit_years needs smokes=former"},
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
