// `clinavex prevention`: KEY=VALUE answers, the list as the window shows
// it, or --json for scripts.
#include "prevention/prevention_command.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

#include "base/input_keys.h"
#include "base/json_schema.h"
#include "base/quoted_text.h"
#include "base/text_case.h"

namespace clinavex {

const char* const kPreventionKeysHelp =
    "age=18..110 sex=F|M (required); smokes=never|current|former (or smoker=) pack_years=N "
    "quit_years=N "
    "pregnant=Y|N sexually_active=Y|N bmi=N infection_risk=Y|N cvd_risk=Y|N ascvd_risk=PERCENT "
    "brca_history=Y|N fracture_risk=Y|N fall_risk=Y|N";

namespace {

constexpr int kBadArguments = 2;

bool Number(std::string_view text, double low, double high, double& value) {
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, value);
  return ec == std::errc() && p == end && value >= low && value <= high;
}

bool YesNo(std::string_view text, bool& value) {
  const std::string v = UpperCase(text);
  if (v == "Y" || v == "YES") value = true;
  else if (v == "N" || v == "NO") value = false;
  else return false;
  return true;
}

}  // namespace

std::optional<PreventionAnswers> ParsePreventionAnswers(const std::vector<std::string>& words,
                                                        std::ostream& err) {
  PreventionAnswers a;
  bool have_age = false, have_sex = false, have_pack = false, have_quit = false;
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
      ok = Number(value, 18, 110, n) && n == static_cast<int>(n);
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
      have_pack = true;
    } else if (key == "quit_years") {
      ok = Number(value, 0, 100, n) && n == static_cast<int>(n);
      a.quit_years = static_cast<int>(n);
      have_quit = true;
    } else if (key == "bmi") {
      ok = Number(value, 10, 90, a.bmi);
    } else if (key == "ascvd_risk") {
      ok = Number(value, 0, 100, a.ascvd_risk);
    } else if (key == "pregnant") {
      ok = YesNo(value, a.pregnant);
    } else if (key == "sexually_active") {
      ok = YesNo(value, a.sexually_active);
    } else if (key == "infection_risk") {
      ok = YesNo(value, a.infection_risk);
    } else if (key == "cvd_risk") {
      ok = YesNo(value, a.cvd_risk);
    } else if (key == "brca_history") {
      ok = YesNo(value, a.brca_history);
    } else if (key == "fracture_risk") {
      ok = YesNo(value, a.fracture_risk);
    } else if (key == "fall_risk") {
      ok = YesNo(value, a.fall_risk);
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
  const char* problem = nullptr;
  if (!have_age || !have_sex) problem = "age= and sex= are required";
  else if (a.pregnant && a.sex == 'M') problem = "pregnant=Y needs sex=F";
  else if (have_pack && a.smoking == Smoking::kNever) problem = "pack_years needs smokes=current or former";
  else if (have_quit && a.smoking != Smoking::kFormer) problem = "quit_years needs smokes=former";
  if (problem != nullptr) {
    err << "clinavex: prevention: " << problem << '\n';
    return std::nullopt;
  }
  return a;
}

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
    out << nlohmann::ordered_json{{kJsonSchemaKey, kJsonSchemaVersion},
                                  {"age", answers->age},
                                  {"sex", std::string(1, answers->sex)},
                                  {"reflects", kPreventionAsOf},
                                  {"immunizations", kImmunizationSchedule},
                                  {"recommendations", list}}
               .dump(2)
        << '\n';
    return 0;
  }
  out << "Health maintenance, " << answers->age << "-year-old "
      << (answers->sex == 'F' ? "woman" : "man") << (answers->pregnant ? ", pregnant" : "")
      << '\n' << kPreventionAsOf << "; " << kImmunizationSchedule << "\n\n";
  for (const std::string& line : PreventionLines(*answers)) out << line << '\n';
  return 0;
}

}  // namespace clinavex
