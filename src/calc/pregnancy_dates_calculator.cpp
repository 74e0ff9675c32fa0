// Scores... > "Pregnancy dates" and `clinavex calc pregnancy-dates`: the
// estimated date of delivery and the gestational age from the last
// menstrual period and from an earlier ultrasound, with ACOG's rule for
// when the ultrasound redates (calc/scores/pregnancy_dates.h). Dates are
// written YYYY-MM-DD; the age is given for today unless `on` says
// otherwise.
#include <ctime>

#include "base/context_keys.h"
#include "calc/score_calculator.h"
#include "calc/scores/pregnancy_dates.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kLmp, kCycle, kOn, kScan, kScanWeeks, kScanDays };

// The numbers that may be left out take 0 for none; the core keeps their
// bounds.
constexpr FormField kFields[] = {
    {"lmp", "first day of the last menstrual period (YYYY-MM-DD)", "", Quantity::kNone,
     {kText, 10, 0, 0}, 50, 5, {{{3, 5, N, "Last menstrual period (YYYY-MM-DD):"}}}, true},
    {"cycle", "cycle length, 20 to 45 (left out: 28)", "days", Quantity::kNone,
     {kInteger, 2, 0, 45}, 50, 6, {{{3, 6, N, "Cycle length, days (Enter: 28):"}}}, true},
    {"on", "the date the age is given for (left out: today, YYYY-MM-DD)", "", Quantity::kNone,
     {kText, 10, 0, 0}, 50, 7, {{{3, 7, N, "Age on (YYYY-MM-DD; Enter: today):"}}}, true},
    {"scan", "date of the earliest ultrasound (YYYY-MM-DD)", "", Quantity::kNone,
     {kText, 10, 0, 0}, 50, 9, {{{3, 9, N, "Ultrasound date (Enter: none):"}}}, true},
    {"scan_weeks", "gestational age the ultrasound measured, whole weeks, 4 to 42", "weeks",
     Quantity::kNone, {kInteger, 2, 0, 42}, 50, 10, {{{3, 10, N, "  its gestational age, weeks:"}}},
     true},
    {"scan_days", "and days beyond the weeks", "days", Quantity::kNone, {kInteger, 1, 0, 6}, 50,
     11, {{{3, 11, N, "  and days (0-6):"}}}, true},
};
static_assert(KeyAt(kFields, Field::kScanDays) == "scan_days");

constexpr EntryWindowLook kWindows[] = {
    {.corners = {8, 4, 72, 17}, .footer = kQuitMoreInfoFooter}};

// No valid date: the core then refuses the field as "not a calendar day".
constexpr std::chrono::year_month_day kNoDate{std::chrono::year{2000}, std::chrono::month{13},
                                             std::chrono::day{1}};

std::chrono::year_month_day Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {std::chrono::year{local.tm_year + 1900},
          std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
          std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

// A date answer: nothing when left empty, kNoDate when it is no date.
template <typename Key>
std::optional<std::chrono::year_month_day> Date(const Answers& a, Key key) {
  if (!a.Given(key) || a.Text(key).empty()) return std::nullopt;
  return ParseIsoDate(a.Text(key)).value_or(kNoDate);
}

PregnancyDatesInput Input(const Answers& a) {
  using enum Field;
  PregnancyDatesInput in;
  in.lmp = Date(a, kLmp);
  if (const auto cycle = RealIfGiven(a, kCycle)) in.cycle = static_cast<std::int32_t>(*cycle);
  in.on = Date(a, kOn).value_or(Today());
  in.scan = Date(a, kScan);
  if (const auto weeks = RealIfGiven(a, kScanWeeks)) {
    in.scan_weeks = static_cast<std::int32_t>(*weeks);
  }
  if (const auto days = RealIfGiven(a, kScanDays)) in.scan_days = static_cast<std::int32_t>(*days);
  return in;
}

std::optional<std::string> Refusal(const Answers& a) { return ReasonOf(DatePregnancy(Input(a))); }

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  return Scored(key::kPregnancyDates, DatePregnancy(Input(a)), [](const PregnancyDates& r) {
    ScoreShown shown;
    shown.figures.push_back({"EDD", IsoDate(r.edd) + (r.by_scan ? " by ultrasound" : " by LMP")});
    shown.figures.push_back({"Gestational age", std::to_string(r.age.weeks) + " weeks " +
                                                    std::to_string(r.age.days) + " days"});
    if (r.lmp_edd && r.scan_edd) {
      shown.figures.push_back({"EDD by LMP", IsoDate(*r.lmp_edd)});
      shown.figures.push_back({"EDD by ultrasound", IsoDate(*r.scan_edd)});
    }
    shown.json = JsonFields{{"edd", IsoDate(r.edd)},
                            {"ga_weeks", r.age.weeks},
                            {"ga_days", r.age.days}};
    return shown;
  });
}

}  // namespace

extern const Calculator kPregnancyDatesCalculator = ScoreCalculator({
    .name = "pregnancy-dates",
    .summary = "due date and gestational age from the LMP and an ultrasound (ACOG 2017)",
    .example = "lmp=2026-03-01 on=2026-06-01",
    .fields = kFields,
    .windows = kWindows,
    .refusal = Refusal,
    .compute = Compute,
    .entry = key::kPregnancyDates,
});

}  // namespace clinavex
