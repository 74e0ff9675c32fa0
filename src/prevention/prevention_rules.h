// Health maintenance: the patient's answers, the recommendations as data
// and the choice of those that apply.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/search_entry.h"

namespace clinavex {

enum class Smoking { kNever, kCurrent, kFormer };

// What changes the list. Age and sex are always known; every other answer
// may be left unanswered (empty), and a row that depends on one it lacks
// is reported as waiting for it, never taken as not applying.
struct PreventionAnswers {
  int age = 0;
  char sex = 'F';  // 'F' or 'M'
  std::optional<bool> pregnant;  // a man, or a woman over kOldestPregnancy, is not
  std::optional<Smoking> smoking;
  std::optional<double> pack_years;
  std::optional<int> quit_years;  // for a former smoker
  std::optional<bool> sexually_active;
  std::optional<double> bmi;
  std::optional<bool> infection_risk;  // HIV, STI, hepatitis B or C, TB exposure
  std::optional<bool> cvd_risk;        // dyslipidaemia, diabetes or hypertension
  std::optional<double> ascvd_risk;    // estimated 10-year ASCVD risk, %
  std::optional<bool> brca_history;    // personal or family history of breast,
                                       // ovarian, tubal or peritoneal cancer
  std::optional<bool> breast_cancer_risk;  // increased risk of breast cancer
                                           // (a risk tool or history)
  std::optional<bool> fracture_risk;   // postmenopausal, under 65, at increased risk
  std::optional<bool> fall_risk;       // 65 or older, at increased risk of falls
  std::optional<bool> rh_negative;     // Rh(D)-negative and not sensitised
  std::optional<bool> immunocompromised;  // by disease or treatment
  std::optional<bool> mpox_risk;       // at risk of mpox by sexual exposure
};

// The youngest and oldest ages the list is made for, and the oldest age a
// pregnancy is taken as an answer rather than a slip.
inline constexpr int kYoungestPatient = 12;
inline constexpr int kOldestPatient = 120;
inline constexpr int kOldestPregnancy = 60;
// Above this age a pregnancy not answered is taken as none (the form does
// not ask it).
inline constexpr int kPregnancyAskedUpTo = 55;

// The questions a row can wait for, one bit each, in the order they are
// listed when missing.
enum PreventionQuestion : unsigned {
  kAskPregnant = 1u << 0,
  kAskRhNegative = 1u << 1,
  kAskSmoker = 1u << 2,
  kAskPackYears = 1u << 3,
  kAskQuitYears = 1u << 4,
  kAskSexuallyActive = 1u << 5,
  kAskBmi = 1u << 6,
  kAskCvdRisk = 1u << 7,
  kAskInfectionRisk = 1u << 8,
  kAskBrcaHistory = 1u << 9,
  kAskBreastCancerRisk = 1u << 10,
  kAskFractureRisk = 1u << 11,
  kAskFallRisk = 1u << 12,
  kAskImmunocompromised = 1u << 13,
  kAskMpoxRisk = 1u << 14,
};

// A question's command key (`pack_years`), its value as --help writes it,
// and its words in a list ("pack-years").
struct PreventionQuestionName {
  unsigned bit;
  std::string_view key, values, label;
};
const std::vector<PreventionQuestionName>& PreventionQuestionNames();

// Whether a row applies: yes, no, or not known until the questions of
// `waiting` are answered.
enum class Truth { kNo, kYes, kUnknown };
struct Verdict {
  Truth truth = Truth::kYes;
  unsigned waiting = 0;  // PreventionQuestion bits, with kUnknown only
};

// The pieces the generated rules are written in.
Verdict Known(bool holds);
Verdict Is(const std::optional<bool>& answer, bool wanted, unsigned question);
Verdict AtLeast(const std::optional<double>& answer, double least, unsigned question);
Verdict IsPregnant(const PreventionAnswers& a, bool wanted);
Verdict SmokesAs(const PreventionAnswers& a, std::initializer_list<Smoking> statuses);
Verdict SmokedWithin(const PreventionAnswers& a, int years);
Verdict SexuallyActive(const PreventionAnswers& a, bool wanted);
Verdict RiskUnknownOrAtLeast(const std::optional<double>& risk, double least);
Verdict All(std::initializer_list<Verdict> parts);
Verdict Any(std::initializer_list<Verdict> parts);

// Where a recommendation belongs, in the order the list shows them.
enum class PreventionGroup { kCancer, kHeart, kInfection, kMind, kPregnancy, kOther, kVaccine };

struct Recommendation {
  PreventionGroup group;
  std::string_view title;  // at most 55 characters
  std::vector<std::string_view> lines;  // what to do and how often, 74 wide
  std::string_view grade;  // "A", "B"; for a vaccine "ACIP"
  std::string_view date;   // of the recommendation, "Apr 2024"
  std::string_view source; // the statement or schedule it comes from
  Verdict (*applies)(const PreventionAnswers&);
};

// The USPSTF A and B recommendations, then the immunizations,
// generated at build time from data/content/prevention/.
const std::vector<Recommendation>& PreventionRecommendations();
const std::vector<Recommendation>& ImmunizationRecommendations();

// Those that apply to the answers, recommendations first, vaccines after.
std::vector<const Recommendation*> ApplicableRecommendations(const PreventionAnswers& answers);

// Those that may apply once more is answered, in the same order, each with
// the questions it waits for.
struct WaitingRecommendation {
  const Recommendation* row;
  unsigned waiting;  // PreventionQuestion bits
};
std::vector<WaitingRecommendation> WaitingRecommendations(const PreventionAnswers& answers);

// The questions any row waits for, as bits.
unsigned MissingQuestions(const PreventionAnswers& answers);

std::string_view GroupName(PreventionGroup group);

// The list as text lines of at most 75 characters: per group a heading,
// per recommendation its title with grade and date, then its lines; last,
// the rows waiting for answers, by the answers they wait for.
std::vector<std::string> PreventionLines(const PreventionAnswers& answers);

// The date the recommendation list reflects (the latest statement in it)
// and the schedule the vaccines follow.
inline constexpr std::string_view kPreventionAsOf = "USPSTF statements to May 2025";
inline constexpr std::string_view kImmunizationSchedule = "ACIP adult schedule 2025";
inline constexpr std::string_view kChildImmunizationSchedule =
    "ACIP child and adolescent schedule 2025";

// The schedule the rows for this age follow: the child and adolescent one
// under 18 (its catch-up runs to 18, the MenACWY row says so).
std::string_view ImmunizationSchedule(int age);

// "52-year-old woman", "15-year-old girl", with ", pregnant" when she is.
std::string PatientWords(const PreventionAnswers& answers);

// Every recommendation and vaccine as an entry of a program-wide search.
std::vector<SearchEntry> PreventionSearchEntries();

}  // namespace clinavex
