// CURB-65, the Centor score with McIsaac's age points, the PHQ-9, GAD-7
// and AUDIT-C against their published points and bands, worked by hand.
#include <gtest/gtest.h>

#include "calc/scores/infection_scores.h"
#include "calc/scores/questionnaires.h"
#include "score_checks.h"

namespace clinavex {
namespace {

constexpr bool Y = true;
constexpr bool N = false;

TEST(Curb65, EachCriterionAtItsEdge) {
  const Curb65Input clear{N, 19.0, 29, 90, 61, 64};
  struct {
    Curb65Input in;
    std::int32_t score;
  } cases[] = {
      {clear, 0},
      {{Y, 19.0, 29, 90, 61, 64}, 1},
      // Urea above 7 mmol/l: BUN 19.6 mg/dl is 7.0 and scores nothing.
      {{N, 19.6, 29, 90, 61, 64}, 0},
      {{N, 7.0 * 2.8, 29, 90, 61, 64}, 0},
      {{N, 20.0, 29, 90, 61, 64}, 1},
      {{N, 19.0, 30, 90, 61, 64}, 1},
      {{N, 19.0, 29, 89, 61, 64}, 1},
      {{N, 19.0, 29, 90, 60, 64}, 1},
      {{N, 19.0, 29, 90, 61, 65}, 1},
      {{N, 25.0, 32, 100, 70, 70}, 3},
      {{Y, 40.0, 35, 80, 50, 85}, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "BUN " << *c.in.urea << " rr " << *c.in.rr << " bp "
                                      << *c.in.sbp << "/" << *c.in.dbp << " age " << *c.in.age);
    const auto r = Accepted(ScoreCurb65(c.in));
    if (!r) continue;
    EXPECT_EQ(r->score, c.score);
    ExpectReadingFits(r->reading);
  }
  Curb65Input bad = clear;
  bad.urea.reset();
  EXPECT_EQ(RefusedField(ScoreCurb65(bad)), "urea");
  bad = clear;
  bad.dbp = 95;  // above the systolic
  EXPECT_EQ(RefusedField(ScoreCurb65(bad)), "dbp");
}

TEST(Centor, McIsaacAgePointsAndCriteria) {
  struct {
    CentorInput in;
    std::int32_t score;
  } cases[] = {
      {{10, Y, Y, Y, N}, 5},
      {{50, N, N, N, Y}, -1},
      {{3, N, N, N, Y}, 1},
      {{14, N, N, N, Y}, 1},
      {{15, N, N, N, Y}, 0},
      {{44, N, N, N, Y}, 0},
      {{45, N, N, N, Y}, -1},
      {{30, Y, N, N, N}, 2},  // fever and no cough
      {{30, N, Y, Y, Y}, 2},
      {{60, Y, Y, Y, N}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "age " << *c.in.age << " score " << c.score);
    const auto r = Accepted(ScoreCentor(c.in));
    if (!r) continue;
    EXPECT_EQ(r->score, c.score);
    ExpectReadingFits(r->reading);
  }
  const auto infant = Accepted(ScoreCentor({2, Y, N, N, N}));
  ASSERT_TRUE(infant);
  EXPECT_EQ(infant->warnings.size(), 1u);
  EXPECT_EQ(RefusedField(ScoreCentor({30, Y, N, N, std::nullopt})), "cough");
}

Phq9Input Phq9Of(std::array<std::int32_t, 9> answers) {
  Phq9Input in;
  for (std::size_t i = 0; i < 9; ++i) in.items[i] = answers[i];
  return in;
}

TEST(Phq9, KroenkeBandsAndItemNine) {
  struct {
    std::array<std::int32_t, 9> answers;
    std::int32_t score;
    std::string_view severity;
    bool flagged;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, "minimal", false},
      {{1, 1, 1, 1, 0, 0, 0, 0, 0}, 4, "minimal", false},
      {{1, 1, 1, 1, 1, 0, 0, 0, 0}, 5, "mild", false},
      {{1, 1, 1, 1, 1, 1, 1, 1, 1}, 9, "mild", true},
      {{2, 2, 2, 2, 2, 0, 0, 0, 0}, 10, "moderate", false},
      {{2, 2, 2, 2, 2, 2, 2, 0, 0}, 14, "moderate", false},
      {{3, 3, 3, 3, 3, 0, 0, 0, 0}, 15, "moderately severe", false},
      {{3, 3, 3, 3, 3, 2, 2, 0, 0}, 19, "moderately severe", false},
      {{3, 3, 3, 3, 3, 3, 2, 0, 0}, 20, "severe", false},
      {{3, 3, 3, 3, 3, 3, 3, 3, 3}, 27, "severe", true},
      // Item 9 is flagged whatever the total.
      {{0, 0, 0, 0, 0, 0, 0, 0, 1}, 1, "minimal", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "score " << c.score);
    const auto r = Accepted(ScorePhq9(Phq9Of(c.answers)));
    if (!r) continue;
    EXPECT_EQ(r->score, c.score);
    EXPECT_EQ(r->severity, c.severity);
    EXPECT_EQ(r->item9, c.answers[8]);
    EXPECT_EQ(!r->warnings.empty(), c.flagged);
    ExpectReadingFits(r->reading);
  }
  Phq9Input bad = Phq9Of({0, 0, 0, 0, 4, 0, 0, 0, 0});
  EXPECT_EQ(RefusedField(ScorePhq9(bad)), "q5");
  bad = Phq9Of({0, 0, 0, 0, 0, 0, 0, 0, 0});
  bad.items[8].reset();
  EXPECT_EQ(RefusedField(ScorePhq9(bad)), "q9");
  EXPECT_EQ(Phq9Items().size(), 9u);
}

TEST(Gad7, SpitzerBands) {
  struct {
    std::array<std::int32_t, 7> answers;
    std::int32_t score;
    std::string_view severity;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0}, 0, "minimal"},  {{1, 1, 1, 1, 0, 0, 0}, 4, "minimal"},
      {{1, 1, 1, 1, 1, 0, 0}, 5, "mild"},     {{2, 2, 2, 1, 1, 1, 0}, 9, "mild"},
      {{2, 2, 2, 2, 2, 0, 0}, 10, "moderate"}, {{2, 2, 2, 2, 2, 2, 2}, 14, "moderate"},
      {{3, 3, 3, 3, 3, 0, 0}, 15, "severe"},  {{3, 3, 3, 3, 3, 3, 3}, 21, "severe"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "score " << c.score);
    Gad7Input in;
    for (std::size_t i = 0; i < 7; ++i) in.items[i] = c.answers[i];
    const auto r = Accepted(ScoreGad7(in));
    if (!r) continue;
    EXPECT_EQ(r->score, c.score);
    EXPECT_EQ(r->severity, c.severity);
    ExpectReadingFits(r->reading);
  }
  Gad7Input missing;
  EXPECT_EQ(RefusedField(ScoreGad7(missing)), "q1");
}

TEST(AuditC, SexSpecificCutOffs) {
  struct {
    char sex;
    std::array<std::int32_t, 3> answers;
    std::int32_t score;
    bool positive;
  } cases[] = {
      {'M', {2, 1, 0}, 3, false}, {'M', {2, 1, 1}, 4, true}, {'F', {1, 1, 0}, 2, false},
      {'F', {2, 1, 0}, 3, true},  {'F', {4, 4, 4}, 12, true}, {'M', {0, 0, 0}, 0, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sex << " score " << c.score);
    const auto r = Accepted(ScoreAuditC({c.sex, {c.answers[0], c.answers[1], c.answers[2]}}));
    if (!r) continue;
    EXPECT_EQ(r->score, c.score);
    EXPECT_EQ(r->positive, c.positive);
    ExpectReadingFits(r->reading);
  }
  EXPECT_EQ(RefusedField(ScoreAuditC({'M', {1, 5, 0}})), "q2");
  EXPECT_EQ(RefusedField(ScoreAuditC({std::nullopt, {1, 1, 0}})), "sex");
}

}  // namespace
}  // namespace clinavex
