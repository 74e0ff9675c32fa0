// Pharm > "Gent/Tobra dose" in the real binary: the formula box, the entry
// window, the clearance box, the dosing box and back to the open menu.
// Formulas > "Blood gas" with its reading, and the same blood gas marked on
// the acid-base chart by `clinavex chart acid-base --ph --paco2`.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "e2e/pty_session.h"
#include "platform/graphics/palette.h"
#include "platform/graphics_test_images.h"

namespace clinavex::e2e {
namespace {

constexpr int kRed = 1, kGrey = 7;

TEST(CalculatorForms, GentTobraDoseFromTheFormulaBoxToTheDosingBoxAndBack) {
  PtySession session({});
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  session.Send(keys::Times(4, keys::Right) + std::string(keys::Down) + keys::Times(4, keys::Down));
  ASSERT_TRUE(session.WaitForText("Gent/Tobra dose")) << session.Screen();
  session.Settle();
  const std::string menu = session.Screen();

  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("  Creatinine clearance can be estimated")) << session.Screen();
  EXPECT_TRUE(session.Contains("  Cr clearance = --------------------"));
  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("  All questions must be answered...")) << session.Screen();
  EXPECT_EQ(session.Cell(19, 6).text, "A");
  EXPECT_EQ(session.Cell(19, 6).fg, kRed) << "the notice in AccentColour";
  session.Send("40" + std::string(keys::Enter) + "f" + "70" + std::string(keys::Enter) + "1.0" +
               std::string(keys::Enter) + std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("  The estimated creatinine clearance is: 82 ml/min"))
      << session.Screen();
  EXPECT_EQ(session.Cell(58, 6).text, "8") << "the figure at window column 44, row 3";
  EXPECT_EQ(session.Cell(58, 6).fg, kRed);
  EXPECT_EQ(session.Cell(58, 6).bg, kGrey);

  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("Suggested loading dose: 119 mg")) << session.Screen();
  EXPECT_TRUE(session.Contains("Suggested dosing interval: 8 hrs"));
  EXPECT_TRUE(session.Contains("Suggested maintenance dose: 95 mg"));
  EXPECT_TRUE(session.Contains("Gent/Tobra dose"));

  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitFor([&] { return !session.Contains("Suggested loading dose"); }))
      << session.Screen();
  session.Settle();
  EXPECT_EQ(session.Screen(), menu) << "back to the open menu as it was";
}

TEST(CalculatorForms, BloodGasReadingAndItsPointOnTheAcidBaseChart) {
  PtySession session({});
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  session.Send(keys::Times(2, keys::Right) + std::string(keys::Down) + std::string(keys::Down));
  ASSERT_TRUE(session.WaitForText("Blood gas")) << session.Screen();
  session.Settle();
  const std::string menu = session.Screen();
  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("Arterial blood gas")) << session.Screen();
  // This terminal shows no pictures: the chart is drawn in text, with the
  // point marked, and the reading follows it.
  session.Send("7.25" + std::string(keys::Enter) + "25" + std::string(keys::Enter) +
               std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("pH 7.25, pCO2 25")) << session.Screen();
  EXPECT_TRUE(session.Contains("\u25a0")) << "the point: " << session.Screen();
  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("Primary disorder: metabolic acidosis")) << session.Screen();
  EXPECT_TRUE(session.Contains("HCO3 11 mEq/l (calc.)"));
  EXPECT_TRUE(session.Contains("22 to 26 mm Hg"));
  EXPECT_TRUE(session.Contains("Second disorder: none"));
  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitFor([&] { return !session.Contains("Primary disorder"); }))
      << session.Screen();
  session.Settle();
  EXPECT_EQ(session.Screen(), menu) << "back to the open menu as it was";

  const std::filesystem::path png =
      std::filesystem::temp_directory_path() / ("clinavex-blood-gas-" + std::to_string(getpid()) + ".png");
  const std::string command = "'" + PtySession::Binary() +
                              "' chart acid-base --ph 7.25 --paco2 25 --png '" + png.string() + "'";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;
  std::ifstream in(png, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  std::filesystem::remove(png);
  const testing::RgbImage chart = testing::DecodePng(bytes);
  ASSERT_EQ(chart.width, 640);
  // The mark's centre: pCO2 25 at x 80 + 5 x 25, pH 7.25 halfway down from 7.2 to 7.3.
  EXPECT_TRUE(testing::Near(chart.At(205, 194), platform::kStandardPalette[platform::kBlue], 2));
  EXPECT_FALSE(testing::Near(chart.At(205, 230), platform::kStandardPalette[platform::kBlue], 2))
      << "the chart itself around it";
}

}  // namespace
}  // namespace clinavex::e2e
