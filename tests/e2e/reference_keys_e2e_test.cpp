// F1 and F5 in the real binary through a terminal emulator: help on a menu
// title and on a topic group, the bibliography of the interaction checker,
// and the items without a help screen.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace clinavex::e2e {
namespace {

constexpr int kBlack = 0, kRed = 1, kBlue = 4, kGrey = 7;

TEST(ReferenceKeys, F1OnTheTopicsTitleShowsItsMenuHelp) {
  PtySession session({});
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  session.Send(std::string(keys::Right));
  const std::string bar = session.Screen();
  session.Send(std::string(keys::F1));
  ASSERT_TRUE(session.WaitForText("  <Enter> - open the Topics menu")) << session.Screen();
  EXPECT_TRUE(session.Contains("Keyboard use:"));
  EXPECT_TRUE(session.Contains("<→>/<←> - move cursor left or right"));
  EXPECT_TRUE(session.Contains("   <Esc>  - quit the program"));
  EXPECT_EQ(session.Cell(22, 7).text, "K") << "at window column 3, row 3";
  EXPECT_EQ(session.Cell(22, 7).fg, kRed) << "the heading in AccentColour";
  EXPECT_EQ(session.Cell(24, 9).text, "<");
  EXPECT_EQ(session.Cell(24, 9).bg, kGrey);
  EXPECT_EQ(session.Cell(20, 5).text, "╔");

  session.SendEsc();  // closes the help only
  EXPECT_EQ(session.Screen(), bar);
  EXPECT_FALSE(session.Contains("quit (Y/N)?"));
}

TEST(ReferenceKeys, F1OnSurgeryShowsTheGroupHelpWithoutItsDots) {
  PtySession session({});
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  session.Send(std::string(keys::Right) + std::string(keys::Down) + keys::Times(4, keys::Down));
  ASSERT_TRUE(session.WaitForText("Surgery...")) << session.Screen();
  session.Send(std::string(keys::F1));
  ASSERT_TRUE(session.WaitForText("  <Enter> - open a menu of Surgery topics")) << session.Screen();
  EXPECT_TRUE(session.Contains("   <Esc>  - close the current menu"));
  EXPECT_TRUE(session.Contains("   <F1>   - get this help message"));
  session.Send("x");
  EXPECT_FALSE(session.Contains("Keyboard use:"));
  EXPECT_FALSE(session.Contains("Pancreatitis")) << "the chooser did not open";
  EXPECT_EQ(session.Cell(11, 7).bg, kBlack) << "Surgery... still highlighted";
}

TEST(ReferenceKeys, F5OnDrugInteractionsShowsItsBibliography) {
  PtySession session({});
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  session.Send(keys::Times(4, keys::Right) + std::string(keys::Down) + keys::Times(3, keys::Down));
  ASSERT_TRUE(session.WaitForText("Gent/Tobra dose")) << session.Screen();
  session.Send(std::string(keys::F5));
  ASSERT_TRUE(session.WaitForText("Bibliography: Drug interactions")) << session.Screen();
  EXPECT_TRUE(session.Contains("Goodman and Gilman's"));
  EXPECT_TRUE(session.Contains("Press any key to continue..."));
  EXPECT_EQ(session.Cell(22, 6).text, "G") << "the first reference at window column 3";
  EXPECT_EQ(session.Cell(22, 6).fg, kBlue) << "ReferenceColour";
  EXPECT_EQ(session.Cell(24, 7).text, "P") << "its continuation at column 5";
  session.Send(std::string(keys::F5));  // any key closes it, F5 included
  EXPECT_FALSE(session.Contains("Bibliography:")) << session.Screen();
  EXPECT_TRUE(session.Contains("Drug interactions"));
}

TEST(ReferenceKeys, F1OnHelpIndexShowsNothing) {
  PtySession session({});
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  session.Send(std::string(keys::Down) + std::string(keys::Down));
  ASSERT_TRUE(session.WaitForText("Help index...")) << session.Screen();
  const std::string before = session.Screen();
  const int bells = session.Bells();
  session.Send(std::string(keys::F1));
  EXPECT_EQ(session.Screen(), before);
  EXPECT_EQ(session.Bells(), bells);
  EXPECT_EQ(session.Cell(4, 4).bg, kBlack) << "Help index... still highlighted";
  session.Send(std::string(keys::Down));  // no key was swallowed: the menu answers at once
  EXPECT_EQ(session.Cell(4, 5).bg, kBlack) << session.Screen();
}

}  // namespace
}  // namespace clinavex::e2e
