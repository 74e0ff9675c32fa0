// The choice of the recommendations that apply and the list as text.
#include "prevention/prevention_rules.h"

#include <algorithm>
#include <cctype>

namespace clinavex {

const std::vector<PreventionQuestionName>& PreventionQuestionNames() {
  static const std::vector<PreventionQuestionName> names = {
      {kAskPregnant, "pregnant", "Y|N", "pregnancy"},
      {kAskRhNegative, "rh_negative", "Y|N", "Rh(D)-negative, not sensitised"},
      {kAskSmoker, "smokes", "never|current|former", "smoking"},
      {kAskPackYears, "pack_years", "N", "pack-years"},
      {kAskQuitYears, "quit_years", "N", "years since quitting"},
      {kAskSexuallyActive, "sexually_active", "Y|N", "sexually active"},
      {kAskBmi, "bmi", "N", "BMI"},
      {kAskCvdRisk, "cvd_risk", "Y|N", "lipids, diabetes or hypertension"},
      {kAskInfectionRisk, "infection_risk", "Y|N", "risk of HIV, STI, hepatitis or TB"},
      {kAskBrcaHistory, "brca_history", "Y|N", "breast or ovarian cancer in family"},
      {kAskBreastCancerRisk, "breast_cancer_risk", "Y|N", "increased breast cancer risk"},
      {kAskFractureRisk, "fracture_risk", "Y|N", "postmenopausal fracture risk"},
      {kAskFallRisk, "fall_risk", "Y|N", "risk of falls"},
      {kAskImmunocompromised, "immunocompromised", "Y|N", "immunocompromise"},
      {kAskMpoxRisk, "mpox_risk", "Y|N", "mpox risk"},
  };
  return names;
}

Verdict Known(bool holds) { return {holds ? Truth::kYes : Truth::kNo, 0}; }

Verdict Is(const std::optional<bool>& answer, bool wanted, unsigned question) {
  if (!answer) return {Truth::kUnknown, question};
  return Known(*answer == wanted);
}

Verdict AtLeast(const std::optional<double>& answer, double least, unsigned question) {
  if (!answer) return {Truth::kUnknown, question};
  return Known(*answer >= least);
}

Verdict IsPregnant(const PreventionAnswers& a, bool wanted) {
  if (a.sex == 'M' || a.age > kOldestPregnancy) return Known(!wanted);
  if (!a.pregnant && a.age > kPregnancyAskedUpTo) return Known(!wanted);
  return Is(a.pregnant, wanted, kAskPregnant);
}

Verdict SmokesAs(const PreventionAnswers& a, std::initializer_list<Smoking> statuses) {
  if (!a.smoking) return {Truth::kUnknown, kAskSmoker};
  return Known(std::find(statuses.begin(), statuses.end(), *a.smoking) != statuses.end());
}

Verdict SmokedWithin(const PreventionAnswers& a, int years) {
  if (!a.smoking) return {Truth::kUnknown, kAskSmoker};
  if (*a.smoking != Smoking::kFormer) return Known(*a.smoking == Smoking::kCurrent);
  if (!a.quit_years) return {Truth::kUnknown, kAskQuitYears};
  return Known(*a.quit_years <= years);
}

// A pregnancy answers the question of sexual activity.
Verdict SexuallyActive(const PreventionAnswers& a, bool wanted) {
  const Verdict pregnant = IsPregnant(a, true);
  if (pregnant.truth == Truth::kYes) return Known(wanted);
  const Verdict active = Is(a.sexually_active, wanted, kAskSexuallyActive);
  if (active.truth != Truth::kUnknown || pregnant.truth == Truth::kNo) return active;
  return {Truth::kUnknown, active.waiting | pregnant.waiting};
}

// A 10-year risk not known holds: the row then says to estimate it.
Verdict RiskUnknownOrAtLeast(const std::optional<double>& risk, double least) {
  return Known(!risk || *risk >= least);
}

Verdict All(std::initializer_list<Verdict> parts) {
  Verdict v{Truth::kYes, 0};
  for (const Verdict& p : parts) {
    if (p.truth == Truth::kNo) return Known(false);
    if (p.truth == Truth::kUnknown) v = {Truth::kUnknown, v.waiting | p.waiting};
  }
  return v;
}

Verdict Any(std::initializer_list<Verdict> parts) {
  Verdict v{Truth::kNo, 0};
  for (const Verdict& p : parts) {
    if (p.truth == Truth::kYes) return Known(true);
    if (p.truth == Truth::kUnknown) v = {Truth::kUnknown, v.waiting | p.waiting};
  }
  return v;
}

namespace {

// Every row of both tables with its verdict, grouped in the group order;
// within a group the table's order stays.
std::vector<std::pair<const Recommendation*, Verdict>> Verdicts(const PreventionAnswers& answers) {
  std::vector<std::pair<const Recommendation*, Verdict>> all;
  for (const auto* table : {&PreventionRecommendations(), &ImmunizationRecommendations()}) {
    for (const Recommendation& r : *table) all.emplace_back(&r, r.applies(answers));
  }
  std::stable_sort(all.begin(), all.end(),
                   [](const auto& a, const auto& b) { return a.first->group < b.first->group; });
  return all;
}

}  // namespace

std::vector<const Recommendation*> ApplicableRecommendations(const PreventionAnswers& answers) {
  std::vector<const Recommendation*> chosen;
  for (const auto& [row, verdict] : Verdicts(answers)) {
    if (verdict.truth == Truth::kYes) chosen.push_back(row);
  }
  return chosen;
}

std::vector<WaitingRecommendation> WaitingRecommendations(const PreventionAnswers& answers) {
  std::vector<WaitingRecommendation> waiting;
  for (const auto& [row, verdict] : Verdicts(answers)) {
    if (verdict.truth == Truth::kUnknown) waiting.push_back({row, verdict.waiting});
  }
  return waiting;
}

unsigned MissingQuestions(const PreventionAnswers& answers) {
  unsigned bits = 0;
  for (const WaitingRecommendation& w : WaitingRecommendations(answers)) bits |= w.waiting;
  return bits;
}

std::string_view ImmunizationSchedule(int age) {
  return age < 18 ? kChildImmunizationSchedule : kImmunizationSchedule;
}

std::string PatientWords(const PreventionAnswers& answers) {
  const bool adult = answers.age >= 18;
  std::string words = std::to_string(answers.age) + "-year-old ";
  words += answers.sex == 'F' ? (adult ? "woman" : "girl") : (adult ? "man" : "boy");
  if (IsPregnant(answers, true).truth == Truth::kYes) words += ", pregnant";
  return words;
}

std::string_view GroupName(PreventionGroup group) {
  switch (group) {
    case PreventionGroup::kCancer: return "Cancer";
    case PreventionGroup::kHeart: return "Heart and vessels";
    case PreventionGroup::kInfection: return "Infections";
    case PreventionGroup::kMind: return "Mental health and substance use";
    case PreventionGroup::kPregnancy: return "Pregnancy and planning it";
    case PreventionGroup::kOther: return "Bones and falls";
    case PreventionGroup::kVaccine: return "Immunizations";
  }
  return "";
}

namespace {

constexpr std::size_t kTitleWidth = 56;

// "Breast cancer screening      Grade B  Apr 2024": the grade and the
// statement's date at the right of the title; a vaccine shows its date.
std::string TitleLine(const Recommendation& r) {
  std::string line(r.title);
  const std::string tail = r.group == PreventionGroup::kVaccine
                               ? std::string(r.date)
                               : "Grade " + std::string(r.grade) + "  " + std::string(r.date);
  line.resize(std::max(line.size() + 1, kTitleWidth), ' ');
  return line + tail;
}

// The words of the questions of `bits`: "smoking, pack-years".
std::string QuestionWords(unsigned bits) {
  std::string words;
  for (const PreventionQuestionName& q : PreventionQuestionNames()) {
    if ((bits & q.bit) != 0) words += (words.empty() ? "" : ", ") + std::string(q.label);
  }
  return words;
}

// The words of `text` in lines of at most `width`, the first indented by
// one blank, the others by three.
void AppendWrapped(const std::string& text, std::size_t width, std::vector<std::string>& lines) {
  std::string line = " ";
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t to = text.find(' ', from);
    if (to == std::string::npos) to = text.size();
    const std::string_view word = std::string_view(text).substr(from, to - from);
    const bool bare = line.find_first_not_of(' ') == std::string::npos;
    if (!bare && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line = "   ";
    } else if (!bare) {
      line += ' ';
    }
    line += word;
    from = to + 1;
  }
  lines.push_back(line);
}

// "Waiting for answers", then per set of questions the rows that wait for
// exactly that set: " Smoking, pack-years: Lung cancer screening".
void AppendWaiting(const PreventionAnswers& answers, std::vector<std::string>& lines) {
  const std::vector<WaitingRecommendation> waiting = WaitingRecommendations(answers);
  if (waiting.empty()) return;
  if (!lines.empty()) lines.emplace_back();
  lines.emplace_back("Waiting for answers (these may apply once answered)");
  std::vector<unsigned> sets;
  for (const WaitingRecommendation& w : waiting) {
    if (std::find(sets.begin(), sets.end(), w.waiting) == sets.end()) sets.push_back(w.waiting);
  }
  for (const unsigned set : sets) {
    std::string text = QuestionWords(set);
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    text += ':';
    bool first = true;
    for (const WaitingRecommendation& w : waiting) {
      if (w.waiting != set) continue;
      text += (first ? " " : "; ") + std::string(w.row->title);
      first = false;
    }
    AppendWrapped(text, 75, lines);
  }
}

}  // namespace

std::vector<std::string> PreventionLines(const PreventionAnswers& answers) {
  std::vector<std::string> lines;
  bool first = true;
  PreventionGroup group{};
  for (const Recommendation* r : ApplicableRecommendations(answers)) {
    if (first || r->group != group) {
      if (!first) lines.emplace_back();
      std::string heading(GroupName(r->group));
      if (r->group == PreventionGroup::kVaccine) {
        heading += " (" + std::string(ImmunizationSchedule(answers.age)) + ")";
      }
      lines.push_back(heading);
      group = r->group;
      first = false;
    }
    // Built by appending: GCC 12 reports a false -Wrestrict for "literal" + string.
    lines.emplace_back(1, ' ').append(TitleLine(*r));
    for (std::string_view l : r->lines) lines.emplace_back(3, ' ').append(l);
  }
  AppendWaiting(answers, lines);
  return lines;
}

std::vector<SearchEntry> PreventionSearchEntries() {
  std::vector<SearchEntry> entries;
  for (const auto* table : {&PreventionRecommendations(), &ImmunizationRecommendations()}) {
    for (const Recommendation& r : *table) {
      SearchEntry e{"Health maintenance: " + std::string(r.title), {}};
      for (std::string_view l : r.lines) e.lines.emplace_back(l);
      e.lines.push_back(std::string(r.source) + " (" + std::string(r.grade) + ", " +
                        std::string(r.date) + ")");
      entries.push_back(std::move(e));
    }
  }
  return entries;
}

}  // namespace clinavex
