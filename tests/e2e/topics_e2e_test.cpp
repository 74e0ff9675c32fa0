// A topic in the real binary through a terminal emulator: Topics >
// Surgery... > Breast mass, paging to the end-of-topic notice, and Esc back
// through the list to the menu with the screen as it was.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace clinavex::e2e {
namespace {

constexpr int kRed = 1, kBlue = 4, kGrey = 7, kYellow = 11;

TEST(Topics, BreastMassToTheEndOfTopicAndBack) {
  PtySession session({});
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  std::string down4;
  for (int i = 0; i < 4; ++i) down4 += keys::Down;
  session.Send(std::string(keys::Right) + std::string(keys::Down) + down4);
  ASSERT_TRUE(session.WaitForText("Surgery...")) << session.Screen();
  const std::string menu = session.Screen();

  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("Pancreatitis")) << session.Screen();
  session.Send(std::string(keys::Down));
  const std::string list = session.Screen();
  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("Breast mass   Page #1")) << session.Screen();
  EXPECT_EQ(session.Cell(53, 2).fg, kYellow);
  EXPECT_EQ(session.Cell(53, 2).bg, kBlue);
  EXPECT_TRUE(session.Contains("PgUp/PgDn-scroll ║ F1-help ║ F4-more info ║ F5-biblio"));

  const int bells = session.Bells();
  std::string page_downs;
  for (int i = 0; i < 4; ++i) page_downs += "\x1b[6~";  // PgDn
  session.Send(page_downs);
  ASSERT_TRUE(session.WaitForText("Breast mass   Page #5")) << session.Screen();
  ASSERT_TRUE(session.WaitForText("End of topic...")) << session.Screen();
  EXPECT_EQ(session.Cell(32, 11).fg, kRed);
  EXPECT_EQ(session.Cell(32, 11).bg, kGrey);
  EXPECT_TRUE(session.Contains("    Esc - quit"));
  EXPECT_EQ(session.Bells(), bells + 1) << "the notice beeps";

  session.SendEsc();
  ASSERT_TRUE(session.WaitForText("Pancreatitis")) << session.Screen();
  EXPECT_EQ(session.Screen(), list) << "the list as it was, Breast mass highlighted";
  session.SendEsc();
  EXPECT_EQ(session.Screen(), menu) << session.Screen();
}

}  // namespace
}  // namespace clinavex::e2e
