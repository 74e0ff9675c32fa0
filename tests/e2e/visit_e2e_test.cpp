// The patient of the visit in the real binary: set with Alt-P from the
// menus, shown on the menu bar, the visit summary copied to the terminal's
// clipboard by its escape, and after quitting, SIGTERM or SIGHUP none of
// her values in any file under the XDG directories, the home directory or
// the temporary directory the program was given.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "e2e/pty_session.h"

namespace clinavex::e2e {
namespace {

// Values of hers that appear nowhere in the program's own files.
constexpr const char* kHerValues[] = {"61.7", "1.37", "AMIODARONE", "amiodarone"};

struct Scratch {
  Scratch() {
    char name[] = "/tmp/clinavex-visit-XXXXXX";
    if (::mkdtemp(name) != nullptr) dir = name;
    for (const char* sub : {"config", "data", "state", "cache", "tmp", "home"}) {
      std::filesystem::create_directories(dir / sub);
    }
  }
  ~Scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  PtySession::Options Options() const {
    PtySession::Options options;
    options.keep_output = true;
    options.env = {{"XDG_CONFIG_HOME", (dir / "config").string()},
                   {"XDG_DATA_HOME", (dir / "data").string()},
                   {"XDG_STATE_HOME", (dir / "state").string()},
                   {"XDG_CACHE_HOME", (dir / "cache").string()},
                   {"TMPDIR", (dir / "tmp").string()},
                   {"HOME", (dir / "home").string()}};
    return options;
  }
  // Every file under the scratch directory that holds one of her values.
  std::vector<std::string> FilesHoldingHerValues() const {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
      if (!entry.is_regular_file()) continue;
      std::ifstream in(entry.path(), std::ios::binary);
      const std::string text((std::istreambuf_iterator<char>(in)), {});
      for (const char* value : kHerValues) {
        if (text.find(value) != std::string::npos) found.push_back(entry.path().string() + ": " + value);
      }
    }
    return found;
  }
  std::filesystem::path dir;
};

// From the menu bar: Alt-P, E, her answers, M and her medication, Esc.
bool SetHer(PtySession& session) {
  session.Send("\x1bp");
  if (!session.WaitForText("E-edit  M-medications  C-clear")) return false;
  session.Send("E");
  if (!session.WaitForText("Age, years:")) return false;
  session.Send("78\r");
  session.Send("F");
  session.Send("61.7\r\r1.37\r");
  session.Send(keys::Times(10, keys::Enter));
  if (!session.WaitForText("E-edit  M-medications  C-clear")) return false;
  session.Send("M");
  if (!session.WaitForText("Add (Enter alone: done):")) return false;
  session.Send("amiodarone\r\r");
  if (!session.WaitForText("AMIODARONE")) return false;
  session.SendEsc();
  return session.WaitForText("F 78y 62kg");
}

TEST(Visit, HerValuesAreOnNoDiskAfterQuitSigtermOrSighup) {
  enum class End { kQuit, kSigterm, kSighup };
  for (const End end : {End::kQuit, End::kSigterm, End::kSighup}) {
    SCOPED_TRACE(static_cast<int>(end));
    Scratch scratch;
    ASSERT_FALSE(scratch.dir.empty());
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
  Scratch scratch;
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
