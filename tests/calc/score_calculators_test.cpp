// The bedside scores through `clinavex calc`: each with the keys and JSON
// names scripts rely on, worked examples of their sources (the same as the
// cores' tables) giving the expected JSON, and missing or impossible
// answers refused with the field named.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_command.h"
#include "calc/calculator.h"
#include "calc/scores/score_common.h"

namespace clinavex {
namespace {

struct CalcRun {
  int code;
  std::string out;
  std::string err;
};

CalcRun Calc(const std::string& name, const std::vector<std::string>& words, bool json = true) {
  std::ostringstream out, err;
  const int code = RunCalcCommand(name, words, json, out, err);
  return {code, out.str(), err.str()};
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

// Each score's descriptor has the command, keys (in order) and JSON names
// of its texts, and its form's context is its title.
TEST(ScoreCalculators, KeepTheNamesOfTheirTexts) {
  for (const ScoreTexts* texts : AllScoreTexts()) {
    SCOPED_TRACE(std::string(texts->command));
    const Calculator* calculator = CalculatorNamed(texts->command);
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(calculator->context, texts->title);
    std::vector<std::string_view> keys;
    for (const FormField& field : calculator->fields) keys.push_back(field.key);
    EXPECT_EQ(keys, texts->keys);
    const CalcRun run =
        Calc(std::string(calculator->name), Words(std::string(calculator->example)));
    ASSERT_EQ(run.code, 0) << run.err;
    const nlohmann::ordered_json got = nlohmann::ordered_json::parse(run.out);
    std::vector<std::string> names;
    for (const auto& [name, value] : got.items()) names.push_back(name);
    std::vector<std::string> expected(texts->json.begin(), texts->json.end());
    expected.push_back("warnings");
    EXPECT_EQ(names, expected);
  }
}

struct JsonCase {
  std::string name;
  std::string words;
  std::string json;  // without "warnings"
  std::size_t warnings;
};
void PrintTo(const JsonCase& c, std::ostream* os) { *os << c.name << " " << c.words; }

class ScoreJson : public ::testing::TestWithParam<JsonCase> {};

TEST_P(ScoreJson, GivesTheWorkedExample) {
  const JsonCase& c = GetParam();
  const CalcRun run = Calc(c.name, Words(c.words));
  ASSERT_EQ(run.code, 0) << run.err;
  nlohmann::ordered_json got = nlohmann::ordered_json::parse(run.out);
  EXPECT_EQ(got["warnings"].size(), c.warnings) << got["warnings"].dump();
  got.erase("warnings");
  EXPECT_EQ(got.dump(), c.json);
}

INSTANTIATE_TEST_SUITE_P(
    EachScore, ScoreJson,
    ::testing::Values(
        // 65-74 and female 1 each, vascular disease 1.
        JsonCase{"cha2ds2-vasc", "age=70 sex=F chf=N hypertension=N diabetes=N stroke=N vascular=Y",
                 R"({"score":3})", 0},
        // Hypertension, bleeding and age above 65.
        JsonCase{"has-bled",
                 "hypertension=Y renal=N liver=N stroke=N bleeding=Y labile=N age=66 drugs=N "
                 "alcohol=N",
                 R"({"score":3})", 0},
        JsonCase{"wells-dvt",
                 "cancer=Y paralysis=N bedridden=N tenderness=N leg=N calf=Y pitting=N "
                 "collaterals=N previous=N alternative=N",
                 R"({"score":2,"likely":true})", 0},
        // 1.5 + 1: moderate on three levels, unlikely on two.
        JsonCase{"wells-pe",
                 "dvt=N alternative=N hr=N immobilised=Y previous=N haemoptysis=Y cancer=N",
                 R"({"score":2.5,"likely":false,"probability":"moderate"})", 0},
        // A pulse of 100 is a criterion; the low-probability proviso warns.
        JsonCase{"perc",
                 "age=49 hr=100 sao2=95 haemoptysis=N oestrogen=N previous=N leg=N surgery=N",
                 R"({"negative":false,"criteria":1})", 1},
        JsonCase{"curb-65", "confusion=Y urea=19 rr=29 sbp=90 dbp=61 age=64", R"({"score":1})", 0},
        // Urea 7.1 mmol/l is above 7.
        JsonCase{"curb-65", "confusion=N urea=7.1mmol/l rr=29 sbp=90 dbp=61 age=64",
                 R"({"score":1})", 0},
        JsonCase{"centor", "age=10 fever=Y exudate=Y nodes=Y cough=N", R"({"score":5})", 0},
        // Item 9 above 0 warns whatever the total.
        JsonCase{"phq9", "q1=1 q2=1 q3=1 q4=1 q5=1 q6=1 q7=1 q8=1 q9=1", R"({"score":9,"item9":1})",
                 1},
        JsonCase{"gad7", "q1=2 q2=2 q3=2 q4=1 q5=1 q6=1 q7=0", R"({"score":9})", 0},
        JsonCase{"audit-c", "sex=F q1=2 q2=1 q3=0", R"({"score":3,"positive":true})", 0},
        JsonCase{"audit-c", "sex=M q1=2 q2=1 q3=0", R"({"score":3,"positive":false})", 0},
        // RR 0.6 s: 400/sqrt(0.6), 400/cbrt(0.6), 400 + 154 x 0.4, 400 + 1.75 x 40.
        JsonCase{"qtc", "qt=400 hr=100",
                 R"({"bazett":516.0,"fridericia":474.0,"framingham":462.0,"hodges":470.0})", 0},
        JsonCase{"qtc", "qt=400 rr=600",
                 R"({"bazett":516.0,"fridericia":474.0,"framingham":462.0,"hodges":470.0})", 0},
        // 8.0 - 2.0 + 4.0, and 8.0 + 0.8 x 2.0.
        JsonCase{"corrected-calcium", "calcium=8.0 albumin=2.0",
                 R"({"corrected_calcium":10.0,"corrected_calcium_0_8":9.6})", 1},
        // 2.00 mmol/l is 8.016 mg/dl.
        JsonCase{"corrected-calcium", "calcium=2.00mmol/l albumin=2.0",
                 R"({"corrected_calcium":10.0,"corrected_calcium_0_8":9.6})", 1},
        // A calcium in mmol/l typed without its unit is warned of.
        JsonCase{"corrected-calcium", "calcium=2.2 albumin=3.0",
                 R"({"corrected_calcium":3.2,"corrected_calcium_0_8":3.0})", 2},
        // 500 mg/dl above 100: 130 + 1.6 x 5 and 130 + 2.4 x 5; above 400 warns.
        JsonCase{"corrected-sodium", "na=130 glucose=600", R"({"katz":138.0,"hillier":142.0})", 1},
        JsonCase{"fib4", "age=50 ast=40 alt=25 platelets=200", R"({"fib4":2.0})", 0},
        // Bilirubin 2 and albumin 3.5 score 2 each, INR 1.7 2, mild ascites 2,
        // encephalopathy 1-2 2.
        JsonCase{"child-pugh", "bilirubin=2.0 albumin=3.5 inr=1.7 ascites=mild encephalopathy=1-2",
                 R"({"score":10,"class":"C"})", 1},
        JsonCase{"child-pugh", "bilirubin=1.9 albumin=3.6 inr=1.6 ascites=n encephalopathy=0",
                 R"({"score":5,"class":"A"})", 1},
        // A bilirubin in umol/l typed without its unit scores 3 and is warned of.
        JsonCase{"child-pugh", "bilirubin=40 albumin=3.0 inr=1.5 ascites=none encephalopathy=none",
                 R"({"score":8,"class":"B"})", 2},
        // LMP + 280 days; 90 days on.
        JsonCase{"pregnancy-dates", "lmp=2026-01-01 on=2026-04-01",
                 R"({"edd":"2026-10-08","ga_weeks":12,"ga_days":6})", 1},
        // A 35-day cycle moves the dates 7 days on.
        JsonCase{"pregnancy-dates", "lmp=2026-01-01 cycle=35 on=2026-04-01",
                 R"({"edd":"2026-10-15","ga_weeks":11,"ga_days":6})", 1},
        // At 7 0/7 weeks the scan and the LMP differ by 10 days, more than 5:
        // the scan redates, 2026-03-01 + 280 - 49 days.
        JsonCase{"pregnancy-dates",
                 "lmp=2026-01-01 scan=2026-03-01 scan_weeks=7 scan_days=0 on=2026-04-01",
                 R"({"edd":"2026-10-18","ga_weeks":11,"ga_days":3})", 0},
        // The CDC's own examples together: hydrocodone 20 mg and oxycodone
        // 20 mg a day, 20 + 30.
        JsonCase{"mme", "hydrocodone=20 oxycodone=20", R"({"mme":50.0})", 0},
        // Fentanyl 25 mcg/hr x 2.4 and methadone 10 mg x 4.7, each warned.
        JsonCase{"mme", "fentanyl=25 methadone=10", R"({"mme":107.0})", 2},
        JsonCase{"steroid", "drug=prednisone dose=40",
                 R"({"prednisone":40.0,"prednisolone":40.0,"methylprednisolone":32.0,)"
                 R"("dexamethasone":6.0,"hydrocortisone":160.0})",
                 1},
        JsonCase{"steroid", "drug=hydro dose=100",
                 R"({"prednisone":25.0,"prednisolone":25.0,"methylprednisolone":20.0,)"
                 R"("dexamethasone":3.75,"hydrocortisone":100.0})",
                 1}));

struct RefusedCase {
  std::string name;
  std::string words;
  std::string error;  // what the one-line error holds, naming the field
};
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name << " " << c.words; }

class ScoreRefuses : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(ScoreRefuses, WithTheFieldNamedAndExitCode2) {
  const RefusedCase& c = GetParam();
  const CalcRun run = Calc(c.name, Words(c.words));
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err.rfind("clinavex: calc " + c.name + ": ", 0), 0u) << run.err;
  EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    MissingOrImpossible, ScoreRefuses,
    ::testing::Values(
        RefusedCase{"cha2ds2-vasc", "age=70 sex=F chf=N hypertension=N diabetes=N stroke=N",
                    "no answer for vascular"},
        RefusedCase{"cha2ds2-vasc",
                    "age=70 sex=X chf=N hypertension=N diabetes=N stroke=N vascular=N", "sex=X"},
        RefusedCase{"has-bled",
                    "hypertension=Y renal=N liver=N stroke=N bleeding=Y labile=N age=0 drugs=N "
                    "alcohol=N",
                    "age=0"},
        RefusedCase{"wells-pe", "dvt=Y alternative=N hr=N immobilised=N previous=N haemoptysis=N",
                    "no answer for cancer"},
        RefusedCase{"perc",
                    "age=49 hr=80 sao2=101 haemoptysis=N oestrogen=N previous=N leg=N surgery=N",
                    "sao2=101"},
        RefusedCase{"curb-65", "confusion=N urea=20 rr=20 sbp=110 dbp=120 age=70",
                    "dbp: must be below the systolic"},
        RefusedCase{"curb-65", "confusion=N urea=20stone rr=20 sbp=110 dbp=70 age=70",
                    "urea=20stone"},
        RefusedCase{"centor", "age=10 fever=Y exudate=Y nodes=Y cough=maybe", "cough=maybe"},
        RefusedCase{"phq9", "q1=4 q2=0 q3=0 q4=0 q5=0 q6=0 q7=0 q8=0 q9=0", "q1=4"},
        RefusedCase{"phq9", "q1=0 q2=0 q3=0 q4=0 q5=0 q6=0 q7=0 q8=0", "no answer for q9"},
        RefusedCase{"gad7", "q1=0 q2=0 q3=0", "no answer for q4"},
        RefusedCase{"audit-c", "q1=1 q2=1 q3=1", "no answer for sex"},
        RefusedCase{"qtc", "qt=400", "hr: not given"},
        RefusedCase{"qtc", "qt=400 hr=80 rr=750",
                    "rr=750: the form asks this only when hr is not given"},
        RefusedCase{"qtc", "qt=400 hr=10", "hr: 10 is outside 20 to 300"},
        RefusedCase{"corrected-calcium", "calcium=8.0 albumin=30", "albumin=30"},
        RefusedCase{"corrected-sodium", "na=130", "glucose is missing"},
        RefusedCase{"fib4", "age=17 ast=40 alt=25 platelets=200", "age=17"},
        RefusedCase{"child-pugh", "bilirubin=2 albumin=3 inr=1.5 ascites=lots encephalopathy=none",
                    "ascites: LOTS is not none, mild or moderate"},
        RefusedCase{"child-pugh", "bilirubin=2 albumin=3 inr=1.5 ascites=m encephalopathy=none",
                    "ascites: M is not none, mild or moderate"},
        RefusedCase{"pregnancy-dates", "lmp=2026-02-30", "lmp: not a calendar day"},
        RefusedCase{"pregnancy-dates", "lmp=2026-05-01 on=2026-04-01", "lmp: after the date on"},
        RefusedCase{"pregnancy-dates", "lmp=2026-01-01 scan=2026-03-01 on=2026-04-01",
                    "scan_weeks: not given"},
        RefusedCase{"mme", "", "morphine: no opioid given"},
        RefusedCase{"mme", "fentanyl=5", "fentanyl: 5 is outside 12 to 400"},
        RefusedCase{"steroid", "drug=cortisone dose=25", "drug: not one of the five"},
        RefusedCase{"steroid", "drug=pred dose=25", "drug: not one of the five"}));

}  // namespace
}  // namespace clinavex
