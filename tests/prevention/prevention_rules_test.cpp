// The health maintenance rules at their age and risk edges, and the
// invariants of the tables (grade, date and source on every row).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "prevention/prevention_rules.h"

namespace clinavex {
namespace {

bool Lists(const PreventionAnswers& a, std::string_view title) {
  const auto chosen = ApplicableRecommendations(a);
  return std::any_of(chosen.begin(), chosen.end(),
                     [&](const Recommendation* r) { return r->title == title; });
}

// A patient of this age and sex, not pregnant; every other answer left
// unanswered.
PreventionAnswers Patient(int age, char sex) {
  PreventionAnswers a;
  a.age = age;
  a.sex = sex;
  if (sex == 'F') a.pregnant = false;
  return a;
}

PreventionAnswers Smoker(int age, char sex, Smoking s, double pack_years, int quit_years = 0) {
  PreventionAnswers a = Patient(age, sex);
  a.smoking = s;
  a.pack_years = pack_years;
  a.quit_years = quit_years;
  return a;
}

TEST(PreventionRules, AgeAndRiskEdges) {
  struct Case {
    const char* what;
    PreventionAnswers answers;
    std::string_view title;
    bool listed;
  };
  PreventionAnswers pregnant = Patient(30, 'F');
  pregnant.pregnant = true;
  PreventionAnswers young_active = Patient(24, 'F');
  young_active.sexually_active = true;
  PreventionAnswers older_active = Patient(25, 'F');
  older_active.sexually_active = true;
  PreventionAnswers overweight = Patient(35, 'M');
  overweight.bmi = 25;
  PreventionAnswers lean = Patient(35, 'M');
  lean.bmi = 24.9;
  PreventionAnswers statin = Patient(40, 'M');
  statin.cvd_risk = true;
  statin.ascvd_risk = 10;
  PreventionAnswers low_risk = statin;
  low_risk.ascvd_risk = 9.9;
  PreventionAnswers pregnant_22 = Patient(22, 'F');
  pregnant_22.pregnant = true;
  PreventionAnswers at_risk_50 = Patient(50, 'F');
  at_risk_50.fracture_risk = true;
  const Case cases[] = {
      {"breast 39", Patient(39, 'F'), "Breast cancer screening", false},
      {"breast 40", Patient(40, 'F'), "Breast cancer screening", true},
      {"breast 74", Patient(74, 'F'), "Breast cancer screening", true},
      {"breast 75", Patient(75, 'F'), "Breast cancer screening", false},
      {"breast man", Patient(50, 'M'), "Breast cancer screening", false},
      {"cervical 20", Patient(20, 'F'), "Cervical cancer screening (21-29)", false},
      {"cervical 21", Patient(21, 'F'), "Cervical cancer screening (21-29)", true},
      {"cervical 29", Patient(29, 'F'), "Cervical cancer screening (21-29)", true},
      {"cervical 29, not 30-65", Patient(29, 'F'), "Cervical cancer screening (30-65)", false},
      {"cervical 30", Patient(30, 'F'), "Cervical cancer screening (30-65)", true},
      {"cervical 30, not 21-29", Patient(30, 'F'), "Cervical cancer screening (21-29)", false},
      {"cervical 65", Patient(65, 'F'), "Cervical cancer screening (30-65)", true},
      {"cervical 66", Patient(66, 'F'), "Cervical cancer screening (30-65)", false},
      {"crc 44", Patient(44, 'M'), "Colorectal cancer screening (45-49)", false},
      {"crc 45", Patient(45, 'M'), "Colorectal cancer screening (45-49)", true},
      {"crc 49 not A", Patient(49, 'M'), "Colorectal cancer screening (50-75)", false},
      {"crc 50", Patient(50, 'M'), "Colorectal cancer screening (50-75)", true},
      {"crc 75", Patient(75, 'M'), "Colorectal cancer screening (50-75)", true},
      {"crc 76", Patient(76, 'M'), "Colorectal cancer screening (50-75)", false},
      {"lung 49", Smoker(49, 'M', Smoking::kCurrent, 30), "Lung cancer screening", false},
      {"lung 50, 20 py", Smoker(50, 'M', Smoking::kCurrent, 20), "Lung cancer screening", true},
      {"lung 19.5 py", Smoker(60, 'M', Smoking::kCurrent, 19.5), "Lung cancer screening", false},
      {"lung 80", Smoker(80, 'F', Smoking::kCurrent, 40), "Lung cancer screening", true},
      {"lung 81", Smoker(81, 'F', Smoking::kCurrent, 40), "Lung cancer screening", false},
      {"lung quit 15", Smoker(65, 'M', Smoking::kFormer, 30, 15), "Lung cancer screening", true},
      {"lung quit 16", Smoker(65, 'M', Smoking::kFormer, 30, 16), "Lung cancer screening", false},
      {"aaa 64", Smoker(64, 'M', Smoking::kFormer, 5, 30), "Abdominal aortic aneurysm screening", false},
      {"aaa 65", Smoker(65, 'M', Smoking::kFormer, 5, 30), "Abdominal aortic aneurysm screening", true},
      {"aaa 75", Smoker(75, 'M', Smoking::kCurrent, 1), "Abdominal aortic aneurysm screening", true},
      {"aaa 76", Smoker(76, 'M', Smoking::kCurrent, 1), "Abdominal aortic aneurysm screening", false},
      {"aaa never", Patient(70, 'M'), "Abdominal aortic aneurysm screening", false},
      {"aaa woman", Smoker(70, 'F', Smoking::kCurrent, 40), "Abdominal aortic aneurysm screening", false},
      {"statin 10%", statin, "Statin for primary prevention", true},
      {"statin 9.9%", low_risk, "Statin for primary prevention", false},
      {"statin no factor", Patient(50, 'M'), "Statin for primary prevention", false},
      {"diabetes bmi 25", overweight, "Prediabetes and type 2 diabetes screening", true},
      {"diabetes bmi 24.9", lean, "Prediabetes and type 2 diabetes screening", false},
      {"chlamydia 24", young_active, "Chlamydia and gonorrhoea screening", true},
      {"chlamydia 25", older_active, "Chlamydia and gonorrhoea screening", false},
      {"chlamydia pregnant 22", pregnant_22, "Chlamydia and gonorrhoea screening", true},
      {"hcv 79", Patient(79, 'M'), "Hepatitis C screening", true},
      {"hcv 80", Patient(80, 'M'), "Hepatitis C screening", false},
      {"anxiety 64", Patient(64, 'F'), "Anxiety screening", true},
      {"anxiety 65", Patient(65, 'F'), "Anxiety screening", false},
      {"bone 64", Patient(64, 'F'), "Osteoporosis screening", false},
      {"bone 65", Patient(65, 'F'), "Osteoporosis screening", true},
      {"bone at risk 50", at_risk_50, "Osteoporosis screening", true},
      {"bone man", Patient(70, 'M'), "Osteoporosis screening", false},
      {"pregnancy syphilis", pregnant, "Syphilis screening in pregnancy", true},
      {"pregnancy tdap", pregnant, "Tdap in pregnancy", true},
      {"no mmr in pregnancy", pregnant, "MMR", false},
      {"zoster 49", Patient(49, 'F'), "Zoster (recombinant, RZV)", false},
      {"zoster 50", Patient(50, 'F'), "Zoster (recombinant, RZV)", true},
      {"pcv 50", Patient(50, 'M'), "Pneumococcal", true},
      {"pcv 49", Patient(49, 'M'), "Pneumococcal", false},
      {"hepb 59", Patient(59, 'M'), "Hepatitis B", true},
      {"hepb 60", Patient(60, 'M'), "Hepatitis B", false},
      // Born before 1980 counts as immune to varicella.
      {"varicella 46", Patient(46, 'F'), "Varicella", true},
      {"varicella 47", Patient(47, 'M'), "Varicella", false},
      {"varicella 80", Patient(80, 'F'), "Varicella", false},
      {"no varicella in pregnancy", pregnant_22, "Varicella", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Lists(c.answers, c.title), c.listed) << c.what;
}

// The questions a row waits for, or 0 when it does not wait.
unsigned Waiting(const PreventionAnswers& a, std::string_view title) {
  for (const WaitingRecommendation& w : WaitingRecommendations(a)) {
    if (w.row->title == title) return w.waiting;
  }
  return 0;
}

TEST(PreventionRules, ARowOnAnUnansweredQuestionWaitsForIt) {
  struct Case {
    const char* what;
    PreventionAnswers answers;
    std::string_view title;
    unsigned waiting;  // 0: decided (listed or not)
  };
  PreventionAnswers current = Patient(55, 'M');
  current.smoking = Smoking::kCurrent;
  PreventionAnswers quit_unknown = current;
  quit_unknown.smoking = Smoking::kFormer;
  quit_unknown.pack_years = 30;
  PreventionAnswers maybe_pregnant = Patient(30, 'F');
  maybe_pregnant.pregnant.reset();
  PreventionAnswers maybe_pregnant_24 = maybe_pregnant;
  maybe_pregnant_24.age = 24;
  PreventionAnswers past_asking = maybe_pregnant;
  past_asking.age = 56;
  PreventionAnswers pregnant = Patient(30, 'F');
  pregnant.pregnant = true;
  PreventionAnswers pregnant_22 = pregnant;
  pregnant_22.age = 22;
  const Case cases[] = {
      {"pack-years", current, "Lung cancer screening", kAskPackYears},
      {"smoking and pack-years", Patient(55, 'M'), "Lung cancer screening",
       kAskSmoker | kAskPackYears},
      {"years since quitting", quit_unknown, "Lung cancer screening", kAskQuitYears},
      {"age decides first", Patient(30, 'M'), "Lung cancer screening", 0},
      {"smoking decides the statin", current, "Statin for primary prevention", 0},
      {"pregnancy", maybe_pregnant, "Hypertension screening", kAskPregnant},
      {"pregnancy rows", maybe_pregnant, "Syphilis screening in pregnancy", kAskPregnant},
      {"not asked past 55", past_asking, "Hypertension screening", 0},
      {"a man is not pregnant", Patient(30, 'M'), "Tdap / Td", 0},
      {"Rh(D) status", pregnant, "Rh(D) antibody retesting at 24-28 weeks", kAskRhNegative},
      {"breast cancer risk", Patient(40, 'F'), "Breast cancer risk-reducing medication",
       kAskBreastCancerRisk},
      {"immunocompromise", Patient(30, 'M'), "Zoster (recombinant, RZV), immunocompromised 19-49",
       kAskImmunocompromised},
      {"mpox risk", Patient(30, 'M'), "Mpox (JYNNEOS)", kAskMpoxRisk},
      {"sexual activity", Patient(24, 'F'), "Chlamydia and gonorrhoea screening",
       kAskSexuallyActive},
      {"sexual activity or pregnancy", maybe_pregnant_24, "Chlamydia and gonorrhoea screening",
       kAskPregnant | kAskSexuallyActive},
      {"pregnancy answers sexual activity", pregnant_22, "Chlamydia and gonorrhoea screening", 0},
      {"older: the infection risk", pregnant, "Chlamydia and gonorrhoea screening",
       kAskInfectionRisk},
      {"BMI", Patient(35, 'M'), "Prediabetes and type 2 diabetes screening", kAskBmi},
      {"infection risk", Patient(30, 'M'), "HIV pre-exposure prophylaxis (PrEP)",
       kAskInfectionRisk},
      {"fall risk", Patient(70, 'M'), "Falls prevention", kAskFallRisk},
      {"an unknown 10-year risk holds", current, "Statin for primary prevention", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Waiting(c.answers, c.title), c.waiting) << c.what;
    if (c.waiting != 0) {
      EXPECT_FALSE(Lists(c.answers, c.title)) << c.what;
    }
    EXPECT_EQ(MissingQuestions(c.answers) & c.waiting, c.waiting) << c.what;
  }
  // Answered, the row is decided.
  PreventionAnswers answered = current;
  answered.pack_years = 20;
  EXPECT_TRUE(Lists(answered, "Lung cancer screening"));
  EXPECT_EQ(Waiting(answered, "Lung cancer screening"), 0u);
}

TEST(PreventionRules, TheRowsForAdolescentsAndTheNewRows) {
  struct Case {
    const char* what;
    PreventionAnswers answers;
    std::string_view title;
    bool listed;
  };
  auto with = [](PreventionAnswers a, std::optional<bool> PreventionAnswers::*answer) {
    a.*answer = true;
    return a;
  };
  PreventionAnswers pregnant = Patient(30, 'F');
  pregnant.pregnant = true;
  const PreventionAnswers rh_negative = with(pregnant, &PreventionAnswers::rh_negative);
  PreventionAnswers rh_positive = pregnant;
  rh_positive.rh_negative = false;
  const PreventionAnswers at_risk_35 = with(Patient(35, 'F'), &PreventionAnswers::breast_cancer_risk);
  const PreventionAnswers at_risk_34 = with(Patient(34, 'F'), &PreventionAnswers::breast_cancer_risk);
  auto immuno = [&](int age) {
    return with(Patient(age, 'M'), &PreventionAnswers::immunocompromised);
  };
  auto mpox = [&](int age) { return with(Patient(age, 'M'), &PreventionAnswers::mpox_risk); };
  auto tb = [&](int age) { return with(Patient(age, 'M'), &PreventionAnswers::infection_risk); };
  const Case cases[] = {
      {"depression 12", Patient(12, 'F'), "Depression screening (12-17)", true},
      {"depression 17", Patient(17, 'M'), "Depression screening (12-17)", true},
      {"adult depression 17", Patient(17, 'M'), "Depression screening", false},
      {"depression 18", Patient(18, 'M'), "Depression screening (12-17)", false},
      {"adult depression 18", Patient(18, 'M'), "Depression screening", true},
      {"anxiety 12", Patient(12, 'M'), "Anxiety screening (12-17)", true},
      {"anxiety 18", Patient(18, 'F'), "Anxiety screening (12-17)", false},
      {"high BMI 17", Patient(17, 'F'), "High BMI in adolescents (12-17)", true},
      {"tobacco prevention 17", Patient(17, 'M'), "Tobacco use prevention (12-17)", true},
      {"adult tobacco 17", Patient(17, 'M'), "Tobacco use", false},
      {"HIV 15", Patient(15, 'M'), "HIV screening", true},
      {"HIV 14", Patient(14, 'M'), "HIV screening", false},
      {"TB 17 at risk", tb(17), "Latent tuberculosis screening", false},
      {"TB 18 at risk", tb(18), "Latent tuberculosis screening", true},
      {"HPV 12", Patient(12, 'F'), "HPV (adolescents)", true},
      {"adult HPV 17", Patient(17, 'F'), "HPV", false},
      {"HPV 18", Patient(18, 'F'), "HPV (adolescents)", false},
      {"adult HPV 18", Patient(18, 'F'), "HPV", true},
      {"Tdap 12", Patient(12, 'M'), "Tdap (adolescents)", true},
      {"adult Tdap 17", Patient(17, 'M'), "Tdap / Td", false},
      {"MenACWY 18", Patient(18, 'M'), "Meningococcal ACWY (MenACWY)", true},
      {"MenACWY 19", Patient(19, 'M'), "Meningococcal ACWY (MenACWY)", false},
      {"MenB 15", Patient(15, 'F'), "Meningococcal B (MenB)", false},
      {"MenB 16", Patient(16, 'F'), "Meningococcal B (MenB)", true},
      {"MenB 23", Patient(23, 'F'), "Meningococcal B (MenB)", true},
      {"MenB 24", Patient(24, 'F'), "Meningococcal B (MenB)", false},
      {"catch-up 17", Patient(17, 'M'), "Catch-up (adolescents)", true},
      {"adult MMR 17", Patient(17, 'M'), "MMR", false},
      {"influenza 12", Patient(12, 'M'), "Influenza", true},
      {"breast medication 35 at risk", at_risk_35, "Breast cancer risk-reducing medication", true},
      {"breast medication 34 at risk", at_risk_34, "Breast cancer risk-reducing medication", false},
      {"Rh(D) negative", rh_negative, "Rh(D) antibody retesting at 24-28 weeks", true},
      {"Rh(D) positive", rh_positive, "Rh(D) antibody retesting at 24-28 weeks", false},
      {"Rh(D) typing in pregnancy", pregnant, "Rh(D) incompatibility", true},
      {"zoster immunocompromised 18", immuno(18), "Zoster (recombinant, RZV), immunocompromised 19-49", false},
      {"zoster immunocompromised 19", immuno(19), "Zoster (recombinant, RZV), immunocompromised 19-49", true},
      {"zoster immunocompromised 49", immuno(49), "Zoster (recombinant, RZV), immunocompromised 19-49", true},
      {"zoster immunocompromised 50", immuno(50), "Zoster (recombinant, RZV), immunocompromised 19-49", false},
      {"mpox 17", mpox(17), "Mpox (JYNNEOS)", false},
      {"mpox 18", mpox(18), "Mpox (JYNNEOS)", true},
      {"hepatitis B in pregnancy", pregnant, "Hepatitis B in pregnancy", true},
      {"no adult series in pregnancy", pregnant, "Hepatitis B", false},
      {"no pregnancy row otherwise", Patient(30, 'F'), "Hepatitis B in pregnancy", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Lists(c.answers, c.title), c.listed) << c.what;
}

// ACIP: Heplisav-B and PreHevbrio are not recommended in pregnancy (no
// safety data); Engerix-B, Recombivax HB or Twinrix are used.
TEST(PreventionRules, HepatitisBInPregnancyNamesOnlyTheVaccinesUsedInIt) {
  PreventionAnswers pregnant = Patient(30, 'F');
  pregnant.pregnant = true;
  bool engerix = false;
  for (const Recommendation* r : ApplicableRecommendations(pregnant)) {
    std::string text;
    for (std::string_view l : r->lines) text += std::string(l) + " ";
    engerix = engerix || text.find("Engerix-B") != std::string::npos;
    for (const char* kept_out : {"Heplisav-B", "PreHevbrio"}) {
      const std::size_t at = text.find(kept_out);
      if (at == std::string::npos) continue;
      EXPECT_NE(text.rfind("Not ", at), std::string::npos) << r->title << ": " << text;
    }
  }
  EXPECT_TRUE(engerix);
}

TEST(PreventionRules, TheListEndsWithTheRowsWaitingByTheirAnswers) {
  PreventionAnswers a = Patient(55, 'M');
  a.smoking = Smoking::kCurrent;
  const std::vector<std::string> lines = PreventionLines(a);
  const auto heading =
      std::find(lines.begin(), lines.end(), "Waiting for answers (these may apply once answered)");
  ASSERT_NE(heading, lines.end());
  EXPECT_NE(std::find(heading, lines.end(), " Pack-years: Lung cancer screening"), lines.end());
  for (const std::string& line : lines) EXPECT_LE(line.size(), 75u) << line;
}

// Her cervical screening is the row for her age alone.
TEST(PreventionRules, FiftyTwoYearOldWoman) {
  const PreventionAnswers a = Patient(52, 'F');
  for (std::string_view title : {"Breast cancer screening", "Cervical cancer screening (30-65)",
                                 "Colorectal cancer screening (50-75)"}) {
    EXPECT_TRUE(Lists(a, title)) << title;
  }
  EXPECT_FALSE(Lists(a, "Cervical cancer screening (21-29)"));
  std::string text;
  for (const std::string& line : PreventionLines(a)) text += line + "\n";
  EXPECT_EQ(text.find("21-29"), std::string::npos) << text;
}

TEST(PreventionRules, EveryRowCarriesGradeDateAndSourceAndFits) {
  for (const auto* table : {&PreventionRecommendations(), &ImmunizationRecommendations()}) {
    for (const Recommendation& r : *table) {
      EXPECT_FALSE(r.date.empty()) << r.title;
      EXPECT_FALSE(r.source.empty()) << r.title;
      EXPECT_TRUE(r.grade == "A" || r.grade == "B" || r.grade == "ACIP") << r.title;
      EXPECT_LE(r.title.size(), 54u) << r.title;
      EXPECT_FALSE(r.lines.empty()) << r.title;
      for (std::string_view l : r.lines) EXPECT_LE(l.size(), 74u) << l;
    }
  }
  PreventionAnswers all = Patient(30, 'F');
  all.pregnant = all.sexually_active = all.infection_risk = all.cvd_risk = true;
  all.rh_negative = all.breast_cancer_risk = all.immunocompromised = all.mpox_risk = true;
  all.brca_history = true;
  all.bmi = 32;
  for (const std::string& line : PreventionLines(all)) EXPECT_LE(line.size(), 75u) << line;
}

TEST(PreventionRules, SearchEntriesCoverEveryRow) {
  const auto entries = PreventionSearchEntries();
  EXPECT_EQ(entries.size(), PreventionRecommendations().size() + ImmunizationRecommendations().size());
  EXPECT_EQ(entries.front().title, "Health maintenance: Breast cancer screening");
  EXPECT_EQ(entries.front().lines.back(), "USPSTF Breast Cancer: Screening 2024 (B, Apr 2024)");
}

TEST(PreventionRules, GroupsComeInOrderWithVaccinesLast) {
  const auto chosen = ApplicableRecommendations(Patient(70, 'F'));
  ASSERT_FALSE(chosen.empty());
  EXPECT_TRUE(std::is_sorted(chosen.begin(), chosen.end(),
                             [](auto* a, auto* b) { return a->group < b->group; }));
  EXPECT_EQ(chosen.back()->group, PreventionGroup::kVaccine);
}

}  // namespace
}  // namespace clinavex
