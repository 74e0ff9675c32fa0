// The health-maintenance tables from data/content/prevention/:
// `clinavex_prevention_tables OUTPUT.cpp FILE...` reads the USPSTF
// recommendations ([[recommendation]] records) and the immunizations
// ([[vaccine]] records), each with who it applies to, checks them, and
// writes the C++ source that defines PreventionRecommendations() and
// ImmunizationRecommendations(), each row's rule compiled from its
// [applies] table.
//
// Besides the checks of every content file, it checks a title given twice
// or too wide for its line, a grade other than A or B, a date not written
// as a month and year or a year, advice too wide for the window, and in
// the rule: an unknown condition, an age, BMI, pack-years or risk out of
// range, a lower age above the upper, a smoking status not known,
// pack-years or years since quitting without a smoking status that has
// them, an Rh(D) status outside a pregnancy, a raised breast cancer risk
// of anyone but a woman, an any_of of fewer than two choices, and a rule
// that says nothing (a row for everyone says `everyone = true`).
//
// Each rule is written as a Verdict over the answers: a condition on a
// question left unanswered makes the row wait for that question, rather
// than not apply.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "tools/content/content_file.h"
#include "tools/content/cpp_output.h"
#include "tools/content/generators.h"
#include "tools/content/paragraph.h"

namespace clinavex::content {
namespace {

// The advice is shown three columns in on a 75-column line; a title keeps
// a blank before its grade and date, which start 56 columns in.
constexpr std::size_t kAdviceWidth = 72;
constexpr std::size_t kTitleWidth = 55;

struct GroupName {
  std::string_view shown, constant;
};
constexpr std::array<GroupName, 6> kGroups = {{{"Cancer", "kCancer"},
                                               {"Heart and vessels", "kHeart"},
                                               {"Infections", "kInfection"},
                                               {"Mental health and substance use", "kMind"},
                                               {"Pregnancy and planning it", "kPregnancy"},
                                               {"Bones and falls", "kOther"}}};

std::string Figure(double value) {
  std::string text = CppNumber(value);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

bool IsDate(std::string_view date) {
  static constexpr std::array<std::string_view, 12> kMonths = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  auto year = [](std::string_view y) {
    return y.size() == 4 &&
           std::all_of(y.begin(), y.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           y >= "1990" && y <= "2100";
  };
  if (year(date)) return true;
  return date.size() == 8 && date[3] == ' ' &&
         std::find(kMonths.begin(), kMonths.end(), date.substr(0, 3)) != kMonths.end() &&
         year(date.substr(4));
}

// A rule of who a row applies to, as a C++ expression over `a`, the
// patient's answers (prevention_rules.h). Every condition given must hold.
class RuleWriter {
 public:
  // The conditions of `rule` joined by "&&"; "true" for `everyone = true`.
  std::string Conditions(Record& rule, bool top) {
    std::vector<std::string> parts;
    if (top) {
      if (const std::optional<bool> everyone = rule.OptionalFlag("everyone")) {
        if (!*everyone) rule.Error("everyone", "write 'everyone = true' or leave it out");
        if (rule.Keys().empty()) {
          rule.Finish();
          return "Known(true)";
        }
        rule.Error("everyone",
                   "'everyone = true' with conditions beside it: give one or the other");
      }
    }
    const auto sex = rule.OptionalOneOf("sex", {"F", "M"});
    if (sex) parts.push_back("Known(a.sex == '" + *sex + "')");
    // Conditions that only mean something beside another: pack-years and
    // years since quitting of someone who has smoked, an Rh(D) status in a
    // pregnancy, a raised breast cancer risk in a woman.
    const bool smoked = rule.Has("smoker");
    const bool in_pregnancy = rule.Has("pregnant");
    for (const char* key : {"pack_years_at_least", "smoking_within_years"}) {
      if (rule.Has(key) && !smoked) {
        rule.Error(key, "'" + std::string(key) +
                            "' needs 'smoker' beside it, naming 'current' or 'former'");
      }
    }
    const auto at_least = Whole(rule, "age_at_least", 0, 120);
    const auto at_most = Whole(rule, "age_at_most", 0, 120);
    if (at_least) parts.push_back("Known(a.age >= " + std::to_string(*at_least) + ")");
    if (at_most) parts.push_back("Known(a.age <= " + std::to_string(*at_most) + ")");
    if (at_least && at_most) rule.ExpectRising({"age_at_least", "age_at_most"}, true);
    if (const auto pregnant = rule.OptionalFlag("pregnant")) {
      parts.push_back(std::string("IsPregnant(a, ") + (*pregnant ? "true" : "false") + ")");
    }
    if (const auto smoker = rule.OptionalTextList("smoker")) {
      std::vector<std::string> statuses;
      for (const std::string& s : *smoker) {
        if (s != "never" && s != "current" && s != "former") {
          rule.Error("smoker",
                     "smoking status '" + s + "' is not one of 'never', 'current', 'former'");
        } else if (std::count(smoker->begin(), smoker->end(), s) > 1) {
          rule.Error("smoker", "smoking status '" + s + "' is given twice");
          break;
        } else {
          statuses.push_back("Smoking::k" + std::string(1, static_cast<char>(s[0] - 'a' + 'A')) +
                             s.substr(1));
        }
      }
      if (smoker->empty()) rule.Error("smoker", "field 'smoker' names no smoking status");
      const bool never_only = smoker->size() == 1 && smoker->front() == "never";
      if (never_only && (rule.Has("pack_years_at_least") || rule.Has("smoking_within_years"))) {
        rule.Error("smoker", "pack-years or years since quitting of someone who never smoked");
      }
      parts.push_back("SmokesAs(a, {" + Joined(statuses, ", ") + "})");
    }
    if (const auto pack_years = Limit(rule, "pack_years_at_least", 0, 300)) {
      parts.push_back("AtLeast(a.pack_years, " + CppNumber(*pack_years) + ", kAskPackYears)");
    }
    if (const auto years = Whole(rule, "smoking_within_years", 0, 100)) {
      parts.push_back("SmokedWithin(a, " + std::to_string(*years) + ")");
    }
    if (const auto active = rule.OptionalFlag("sexually_active")) {
      parts.push_back(std::string("SexuallyActive(a, ") + (*active ? "true" : "false") + ")");
    }
    // The yes-or-no questions: the field, the answer it reads, its bit.
    struct Question {
      const char* field;
      const char* answer;
      const char* bit;
    };
    static constexpr Question kQuestions[] = {
        {"infection_risk", "infection_risk", "kAskInfectionRisk"},
        {"cvd_risk", "cvd_risk", "kAskCvdRisk"},
        {"brca_history", "brca_history", "kAskBrcaHistory"},
        {"increased_breast_cancer_risk", "breast_cancer_risk", "kAskBreastCancerRisk"},
        {"fracture_risk", "fracture_risk", "kAskFractureRisk"},
        {"fall_risk", "fall_risk", "kAskFallRisk"},
        {"rh_negative", "rh_negative", "kAskRhNegative"},
        {"immunocompromised", "immunocompromised", "kAskImmunocompromised"},
        {"mpox_risk", "mpox_risk", "kAskMpoxRisk"},
    };
    if (rule.Has("rh_negative") && !in_pregnancy) {
      rule.Error("rh_negative", "'rh_negative' needs 'pregnant = true' beside it");
    }
    if (rule.Has("increased_breast_cancer_risk") && sex != std::optional<std::string>("F")) {
      rule.Error("increased_breast_cancer_risk",
                 "'increased_breast_cancer_risk' needs 'sex = \"F\"' beside it");
    }
    for (const Question& q : kQuestions) {
      if (const auto flag = rule.OptionalFlag(q.field)) {
        parts.push_back(std::string("Is(a.") + q.answer + ", " + (*flag ? "true" : "false") +
                        ", " + q.bit + ")");
      }
    }
    if (const auto bmi = Limit(rule, "bmi_at_least", 10, 90))
      parts.push_back("AtLeast(a.bmi, " + CppNumber(*bmi) + ", kAskBmi)");
    if (const auto risk = Limit(rule, "ascvd_risk_unknown_or_at_least", 0, 100)) {
      parts.push_back("RiskUnknownOrAtLeast(a.ascvd_risk, " + CppNumber(*risk) + ")");
    }
    if (rule.Has("any_of")) {
      std::vector<Record> choices = rule.Tables("any_of");
      if (choices.size() < 2) rule.Error("any_of", "'any_of' needs two choices or more");
      std::vector<std::string> alternatives;
      for (Record& choice : choices) alternatives.push_back(Conditions(choice, false));
      parts.push_back("Any({" + Joined(alternatives, ", ") + "})");
    }
    rule.Finish();
    if (parts.empty()) {
      rule.Error(top ? "no condition: say who the row applies to, or 'everyone = true'"
                     : "an any_of choice without a condition");
      return "Known(true)";
    }
    return parts.size() == 1 ? parts.front() : "All({" + Joined(parts, ", ") + "})";
  }

 private:
  static std::string Joined(const std::vector<std::string>& parts, std::string_view with) {
    std::string text;
    for (const std::string& p : parts) text += (text.empty() ? "" : std::string(with)) + p;
    return text;
  }
  static std::optional<std::int64_t> Whole(Record& rule, std::string_view key, int low, int high) {
    const auto value = rule.OptionalInteger(key);
    if (value && (*value < low || *value > high)) {
      rule.Error(key, "field '" + std::string(key) + "' is " + std::to_string(*value) +
                          "; it must be " + std::to_string(low) + " to " + std::to_string(high));
      return std::nullopt;
    }
    return value;
  }
  static std::optional<double> Limit(Record& rule, std::string_view key, double low, double high) {
    const auto value = rule.OptionalNumber(key);
    if (value && (*value < low || *value > high)) {
      rule.Error(key, "field '" + std::string(key) + "' is " + Figure(*value) + "; it must be " +
                          Figure(low) + " to " + Figure(high));
      return std::nullopt;
    }
    return value;
  }
};

class Generator {
 public:
  explicit Generator(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

  void Read(const std::string& path) {
    Document document(path, diagnostics_);
    if (!document.parsed()) return;
    Record root = document.Root();
    if (!root.Has("recommendation") && !root.Has("vaccine")) {
      root.Error("no [[recommendation]] or [[vaccine]] in the file");
    }
    for (Record& r : root.Tables("recommendation")) recommendations_ += Row(r, path, false);
    for (Record& r : root.Tables("vaccine")) vaccines_ += Row(r, path, true);
    root.Finish();
  }

  std::string Source() const {
    std::string out = GeneratedNotice("The health-maintenance tables", "data/content/prevention/");
    out +=
        "#include \"prevention/prevention_rules.h\"\n\nnamespace clinavex {\nnamespace {\n\n"
        "using A = const PreventionAnswers&;\n\n}  // namespace\n\n// clang-format off\n";
    out += Table("PreventionRecommendations", recommendations_);
    out += "\n";
    out += Table("ImmunizationRecommendations", vaccines_);
    return out + "// clang-format on\n\n}  // namespace clinavex\n";
  }

 private:
  static std::string Table(std::string_view name, const std::string& rows) {
    return "const std::vector<Recommendation>& " + std::string(name) +
           "() {\n  static const std::vector<Recommendation> table = {\n" + rows +
           "  };\n  return table;\n}\n";
  }

  std::string Row(Record& r, const std::string& path, bool vaccine) {
    std::string group = "kVaccine";
    if (!vaccine) {
      const std::string shown =
          r.OneOf("group", {kGroups[0].shown, kGroups[1].shown, kGroups[2].shown, kGroups[3].shown,
                            kGroups[4].shown, kGroups[5].shown});
      for (const GroupName& g : kGroups) {
        if (g.shown == shown) group = g.constant;
      }
    }
    const std::string title = r.Text("title", kTitleWidth);
    if (!title.empty()) titles_.Add(title, path, r.LineOf("title"), diagnostics_);
    const std::vector<std::string> advice = Paragraphs(r, "advice", kAdviceWidth);
    const std::string grade = vaccine ? "ACIP" : r.OneOf("grade", {"A", "B"});
    const std::string date = r.Text("date");
    if (!date.empty() && !IsDate(date)) {
      r.Error("date", "field 'date' is '" + date +
                          "'; write the month and year ('Apr 2024') or the year ('2025')");
    }
    const std::string source = r.Text("source");
    std::string rule = "Known(true)";
    bool uses_answers = false;
    if (std::optional<Record> applies = r.Table("applies")) {
      rule = RuleWriter().Conditions(*applies, true);
      uses_answers = rule.find("a.") != std::string::npos || rule.find("(a,") != std::string::npos;
    } else if (!r.Has("applies")) {
      r.Error("missing section [" + std::string(vaccine ? "vaccine" : "recommendation") +
              ".applies] (who the row applies to)");
    }
    r.Finish();
    std::string lines = "{";
    for (std::size_t i = 0; i < advice.size(); ++i)
      lines += (i ? ",\n        " : "") + CppString(advice[i]);
    return "      {PreventionGroup::" + group + ", " + CppString(title) + ",\n       " + lines +
           "},\n       " + CppString(grade) + ", " + CppString(date) + ", " + CppString(source) +
           ",\n       [](A" + (uses_answers ? " a" : "") + ") { return " + rule + "; }},\n";
  }

  Diagnostics& diagnostics_;
  UniqueKeys titles_{"title"};
  std::string recommendations_, vaccines_;
};

}  // namespace
}  // namespace clinavex::content

std::string clinavex::content::PreventionTablesSource(const std::vector<std::string>& inputs,
                                                      Diagnostics& diagnostics) {
  return GeneratedSource<Generator>(inputs, diagnostics);
}
