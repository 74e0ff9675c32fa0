// The driver table and the graphics session: installing the two drivers,
// the result codes of a start that cannot work, and a picture sent to the
// terminal and taken off again.
#include <gtest/gtest.h>

#include "platform/graphics/graphics_drivers.h"
#include "platform/headless_terminal.h"

namespace clinavex::platform {
namespace {

class GraphicsDriversTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetGraphicsDrivers(); }
  void TearDown() override { ResetGraphicsDrivers(); }
  HeadlessTerminal terminal_;
};

TEST_F(GraphicsDriversTest, TheTwoDriversInstallOnceEach) {
  EXPECT_EQ(SixelDriver().name, "EGA/VGA");
  EXPECT_EQ(KittyDriver().name, "IBM8514");
  EXPECT_EQ(InstallGraphicsDriver(SixelDriver()), 0);
  EXPECT_EQ(InstallGraphicsDriver(KittyDriver()), 1);
  EXPECT_EQ(InstallGraphicsDriver(SixelDriver()), 0);
  EXPECT_EQ(LastGraphicsResult(), kGraphicsOk);
}

TEST_F(GraphicsDriversTest, BrokenDriverIsRefusedWithItsCode) {
  GraphicsDriver broken = SixelDriver();
  broken.show = nullptr;
  EXPECT_EQ(InstallGraphicsDriver(broken), kGraphicsInvalidDriver);
  // An encoder that does not work shows when graphics first starts with it.
  GraphicsDriver failing = KittyDriver();
  failing.ready = [] { return false; };
  EXPECT_EQ(InstallGraphicsDriver(failing), 0);
  EXPECT_EQ(InitGraphics(terminal_, GraphicsAdapter::kIbm8514, kIbm8514HighMode), kGraphicsNoMemory);
  EXPECT_EQ(LastGraphicsResult(), kGraphicsNoMemory);
  EXPECT_FALSE(GraphicsActive());
  EXPECT_EQ(GraphicsErrorMessage(kGraphicsNoMemory), "not enough memory for the graphics driver");
  EXPECT_EQ(GraphicsErrorMessage(-99), "graphics error");
}

TEST_F(GraphicsDriversTest, StartFailsWithoutAdapterDriverOrMode) {
  EXPECT_EQ(InitGraphics(terminal_, GraphicsAdapter::kNone, kVgaHighMode), kGraphicsNotDetected);
  EXPECT_EQ(InitGraphics(terminal_, GraphicsAdapter::kVga, kVgaHighMode), kGraphicsNoDriver);
  InstallGraphicsDriver(SixelDriver());
  EXPECT_EQ(InitGraphics(terminal_, GraphicsAdapter::kVga, 1), kGraphicsInvalidMode);
  EXPECT_EQ(InitGraphics(terminal_, GraphicsAdapter::kIbm8514, kIbm8514HighMode), kGraphicsNoDriver);
  EXPECT_FALSE(GraphicsActive());
  EXPECT_TRUE(terminal_.raw_output().empty());
}

TEST_F(GraphicsDriversTest, SessionShowsThePictureAndRemovesIt) {
  InstallGraphicsDriver(SixelDriver());
  InstallGraphicsDriver(KittyDriver());
  ASSERT_EQ(InitGraphics(terminal_, GraphicsAdapter::kIbm8514, kIbm8514HighMode), kGraphicsOk);
  EXPECT_TRUE(GraphicsActive());
  GraphicsScreen& g = ActiveGraphicsScreen();
  EXPECT_EQ(g.Shown(320, 240), 0);
  EXPECT_EQ(g.colour(), 15);
  ShowGraphics();
  EXPECT_NE(terminal_.raw_output().find("\x1b_Ga=T,f=100,i=640"), std::string::npos);
  const int invalidations = terminal_.invalidations();
  CloseGraphics();
  EXPECT_FALSE(GraphicsActive());
  EXPECT_TRUE(terminal_.raw_output().ends_with("\x1b_Ga=d,d=I,i=640,q=2\x1b\\"));
  EXPECT_EQ(terminal_.invalidations(), invalidations + 1);
  CloseGraphics();  // a second end changes nothing
  EXPECT_EQ(terminal_.invalidations(), invalidations + 1);
}

TEST_F(GraphicsDriversTest, CellSizeFromTheTerminalElseTheVgaCell) {
  TerminalGraphics answered;
  answered.cell_width = 9;
  answered.cell_height = 18;
  EXPECT_EQ(TerminalCellSize(terminal_, answered).width, 9);
  EXPECT_EQ(TerminalCellSize(terminal_, answered).height, 18);
  EXPECT_EQ(TerminalCellSize(terminal_, TerminalGraphics{}).width, 8);
  EXPECT_EQ(TerminalCellSize(terminal_, TerminalGraphics{}).height, 16);
}

}  // namespace
}  // namespace clinavex::platform
