// The patient of the visit in the real binary: set with Alt-P from the
// menus, shown on the menu bar, the visit summary copied to the terminal's
// clipboard by its escape, and after quitting, SIGTERM or SIGHUP none of
// her values in any file under the XDG directories, the home directory or
// the temporary directory the program was given.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/visit_scratch.h"

namespace clinavex::e2e {
namespace {

TEST(Visit, HerValuesAreOnNoDiskAfterQuitSigtermOrSighup) {
  enum class End { kQuit, kSigterm, kSighup };
  for (const End end : {End::kQuit, End::kSigterm, End::kSighup}) {
    SCOPED_TRACE(static_cast<int>(end));
    VisitScratch scratch;
    ASSERT_FALSE(scratch.dir().empty());
    {
      PtySession session(scratch.Options());
      ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
      ASSERT_TRUE(SetHer(session)) << session.Screen();
      switch (end) {
        case End::kQuit: ASSERT_TRUE(session.QuitFromTheMenus()) << session.Screen(); break;
        case End::kSigterm: session.Signal(SIGTERM); break;
        case End::kSighup: session.Signal(SIGHUP); break;
      }
      ASSERT_TRUE(session.WaitExit().has_value());
    }
    const std::vector<std::string> found = scratch.FilesHoldingHerValues();
    EXPECT_TRUE(found.empty()) << found.front();
  }
}

TEST(Visit, TheSummarysCopyKeySendsTheClipboardEscape) {
  VisitScratch scratch;
  PtySession session(scratch.Options());
  ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
  ASSERT_TRUE(SetHer(session)) << session.Screen();
  // Print > Visit summary, the third item.
  session.Send(std::string(keys::Left) + std::string(keys::Down) + keys::Times(2, keys::Down) +
               std::string(keys::Enter));
  ASSERT_TRUE(session.WaitForText("C-copy")) << session.Screen();
  ASSERT_TRUE(session.Contains("78-year-old woman")) << session.Screen();
  session.Send("C");
  ASSERT_TRUE(session.WaitForText("copied to the clipboard")) << session.Screen();
  const std::string& output = session.Output();
  const std::size_t at = output.find("\x1b]52;c;");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NE(output.find('\a', at), std::string::npos) << "ended by BEL";
  session.SendEsc();
  EXPECT_TRUE(session.QuitFromTheMenus()) << session.Screen();
}

}  // namespace
}  // namespace clinavex::e2e
