// Pregnancy dating: the estimated date of delivery and the gestational age
// from the last menstrual period (280 days, moved by the cycle's difference
// from 28 days) and from an earlier ultrasound (its measured age carried
// forward), and ACOG's rule for when the ultrasound redates the pregnancy
// (Committee Opinion No. 700, Methods for estimating the due date. Obstet
// Gynecol 2017;129:e150-e154). Dates are proleptic Gregorian days.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calc/scores/score_common.h"

namespace clinavex {

// "YYYY-MM-DD", a real calendar day; nothing otherwise.
std::optional<std::chrono::year_month_day> ParseIsoDate(std::string_view text);
std::string IsoDate(std::chrono::year_month_day date);

// `calc pregnancy-dates lmp=YYYY-MM-DD [cycle=DAYS] [on=YYYY-MM-DD]`, and for
// an ultrasound `scan=YYYY-MM-DD scan_weeks=W scan_days=D` -> `edd`
// (YYYY-MM-DD), `ga_weeks`, `ga_days` (the best estimate, on `on`).
struct PregnancyDatesInput {
  std::optional<std::chrono::year_month_day> lmp;
  std::optional<std::int32_t> cycle;  // days; 28 when not given
  std::chrono::year_month_day on;     // the day the age is given for (today)
  std::optional<std::chrono::year_month_day> scan;
  std::optional<std::int32_t> scan_weeks;  // the age the ultrasound measured
  std::optional<std::int32_t> scan_days;
};

struct GestationalAge {
  std::int32_t weeks = 0;
  std::int32_t days = 0;  // 0 to 6
};

struct PregnancyDates {
  std::optional<std::chrono::year_month_day> lmp_edd;
  std::optional<std::chrono::year_month_day> scan_edd;
  std::chrono::year_month_day edd;  // the one used: the ultrasound's when it redates
  GestationalAge age;               // on `on`, by `edd`
  bool by_scan = false;
  bool redated = false;             // the ultrasound differed by more than the rule allows
  std::int32_t difference = 0;      // days between the two ages at the scan
  std::int32_t allowed = 0;         // the rule's days for the scan's age
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

// ACOG 2017's largest difference, in days, between the ultrasound's age and
// the LMP's that keeps the LMP dates, for the ultrasound's age in days.
std::int32_t AllowedDifference(std::int32_t scan_age_days);

Computed<PregnancyDates> DatePregnancy(const PregnancyDatesInput& input);
const ScoreTexts& PregnancyDatesTexts();

}  // namespace clinavex
