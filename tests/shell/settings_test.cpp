// Setup's settings: the file's text read and written, a damaged file giving
// its valid lines with a one-line notice (shown in the program too), where
// the file lives, the safe write, and the Setup window on the headless
// terminal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "base/settings.h"
#include "console/window_stack.h"
#include "shell/feature_seams.h"
#include "shell/main_loop.h"
#include "shell/settings_file.h"
#include "shell/setup_screen.h"
#include "support/menu_invariants.h"
#include "support/screen_harness.h"
#include "support/temp_directory.h"

namespace clinavex {
namespace {

namespace keys = testing::keys;
using fixtures::TempDirectory;

const Settings kChanged{UnitSystem::kEnglish, LabUnits::kSi, false, false};

TEST(SettingsText, ReadAndWritten) {
  struct {
    const char* text;
    Settings settings;
    const char* notice;
  } cases[] = {
      {"", Settings{}, ""},
      {"# comment\n\nunits = english\nlab_units=SI\n colour = off \nsound = off\n", kChanged, ""},
      {"units = english\n", Settings{UnitSystem::kEnglish, LabUnits::kConventional, true, true}, ""},
      {"units = english\r\nsound = off\r\n", Settings{UnitSystem::kEnglish, LabUnits::kConventional, true, false}, ""},
      {"units = imperial\n", Settings{}, "line 1 is not understood"},
      // The lines understood keep their choices around those left out.
      {"units = english\nvolume = 11\n", Settings{UnitSystem::kEnglish, LabUnits::kConventional, true, true},
       "line 2 is not understood"},
      {"units english\nsound = off\n", Settings{UnitSystem::kMetric, LabUnits::kConventional, true, false},
       "line 1 is not understood"},
      {"sound = off\nsound = on\n", Settings{UnitSystem::kMetric, LabUnits::kConventional, true, false},
       "line 2 is not understood"},
      {"colour = grey\nlab_units = si\n\nunits\nsound = loud\n",
       Settings{UnitSystem::kMetric, LabUnits::kSi, true, true}, "lines 1, 4 and 5 are not understood"},
      {"\x01\x02\xff", Settings{}, "line 1 is not understood"},
  };
  for (const auto& c : cases) {
    const ParsedSettings parsed = ParseSettings(c.text);
    EXPECT_TRUE(parsed.settings == c.settings) << c.text;
    EXPECT_EQ(parsed.notice, c.notice) << c.text;
  }
  for (const Settings& s : {Settings{}, kChanged}) {
    const ParsedSettings back = ParseSettings(FormatSettings(s));
    EXPECT_TRUE(back.settings == s);
    EXPECT_EQ(back.notice, "");
  }
}

// XDG_CONFIG_HOME and HOME set for a while.
class Environment {
 public:
  Environment(const char* xdg, const char* home) {
    Keep("XDG_CONFIG_HOME", xdg_);
    Keep("HOME", home_);
    Set("XDG_CONFIG_HOME", xdg);
    Set("HOME", home);
  }
  ~Environment() {
    Set("XDG_CONFIG_HOME", xdg_ ? xdg_->c_str() : nullptr);
    Set("HOME", home_ ? home_->c_str() : nullptr);
  }

 private:
  static void Keep(const char* name, std::optional<std::string>& kept) {
    if (const char* v = std::getenv(name)) kept = v;
  }
  static void Set(const char* name, const char* value) {
    if (value != nullptr) setenv(name, value, 1);
    else unsetenv(name);
  }
  std::optional<std::string> xdg_, home_;
};

TEST(SettingsFile, LivesUnderXdgConfigHomeOrDotConfig) {
  {
    Environment env("/xdg", "/home/doc");
    EXPECT_EQ(SettingsPath(), "/xdg/clinavex/settings.ini");
  }
  {
    Environment env(nullptr, "/home/doc");
    EXPECT_EQ(SettingsPath(), "/home/doc/.config/clinavex/settings.ini");
  }
  {
    Environment env("relative/dir", "/home/doc");  // not absolute: ignored
    EXPECT_EQ(SettingsPath(), "/home/doc/.config/clinavex/settings.ini");
  }
  {
    Environment env(nullptr, nullptr);
    EXPECT_TRUE(SettingsPath().empty());
  }
}

TEST(SettingsFile, WrittenSafelyReadBackAndDamagedKeepsItsValidLines) {
  TempDirectory dir;
  const auto path = dir.path() / "config" / "clinavex" / "settings.ini";
  std::string notice = "x";
  EXPECT_TRUE(LoadSettings(path, notice) == Settings{}) << "no file: the defaults";
  EXPECT_EQ(notice, "");

  std::string error;
  ASSERT_TRUE(SaveSettings(path, kChanged, error)) << error;
  EXPECT_TRUE(LoadSettings(path, notice) == kChanged);
  EXPECT_EQ(notice, "");
  // Only the file itself is left: the temporary one was renamed over it.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(path.parent_path())) {
    ++files;
    EXPECT_EQ(entry.path().filename(), "settings.ini");
  }
  EXPECT_EQ(files, 1);

  std::ofstream(path) << "units = english\ncolour = purple\n";
  EXPECT_TRUE(LoadSettings(path, notice) == (Settings{UnitSystem::kEnglish, LabUnits::kConventional, true, true}));
  EXPECT_EQ(notice, "clinavex: " + path.string() +
                        " is damaged (line 2 is not understood); its other lines are used");
  EXPECT_EQ(notice.find('\n'), std::string::npos) << "one line";

  // A directory that cannot be written: false, the old file as it was.
  if (geteuid() != 0) {
    chmod(path.parent_path().c_str(), 0500);
    EXPECT_FALSE(SaveSettings(path, Settings{}, error));
    EXPECT_NE(error.find("cannot write"), std::string::npos) << error;
    chmod(path.parent_path().c_str(), 0700);
  }
}

// What is put where the settings file belongs: read without waiting and
// no further than a settings file can be, or not read at all.
TEST(SettingsFile, OnlyARegularFileOfAFewLinesIsRead) {
  TempDirectory dir;
  const auto fifo = dir.path() / "fifo.ini";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(dir.path() / "folder.ini");
  const auto big = dir.Write("big.ini", std::string(5000, '#'));
  const auto linked = dir.path() / "linked.ini";
  std::filesystem::create_symlink(dir.Write("real.ini", "units = english\n"), linked);
  struct Case {
    std::filesystem::path path;
    const char* notice;  // contained; empty: none
    bool english;
  };
  const Case cases[] = {
      {fifo, "is a FIFO; using the default settings", false},
      {dir.path() / "folder.ini", "is a directory; using the default settings", false},
      {"/dev/zero", "is a device; using the default settings", false},
      {big, "is damaged (too long)", false},
      {dir.path() / "missing.ini", "", false},
      {linked, "", true},
  };
  for (const Case& c : cases) {
    std::string notice = "x";
    const Settings settings = LoadSettings(c.path, notice);
    EXPECT_EQ(settings.units == UnitSystem::kEnglish, c.english) << c.path;
    if (*c.notice == '\0') {
      EXPECT_EQ(notice, "") << c.path;
    } else {
      EXPECT_NE(notice.find(c.notice), std::string::npos) << c.path << ": " << notice;
    }
  }
}

// Settings kept with the dotfiles: the link stays a link and its file is
// written, with its mode; a link planted under a temporary name of the old
// kind is never written through.
TEST(SettingsFile, ALinkIsWrittenThroughAndStaysALink) {
  TempDirectory dir;
  const auto config = dir.path() / "clinavex";
  std::filesystem::create_directories(config);
  const auto dotfile = dir.Write("dotfiles-settings.ini", "units = metric\n");
  chmod(dotfile.c_str(), 0600);
  const auto path = config / "settings.ini";
  std::filesystem::create_symlink(dotfile, path);
  const auto victim = dir.path() / "victim";
  std::filesystem::create_symlink(victim, config / ("settings.ini." + std::to_string(getpid()) + ".tmp"));

  std::string error;
  ASSERT_TRUE(SaveSettings(path, kChanged, error)) << error;
  EXPECT_TRUE(std::filesystem::is_symlink(path));
  std::string notice;
  EXPECT_TRUE(LoadSettings(dotfile, notice) == kChanged);
  struct stat status {};
  ASSERT_EQ(stat(dotfile.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::exists(victim)) << "written through the planted link";
}

class SetupWindow : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetCurrentSettings(Settings{});
  }
  void TearDown() override {
    SetCurrentSettings(Settings{});
    ScreenTest::TearDown();
  }
};

TEST_F(SetupWindow, EnterSavesTheChoicesEscLeavesThem) {
  TempDirectory dir;
  Environment env(dir.path().c_str(), "/nonexistent");
  const std::string before = testing::Snapshot();
  // English units, then down twice to the screen: monochrome; Enter saves.
  Press({keys::Right, keys::Down, keys::Down, keys::Char(' '), keys::Enter});
  Run([] { ShowSetup(); });
  EXPECT_EQ(testing::Snapshot(), before);
  EXPECT_EQ(WindowDepth(), 0);
  const Settings wanted{UnitSystem::kEnglish, LabUnits::kConventional, false, true};
  EXPECT_TRUE(CurrentSettings() == wanted);
  std::string notice;
  EXPECT_TRUE(LoadSettings(dir.path() / "clinavex" / "settings.ini", notice) == wanted)
      << "what a restart reads";

  Press({keys::Down, keys::Right, keys::Esc});
  Run([] { ShowSetup(); });
  EXPECT_TRUE(CurrentSettings() == wanted) << "Esc changes nothing";
  EXPECT_EQ(testing::Snapshot(), before);
}

TEST_F(SetupWindow, F1ShowsSetupsHelp) {
  InstallFeatureSeams();
  Press({keys::F1});
  EXPECT_TRUE(Run([] { ShowSetup(); }).script_exhausted);
  EXPECT_NE(testing::ScreenDump().find("Using Setup"), std::string::npos) << testing::ScreenDump();
}

// A reason longer than a line is shown whole, over as many lines as it needs.
TEST_F(SetupWindow, AFailedSaveShowsTheWholeReason) {
  TempDirectory dir;
  const auto blocker = dir.Write("a-file-where-a-directory-should-be-for-the-settings", "x");
  Environment env(blocker.c_str(), "/nonexistent");
  Press({keys::Enter});
  EXPECT_TRUE(Run([] { ShowSetup(); }).script_exhausted);
  const std::string screen = testing::ScreenDump();
  EXPECT_NE(screen.find("The settings were not saved:"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Not a directory"), std::string::npos) << screen;
}

TEST_F(SetupWindow, ShowsTheChoicesInUse) {
  SetCurrentSettings(kChanged);
  Press({keys::Down});
  EXPECT_TRUE(Run([] { ShowSetup(); }).script_exhausted);
  const std::string screen = testing::ScreenDump();
  EXPECT_NE(screen.find("English (lb, in, F)"), std::string::npos) << screen;
  EXPECT_NE(screen.find("SI (mmol/l, umol/l)"), std::string::npos);
  EXPECT_NE(screen.find("Monochrome"), std::string::npos);
  EXPECT_NE(screen.find("Off"), std::string::npos);
}

// The notice of a settings file not read in full stands in a window of its
// own after the disclaimer, in the program's colours; a key gives the menus.
TEST_F(SetupWindow, TheSettingsNoticeIsShownBeforeTheMenus) {
  static const std::string kNotice =
      "clinavex: /home/doctor/.config/clinavex/settings.ini is damaged (line 2 is not "
      "understood); its other lines are used";
  Press({keys::Enter, keys::Enter});
  EXPECT_TRUE(Run([] { RunClinavex(kNotice); }).script_exhausted);
  const std::string screen = testing::ScreenDump();
  EXPECT_NE(screen.find("Settings"), std::string::npos) << screen;
  EXPECT_NE(screen.find("/home/doctor/.config/clinavex/settings.ini is damaged"), std::string::npos)
      << screen;
  EXPECT_EQ(screen.find("clinavex: "), std::string::npos) << "the program's name left out";
  EXPECT_NE(screen.find("File > Setup saves the settings anew."), std::string::npos) << screen;
  EXPECT_EQ(testing::AttrAt(13, 9), testing::ColourAttr(NormalColour)) << screen;

  Press({keys::Enter, keys::Enter, keys::Enter});
  EXPECT_TRUE(Run([] { RunClinavex(kNotice); }).script_exhausted);
  EXPECT_EQ(CurrentMenuState().menu, 1);
  EXPECT_EQ(testing::ScreenDump().find("is damaged"), std::string::npos) << testing::ScreenDump();
}

// Under --mono (or NO_COLOR, or a terminal without colours) the screen
// line shows Monochrome, which this run is, and stays: Enter saves the
// other choices and the screen's choice as it was saved.
TEST_F(SetupWindow, AForcedMonochromeIsShownAndTheSavedChoiceKept) {
  TempDirectory dir;
  Environment env(dir.path().c_str(), "/nonexistent");
  terminal().SetMonochrome(true);
  ConsoleInit();
  Press({keys::Down});
  EXPECT_TRUE(Run([] { ShowSetup(); }).script_exhausted);
  const std::string screen = testing::ScreenDump();
  EXPECT_NE(screen.find("Screen:      Monochrome"), std::string::npos) << screen;
  EXPECT_NE(screen.find("Monochrome by --mono, NO_COLOR or the terminal"), std::string::npos) << screen;

  // English units; the screen's line refuses a change; Enter saves.
  Press({keys::Right, keys::Down, keys::Down, keys::Right, keys::Enter});
  terminal().ClearTones();
  Run([] { ShowSetup(); });
  EXPECT_EQ(terminal().tones().size(), 1u) << "the screen's line refused";
  const Settings wanted{UnitSystem::kEnglish, LabUnits::kConventional, true, true};
  EXPECT_TRUE(CurrentSettings() == wanted);
  std::string notice;
  EXPECT_TRUE(LoadSettings(dir.path() / "clinavex" / "settings.ini", notice) == wanted);
}

// Monochrome chosen from the menus: the whole menu screen is drawn again,
// so that the bar, the page and the key line all show the new choice, and
// the pull-down is open again on Setup.
TEST_F(SetupWindow, AChangeOfTheScreenDrawsTheMenusAgain) {
  TempDirectory dir;
  Environment env(dir.path().c_str(), "/nonexistent");
  static std::string last_fault;
  last_fault = "never at the menus";
  SetMenuWaitHook([] { last_fault = testing::MenuInvariantFault(); });
  // Past the title and the disclaimer, File > Setup, the screen's line to
  // Monochrome, Enter.
  Press({keys::Enter, keys::Enter, keys::Enter, keys::Down, keys::Down, keys::Enter, keys::Down,
         keys::Down, keys::Right, keys::Enter});
  Run([] { RunClinavex(); });
  SetMenuWaitHook(nullptr);
  EXPECT_FALSE(CurrentSettings().colour);
  EXPECT_EQ(last_fault, "");
  EXPECT_EQ(CurrentMenuState().item, 5) << "back on Setup";
}

// The menu screen after Monochrome is chosen is the one a start in
// monochrome shows at Setup: the bar's title lit, the pull-down open.
TEST_F(SetupWindow, AfterAChangeOfTheScreenTheMenusAreAsFreshlyDrawn) {
  TempDirectory dir;
  Environment env(dir.path().c_str(), "/nonexistent");
  Press({keys::Enter, keys::Enter, keys::Enter, keys::Down, keys::Down, keys::Enter, keys::Down,
         keys::Down, keys::Right, keys::Enter});
  Run([] { RunClinavex(); });
  const std::string changed = testing::Snapshot();
  const std::string changed_screen = testing::ScreenDump();
  ASSERT_FALSE(CurrentSettings().colour);

  Press({keys::Enter, keys::Enter, keys::Enter, keys::Down, keys::Down});
  Run([] { RunClinavex(); });
  EXPECT_EQ(changed, testing::Snapshot()) << changed_screen << testing::ScreenDump();
}

}  // namespace
}  // namespace clinavex
