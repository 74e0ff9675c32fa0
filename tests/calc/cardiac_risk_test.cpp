// Cardiac risk: band indices, the table files' reading and search, the four
// figures of one calculation and the boxes that show them.
#include "calc/cardiac_risk.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ostream>

#include "calc/result_boxes.h"
#include "support/temp_directory.h"

namespace clinavex {
namespace {

using fixtures::CurrentDirectory;
using fixtures::DataDirectory;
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

std::string Repeated(std::string_view word, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += word;
  return text;
}

// The rising men's cells of MenCell, with item `index` (from 0) written as
// `token`, and `trailer` after the last.
std::string MenCellsWith(int index, const std::string& token, const std::string& trailer = "") {
  std::string text;
  for (int i = 0; i < 686; ++i) {
    char number[16];
    std::snprintf(number, sizeof number, "%.2f", MenCell(i));
    text += i == index ? token : std::string(number);
    text += i % 7 == 6 ? '\n' : ' ';
  }
  return text + trailer;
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
                    "item 4 (100.5) is not a percentage from 0 to 100"},
        BadFileCase{"a long word, cut", WithItem(0, std::string(10000, '7') + "x"),
                    "item 1 (\"77777777777777777777...\") is not a number"},
        BadFileCase{"larger than any table", WithItem(0, std::string(70000, '7')),
                    "holds 72741 bytes, more than any risk table (65536 at most)"},
        BadFileCase{"a zero", MenCellsWith(0, "0"), "item 1 (0) is 0: every risk is above 0"},
        BadFileCase{"minus zero throughout", Repeated("-0 ", 686),
                    "item 1 (-0) is 0: every risk is above 0"},
        BadFileCase{"one number throughout", WithItem(0, "1.5"),
                    "the risk does not rise with any factor (the first and last cells are 1.5 "
                    "and 1.5)"},
        BadFileCase{"a control byte", WithItem(0, "1\x1b[2J"),
                    "item 1 (\"1\\e[2J\") is not a number"},
        BadFileCase{"one number too many", MenCellsWith(0, "1.11", "\n17.78\n"),
                    "holds more than the 686 numbers of a men's table (item 687 is \"17.78\")"},
        BadFileCase{"a further number that starts with a point",
                    MenCellsWith(0, "1.11", " .5 note"),
                    "holds more than the 686 numbers of a men's table (item 687 is \".5\")"},
        // "17.77" cut after its first digit.
        BadFileCase{"cut inside the last number", MenCellsWith(685, "1"),
                    "item 686 (smoker, age band 7, cholesterol band 7, systolic band 7) is 1, "
                    "below the 17.76 of smoker, age band 7, cholesterol band 7, systolic band 6: "
                    "the risk must rise with systolic pressure"},
        BadFileCase{"falling with cholesterol", MenCellsWith(7, "1.09"),
                    "item 8 (non-smoker, age band 1, cholesterol band 2, systolic band 1) is "
                    "1.09, below the 1.11 of non-smoker, age band 1, cholesterol band 1, "
                    "systolic band 1: the risk must rise with cholesterol"},
        BadFileCase{"falling with age", MenCellsWith(49, "1"),
                    "item 50 (non-smoker, age band 2, cholesterol band 1, systolic band 1) is 1, "
                    "below the 1.11 of non-smoker, age band 1, cholesterol band 1, systolic "
                    "band 1: the risk must rise with age"},
        BadFileCase{"falling with smoking", MenCellsWith(343, "1.05"),
                    "item 344 (smoker, age band 1, cholesterol band 1, systolic band 1) is 1.05, "
                    "below the 1.11 of non-smoker, age band 1, cholesterol band 1, systolic "
                    "band 1: the risk must rise with smoking"}));

TEST(RiskTableReading, AllowsAFallWithinTheRoundingAndANoteAfterTheNumbers) {
  TempDirectory dir;
  RiskTable men(7);
  // Item 8 one hundredth below item 1, its neighbour in cholesterol.
  EXPECT_FALSE(ReadRiskTable(dir.Write("a.Dat", MenCellsWith(7, "1.10", "\nnote of 2024")), men));
  EXPECT_FALSE(ReadRiskTable(dir.Write("b.Dat", MenCellsWith(7, "1.21", "-- note 1.5")), men));
}

// What stands in a risk table's place instead of a readable file is named.
TEST(RiskTableReading, ANonFileInItsPlaceIsAnErrorSayingWhat) {
  TempDirectory dir;
  RiskTable men(7);
  const auto reason = [&](const std::filesystem::path& path) {
    const auto error = ReadRiskTable(path, men);
    return error ? error->Message() : std::string("read");
  };
  std::filesystem::create_directory(dir.path() / "dir.Dat");
  EXPECT_EQ(reason(dir.path() / "dir.Dat"), (dir.path() / "dir.Dat").string() + ": is a directory");
  ASSERT_EQ(::mkfifo((dir.path() / "fifo.Dat").c_str(), 0600), 0);
  EXPECT_EQ(reason(dir.path() / "fifo.Dat"),
            (dir.path() / "fifo.Dat").string() + ": is a FIFO, not a regular file");
  std::filesystem::create_symlink("nowhere.Dat", dir.path() / "link.Dat");
  EXPECT_EQ(reason(dir.path() / "link.Dat"),
            (dir.path() / "link.Dat").string() +
                ": is a symbolic link to a file that does not exist");
  EXPECT_EQ(reason("/dev/null"), "/dev/null: is not a regular file");
  if (::geteuid() != 0) {  // root reads a file whatever its mode
    const auto locked = dir.Write("locked.Dat", NumbersText(686, MenCell));
    std::filesystem::permissions(locked, std::filesystem::perms::none);
    EXPECT_EQ(reason(locked), locked.string() + ": Permission denied");
  }
}

TEST(RiskTableSearch, FirstDirectoryHoldingTheFileWins) {
  TempDirectory first, second;
  second.Write("MaleDM.Dat", "1");
  EXPECT_EQ(FindRiskTableFile("MaleDM.Dat", {first.path(), second.path()}),
            second.path() / "MaleDM.Dat");
  first.Write("MaleDM.Dat", "1");
  EXPECT_EQ(FindRiskTableFile("MaleDM.Dat", {first.path(), second.path()}),
            first.path() / "MaleDM.Dat");
  EXPECT_FALSE(FindRiskTableFile("FemaDM.Dat", {first.path(), second.path()}));
  // A directory or a broken link is found, for reading to report, not passed over.
  second.Write("FemaDM.Dat", "1");
  std::filesystem::create_directory(first.path() / "FemaDM.Dat");
  EXPECT_EQ(FindRiskTableFile("FemaDM.Dat", {first.path(), second.path()}),
            first.path() / "FemaDM.Dat");
  second.Write("FemaNoDM.Dat", "1");
  std::filesystem::create_symlink("nowhere", first.path() / "FemaNoDM.Dat");
  EXPECT_EQ(FindRiskTableFile("FemaNoDM.Dat", {first.path(), second.path()}),
            first.path() / "FemaNoDM.Dat");
}

// The named directory (--data-dir before CLINAVEX_DATA_DIR), then the
// program's directory, then share/clinavex beside its bin/; never the
// current directory unless it is named.
TEST(RiskTableSearch, NamedDirectoryThenBesideTheProgramThenTheInstalledData) {
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
  const std::filesystem::path beside = program.parent_path();
  const std::filesystem::path installed = (beside / "../share/clinavex").lexically_normal();
  ::unsetenv("CLINAVEX_DATA_DIR");
  EXPECT_EQ(RiskTableDirectories(), (std::vector<std::filesystem::path>{beside, installed}));
  ::setenv("CLINAVEX_DATA_DIR", "/from/the/environment", 1);
  EXPECT_EQ(RiskTableDirectories(),
            (std::vector<std::filesystem::path>{"/from/the/environment", beside, installed}));
  {
    DataDirectory named(".");
    EXPECT_EQ(RiskTableDirectories(), (std::vector<std::filesystem::path>{".", beside, installed}));
  }
  ::unsetenv("CLINAVEX_DATA_DIR");
}

// A table in the directory the user happens to stand in changes nothing.
TEST(RiskTableSearch, TheCurrentDirectoryIsNotLookedIn) {
  TempDirectory dir;
  dir.Write("FemaNoDM.Dat", NumbersText(490, WomenCell));
  CurrentDirectory in(dir.path());
  ::unsetenv("CLINAVEX_DATA_DIR");
  double risk = -1;
  const auto error = LookupCardiacRisk(Profile("F", 62, 198, 113, "N", "N"), risk);
  ASSERT_TRUE(error);  // the test program has no tables beside it
  EXPECT_EQ(error->problem.find("not found in "), 0u) << error->problem;
  EXPECT_EQ(error->problem.find(dir.path().string()), std::string::npos) << error->problem;
  EXPECT_EQ(risk, -1);
  DataDirectory named(".");
  EXPECT_FALSE(LookupCardiacRisk(Profile("F", 62, 198, 113, "N", "N"), risk));
  EXPECT_DOUBLE_EQ(risk, 4.22);
}

// Fixture tables in the directory named as with --data-dir.
class CardiacRiskFiles : public ::testing::Test {
 protected:
  CardiacRiskFiles() {
    dir_.Write("MaleDM.Dat", NumbersText(686, MenCell));
    dir_.Write("MaleNoDM.Dat", NumbersText(686, [](int i) { return MenCell(i) + 50; }));
    dir_.Write("FemaDM.Dat", NumbersText(490, WomenCell));
    dir_.Write("FemaNoDM.Dat", NumbersText(490, [](int i) { return WomenCell(i) + 50; }));
  }
  TempDirectory dir_;
  DataDirectory named_{dir_.path()};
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

// Another program replaces or removes the table while a calculation runs:
// every figure still comes from the one table that was read, never a mix.
void ReplaceWithOtherTable(const std::filesystem::path& path) {
  std::FILE* out = std::fopen(path.c_str(), "w");
  ASSERT_NE(out, nullptr);
  for (int i = 0; i < 686; ++i) std::fprintf(out, "%.2f\n", MenCell(i) + 30);
  std::fclose(out);
}
void RemoveTable(const std::filesystem::path& path) { std::filesystem::remove(path); }

TEST_F(CardiacRiskFiles, AFileChangedOrRemovedDuringOneCalculationMixesNothing) {
  for (void (*change)(const std::filesystem::path&) : {ReplaceWithOtherTable, RemoveTable}) {
    dir_.Write("MaleDM.Dat", NumbersText(686, MenCell));
    SetRiskTableReadHook(change);
    CardiacRisks risks;
    const auto error = ComputeCardiacRisks(Profile("M", 50, 260, 165, "Y", "Y"), risks);
    SetRiskTableReadHook(nullptr);
    ASSERT_FALSE(error) << error->Message();
    EXPECT_DOUBLE_EQ(risks.current, 14.45);
    EXPECT_EQ(risks.without_smoking, 4.45);
    EXPECT_EQ(risks.cholesterol_185, 14.15);
    EXPECT_EQ(risks.both, 4.15);
  }
  CardiacRisks risks;
  const auto error = ComputeCardiacRisks(Profile("M", 50, 260, 165, "Y", "Y"), risks);
  ASSERT_TRUE(error) << "the next calculation reads the file afresh";
  EXPECT_EQ(error->file, "MaleDM.Dat");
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
