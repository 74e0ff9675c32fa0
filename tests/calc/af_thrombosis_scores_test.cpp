// CHA2DS2-VASc, HAS-BLED, Wells DVT and PE and PERC against their published
// points, worked by hand, at the edges of every band.
#include <gtest/gtest.h>

#include "calc/scores/af_scores.h"
#include "calc/scores/thrombosis_scores.h"
#include "score_checks.h"

namespace clinavex {
namespace {

constexpr bool Y = true;
constexpr bool N = false;

TEST(Cha2ds2Vasc, PointsAndTheGuidelinesSexSpecificThresholds) {
  struct {
    std::int32_t age;
    char sex;
    bool chf, htn, dm, stroke, vascular;
    std::int32_t score;
    StrokeRisk risk;
  } cases[] = {
      {60, 'M', N, N, N, N, N, 0, StrokeRisk::kLow},
      {60, 'F', N, N, N, N, N, 1, StrokeRisk::kLow},  // female sex alone
      {64, 'M', Y, N, N, N, N, 1, StrokeRisk::kIntermediate},
      {65, 'M', N, N, N, N, N, 1, StrokeRisk::kIntermediate},
      {60, 'F', N, N, Y, N, N, 2, StrokeRisk::kIntermediate},
      {74, 'M', N, Y, N, N, N, 2, StrokeRisk::kHigh},
      {75, 'M', N, N, N, N, N, 2, StrokeRisk::kHigh},
      {70, 'F', N, N, N, N, Y, 3, StrokeRisk::kHigh},
      {50, 'M', N, N, N, Y, N, 2, StrokeRisk::kHigh},  // stroke counts two
      {80, 'F', Y, Y, Y, Y, Y, 9, StrokeRisk::kHigh},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.age << c.sex << " score " << c.score);
    const auto r = Accepted(ScoreCha2ds2Vasc({c.age, c.sex, c.chf, c.htn, c.dm, c.stroke, c.vascular}));
    if (!r) continue;
    EXPECT_EQ(r->score, c.score);
    EXPECT_EQ(r->risk, c.risk);
    ExpectReadingFits(r->reading);
  }
}

TEST(Cha2ds2Vasc, RefusesMissingOrImpossibleAnswers) {
  const Cha2ds2VascInput full{70, 'M', N, N, N, N, N};
  Cha2ds2VascInput in = full;
  in.chf.reset();
  EXPECT_EQ(RefusedField(ScoreCha2ds2Vasc(in)), "chf");
  in = full;
  in.sex = 'X';
  EXPECT_EQ(RefusedField(ScoreCha2ds2Vasc(in)), "sex");
  in = full;
  in.age = 0;
  EXPECT_EQ(RefusedField(ScoreCha2ds2Vasc(in)), "age");
  in = full;
  in.vascular.reset();
  EXPECT_EQ(RefusedField(ScoreCha2ds2Vasc(in)), "vascular");
}

TEST(HasBled, PointsAndTheHighRiskCutOff) {
  struct {
    HasBledInput in;
    std::int32_t score;
    bool high;
  } cases[] = {
      {{N, N, N, N, N, N, 65, N, N}, 0, false},  // elderly is above 65
      {{N, N, N, N, N, N, 66, N, N}, 1, false},
      {{Y, N, N, N, N, N, 66, N, N}, 2, false},
      {{Y, N, N, N, Y, N, 66, N, N}, 3, true},
      {{N, Y, Y, N, N, N, 40, Y, Y}, 4, true},  // renal and liver, drugs and alcohol, one each
      {{Y, Y, Y, Y, Y, Y, 80, Y, Y}, 9, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "score " << c.score);
    const auto r = Accepted(ScoreHasBled(c.in));
    if (!r) continue;
    EXPECT_EQ(r->score, c.score);
    EXPECT_EQ(r->high_risk, c.high);
    ExpectReadingFits(r->reading);
  }
  HasBledInput missing{N, N, N, N, N, std::nullopt, 70, N, N};
  EXPECT_EQ(RefusedField(ScoreHasBled(missing)), "labile");
}

TEST(WellsDvt, PointsAndTheTwoLevels) {
  struct {
    WellsDvtInput in;
    std::int32_t score;
    bool likely;
  } cases[] = {
      {{N, N, N, N, N, N, N, N, N, N}, 0, false},
      {{Y, N, N, N, N, N, N, N, N, N}, 1, false},
      {{Y, N, N, N, N, Y, N, N, N, N}, 2, true},  // the cut-off: 2 or more likely
      {{N, N, N, N, N, N, N, N, N, Y}, -2, false},
      {{Y, Y, Y, N, N, N, N, N, N, Y}, 1, false},
      {{Y, Y, Y, Y, Y, Y, Y, Y, Y, Y}, 7, true},
      {{Y, Y, Y, Y, Y, Y, Y, Y, Y, N}, 9, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "score " << c.score);
    const auto r = Accepted(ScoreWellsDvt(c.in));
    if (!r) continue;
    EXPECT_EQ(r->score, c.score);
    EXPECT_EQ(r->likely, c.likely);
    ExpectReadingFits(r->reading);
  }
  WellsDvtInput missing{N, N, N, N, N, N, N, N, N, std::nullopt};
  EXPECT_EQ(RefusedField(ScoreWellsDvt(missing)), "alternative");
}

TEST(WellsPe, HalfPointsTwoLevelsAndThreeLevels) {
  struct {
    WellsPeInput in;
    double score;
    bool likely;
    PeProbability probability;
  } cases[] = {
      {{N, N, N, N, N, N, N}, 0, false, PeProbability::kLow},
      {{N, N, N, N, N, Y, N}, 1, false, PeProbability::kLow},
      {{N, N, Y, N, N, N, N}, 1.5, false, PeProbability::kLow},
      {{N, N, N, N, N, Y, Y}, 2, false, PeProbability::kModerate},  // 2 is moderate
      {{N, N, N, Y, N, Y, N}, 2.5, false, PeProbability::kModerate},
      {{Y, N, N, N, N, N, N}, 3, false, PeProbability::kModerate},
      {{N, N, Y, N, Y, N, Y}, 4, false, PeProbability::kModerate},  // 4 is still unlikely
      {{Y, N, Y, N, N, N, N}, 4.5, true, PeProbability::kModerate},
      {{Y, Y, N, N, N, N, N}, 6, true, PeProbability::kModerate},  // 6 is moderate
      {{Y, Y, N, N, N, Y, N}, 7, true, PeProbability::kHigh},
      {{Y, Y, N, Y, N, N, N}, 7.5, true, PeProbability::kHigh},
      {{Y, Y, Y, Y, Y, Y, Y}, 12.5, true, PeProbability::kHigh},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "score " << c.score);
    const auto r = Accepted(ScoreWellsPe(c.in));
    if (!r) continue;
    EXPECT_EQ(r->score, c.score);
    EXPECT_EQ(r->likely, c.likely);
    EXPECT_EQ(r->probability, c.probability);
    ExpectReadingFits(r->reading);
  }
  WellsPeInput missing{N, N, std::nullopt, N, N, N, N};
  EXPECT_EQ(RefusedField(ScoreWellsPe(missing)), "hr");
}

TEST(Perc, EachCriterionAtItsEdge) {
  const PercInput clear{49, 99, 95, N, N, N, N, N};
  struct {
    PercInput in;
    std::int32_t criteria;
  } cases[] = {
      {clear, 0},
      {{50, 99, 95, N, N, N, N, N}, 1},
      {{49, 100, 95, N, N, N, N, N}, 1},
      {{49, 99, 94, N, N, N, N, N}, 1},
      {{49, 99, 95, Y, N, N, N, N}, 1},
      {{49, 99, 95, N, Y, N, N, N}, 1},
      {{49, 99, 95, N, N, Y, N, N}, 1},
      {{49, 99, 95, N, N, N, Y, N}, 1},
      {{49, 99, 95, N, N, N, N, Y}, 1},
      {{70, 120, 88, Y, Y, Y, Y, Y}, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "age " << *c.in.age << " hr " << *c.in.hr << " sao2 "
                                      << *c.in.sao2 << " criteria " << c.criteria);
    const auto r = Accepted(ScorePerc(c.in));
    if (!r) continue;
    EXPECT_EQ(r->criteria, c.criteria);
    EXPECT_EQ(r->negative, c.criteria == 0);
    ExpectReadingFits(r->reading);
  }
  PercInput bad = clear;
  bad.sao2 = 101;
  EXPECT_EQ(RefusedField(ScorePerc(bad)), "sao2");
}

}  // namespace
}  // namespace clinavex
