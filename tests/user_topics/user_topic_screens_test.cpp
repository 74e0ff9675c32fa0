// The user's topics on the screen: a new topic written and saved in the
// editor, Esc with unsaved changes, F2 over a file only partly shown (a
// question, the whole file kept beside it) or not changed at all (nothing
// written), names of built-in topics refused, the list's delete and print
// and its notice on files left out, the Miscellaneous list into the viewer
// (F4 saying there is nothing more), a damaged file's notice, and
// `clinavex topic(s)` on a user's topic.
#include "user_topics/user_topic_screens.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <fstream>
#include <string>
#include <vector>

#include "platform/printer_ports.h"
#include "shell/feature_seams.h"
#include "print/fake_printer.h"
#include "support/screen_harness.h"
#include "topics/topic_command.h"
#include "support/user_topic_scratch.h"

namespace clinavex {
namespace {

using testing::RowText;

std::string Lines(int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) out += "line " + std::to_string(i) + "\n";
  return out;
}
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

// F2 on a topic whose file is kept as it was unless the clinician agrees.
TEST_F(UserTopicScreens, F2OverAFileShownOnlyInPartAsksAndKeepsTheWhole) {
  const std::string latin1 = "caf\xe9 au lait\nmore text after\n";
  struct Case {
    const char* what;
    std::string file;
    std::vector<platform::BiosKey> keys;  // in the editor, after the notice
    std::string after;                    // the file afterwards
    bool kept;                            // the whole file beside it
    const char* shown;                    // on the screen at the end
  };
  const Case cases[] = {
      {"edited, asked", latin1, {keys::End, keys::Char('e'), keys::F2}, latin1, false,
       "Only the valid part of this topic's file is shown."},
      {"edited, N", latin1, {keys::End, keys::Char('e'), keys::F2, keys::Char('N')}, latin1, false,
       "(changed)"},
      {"edited, Y", latin1, {keys::End, keys::Char('e'), keys::F2, keys::Char('Y')}, "cafe\n", true,
       "Notes.topic.orig"},
      {"edited, Esc", latin1, {keys::End, keys::Char('e'), keys::F2, keys::Esc}, latin1, false,
       "(changed)"},
      {"not edited", latin1, {keys::F2}, latin1, false, "Nothing was changed, so the file was not"},
      {"too many lines, edited", Lines(30), {keys::Del, keys::F2, keys::Char('Y')},
       Lines(22).substr(1), true, "Notes.topic.orig"},
      // A form feed with carriage returns is shown as two marks, and saved
      // as them: no page break appears.
      {"a form feed and returns, edited", "\f\r\r\ntwo\n",
       {keys::Down, keys::End, keys::Char('e'), keys::F2, keys::Char('Y')},
       "\xEF\xBF\xBD\xEF\xBF\xBD\ntwoe\n", true, "Notes.topic.orig"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::ScratchTopics scratch;
    scratch.Write("Notes", c.file);
    Press({keys::Down, keys::Enter, keys::Enter});  // the list, Notes, past the notice
    for (const platform::BiosKey& key : c.keys) Press({key});
    ASSERT_TRUE(Run([] { RunTopicEditor(); }).script_exhausted);
    EXPECT_EQ(scratch.Read("Notes"), c.after);
    EXPECT_EQ(std::filesystem::exists(scratch.topics() / "Notes.topic.orig"), c.kept);
    if (c.kept) {
      std::ifstream in(scratch.topics() / "Notes.topic.orig", std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.file);
    }
    EXPECT_NE(ScreenDump().find(c.shown), std::string::npos) << ScreenDump();
  }
}

// A whole, valid file and F2 without an edit: the file is not written.
TEST_F(UserTopicScreens, F2WithoutAnEditWritesNothing) {
  const std::filesystem::path file = scratch_.Write("Plan", "kept\n");
  const auto old_time = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  std::filesystem::last_write_time(file, old_time);
  Press({keys::Down, keys::Enter, keys::F2});
  ASSERT_TRUE(Run([] { RunTopicEditor(); }).script_exhausted);
  EXPECT_EQ(std::filesystem::last_write_time(file), old_time) << "written again";
}

TEST_F(UserTopicScreens, NewTopicCannotTakeABuiltInTopicsName) {
  for (const char* name : {"Calcium", "CALCIUM"}) {
    Press({keys::Enter});
    Type(name);
    Press({keys::Enter});
    ASSERT_TRUE(Run([] { RunTopicEditor(); }).script_exhausted);
    EXPECT_NE(ScreenDump().find("a built-in topic has that name"), std::string::npos) << ScreenDump();
    EXPECT_EQ(ScreenDump().find("Editing:"), std::string::npos) << name;
  }
}

TEST_F(UserTopicScreens, ListsSayWhatTheyLeaveOut) {
  scratch_.Write("Plan", "one\n");
  scratch_.Write("caf\xc3\xa9", "two\n");
  for (auto* list : {+[] { RunTopicEditor(); }, +[] { ShowUserTopics(); }}) {
    ASSERT_TRUE(Run(list).script_exhausted);
    EXPECT_NE(ScreenDump().find("1 file is not listed, as \"caf??.topic\":"), std::string::npos)
        << ScreenDump();
  }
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

// F1 in the list and in the editor: the help table's screen on writing a
// topic, which the help index lists as well.
TEST_F(UserTopicScreens, F1ShowsWritingYourOwnTopic) {
  InstallFeatureSeams();
  for (const bool in_editor : {false, true}) {
    SCOPED_TRACE(in_editor ? "editor" : "list");
    if (in_editor) {
      Press({keys::Enter});
      Type("Asthma plan");
      Press({keys::Enter});
    }
    Press({keys::F1});
    ASSERT_TRUE(Run([] { RunTopicEditor(); }).script_exhausted);
    const std::string screen = ScreenDump();
    EXPECT_NE(screen.find("Writing your own topic"), std::string::npos) << screen;
    EXPECT_NE(screen.find("only a form feed starts the next page"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Esc   - leave (asks to save changes)"), std::string::npos) << screen;
    EXPECT_NE(screen.find("Press any key to continue..."), std::string::npos) << screen;
  }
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
  // F4 and F5 show nothing in one's own topic.
  const std::string page = testing::Snapshot();
  for (const platform::BiosKey key : {keys::F4, keys::F5}) {
    Press({keys::Enter, key});
    ASSERT_TRUE(Run([] { ShowUserTopics(); }).script_exhausted);
    EXPECT_EQ(testing::Snapshot(), page) << ScreenDump();
  }
  Press({keys::Enter, keys::PgDn, keys::PgDn});
  ASSERT_TRUE(Run([] { ShowUserTopics(); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("End of topic..."), std::string::npos) << ScreenDump();
  // Its F1 box leaves out F4 and F5, which show nothing here.
  Press({keys::Enter, keys::F1});
  ASSERT_TRUE(Run([] { ShowUserTopics(); }).script_exhausted);
  const std::string help = ScreenDump();
  EXPECT_NE(help.find("<F3>     - print the page"), std::string::npos) << help;
  EXPECT_EQ(help.find("<F4>"), std::string::npos) << help;
  EXPECT_EQ(help.find("<F5>"), std::string::npos) << help;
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

// A topic of the user's own named like a built-in one (written by hand,
// since the editor refuses such a name): the name finds the built-in
// topic and says how to reach the user's; "own:" reaches it.
TEST(UserTopicCommands, AnOwnTopicNamedLikeABuiltInOne) {
  testing::ScratchTopics scratch;
  scratch.Write("Calcium", "My calcium notes\n");
  struct Case {
    const char* typed;
    const char* shown;  // on the page's text
    const char* said;   // on the error output; empty: nothing
  };
  const Case cases[] = {
      {"calcium", "Calcium   Page #1", "\"Calcium\" is also a topic of your own; \"topic own:Calcium\" shows it"},
      {"CALCIUM", "Calcium   Page #1", "\"topic own:Calcium\" shows it"},
      {"own:calcium", " My calcium notes", ""},
      {"Own:Calc", " My calcium notes", ""},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    ASSERT_EQ(RunTopicCommand({c.typed, 1, false, false}, out, err), 0) << c.typed << ": " << err.str();
    EXPECT_NE(out.str().find(c.shown), std::string::npos) << c.typed << "\n" << out.str();
    if (*c.said == '\0') {
      EXPECT_EQ(err.str(), "") << c.typed;
    } else {
      EXPECT_NE(err.str().find(c.said), std::string::npos) << c.typed << ": " << err.str();
    }
  }
  std::ostringstream none, none_err;
  EXPECT_EQ(RunTopicCommand({"own:zinc", 1, false, false}, none, none_err), 1) << "not a topic of the user's";
}

TEST(UserTopicCommands, TopicsSaysWhatItLeavesOut) {
  testing::ScratchTopics scratch;
  scratch.Write("Plan", "one\n");
  scratch.Write("bad;name", "two\n");
  std::ostringstream out, err;
  ASSERT_EQ(RunTopicsCommand(out, err), 0);
  EXPECT_NE(out.str().find("Miscellaneous...\n  Plan\n"), std::string::npos) << out.str();
  EXPECT_NE(err.str().find(": 1 file is not listed, as \"bad;name.topic\": a topic's name holds only"),
            std::string::npos)
      << err.str();
}

}  // namespace
}  // namespace clinavex
