// QTc, corrected calcium and sodium, and pregnancy dates against their
// published formulas and rules, worked by hand.
#include <gtest/gtest.h>

#include "calc/scores/electrolyte_corrections.h"
#include "calc/scores/pregnancy_dates.h"
#include "calc/scores/qtc.h"
#include "score_checks.h"

namespace clinavex {
namespace {

using std::chrono::year_month_day;

TEST(Qtc, FourFormulasFromHeartRateOrRr) {
  struct {
    QtcInput in;
    double bazett, fridericia, framingham, hodges;
  } cases[] = {
      // At 60/min (RR 1 s) every formula gives the QT.
      {{400, 60, {}, {}}, 400, 400, 400, 400},
      // RR 0.6 s: 400/sqrt(0.6), 400/cbrt(0.6), 400 + 154 x 0.4, 400 + 1.75 x 40.
      {{400, 100, {}, {}}, 516.39777949432, 474.25244059868, 461.6, 470},
      {{400, {}, 600, {}}, 516.39777949432, 474.25244059868, 461.6, 470},
      // RR 0.8 s.
      {{400, 75, {}, {}}, 447.21359549996, 430.88693800638, 430.8, 426.25},
      // RR 1.2 s (50/min): the formulas lengthen the QT less or shorten it.
      {{440, {}, 1200, {}}, 401.66320883712, 414.05585270765, 409.2, 422.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "QT " << *c.in.qt);
    const auto r = Accepted(ComputeQtc(c.in));
    if (!r) continue;
    EXPECT_NEAR(r->methods[0].qtc, c.bazett, 1e-9);
    EXPECT_NEAR(r->methods[1].qtc, c.fridericia, 1e-9);
    EXPECT_NEAR(r->methods[2].qtc, c.framingham, 1e-9);
    EXPECT_NEAR(r->methods[3].qtc, c.hodges, 1e-9);
    ExpectReadingFits(r->reading);
  }
}

TEST(Qtc, DrugSafetyThresholds) {
  struct {
    QtcInput in;
    bool above_500, rise_above_60;
  } cases[] = {
      {{500, 60, {}, {}}, false, false},  // 500 is not above 500
      {{501, 60, {}, {}}, true, false},
      {{460, 60, {}, 400}, false, false},  // a rise of 60 is not above 60
      {{461, 60, {}, 400}, false, true},
      {{520, 60, {}, 440}, true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "QT " << *c.in.qt);
    const auto r = Accepted(ComputeQtc(c.in));
    if (!r) continue;
    for (const QtcMethod& m : r->methods) {
      EXPECT_EQ(m.above_500, c.above_500) << m.name;
      EXPECT_EQ(m.rise_above_60, c.rise_above_60) << m.name;
    }
    ExpectReadingFits(r->reading);
  }
  // At 100/min only Bazett's passes 500.
  const auto fast = Accepted(ComputeQtc({400, 100, {}, {}}));
  ASSERT_TRUE(fast);
  EXPECT_TRUE(fast->methods[0].above_500);
  EXPECT_FALSE(fast->methods[1].above_500);
  // Outside 60-100/min the formulas' disagreement is named.
  EXPECT_TRUE(fast->warnings.empty());
  const auto faster = Accepted(ComputeQtc({400, 101, {}, {}}));
  ASSERT_TRUE(faster);
  EXPECT_FALSE(faster->warnings.empty());
}

TEST(Qtc, RefusesMissingOrDoubleRate) {
  EXPECT_EQ(RefusedField(ComputeQtc({400, {}, {}, {}})), "hr");
  EXPECT_EQ(RefusedField(ComputeQtc({400, 60, 1000, {}})), "rr");
  EXPECT_EQ(RefusedField(ComputeQtc({150, 60, {}, {}})), "qt");
  EXPECT_EQ(RefusedField(ComputeQtc({400, 60, {}, 900})), "baseline");
}

TEST(CorrectedCalcium, PayneAndTheCommonFactorInEitherUnits) {
  struct {
    CorrectedCalciumInput in;
    double corrected;
    double common;  // calcium + 0.8 x (4.0 - albumin)
  } cases[] = {
      {{8.0, 2.0, LabUnits::kConventional}, 10.0, 9.6},  // 8.0 - 2.0 + 4.0; 8.0 + 1.6
      {{9.0, 4.0, LabUnits::kConventional}, 9.0, 9.0},
      {{10.0, 4.5, LabUnits::kConventional}, 9.5, 9.6},
      // 2.00 mmol/l at 20 g/l: (8.016 - 2.0 + 4.0) / 4.008; (8.016 + 1.6) / 4.008.
      {{2.00, 20, LabUnits::kSi}, 10.016 / 4.008, 9.616 / 4.008},
      {{2.40, 40, LabUnits::kSi}, 2.40, 2.40},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << *c.in.calcium << " " << *c.in.albumin);
    const auto r = Accepted(CorrectCalcium(c.in));
    if (!r) continue;
    EXPECT_NEAR(r->corrected, c.corrected, 1e-9);
    EXPECT_NEAR(r->common, c.common, 1e-9);
    ExpectReadingFits(r->reading);
  }
  EXPECT_EQ(RefusedField(CorrectCalcium({25, 3.0, LabUnits::kConventional})), "calcium");
  // Albumin in g/l given with conventional units is refused, not misread.
  EXPECT_EQ(RefusedField(CorrectCalcium({8.0, 30, LabUnits::kConventional})), "albumin");
}

TEST(CorrectedSodium, KatzAndHillier) {
  struct {
    double sodium, glucose, katz, hillier;
  } cases[] = {
      {130, 600, 138, 142},  // 5 x 1.6 and 5 x 2.4
      {130, 200, 131.6, 132.4},
      {130, 100, 130, 130},
      {130, 60, 130, 130},  // no correction below 100
      {125, 1000, 139.4, 146.6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sodium << " glucose " << c.glucose);
    const auto r = Accepted(CorrectSodium({c.sodium, c.glucose}));
    if (!r) continue;
    EXPECT_NEAR(r->katz, c.katz, 1e-9);
    EXPECT_NEAR(r->hillier, c.hillier, 1e-9);
    ExpectReadingFits(r->reading);
  }
  EXPECT_EQ(RefusedField(CorrectSodium({{}, 200.0})), "na");
  EXPECT_EQ(RefusedField(CorrectSodium({140.0, {}})), "glucose");
}

year_month_day Day(const char* iso) { return *ParseIsoDate(iso); }

TEST(PregnancyDates, IsoDates) {
  EXPECT_EQ(IsoDate(Day("2024-02-29")), "2024-02-29");
  EXPECT_FALSE(ParseIsoDate("2025-02-29"));
  EXPECT_FALSE(ParseIsoDate("2026-04-31"));
  EXPECT_FALSE(ParseIsoDate("2026-4-03"));
  EXPECT_FALSE(ParseIsoDate("2026-04-0x"));
}

TEST(PregnancyDates, FromTheLmpWithItsCycle) {
  struct {
    const char* lmp;
    std::optional<std::int32_t> cycle;
    const char* on;
    const char* edd;
    std::int32_t weeks, days;
  } cases[] = {
      {"2026-01-01", {}, "2026-03-12", "2026-10-08", 10, 0},
      {"2026-01-01", 28, "2026-03-13", "2026-10-08", 10, 1},
      {"2026-01-01", 35, "2026-03-12", "2026-10-15", 9, 0},
      {"2026-01-01", 21, "2026-03-12", "2026-10-01", 11, 0},
      {"2024-02-29", {}, "2024-02-29", "2024-12-05", 0, 0},  // a leap day
      {"2025-12-20", {}, "2026-09-26", "2026-09-26", 40, 0},  // across the year
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.lmp << " cycle " << c.cycle.value_or(28));
    const auto r = Accepted(DatePregnancy({Day(c.lmp), c.cycle, Day(c.on), {}, {}, {}}));
    if (!r) continue;
    EXPECT_EQ(IsoDate(r->edd), c.edd);
    EXPECT_EQ(r->age.weeks, c.weeks);
    EXPECT_EQ(r->age.days, c.days);
    EXPECT_FALSE(r->by_scan);
    ExpectReadingFits(r->reading);
  }
}

TEST(PregnancyDates, AcogRedatingLimits) {
  struct {
    std::int32_t scan_age, allowed;
  } limits[] = {{4 * 7, 5},  {62, 5},  {63, 7},  {13 * 7 + 6, 7}, {111, 7}, {112, 10},
                {153, 10},   {154, 14}, {195, 14}, {196, 21},      {40 * 7, 21}};
  for (const auto& l : limits) {
    EXPECT_EQ(AllowedDifference(l.scan_age), l.allowed) << l.scan_age << " days";
  }
}

TEST(PregnancyDates, UltrasoundRedatesBeyondTheLimit) {
  // LMP 2026-01-01: at a scan on 2026-02-26 the LMP gives 8 weeks 0 days.
  struct {
    const char* scan;
    std::int32_t weeks, days;
    bool redated;
    const char* edd;
  } cases[] = {
      {"2026-02-26", 7, 2, false, "2026-10-08"},  // 5 days: kept
      {"2026-02-26", 7, 1, true, "2026-10-14"},   // 6 days: redated
      {"2026-02-26", 8, 5, false, "2026-10-08"},  // 5 days the other way
      // LMP age 20 weeks on 2026-05-21: 10 days kept, 11 redated.
      {"2026-05-21", 18, 4, false, "2026-10-08"},
      {"2026-05-21", 18, 3, true, "2026-10-19"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.scan << " " << c.weeks << "w" << c.days << "d");
    const auto r = Accepted(DatePregnancy(
        {Day("2026-01-01"), {}, Day("2026-06-01"), Day(c.scan), c.weeks, c.days}));
    if (!r) continue;
    EXPECT_EQ(r->redated, c.redated);
    EXPECT_EQ(IsoDate(r->edd), c.edd);
    ExpectReadingFits(r->reading);
  }
  // Redated: the age follows the ultrasound's EDD (2026-10-14: 9 weeks 1
  // day on 2026-03-12).
  const auto r = Accepted(
      DatePregnancy({Day("2026-01-01"), {}, Day("2026-03-12"), Day("2026-02-26"), 7, 1}));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->age.weeks, 9);
  EXPECT_EQ(r->age.days, 1);
  // An ultrasound alone dates the pregnancy.
  const auto alone = Accepted(DatePregnancy({{}, {}, Day("2026-03-12"), Day("2026-02-26"), 7, 1}));
  ASSERT_TRUE(alone);
  EXPECT_TRUE(alone->by_scan);
  EXPECT_EQ(IsoDate(alone->edd), "2026-10-14");
}

TEST(PregnancyDates, RefusesImpossibleDates) {
  const year_month_day lmp = Day("2026-01-01");
  const year_month_day on = Day("2026-03-12");
  EXPECT_EQ(RefusedField(DatePregnancy({{}, {}, on, {}, {}, {}})), "lmp");
  EXPECT_EQ(RefusedField(DatePregnancy({Day("2026-04-01"), {}, on, {}, {}, {}})), "lmp");
  EXPECT_EQ(RefusedField(DatePregnancy({Day("2024-01-01"), {}, on, {}, {}, {}})), "lmp");
  EXPECT_EQ(RefusedField(DatePregnancy({lmp, 50, on, {}, {}, {}})), "cycle");
  EXPECT_EQ(RefusedField(DatePregnancy({lmp, {}, on, Day("2026-02-26"), {}, {}})), "scan_weeks");
  EXPECT_EQ(RefusedField(DatePregnancy({lmp, {}, on, Day("2026-02-26"), 7, 7})), "scan_days");
  EXPECT_EQ(RefusedField(DatePregnancy({lmp, {}, on, Day("2026-03-20"), 7, 0})), "scan");
  EXPECT_EQ(RefusedField(DatePregnancy({lmp, {}, on, {}, 7, 0})), "scan");
}

}  // namespace
}  // namespace clinavex
