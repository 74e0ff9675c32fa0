// Cardiac risk: band indices, the table files' reading and search, the four
// figures of one calculation and the boxes that show them.
#include "calc/cardiac_risk.h"

#include <gtest/gtest.h>

#include <ostream>

#include "calc/result_boxes.h"
#include "temp_directory.h"

namespace clinavex {
namespace {

using fixtures::CurrentDirectory;
using fixtures::NumbersText;
using fixtures::TempDirectory;

RiskProfile Profile(std::string sex, std::int32_t age, std::int32_t cholesterol,
                    std::int32_t systolic, std::string smokes, std::string diabetic = "N") {
  return {std::move(sex), age, cholesterol, systolic, std::move(smokes), std::move(diabetic)};
}

struct BandCase {
  std::string sex;
  std::int32_t value;  // age, cholesterol or systolic as `which` says
  char which;
  int band;
};

std::ostream& operator<<(std::ostream& os, const BandCase& c) {
  return os << c.sex << " " << c.which << "=" << c.value << " -> band " << c.band;
}

class Bands : public ::testing::TestWithParam<BandCase> {};

TEST_P(Bands, NearestCentre) {
  const BandCase& c = GetParam();
  RiskProfile p = Profile(c.sex, 50, 250, 140, "N");
  if (c.which == 'a') p.age = c.value;
  if (c.which == 'c') p.cholesterol = c.value;
  if (c.which == 's') p.systolic = c.value;
  const RiskBands b = CardiacRiskBands(p);
  EXPECT_EQ(c.which == 'a' ? b.age : c.which == 'c' ? b.cholesterol : b.systolic, c.band);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, Bands,
                         ::testing::Values(BandCase{"M", 20, 'a', 1}, BandCase{"M", 35, 'a', 1},
                                           BandCase{"M", 36, 'a', 1}, BandCase{"M", 37, 'a', 1},
                                           BandCase{"M", 38, 'a', 2}, BandCase{"M", 42, 'a', 2},
                                           BandCase{"M", 62, 'a', 6}, BandCase{"M", 63, 'a', 7},
                                           BandCase{"M", 90, 'a', 7}, BandCase{"F", 30, 'a', 1},
                                           BandCase{"F", 46, 'a', 1}, BandCase{"F", 47, 'a', 1},
                                           BandCase{"F", 48, 'a', 2}, BandCase{"F", 62, 'a', 4},
                                           BandCase{"F", 63, 'a', 5}, BandCase{"F", 80, 'a', 5},
                                           BandCase{"M", 185, 'c', 1}, BandCase{"M", 197, 'c', 1},
                                           BandCase{"M", 198, 'c', 2}, BandCase{"M", 334, 'c', 7},
                                           BandCase{"M", 900, 'c', 7}, BandCase{"M", 105, 's', 1},
                                           BandCase{"M", 112, 's', 1}, BandCase{"M", 113, 's', 2},
                                           BandCase{"M", 187, 's', 6}, BandCase{"M", 188, 's', 7},
                                           BandCase{"M", 240, 's', 7}));

TEST(CardiacRisk, FilesAndSmokingIndex) {
  EXPECT_EQ(RiskTableFileName(Profile("M", 50, 250, 140, "N", "Y")), "MaleDM.Dat");
  EXPECT_EQ(RiskTableFileName(Profile("M", 50, 250, 140, "N", "N")), "MaleNoDM.Dat");
  EXPECT_EQ(RiskTableFileName(Profile("F", 50, 250, 140, "N", "Y")), "FemaDM.Dat");
  EXPECT_EQ(RiskTableFileName(Profile("F", 50, 250, 140, "N", "")), "FemaNoDM.Dat");
  EXPECT_EQ(CardiacRiskBands(Profile("M", 50, 250, 140, "Y")).smoking, 2);
  EXPECT_EQ(CardiacRiskBands(Profile("M", 50, 250, 140, "N")).smoking, 1);
  EXPECT_FALSE(RiskProfileAnswered(Profile("M", 50, 250, 140, "")));
  EXPECT_TRUE(RiskProfileAnswered(Profile("M", 50, 250, 140, "N")));
}

// A cell's value tells its indices: 10 for a smoker, plus the age band, plus
// the cholesterol band in tenths and the systolic band in hundredths.
double CellCode(int i, int age_bands) {
  const int systolic = i % 7 + 1;
  const int cholesterol = i / 7 % 7 + 1;
  const int age = i / 49 % age_bands + 1;
  const int smoking = i / (49 * age_bands);
  return 10 * smoking + age + cholesterol / 10.0 + systolic / 100.0;
}
double MenCell(int i) { return CellCode(i, 7); }
double WomenCell(int i) { return CellCode(i, 5); }

TEST(RiskTableReading, ReadsTheNestingAndIgnoresWhatFollows) {
  TempDirectory dir;
  // Blanks and line breaks of any kind separate the numbers; a trailer follows.
  std::string text = NumbersText(686, MenCell, "\n\n  these words 1 2 3 are ignored\n");
  const auto path = dir.Write("men.Dat", text);
  RiskTable men(7);
  ASSERT_FALSE(ReadRiskTable(path, men));
  EXPECT_DOUBLE_EQ(men.At({1, 1, 1, 1}), 1.11);
  EXPECT_DOUBLE_EQ(men.At({1, 1, 1, 7}), 1.17);
  EXPECT_DOUBLE_EQ(men.At({1, 1, 7, 1}), 1.71);
  EXPECT_DOUBLE_EQ(men.At({1, 7, 1, 1}), 7.11);
  EXPECT_DOUBLE_EQ(men.At({2, 4, 3, 5}), 14.35);
  EXPECT_DOUBLE_EQ(men.At({2, 7, 7, 7}), 17.77);

  RiskTable women(5);
  ASSERT_FALSE(ReadRiskTable(dir.Write("women.Dat", NumbersText(490, WomenCell)), women));
  EXPECT_DOUBLE_EQ(women.At({2, 5, 7, 7}), 15.77);
}

struct BadFileCase {
  const char* what;
  std::string text;
  std::string problem;
};

std::ostream& operator<<(std::ostream& os, const BadFileCase& c) { return os << c.what; }

class BadRiskFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(BadRiskFile, ReportsFileAndProblem) {
  TempDirectory dir;
  const auto path = dir.Write("MaleDM.Dat", GetParam().text);
  RiskTable men(7);
  const auto error = ReadRiskTable(path, men);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->file, path.string());
  EXPECT_EQ(error->problem, GetParam().problem);
  EXPECT_EQ(error->Message(), path.string() + ": " + GetParam().problem);
}

std::string WithItem(int index, const std::string& token) {
  std::string text;
  for (int i = 0; i < 686; ++i) text += (i == index ? token : std::string("1.5")) + " ";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BadRiskFile,
    ::testing::Values(
        BadFileCase{"short", NumbersText(685, MenCell), "holds only 685 of the 686 numbers"},
        BadFileCase{"empty", "", "holds only 0 of the 686 numbers"},
        BadFileCase{"a women's file for men", NumbersText(490, WomenCell),
                    "holds only 490 of the 686 numbers"},
        BadFileCase{"a word", WithItem(16, "abc"), "item 17 (\"abc\") is not a number"},
        BadFileCase{"a decimal comma", WithItem(0, "1,5"), "item 1 (\"1,5\") is not a number"},
        BadFileCase{"a number run into a word", WithItem(685, "2.5x"),
                    "item 686 (\"2.5x\") is not a number"},
        BadFileCase{"not finite", WithItem(3, "inf"), "item 4 (\"inf\") is not a number"},
        BadFileCase{"negative", WithItem(3, "-1"), "item 4 (-1) is not a percentage from 0 to 100"},
        BadFileCase{"above 100", WithItem(3, "100.5"),
                    "item 4 (100.5) is not a percentage from 0 to 100"}));

TEST(RiskTableSearch, FirstDirectoryHoldingTheFileWins) {
  TempDirectory first, second;
  second.Write("MaleDM.Dat", "1");
  EXPECT_EQ(FindRiskTableFile("MaleDM.Dat", {first.path(), second.path()}),
            second.path() / "MaleDM.Dat");
  first.Write("MaleDM.Dat", "1");
  EXPECT_EQ(FindRiskTableFile("MaleDM.Dat", {first.path(), second.path()}),
            first.path() / "MaleDM.Dat");
  EXPECT_FALSE(FindRiskTableFile("FemaDM.Dat", {first.path(), second.path()}));
  std::filesystem::create_directory(first.path() / "FemaDM.Dat");  // not a file
  EXPECT_FALSE(FindRiskTableFile("FemaDM.Dat", {first.path()}));

  const auto directories = RiskTableDirectories();
  ASSERT_EQ(directories.size(), 3u);
  EXPECT_EQ(directories[0], ".");
  EXPECT_EQ(directories[2], CLINAVEX_DATA_DIR);
}

// Fixture tables in the current directory, which is looked in first.
class CardiacRiskFiles : public ::testing::Test {
 protected:
  CardiacRiskFiles() {
    dir_.Write("MaleDM.Dat", NumbersText(686, MenCell));
    dir_.Write("MaleNoDM.Dat", NumbersText(686, [](int i) { return MenCell(i) + 50; }));
    dir_.Write("FemaDM.Dat", NumbersText(490, WomenCell));
    dir_.Write("FemaNoDM.Dat", NumbersText(490, [](int i) { return WomenCell(i) + 50; }));
  }
  TempDirectory dir_;
  CurrentDirectory in_{dir_.path()};
};

TEST_F(CardiacRiskFiles, LookupReadsTheProfilesFileAndCell) {
  double risk = -1;
  // Man of 50 (band 4), cholesterol 260 (4), systolic 150 (4), smoker, diabetic.
  ASSERT_FALSE(LookupCardiacRisk(Profile("M", 50, 260, 150, "Y", "Y"), risk));
  EXPECT_DOUBLE_EQ(risk, 14.44);
  ASSERT_FALSE(LookupCardiacRisk(Profile("M", 50, 260, 150, "N", "N"), risk));
  EXPECT_DOUBLE_EQ(risk, 54.44);
  ASSERT_FALSE(LookupCardiacRisk(Profile("F", 62, 198, 113, "N", "Y"), risk));
  EXPECT_DOUBLE_EQ(risk, 4.22);

  dir_.Write("FemaNoDM.Dat", "1 2 3");
  risk = -1;
  const auto error = LookupCardiacRisk(Profile("F", 62, 198, 113, "N", "N"), risk);
  ASSERT_TRUE(error);
  EXPECT_EQ(error->problem, "holds only 3 of the 490 numbers");
  EXPECT_EQ(risk, -1);
}

struct RisksCase {
  RiskProfile profile;
  CardiacRisks risks;
  std::vector<std::string> lines;  // every box's lines, boxes one after the other
};

std::ostream& operator<<(std::ostream& os, const RisksCase& c) {
  return os << c.profile.sex << " " << c.profile.age << " chol " << c.profile.cholesterol
            << " smokes " << c.profile.smokes;
}

class CardiacRiskCalculation : public CardiacRiskFiles,
                               public ::testing::WithParamInterface<RisksCase> {};

TEST_P(CardiacRiskCalculation, FiguresAndBoxes) {
  const RisksCase& c = GetParam();
  CardiacRisks risks;
  ASSERT_FALSE(ComputeCardiacRisks(c.profile, risks));
  EXPECT_DOUBLE_EQ(risks.current, c.risks.current);
  EXPECT_EQ(risks.without_smoking, c.risks.without_smoking);
  EXPECT_EQ(risks.cholesterol_185, c.risks.cholesterol_185);
  EXPECT_EQ(risks.both, c.risks.both);
  std::vector<std::string> lines;
  for (const ResultBox& box : CardiacRiskBoxes(c.profile, risks)) {
    for (const std::string& line : BoxLines(box)) lines.push_back(line);
  }
  EXPECT_EQ(lines, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CardiacRiskCalculation,
    ::testing::Values(
        // Smoker above 200: quit smoking and both; the cholesterol-only figure
        // is computed but not shown. 14.45 is shown as 14.5 (binary 14.4499...).
        RisksCase{Profile("M", 50, 260, 165, "Y", "Y"),
                  {14.45, 4.45, 14.15, 4.15},
                  {"   Based on your current risk factors, you",
                   "have a 14.5 percent chance of developing heart",
                   "disease in the next six years.", "  If you quit smoking, your risk is reduced",
                   "from 14.5 to only 4.5 percent in the next", "six years.",
                   "  If you can both quit smoking and reduce your",
                   "cholesterol to 185, you can reduce your risk",
                   "of heart disease from 14.5 to only 4.2 percent", "over the next six years."}},
        // Smoker at 180: current and quit smoking only.
        RisksCase{Profile("M", 50, 180, 150, "Y", "Y"),
                  {14.14, 4.14, std::nullopt, std::nullopt},
                  {"   Based on your current risk factors, you",
                   "have a 14.1 percent chance of developing heart",
                   "disease in the next six years.", "  If you quit smoking, your risk is reduced",
                   "from 14.1 to only 4.1 percent in the next", "six years."}},
        // Non-smoker at 201: the cholesterol box.
        RisksCase{
            Profile("F", 55, 201, 105, "N", "Y"),
            {3.21, std::nullopt, 3.11, std::nullopt},
            {"   Based on your current risk factors, you",
             "have a 3.2 percent chance of developing heart", "disease in the next six years.",
             "  If you can reduce your cholesterol from", "201 to 185, you can reduce your risk",
             "of heart disease over the next six years from", "3.2 percent to only 3.1 percent."}},
        // Exactly 200: no cholesterol box.
        RisksCase{
            Profile("F", 55, 200, 105, "N", "N"),
            {53.21, std::nullopt, std::nullopt, std::nullopt},
            {"   Based on your current risk factors, you",
             "have a 53.2 percent chance of developing heart", "disease in the next six years."}}));

}  // namespace
}  // namespace clinavex
