// FIB-4, Child-Pugh, morphine milligram equivalents and corticosteroid
// equivalents against their published formulas and tables, and the texts
// every bedside score carries.
#include <gtest/gtest.h>

#include <set>

#include "calc/scores/dose_equivalents.h"
#include "calc/scores/liver_scores.h"
#include "score_checks.h"

namespace clinavex {
namespace {

TEST(Fib4, SterlingFormulaAndAasldBands) {
  struct {
    Fib4Input in;
    double fib4;
    FibrosisRisk risk;
  } cases[] = {
      {{50, 40, 25, 200}, 2.0, FibrosisRisk::kIndeterminate},  // 50 x 40 / (200 x 5)
      {{52, 24, 100, 100}, 1.248, FibrosisRisk::kLow},
      {{52, 25, 100, 100}, 1.3, FibrosisRisk::kIndeterminate},  // 1.3 is not below 1.3
      {{50, 53.4, 100, 100}, 2.67, FibrosisRisk::kIndeterminate},
      {{50, 53.6, 100, 100}, 2.68, FibrosisRisk::kHigh},
      {{60, 80, 36, 90}, 60 * 80 / (90 * 6.0), FibrosisRisk::kHigh},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "age " << *c.in.age << " AST " << *c.in.ast);
    const auto r = Accepted(ScoreFib4(c.in));
    if (!r) continue;
    EXPECT_NEAR(r->fib4, c.fib4, 1e-9);
    EXPECT_EQ(r->risk, c.risk);
    ExpectReadingFits(r->reading);
  }
  // At 65 or older the caveat, and McPherson's 2.0 read beside the band.
  const auto older = Accepted(ScoreFib4({70, 36, 49, 200}));  // 70 x 36 / (200 x 7) = 1.8
  ASSERT_TRUE(older);
  EXPECT_EQ(older->risk, FibrosisRisk::kIndeterminate);
  EXPECT_FALSE(older->warnings.empty());
  EXPECT_EQ(older->reading.back(), "At 65 or older, below 2.0 reads as low risk.");
  EXPECT_EQ(RefusedField(ScoreFib4({50, 40, 0, 200})), "alt");
  EXPECT_EQ(RefusedField(ScoreFib4({50, 40, 25, {}})), "platelets");
}

TEST(ChildPugh, PughLimitsAndClasses) {
  constexpr Ascites kNone = Ascites::kNone, kMild = Ascites::kMild, kModerate = Ascites::kModerate;
  constexpr Encephalopathy kGrade1To2 = Encephalopathy::kGrade1To2;
  constexpr Encephalopathy kGrade3To4 = Encephalopathy::kGrade3To4;
  constexpr LabUnits kConv = LabUnits::kConventional;
  struct {
    ChildPughInput in;
    std::int32_t score;
    char child_class;
  } cases[] = {
      {{1.9, 3.6, 1.6, kNone, Encephalopathy::kNone, kConv}, 5, 'A'},
      {{2.0, 3.6, 1.6, kNone, Encephalopathy::kNone, kConv}, 6, 'A'},  // 2 mg/dl scores 2
      {{2.0, 3.5, 1.6, kNone, Encephalopathy::kNone, kConv}, 7, 'B'},  // 3.5 g/dl scores 2
      {{3.0, 2.8, 2.3, kNone, Encephalopathy::kNone, kConv}, 8, 'B'},  // upper limits still 2
      {{3.0, 2.8, 2.3, kMild, Encephalopathy::kNone, kConv}, 9, 'B'},
      {{2.0, 3.5, 1.7, kMild, kGrade1To2, kConv}, 10, 'C'},
      {{3.1, 2.7, 2.4, kModerate, kGrade3To4, kConv}, 15, 'C'},
      // SI: bilirubin 33, 34, 50 and 51 umol/l; albumin 36 and 35 g/l.
      {{33, 36, 1.0, kNone, Encephalopathy::kNone, LabUnits::kSi}, 5, 'A'},
      {{34, 35, 1.0, kNone, Encephalopathy::kNone, LabUnits::kSi}, 7, 'B'},
      {{50, 36, 1.0, kNone, Encephalopathy::kNone, LabUnits::kSi}, 6, 'A'},
      {{51, 27, 1.0, kNone, Encephalopathy::kNone, LabUnits::kSi}, 9, 'B'},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "bilirubin " << *c.in.bilirubin << " albumin "
                                      << *c.in.albumin << " INR " << *c.in.inr);
    const auto r = Accepted(ScoreChildPugh(c.in));
    if (!r) continue;
    EXPECT_EQ(r->score, c.score);
    EXPECT_EQ(r->child_class, c.child_class);
    ExpectReadingFits(r->reading);
  }
  EXPECT_EQ(AscitesNamed("moderate"), kModerate);
  EXPECT_FALSE(AscitesNamed("severe"));
  EXPECT_EQ(EncephalopathyNamed("3-4"), kGrade3To4);
  EXPECT_FALSE(EncephalopathyNamed("2"));
  ChildPughInput missing{1.0, 4.0, 1.0, std::nullopt, Encephalopathy::kNone, kConv};
  EXPECT_EQ(RefusedField(ScoreChildPugh(missing)), "ascites");
}

TEST(Mme, CdcFactorsAndWarnings) {
  struct {
    std::vector<OpioidDose> doses;
    double mme;
    std::size_t warnings;
  } cases[] = {
      // The guideline's own examples: hydrocodone 5 mg four times a day is
      // 20 MME; oxycodone 10 mg twice a day is 30.
      {{{"hydrocodone", 20}}, 20, 0},
      {{{"oxycodone", 20}}, 30, 0},
      {{{"fentanyl", 25}}, 60, 1},
      {{{"methadone", 10}}, 47, 1},
      {{{"buprenorphine", 8}}, 0, 1},
      {{{"codeine", 240}, {"tramadol", 200}}, 76, 0},
      {{{"morphine", 30}, {"oxycodone", 20}, {"hydromorphone", 4}}, 80, 0},
      {{{"tapentadol", 100}, {"oxymorphone", 10}}, 70, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.doses.front().key << " MME " << c.mme);
    const auto r = Accepted(ComputeMme({c.doses}));
    if (!r) continue;
    EXPECT_NEAR(r->total, c.mme, 1e-9);
    EXPECT_EQ(r->warnings.size(), c.warnings);
    EXPECT_EQ(r->lines.size(), c.doses.size());
    ExpectReadingFits(r->reading);
  }
  // 50 MME/day or more is named; 49 is not.
  const auto below = Accepted(ComputeMme({{{"morphine", 49}}}));
  const auto at = Accepted(ComputeMme({{{"morphine", 50}}}));
  ASSERT_TRUE(below && at);
  EXPECT_LT(below->reading.size(), at->reading.size());
  EXPECT_EQ(RefusedField(ComputeMme({{{"heroin", 10}}})), "heroin");
  EXPECT_EQ(RefusedField(ComputeMme({{{"morphine", 10}, {"morphine", 20}}})), "morphine");
  EXPECT_EQ(RefusedField(ComputeMme({{{"fentanyl", 5}}})), "fentanyl");
  EXPECT_EQ(RefusedField(ComputeMme({})), "morphine");
}

TEST(Steroids, EquivalentDoses) {
  struct {
    std::string_view drug;
    double dose;
    double prednisone, methylprednisolone, dexamethasone, hydrocortisone;
  } cases[] = {
      {"prednisone", 40, 40, 32, 6, 160},
      {"dexamethasone", 6, 40, 32, 6, 160},
      {"hydrocortisone", 100, 25, 20, 3.75, 100},
      {"methylprednisolone", 4, 5, 4, 0.75, 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.drug << " " << c.dose);
    const auto r = Accepted(ConvertSteroid({c.drug, c.dose}));
    if (!r) continue;
    ASSERT_EQ(r->doses.size(), 5u);
    EXPECT_NEAR(r->doses[0].second, c.prednisone, 1e-9);
    EXPECT_NEAR(r->doses[1].second, c.prednisone, 1e-9);  // prednisolone
    EXPECT_NEAR(r->doses[2].second, c.methylprednisolone, 1e-9);
    EXPECT_NEAR(r->doses[3].second, c.dexamethasone, 1e-9);
    EXPECT_NEAR(r->doses[4].second, c.hydrocortisone, 1e-9);
    ExpectReadingFits(r->reading);
  }
  EXPECT_EQ(RefusedField(ConvertSteroid({"cortisone", 25.0})), "drug");
  EXPECT_EQ(RefusedField(ConvertSteroid({"prednisone", {}})), "dose");
}

// Every score's texts: a command of its own, its keys once each, JSON names,
// at least one reference, and lines that fit F4's and F5's windows in plain
// ASCII.
TEST(ScoreTexts, FitTheirWindows) {
  std::set<std::string_view> commands;
  const auto fits = [](std::string_view line, std::size_t width) {
    EXPECT_LE(line.size(), width) << line;
    for (const char c : line) EXPECT_TRUE(c >= ' ' && c <= '~') << line;
  };
  for (const ScoreTexts* texts : AllScoreTexts()) {
    SCOPED_TRACE(texts->command);
    EXPECT_TRUE(commands.insert(texts->command).second);
    const std::set<std::string_view> keys(texts->keys.begin(), texts->keys.end());
    EXPECT_EQ(keys.size(), texts->keys.size());
    EXPECT_FALSE(texts->json.empty());
    EXPECT_FALSE(texts->criteria.empty());
    EXPECT_FALSE(texts->references.empty());
    for (std::string_view line : texts->criteria) fits(line, kCriteriaWidth);
    for (const SourceReference& reference : texts->references) {
      for (std::string_view line : reference.lines) fits(line, kSourceWidth);
    }
  }
  EXPECT_EQ(commands.size(), 18u);
}

}  // namespace
}  // namespace clinavex
