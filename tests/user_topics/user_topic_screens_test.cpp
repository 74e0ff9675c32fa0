// The user's topics on the screen: a new topic written and saved in the
// editor, Esc with unsaved changes, the list's delete and print, the
// Miscellaneous list into the viewer (F4 saying there is nothing more), a
// damaged file's notice, and `clinavex topic(s)` on a user's topic.
#include "user_topics/user_topic_screens.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/printer_ports.h"
#include "print/fake_printer.h"
#include "support/screen_harness.h"
#include "topics/topic_command.h"
#include "support/user_topic_scratch.h"

namespace clinavex {
namespace {

using testing::RowText;
using testing::ScreenDump;
namespace keys = testing::keys;

class UserTopicScreens : public testing::ScreenTest {
 protected:
  void TearDown() override {
    platform::InstallPrinterPort(nullptr);
    ScreenTest::TearDown();
  }
  testing::ScratchTopics scratch_;
};

// Each test scripts all its keys: the run ends where the script runs out,
// and the screen and files are read there.
TEST_F(UserTopicScreens, NewTopicInTheEditor) {
  Press({keys::Enter});  // "New topic..."
  Type("Asthma plan");
  Press({keys::Enter});
  Type("Step 1: SABA");
  Press({keys::Enter});
  Type("Step 2: ICS");
  ASSERT_TRUE(Run([] { RunTopicEditor(); }).script_exhausted);
  EXPECT_EQ(RowText(2, 1, 80),
            " Editing: Asthma plan                            Page #1  Insert     (changed)  ")
      << ScreenDump();
  EXPECT_EQ(RowText(3, 1, 14), " Step 1: SABA ");
  EXPECT_EQ(RowText(4, 1, 13), " Step 2: ICS ");
  EXPECT_EQ(RowText(25, 1, 79),
            " F2-save ║ F3-print ║ F10-delete ║ Ins-mode ║ PgUp/Dn-page ║ F1-help ║ Esc-quit");
  EXPECT_TRUE(ListUserTopics().empty()) << "nothing saved before F2";
}

TEST_F(UserTopicScreens, SavedWithF2AndListedAfterEsc) {
  Press({keys::Enter});
  Type("Asthma plan");
  Press({keys::Enter});
  Type("Step 1: SABA");
  Press({keys::F2, keys::Esc});
  ASSERT_TRUE(Run([] { RunTopicEditor(); }).script_exhausted);
  EXPECT_EQ(scratch_.Read("Asthma plan"), "Step 1: SABA\n");
  EXPECT_EQ(RowText(7, 21, 11), "Asthma plan") << "back in the list\n" << ScreenDump();
}

TEST_F(UserTopicScreens, EscAsksAboutUnsavedChanges) {
  scratch_.Write("Plan", "kept\n");
  Press({keys::Down, keys::Enter});
  Type("x");
  Press({keys::Esc});
  ASSERT_TRUE(Run([] { RunTopicEditor(); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("Save the changes to this topic (Y/N):"), std::string::npos)
      << ScreenDump();
  Press({keys::Down, keys::Enter});
  Type("x");
  Press({keys::Esc, keys::Char('N')});
  ASSERT_TRUE(Run([] { RunTopicEditor(); }).script_exhausted);
  EXPECT_EQ(scratch_.Read("Plan"), "kept\n") << "N leaves the saved version";
  Press({keys::Down, keys::Enter});
  Type("x");
  Press({keys::Esc, keys::Char('Y')});
  ASSERT_TRUE(Run([] { RunTopicEditor(); }).script_exhausted);
  EXPECT_EQ(scratch_.Read("Plan"), "xkept\n") << "Y saves";
}

TEST_F(UserTopicScreens, ListDeletesAndPrints) {
  scratch_.Write("Gout", "Colchicine 1.2 mg then 0.6 mg\n");
  scratch_.Write("Plan", "one\n");
  testing::FakePrinter& printer = testing::InstallFakePrinter();
  Press({keys::Down, keys::F3, keys::Char('P')});  // printed from the preview
  Press({keys::Down, keys::Del, keys::Char('Y'), keys::Esc});
  Run([] { RunTopicEditor(); });
  ASSERT_EQ(printer.jobs.size(), 1u) << ScreenDump();
  EXPECT_EQ(printer.jobs[0].first, "Gout");
  EXPECT_EQ(printer.jobs[0].second,
            "Gout   Page 1 of 1\r\n\r\nColchicine 1.2 mg then 0.6 mg\r\n\f\r\n");
  EXPECT_EQ(ListUserTopics(), std::vector<std::string>{"Gout"}) << "Plan deleted";
}

TEST_F(UserTopicScreens, MiscellaneousWithoutTopics) {
  ASSERT_TRUE(Run([] { ShowUserTopics(); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("You have no topics of your own yet."), std::string::npos)
      << ScreenDump();
}

TEST_F(UserTopicScreens, MiscellaneousOpensTheViewer) {
  scratch_.Write("Asthma plan", "Step 1: SABA\n\f\nPage two\n");
  Press({keys::Enter});
  ASSERT_TRUE(Run([] { ShowUserTopics(); }).script_exhausted);
  EXPECT_EQ(RowText(2, 53, 22), "Asthma plan   Page #1 ") << ScreenDump();
  EXPECT_EQ(RowText(3, 1, 14), " Step 1: SABA ");
  Press({keys::Enter, keys::F4});
  ASSERT_TRUE(Run([] { ShowUserTopics(); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("There is nothing more for your own"), std::string::npos)
      << ScreenDump();
  Press({keys::Enter, keys::PgDn, keys::PgDn});
  ASSERT_TRUE(Run([] { ShowUserTopics(); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("End of topic..."), std::string::npos) << ScreenDump();
}

TEST_F(UserTopicScreens, DamagedFileIsShownWithANotice) {
  scratch_.Write("Broken", "fine\nbad \xff byte\n");
  Press({keys::Enter});
  ASSERT_TRUE(Run([] { ShowUserTopics(); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("not UTF-8 at byte 10"), std::string::npos) << ScreenDump();
  Press({keys::Enter, keys::Esc});
  ASSERT_TRUE(Run([] { ShowUserTopics(); }).script_exhausted);
  EXPECT_EQ(RowText(3, 1, 6), " fine ") << ScreenDump();
  EXPECT_EQ(RowText(4, 1, 6), " bad  ");
}

TEST(UserTopicCommands, ListedAndPrintedLikeBuiltInTopics) {
  testing::ScratchTopics scratch;
  scratch.Write("Asthma plan", "Step 1: SABA\n");
  std::ostringstream out, err;
  ASSERT_EQ(RunTopicsCommand(out, err), 0);
  EXPECT_NE(out.str().find("Miscellaneous...\n  Asthma plan\n"), std::string::npos) << out.str();

  std::ostringstream page, page_err;
  ASSERT_EQ(RunTopicCommand({"asthma PLAN", 1, false, false}, page, page_err), 0) << page_err.str();
  EXPECT_NE(page.str().find("Asthma plan   Page #1"), std::string::npos) << page.str();
  EXPECT_NE(page.str().find(" Step 1: SABA"), std::string::npos);

  scratch.Write("Broken", std::string(90, 'x') + "\n");
  std::ostringstream broken, broken_err;
  ASSERT_EQ(RunTopicCommand({"Broken", 1, false, false}, broken, broken_err), 0);
  EXPECT_NE(broken_err.str().find("longer than 78 characters"), std::string::npos) << broken_err.str();
}

}  // namespace
}  // namespace clinavex
