// Health maintenance: the patient's answers, the recommendations as data
// and the choice of those that apply.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/search_entry.h"

namespace clinavex {

enum class Smoking { kNever, kCurrent, kFormer };

// What changes the list. Unknown risks count as absent; a BMI or a 10-year
// risk of 0 is unknown.
struct PreventionAnswers {
  int age = 0;
  char sex = 'F';  // 'F' or 'M'
  bool pregnant = false;
  Smoking smoking = Smoking::kNever;
  double pack_years = 0;
  int quit_years = 0;  // for a former smoker
  bool sexually_active = false;
  double bmi = 0;
  bool infection_risk = false;  // HIV, STI, hepatitis B or C, TB exposure
  bool cvd_risk = false;        // dyslipidaemia, diabetes or hypertension
  double ascvd_risk = 0;        // estimated 10-year ASCVD risk, %
  bool brca_history = false;    // personal or family history of breast,
                                // ovarian, tubal or peritoneal cancer
  bool fracture_risk = false;   // postmenopausal, under 65, at increased risk
  bool fall_risk = false;       // 65 or older, at increased risk of falls
};

// Where a recommendation belongs, in the order the list shows them.
enum class PreventionGroup { kCancer, kHeart, kInfection, kMind, kPregnancy, kOther, kVaccine };

struct Recommendation {
  PreventionGroup group;
  std::string_view title;  // at most 55 characters
  std::vector<std::string_view> lines;  // what to do and how often, 74 wide
  std::string_view grade;  // "A", "B"; for a vaccine "ACIP"
  std::string_view date;   // of the recommendation, "Apr 2024"
  std::string_view source; // the statement or schedule it comes from
  bool (*applies)(const PreventionAnswers&);
};

// The USPSTF A and B recommendations, then the adult immunizations,
// generated at build time from data/content/prevention/.
const std::vector<Recommendation>& PreventionRecommendations();
const std::vector<Recommendation>& ImmunizationRecommendations();

// Those that apply to the answers, recommendations first, vaccines after.
std::vector<const Recommendation*> ApplicableRecommendations(const PreventionAnswers& answers);

std::string_view GroupName(PreventionGroup group);

// The list as text lines of at most 77 characters: per group a heading,
// per recommendation its title with grade and date, then its lines.
std::vector<std::string> PreventionLines(const PreventionAnswers& answers);

// The date the recommendation list reflects (the latest statement in it)
// and the schedule the vaccines follow.
inline constexpr std::string_view kPreventionAsOf = "USPSTF statements to May 2025";
inline constexpr std::string_view kImmunizationSchedule = "ACIP adult schedule 2025";

// Every recommendation and vaccine as an entry of a program-wide search.
std::vector<SearchEntry> PreventionSearchEntries();

}  // namespace clinavex
