// `clinavex prevention`, `dose` and `translate` as the parser takes them:
// their words and options reach the commands, their refusals are one line
// with exit code 2, and a name or word not found is exit code 1.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "support/command_run.h"

namespace clinavex {
namespace {

using testing::RunClinavexCommand;

TEST(LookupCommands, WordsAndOptionsReachTheCommands) {
  struct Case {
    std::vector<std::string> words;
    std::string part;  // of the standard output
  };
  const Case cases[] = {
      {{"prevention", "age=52", "sex=F"}, " Cervical cancer screening"},
      {{"prevention", "age=70", "sex=M", "smoker=former", "pack_years=25", "quit_years=10"},
       " Lung cancer screening"},
      {{"dose", "amoxicillin", "--weight", "20"}, "    20 kg: 250 mg every 12 h"},
      {{"dose", "Zestril", "--egfr", "20"}, "> Hypertension, CrCl 10-30: start 5 mg daily"},
      {{"dose", "--list"}, "Valacyclovir (Valtrex)\n"},
      {{"translate", "where", "hurt"}, "      \xC2\xBF" "D\xC3\xB3nde le duele?\n"},
      {{"translate", "--list"}, "Numbers and times\n"},
  };
  for (const Case& c : cases) {
    const auto run = RunClinavexCommand(c.words);
    EXPECT_EQ(run.code, 0) << c.words[0] << ": " << run.err;
    EXPECT_NE(run.out.find(c.part), std::string::npos) << c.words[0] << "\n" << run.out;
  }
  const auto json = RunClinavexCommand({"dose", "tylenol", "--weight", "18", "--age", "4", "--json"});
  ASSERT_EQ(json.code, 0) << json.err;
  EXPECT_EQ(nlohmann::json::parse(json.out)["children"][1]["for_weight_mg"], 240);
  // The chart is for 2-11 years: without the age, no dose and the reason.
  const auto ageless = RunClinavexCommand({"dose", "tylenol", "--weight", "18", "--json"});
  const auto chart = nlohmann::json::parse(ageless.out)["children"][1];
  EXPECT_EQ(chart["for_weight_mg"], nullptr);
  EXPECT_EQ(chart["no_dose"], "the dose depends on the age: give the age");
}

TEST(LookupCommands, RefusalsAndNotFound) {
  struct Case {
    std::vector<std::string> words;
    int code;
    std::string error;
  };
  const Case cases[] = {
      {{"prevention"}, 2, "clinavex: KEY=VALUE is required (try --help)\n"},
      {{"prevention", "age=52"}, 2, "clinavex: prevention: age= and sex= are required\n"},
      {{"dose"}, 2, "clinavex: dose: NAME is required (or --list)\n"},
      {{"dose", "amoxil", "--weight", "heavy"}, 2, "clinavex: Could not convert: --weight = heavy (try --help)\n"},
      {{"dose", "amoxil", "--weight", "400"}, 2, "clinavex: dose: --weight takes 0.5 to 250 kg\n"},
      {{"dose", "frobnil"}, 1, "clinavex: dose: \"frobnil\" is not in the dosing table"},
      {{"translate"}, 2, "clinavex: translate: give one or more words (or --list)\n"},
      {{"translate", "xyzzy"}, 1, "clinavex: translate: no phrase holds \"xyzzy\"\n"},
      {{"translate", "ni\xF1o"}, 2, "clinavex: translate: \"ni\\xF1o\" is not UTF-8 text (byte 3)"},
  };
  for (const Case& c : cases) {
    const auto run = RunClinavexCommand(c.words);
    EXPECT_EQ(run.code, c.code) << c.error;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace clinavex
