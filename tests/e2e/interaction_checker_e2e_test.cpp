// Pharm > "Drug interactions" in the real binary: two medications typed
// key by key, the list, the result page in its colours, and back to the
// menu with the screen as it was.
#include <gtest/gtest.h>

#include <string>

#include "e2e/pty_session.h"

namespace clinavex::e2e {
namespace {

constexpr int kBlack = 0, kRed = 1, kGrey = 7;

void TypeKeys(PtySession& session, std::string_view text) {
  for (const char c : text) session.Send(std::string(1, c));
}

TEST(InteractionChecker, ZestrilAndMotrinThroughTheResultPageBackToTheMenu) {
  PtySession session({});
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  std::string to_item;
  for (int i = 0; i < 4; ++i) to_item += keys::Right;
  to_item += keys::Down;
  for (int i = 0; i < 3; ++i) to_item += keys::Down;
  session.Send(to_item);
  ASSERT_TRUE(session.WaitForText("Gent/Tobra dose")) << session.Screen();
  const std::string menu = session.Screen();

  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("This section examines a list of up to")) << session.Screen();
  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("Medication #1:")) << session.Screen();
  EXPECT_TRUE(session.CursorVisible()) << "the field waits with the cursor shown";

  TypeKeys(session, "zestril");
  ASSERT_TRUE(session.WaitForText("ZESTRIL")) << "small letters shown as capitals";
  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("Medication #2:")) << session.Screen();
  TypeKeys(session, "Motrin");
  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("Medication #3:")) << session.Screen();
  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("Done entering meds (Y/N):")) << session.Screen();
  TypeKeys(session, "y");

  ASSERT_TRUE(session.WaitForText("Medications entered:")) << session.Screen();
  EXPECT_NE(session.Row(7).find("║ ZESTRIL (AN ACE INHIBITOR) "), std::string::npos)
      << session.Screen();
  EXPECT_NE(session.Row(8).find("║ MOTRIN (AN NSAID) "), std::string::npos);
  session.Send(std::string(keys::Enter));

  ASSERT_TRUE(session.WaitForText("AN ACE INHIBITOR (ZESTRIL) and AN NSAID (MOTRIN):"))
      << session.Screen();
  EXPECT_NE(session.Row(5).find("║AN ACE INHIBITOR (ZESTRIL) and AN NSAID (MOTRIN):"),
            std::string::npos);
  EXPECT_NE(session.Row(6).find("   MODERATE: less BP control; kidney function may fall"),
            std::string::npos)
      << session.Screen();
  EXPECT_NE(session.Row(7).find("   -> Check BP and creatinine; prefer acetaminophen"),
            std::string::npos)
      << session.Screen();
  EXPECT_NE(
      session.Row(8).find("   MODERATE: NSAIDs ↓ antihypertensive effect; risk of renal failure, ↑ K+"),
      std::string::npos)
      << session.Screen();
  EXPECT_EQ(session.Cell(3, 5).fg, kGrey) << "the chosen finding's header highlighted";
  EXPECT_EQ(session.Cell(3, 5).bg, kBlack);
  EXPECT_EQ(session.Cell(6, 6).fg, kRed) << "the effect line in the accent colour";
  EXPECT_EQ(session.Cell(6, 6).bg, kGrey);
  EXPECT_EQ(session.Cell(2, 13).text, "╚") << "one finding of four lines: (2, 3)-(79, 13)";

  session.Send(std::string(keys::Enter));
  ASSERT_TRUE(session.WaitFor([&] { return !session.Contains("Medication interactions"); }))
      << session.Screen();
  EXPECT_EQ(session.Screen(), menu) << "the pull-down as it was, Drug interactions highlighted";
  EXPECT_FALSE(session.CursorVisible());
}

}  // namespace
}  // namespace clinavex::e2e
