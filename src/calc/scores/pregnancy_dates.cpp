// The due date and gestational age from the LMP and from an ultrasound.
#include "calc/scores/pregnancy_dates.h"

#include <cstdio>
#include <cstdlib>

namespace clinavex {
namespace {

using std::chrono::days;
using std::chrono::sys_days;
using std::chrono::year_month_day;

constexpr std::int32_t kTermDays = 280;  // from the LMP of a 28-day cycle
constexpr std::int32_t kLongestPregnancy = 44 * 7;

std::int32_t DaysBetween(year_month_day from, year_month_day to) {
  return static_cast<std::int32_t>((sys_days{to} - sys_days{from}).count());
}

year_month_day Plus(year_month_day date, std::int32_t n) { return sys_days{date} + days{n}; }

GestationalAge AgeOf(std::int32_t days_since) { return {days_since / 7, days_since % 7}; }

std::string Age(GestationalAge age) {
  return std::to_string(age.weeks) + " weeks " + std::to_string(age.days) + " days";
}

}  // namespace

std::optional<year_month_day> ParseIsoDate(std::string_view text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  int parts[3] = {0, 0, 0};
  const std::size_t starts[3] = {0, 5, 8};
  const std::size_t sizes[3] = {4, 2, 2};
  for (int p = 0; p < 3; ++p) {
    for (std::size_t i = 0; i < sizes[p]; ++i) {
      const char c = text[starts[p] + i];
      if (c < '0' || c > '9') return std::nullopt;
      parts[p] = parts[p] * 10 + (c - '0');
    }
  }
  const year_month_day date{std::chrono::year{parts[0]},
                            std::chrono::month{static_cast<unsigned>(parts[1])},
                            std::chrono::day{static_cast<unsigned>(parts[2])}};
  if (!date.ok()) return std::nullopt;
  return date;
}

std::string IsoDate(year_month_day date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return text;
}

std::int32_t AllowedDifference(std::int32_t scan_age_days) {
  // ACOG 2017, Table 1: up to 8 6/7 weeks more than 5 days; 9 0/7 to 15 6/7
  // more than 7; 16 0/7 to 21 6/7 more than 10; 22 0/7 to 27 6/7 more than
  // 14; 28 0/7 and beyond more than 21.
  if (scan_age_days < 9 * 7) return 5;
  if (scan_age_days < 16 * 7) return 7;
  if (scan_age_days < 22 * 7) return 10;
  if (scan_age_days < 28 * 7) return 14;
  return 21;
}

Computed<PregnancyDates> DatePregnancy(const PregnancyDatesInput& in) {
  InputCheck check;
  if (!in.on.ok()) check.Refuse("on", "not a calendar day");
  if (!in.lmp && !in.scan) check.Refuse("lmp", "not given (YYYY-MM-DD), nor an ultrasound");
  if (in.cycle) check.Within(in.cycle, "cycle", 20, 45, "days");
  const std::int32_t cycle = in.cycle.value_or(28);
  // The LMP moved to where a 28-day cycle's would lie: ovulation is taken as
  // 14 days before the next period.
  std::optional<year_month_day> lmp;
  if (in.lmp) {
    if (!in.lmp->ok()) {
      check.Refuse("lmp", "not a calendar day");
    } else {
      lmp = Plus(*in.lmp, cycle - 28);
      if (!check.Failed() && DaysBetween(*in.lmp, in.on) < 0) check.Refuse("lmp", "after the date on");
      if (!check.Failed() && DaysBetween(*lmp, in.on) > kLongestPregnancy) {
        check.Refuse("lmp", "more than 44 weeks before the date on");
      }
    }
  }
  std::int32_t scan_age = 0;
  if (in.scan) {
    check.Within(in.scan_weeks, "scan_weeks", 4, 42, "weeks");
    check.Within(in.scan_days.value_or(0), "scan_days", 0, 6, "days");
    if (!check.Failed()) {
      scan_age = *in.scan_weeks * 7 + in.scan_days.value_or(0);
      if (!in.scan->ok()) {
        check.Refuse("scan", "not a calendar day");
      } else if (DaysBetween(*in.scan, in.on) < 0) {
        check.Refuse("scan", "after the date on");
      } else if (in.lmp && DaysBetween(*in.lmp, *in.scan) < 0) {
        check.Refuse("scan", "before the LMP");
      } else if (DaysBetween(*in.scan, in.on) + scan_age > kLongestPregnancy) {
        check.Refuse("scan", "dates the pregnancy beyond 44 weeks on the date on");
      }
    }
  } else if (in.scan_weeks || in.scan_days) {
    check.Refuse("scan", "the ultrasound's date is needed with its age");
  }
  if (check.Failed()) return check.Refusal();

  PregnancyDates r;
  if (lmp) r.lmp_edd = Plus(*lmp, kTermDays);
  if (in.scan) r.scan_edd = Plus(*in.scan, kTermDays - scan_age);
  if (lmp && in.scan) {
    const std::int32_t lmp_age_at_scan = DaysBetween(*lmp, *in.scan);
    r.difference = std::abs(lmp_age_at_scan - scan_age);
    r.allowed = AllowedDifference(scan_age);
    r.redated = r.difference > r.allowed;
  }
  r.by_scan = !lmp || r.redated;
  r.edd = r.by_scan ? *r.scan_edd : *r.lmp_edd;
  r.age = AgeOf(DaysBetween(Plus(r.edd, -kTermDays), in.on));

  r.reading.push_back("EDD " + IsoDate(r.edd) + (r.by_scan ? " by ultrasound;" : " by LMP;"));
  r.reading.push_back("gestational age " + Age(r.age) + " on " + IsoDate(in.on) + ".");
  if (lmp && in.scan) {
    r.reading.push_back("Ultrasound and LMP differ by " + std::to_string(r.difference) +
                        " days; ACOG 2017");
    r.reading.push_back(r.redated ? "redates above " + std::to_string(r.allowed) +
                                        " days at this age."
                                  : "keeps the LMP dates up to " + std::to_string(r.allowed) +
                                        " days at this age.");
  }
  if (in.scan && scan_age >= 28 * 7) {
    r.warnings.push_back("a third-trimester ultrasound dates poorly and risks redating a small, "
                         "growth-restricted fetus (ACOG 2017)");
  }
  if (!in.scan || scan_age >= 22 * 7) {
    r.warnings.push_back("without an ultrasound before 22 0/7 weeks that confirms or revises the "
                         "EDD the pregnancy is suboptimally dated (ACOG 2017)");
  }
  if (r.age.weeks >= 42) r.warnings.push_back("42 weeks or more: check the dates");
  return r;
}

const ScoreTexts& PregnancyDatesTexts() {
  static const ScoreTexts texts{
      "pregnancy-dates",
      "Pregnancy dates",
      {"lmp", "cycle", "on", "scan", "scan_weeks", "scan_days"},
      {"edd", "ga_weeks", "ga_days"},
      {"From the last menstrual period: EDD = LMP + 280",
       "days, plus (cycle length - 28) days.",
       "From an ultrasound: EDD = scan date + 280 days -",
       "the gestational age measured.",
       "ACOG 2017: the ultrasound redates the pregnancy",
       "when it differs from the LMP dating by more than:",
       "  up to 8 6/7 weeks              5 days",
       "  9 0/7 to 13 6/7 weeks          7 days",
       "  14 0/7 to 15 6/7 weeks         7 days",
       "  16 0/7 to 21 6/7 weeks        10 days",
       "  22 0/7 to 27 6/7 weeks        14 days",
       "  28 0/7 weeks and beyond       21 days",
       "The first ultrasound decides; a first-trimester",
       "crown-rump length is the most accurate. Without an",
       "ultrasound before 22 0/7 weeks the pregnancy is",
       "suboptimally dated."},
      {{{"ACOG Committee Opinion No. 700: Methods for",
         "estimating the due date. Obstet Gynecol",
         "2017;129:e150-e154."}}}};
  return texts;
}

}  // namespace clinavex
