// `clinavex prevention`: KEY=VALUE answers, the list as the window shows
// it, or --json for scripts.
#include "prevention/prevention_command.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

#include "base/input_keys.h"
#include "base/json_schema.h"
#include "base/json_text.h"
#include "base/quoted_text.h"
#include "base/text_case.h"

namespace clinavex {

const char* const kPreventionKeysHelp =
    "age=12..120 sex=F|M (required); smokes=never|current|former (or smoker=) pack_years=N "
    "quit_years=N "
    "pregnant=Y|N rh_negative=Y|N sexually_active=Y|N bmi=N infection_risk=Y|N cvd_risk=Y|N "
    "ascvd_risk=PERCENT brca_history=Y|N breast_cancer_risk=Y|N fracture_risk=Y|N fall_risk=Y|N "
    "immunocompromised=Y|N mpox_risk=Y|N; an answer not given that an item needs is named "
    "as missing";

namespace {

constexpr int kBadArguments = 2;

bool Number(std::string_view text, double low, double high, double& value) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end && value >= low && value <= high;
}

bool YesNo(std::string_view text, std::optional<bool>& value) {
  const std::string v = UpperCase(text);
  if (v == "Y" || v == "YES") value = true;
  else if (v == "N" || v == "NO") value = false;
  else return false;
  return true;
}

bool Number(std::string_view text, double low, double high, std::optional<double>& value) {
  double n = 0;
  if (!Number(text, low, high, n)) return false;
  value = n;
  return true;
}

// The yes-or-no answers by key.
std::optional<bool>* YesNoAnswer(PreventionAnswers& a, std::string_view key) {
  struct Field {
    std::string_view key;
    std::optional<bool> PreventionAnswers::*answer;
  };
  static constexpr Field kFields[] = {
      {"pregnant", &PreventionAnswers::pregnant},
      {"rh_negative", &PreventionAnswers::rh_negative},
      {"sexually_active", &PreventionAnswers::sexually_active},
      {"infection_risk", &PreventionAnswers::infection_risk},
      {"cvd_risk", &PreventionAnswers::cvd_risk},
      {"brca_history", &PreventionAnswers::brca_history},
      {"breast_cancer_risk", &PreventionAnswers::breast_cancer_risk},
      {"fracture_risk", &PreventionAnswers::fracture_risk},
      {"fall_risk", &PreventionAnswers::fall_risk},
      {"immunocompromised", &PreventionAnswers::immunocompromised},
      {"mpox_risk", &PreventionAnswers::mpox_risk},
  };
  for (const Field& f : kFields) {
    if (f.key == key) return &(a.*f.answer);
  }
  return nullptr;
}

// A combination no patient has, naming the answers at fault, or "".
std::string Impossible(const PreventionAnswers& a) {
  const std::string age = " at age " + std::to_string(a.age);
  if (a.pregnant == true && a.sex == 'M') return "pregnant=Y with sex=M: a man is not pregnant";
  if (a.pregnant == true && a.age > kOldestPregnancy) {
    return "pregnant=Y" + age + ": a pregnancy is taken up to age " +
           std::to_string(kOldestPregnancy) + "; check the age";
  }
  if (a.quit_years && *a.quit_years >= a.age) {
    return "quit_years=" + std::to_string(*a.quit_years) + age +
           ": stopped before birth; check quit_years";
  }
  // Five packs a day over every year of life up to quitting is past any
  // smoking history.
  const int smoked_to = a.age - a.quit_years.value_or(0);
  if (a.pack_years && *a.pack_years > 5.0 * smoked_to) {
    return "pack_years=" + std::to_string(static_cast<int>(*a.pack_years)) + age +
           (a.quit_years ? " with quit_years=" + std::to_string(*a.quit_years) : "") +
           ": more than 5 packs a day for every year of life; check pack_years";
  }
  return "";
}

}  // namespace

std::optional<PreventionAnswers> ParsePreventionAnswers(const std::vector<std::string>& words,
                                                        std::ostream& err) {
  PreventionAnswers a;
  bool have_age = false, have_sex = false;
  for (const std::string& word : words) {
    const std::size_t eq = word.find('=');
    if (eq == std::string::npos) {
      err << "clinavex: prevention: " << QuotedText(word) << " is not KEY=VALUE\n";
      return std::nullopt;
    }
    const std::string key(CanonicalKey(std::string_view(word).substr(0, eq)));
    const std::string_view value = std::string_view(word).substr(eq + 1);
    bool ok = true;
    double n = 0;
    if (key == "age") {
      ok = Number(value, kYoungestPatient, kOldestPatient, n) && n == static_cast<int>(n);
      a.age = static_cast<int>(n);
      have_age = true;
    } else if (key == "sex") {
      const std::string v = UpperCase(value);
      ok = v == "F" || v == "M" || v == "FEMALE" || v == "MALE";
      a.sex = ok ? v[0] : 'F';
      have_sex = true;
    } else if (key == "smokes") {
      const std::string v = UpperCase(value);
      if (v == "NEVER") a.smoking = Smoking::kNever;
      else if (v == "CURRENT") a.smoking = Smoking::kCurrent;
      else if (v == "FORMER") a.smoking = Smoking::kFormer;
      else ok = false;
    } else if (key == "pack_years") {
      ok = Number(value, 0, 300, a.pack_years);
    } else if (key == "quit_years") {
      ok = Number(value, 0, 100, n) && n == static_cast<int>(n);
      a.quit_years = static_cast<int>(n);
    } else if (key == "bmi") {
      ok = Number(value, 10, 90, a.bmi);
    } else if (key == "ascvd_risk") {
      ok = Number(value, 0, 100, a.ascvd_risk);
    } else if (std::optional<bool>* answer = YesNoAnswer(a, key)) {
      ok = YesNo(value, *answer);
    } else {
      err << "clinavex: prevention: unknown key " << QuotedText(key) << "; keys: "
          << kPreventionKeysHelp << '\n';
      return std::nullopt;
    }
    if (!ok) {
      err << "clinavex: prevention: " << QuotedText(word) << " is not a value " << key
          << " takes (" << kPreventionKeysHelp << ")\n";
      return std::nullopt;
    }
  }
  std::string problem;
  const bool smoked = a.smoking == Smoking::kCurrent || a.smoking == Smoking::kFormer;
  if (!have_age || !have_sex) problem = "age= and sex= are required";
  else if (a.pack_years && !smoked) problem = "pack_years needs smokes=current or former";
  else if (a.quit_years && a.smoking != Smoking::kFormer) problem = "quit_years needs smokes=former";
  else problem = Impossible(a);
  if (!problem.empty()) {
    err << "clinavex: prevention: " << problem << '\n';
    return std::nullopt;
  }
  return a;
}

namespace {

// The keys of the questions of `bits`, with the values they take.
std::vector<std::string> MissingKeys(unsigned bits, bool with_values) {
  std::vector<std::string> keys;
  for (const PreventionQuestionName& q : PreventionQuestionNames()) {
    if ((bits & q.bit) == 0) continue;
    keys.push_back(std::string(q.key) + (with_values ? "=" + std::string(q.values) : ""));
  }
  return keys;
}

}  // namespace

int RunPreventionCommand(const std::vector<std::string>& words, bool json, std::ostream& out,
                         std::ostream& err) {
  const std::optional<PreventionAnswers> answers = ParsePreventionAnswers(words, err);
  if (!answers) return kBadArguments;
  if (json) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const Recommendation* r : ApplicableRecommendations(*answers)) {
      list.push_back({{"group", GroupName(r->group)},
                      {"title", r->title},
                      {"lines", r->lines},
                      {"grade", r->grade},
                      {"date", r->date},
                      {"source", r->source}});
    }
    // Rows that may apply once the answers named are given.
    nlohmann::ordered_json missing = nlohmann::ordered_json::array();
    for (const WaitingRecommendation& w : WaitingRecommendations(*answers)) {
      missing.push_back({{"group", GroupName(w.row->group)},
                         {"title", w.row->title},
                         {"needs", MissingKeys(w.waiting, false)}});
    }
    out << JsonText(nlohmann::ordered_json{{kJsonSchemaKey, kJsonSchemaVersion},
                                  {"age", answers->age},
                                  {"sex", std::string(1, answers->sex)},
                                  {"reflects", kPreventionAsOf},
                                  {"immunizations", ImmunizationSchedule(answers->age)},
                                  {"recommendations", list},
                                  {"missing", missing}}, 2)
        << '\n';
    return 0;
  }
  out << "Health maintenance, " << PatientWords(*answers) << '\n' << kPreventionAsOf << "; "
      << ImmunizationSchedule(answers->age) << "\n\n";
  for (const std::string& line : PreventionLines(*answers)) out << line << '\n';
  if (const unsigned missing = MissingQuestions(*answers); missing != 0) {
    std::string give = "Give:";
    for (const std::string& key : MissingKeys(missing, true)) give += " " + key;
    out << give << '\n';
  }
  return 0;
}

}  // namespace clinavex
