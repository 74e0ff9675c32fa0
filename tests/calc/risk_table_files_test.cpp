// The risk table files in data/: what the generator writes, byte for byte;
// the Framingham equation against the paper's worked examples; and the files
// read back through the calculator's reader, cell by cell.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "calc/cardiac_risk.h"
#include "support/temp_directory.h"
#include "tools/framingham.h"

namespace clinavex {
namespace {

using tools::CoronaryProfile;
using tools::CoronaryRisk;

std::string Contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(RiskTableFiles, AreWhatTheGeneratorWrites) {
  fixtures::TempDirectory dir;
  const std::string command =
      std::string("\"") + CLINAVEX_RISK_TABLE_GENERATOR + "\" \"" + dir.path().string() + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  for (const auto& file : tools::kRiskTableFiles) {
    const std::filesystem::path shipped =
        std::filesystem::path(CLINAVEX_DATA_SOURCE_DIR) / file.name;
    ASSERT_TRUE(std::filesystem::exists(shipped)) << shipped;
    EXPECT_EQ(Contents(dir.path() / file.name), Contents(shipped)) << file.name;
  }
}

// The 10-year examples worked in Anderson et al., Circulation 1991;83:356-362.
TEST(FraminghamEquation, ReproducesThePublishedExamples) {
  CoronaryProfile woman;
  woman.age = 55;
  woman.female = true;
  woman.systolic = 135;
  woman.smoker = true;
  woman.total_cholesterol = 230;
  woman.hdl_cholesterol = 48;
  woman.diabetic = true;
  EXPECT_NEAR(CoronaryRisk(woman, 10), 0.22, 0.005);

  CoronaryProfile man;
  man.age = 55;
  man.systolic = 130;
  man.smoker = true;
  man.total_cholesterol = 240;
  man.hdl_cholesterol = 45;
  EXPECT_NEAR(CoronaryRisk(man, 10), 0.192, 0.0005);

  CoronaryProfile second_woman = man;
  second_woman.female = true;
  EXPECT_NEAR(CoronaryRisk(second_woman, 10), 0.135, 0.0005);
}

// Reading the shipped files with the calculator's reader gives, at every
// cell, the equation's six-year risk at the band centres: the generator and
// the reader agree on the nesting.
TEST(RiskTableFiles, HoldTheEquationsRiskInEveryCell) {
  for (const auto& file : tools::kRiskTableFiles) {
    SCOPED_TRACE(file.name);
    const int age_bands = file.female ? 5 : 7;
    RiskTable table(age_bands);
    const auto error =
        ReadRiskTable(std::filesystem::path(CLINAVEX_DATA_SOURCE_DIR) / file.name, table);
    ASSERT_FALSE(error) << error->Message();
    for (int smoking = 1; smoking <= 2; ++smoking) {
      for (int age = 1; age <= age_bands; ++age) {
        for (int cholesterol = 1; cholesterol <= 7; ++cholesterol) {
          for (int systolic = 1; systolic <= 7; ++systolic) {
            CoronaryProfile p;
            p.age = (file.female ? 45 : 35) + 5 * (age - 1);
            p.female = file.female;
            p.systolic = 105 + 15 * (systolic - 1);
            p.smoker = smoking == 2;
            p.total_cholesterol = 185 + 25 * (cholesterol - 1);
            p.hdl_cholesterol = file.female ? 55 : 45;
            p.diabetic = file.diabetic;
            const RiskBands bands{smoking, age, cholesterol, systolic};
            ASSERT_NEAR(table.At(bands), 100 * CoronaryRisk(p, 6), 0.00501)
                << smoking << " " << age << " " << cholesterol << " " << systolic;
          }
        }
      }
    }
  }
}

}  // namespace
}  // namespace clinavex
