// The soak: the headless program driven by random keys, weighted so that
// every feature is reached: each episode goes from the menus to one item
// and types what that item takes (topic pages with their F4 screens and
// charts, every form with plausible, impossible and empty answers, the
// checker with real and misspelt names, the antibiotic screens, the
// feature boxes), sprinkled with the reference keys, Esc and quits. The
// graphics drivers are scripted: each run of the program is told it is in
// a sixel terminal, a kitty terminal or one with no pictures.
//
// At every return to the menus the menu invariants hold
// (support/menu_invariants.h). CLINAVEX_SOAK_KEYS sets the number of keys
// (make soak: 10^6; make test runs the default), CLINAVEX_SOAK_SEED the
// seed.
//
// A feature added to the menus is reached at once through the generic
// burst; give it its own burst in Burst() below when it takes typed
// answers. Sheets print to a file port in a scratch file; the soak counts
// the bytes printed.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics_drivers.h"
#include "platform/graphics/terminal_probe.h"
#include "platform/printer_ports.h"
#include "shell/main_loop.h"
#include "shell/menu_table.h"
#include "support/menu_invariants.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

namespace keys = testing::keys;
using platform::BiosKey;

long EnvironmentNumber(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

// Stops the run at a broken invariant (the program does not catch it).
struct InvariantBroken {};

class Soak;
Soak* g_soak = nullptr;

class Soak : public testing::ScreenTest {
 protected:
  // The terminal's side: pictures counted (not kept), the scripted graphics
  // answer given after the start-up probe, and keys made when the script
  // runs dry outside the menus (inside a feature: a burst ending in Esc).
  class SoakTerminal : public platform::HeadlessTerminal {
   public:
    explicit SoakTerminal(Soak& soak) : soak_(soak) {}
    BiosKey ReadKey() override {
      platform::RememberTerminalGraphics(soak_.graphics_);
      if (KeysLeft() == 0 && keys_read() < soak_.target_) soak_.Recover();
      return HeadlessTerminal::ReadKey();
    }
    void WriteRaw(std::string_view bytes) override {
      if (bytes.find("\x1bP") != std::string_view::npos || bytes.find("\x1b_Ga=T") != std::string_view::npos) {
        ++soak_.pictures_;
      }
    }

   private:
    Soak& soak_;
  };

  void SetUp() override {
    ScreenTest::SetUp();
    platform::InstallTerminal(&soak_terminal_);
    g_soak = this;
    SetMenuWaitHook([] { g_soak->AtMenu(); });
    printed_path_ = ::testing::TempDir() + "clinavex-soak-printed-" + std::to_string(::getpid());
    std::filesystem::remove(printed_path_);
    using platform::PrinterDestination;
    platform::InstallPrinterPort(
        platform::OpenPrinterPort(PrinterDestination{PrinterDestination::Kind::kFile, printed_path_}));
  }
  // What the sheets printed since the last call, the file emptied again so
  // that a long soak does not fill the disk.
  long TakePrinted() {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(printed_path_, ec);
    if (ec) return 0;
    std::filesystem::resize_file(printed_path_, 0, ec);
    return static_cast<long>(bytes);
  }
  void TearDown() override {
    SetMenuWaitHook(nullptr);
    platform::CloseGraphics();
    platform::ResetGraphicsDrivers();
    platform::InstallPrinterPort(nullptr);
    std::filesystem::remove(printed_path_);
    g_soak = nullptr;
    ScreenTest::TearDown();
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  bool Chance(int percent) { return Pick(100) < percent; }
  void Push(BiosKey key) { soak_terminal_.Push(key); }
  void PushText(std::string_view text) {
    for (char c : text) Push(keys::Char(c));
  }

  // At the menus: the invariants, then the next episode when the script
  // is empty.
  void AtMenu() {
    ++menu_checks_;
    if (std::string fault = testing::MenuInvariantFault(); !fault.empty()) {
      fault_ = fault + "after key " + std::to_string(soak_terminal_.keys_read());
      throw InvariantBroken{};
    }
    if (soak_terminal_.KeysLeft() == 0 && soak_terminal_.keys_read() < target_) Episode();
  }

  void Episode() {
    if (Chance(2)) {  // quit, from the bar or through File > Exit, and start again
      const MenuState at = CurrentMenuState();
      if (at.item != 1) Push(keys::Esc);
      if (at.menu == 1 && Chance(50)) {
        Push(keys::Down);
        Push(keys::Up);
        Push(keys::Enter);
      } else {
        Push(keys::Esc);
      }
      Push(keys::Char(Chance(50) ? 'y' : 'Y'));
      return;
    }
    // To the item: to the bar, along it, down the pull-down.
    const int menu = 1 + Pick(kMenuCount);
    const int item = 3 + Pick(ItemCount(menu));
    MenuState at = CurrentMenuState();
    if (at.item != 1) {
      if (Chance(30)) {  // Left with a pull-down open opens the previous one
        Push(keys::Left);
        at.menu = at.menu == 1 ? kMenuCount : at.menu - 1;
      }
      Push(keys::Esc);
    }
    for (int m = at.menu; m != menu; m = m == kMenuCount ? 1 : m + 1) Push(keys::Right);
    Push(Chance(50) ? keys::Down : keys::Enter);
    for (int i = 3; i < item; ++i) Push(keys::Down);
    if (Chance(5)) {  // help or bibliography for the item, closed again
      Push(Chance(50) ? keys::F1 : keys::F5);
      Push(keys::Char(' '));
    }
    Push(keys::Enter);
    const std::string_view name = MenuEntry(menu, item);
    ++episodes_[std::string(name)];
    Burst(name);
    for (int i = Pick(4); i > 0; --i) Push(keys::Esc);
  }

  // What an item takes.
  void Burst(std::string_view item) {
    if (item.ends_with("...") && item != "Help index..." && item != "Topic editor..." &&
        item != "Miscellaneous..." && item != "Drug dosing...") {
      ListBurst(item == "Patient educ...");
    } else if (item == "Drug interactions") {
      CheckerBurst();
    } else if (item == "Anion gap" || item == "Cr clearance" || item == "Pediatric IV" ||
               item == "APACHE II" || item == "Cardiac risk" || item == "Gent/Tobra dose") {
      FormBurst();
    } else {
      GenericBurst(1 + Pick(4));
    }
  }

  // A list chooser: entries opened, their pages turned, F4 (where the
  // charts are) and the other reference keys. A patient sheet asks whether
  // to print it first.
  void ListBurst(bool sheets) {
    for (int entries = 1 + Pick(3); entries > 0; --entries) {
      for (int i = Pick(21); i > 0; --i) Push(Chance(80) ? keys::Down : keys::Up);
      Push(keys::Enter);
      if (sheets) {
        Push(keys::Char(Chance(70) ? 'Y' : 'n'));
        Push(keys::Enter);
      }
      for (int i = 3 + Pick(20); i > 0; --i) {
        const int p = Pick(100);
        if (p < 45) Push(keys::PgDn);
        else if (p < 60) Push(keys::PgUp);
        else if (p < 89) {
          Push(p < 75 ? keys::F4 : p < 82 ? keys::F1 : keys::F5);
          Push(Chance(80) ? keys::Char(' ') : keys::Esc);  // a chart or screen closed
        } else {
          GenericBurst(1);
        }
      }
      Push(keys::Esc);
    }
  }

  // The checker: real names, misspelt ones, empty ends, the done question.
  void CheckerBurst() {
    static const char* const kNames[] = {
        "WARFARIN", "ASPIRIN", "TYLENOL", "BEER",     "DIGOXIN",   "LITHIUM",  "INSULIN",
        "BETA BLOCKER", "CIMETIDINE", "PHENYTOIN", "THEOPHYLLINE", "ERYTHROMYCIN", "LASIX",
        "prednisone", "Motrin", "MAO INHIBITOR", "ACE INHIBITOR", "ALCOHOL", "VICODIN", "TAGAMET"};
    if (Chance(90)) Push(keys::Enter);  // past the introduction
    for (int n = 1 + Pick(6); n > 0; --n) {
      std::string name = kNames[Pick(static_cast<int>(std::size(kNames)))];
      if (Chance(30)) {  // misspelt: a letter dropped, doubled or changed
        const auto at = static_cast<std::size_t>(Pick(static_cast<int>(name.size())));
        const int how = Pick(3);
        if (how == 0) name.erase(at, 1);
        else if (how == 1) name.insert(at, 1, name[at]);
        else name[at] = static_cast<char>('A' + Pick(26));
      }
      if (Chance(5)) name += std::string(static_cast<std::size_t>(Pick(30)), 'X');
      PushText(name);
      if (Chance(8)) {
        Push(Chance(50) ? keys::F1 : keys::F5);
        Push(keys::Char(' '));
      }
      if (Chance(5)) {
        Push(keys::Backspace);
        Push(keys::Home);
        Push(keys::Del);
      }
      Push(keys::Enter);
      if (Chance(25)) Push(keys::Char(' '));  // a not-found message closed
    }
    Push(keys::Enter);  // an empty name ends the list
    Push(keys::Char(Chance(80) ? 'Y' : 'N'));
    Push(keys::Enter);
    for (int i = 2 + Pick(8); i > 0; --i) Push(Chance(60) ? keys::PgDn : keys::Char(' '));
  }

  // A form: answers plausible, out of range, wrong in kind or empty,
  // with editing and the reference keys between them.
  void FormBurst() {
    if (Chance(90)) Push(keys::Char(' '));  // past an introduction
    for (int fields = 4 + Pick(16); fields > 0; --fields) {
      const int p = Pick(100);
      if (p < 45) {
        const int value = Pick(Chance(80) ? 300 : 5000);
        std::string text = std::to_string(value);
        if (Chance(25)) text += "." + std::to_string(Pick(100));
        if (Chance(5)) text = "-" + text;
        PushText(text);
      } else if (p < 65) {
        static const char kLetters[] = "MFYNmfynx";
        Push(keys::Char(kLetters[Pick(9)]));
      } else if (p < 75) {
        // nothing typed: Enter alone
      } else if (p < 85) {
        Push(Chance(34) ? keys::F1 : Chance(50) ? keys::F4 : keys::F5);
        Push(keys::Char(' '));
        continue;
      } else if (p < 92) {
        PushText("12");
        Push(Chance(50) ? keys::Left : keys::Home);
        Push(Chance(50) ? keys::Del : keys::Backspace);
        Push(keys::End);
      } else {
        GenericBurst(1);
        continue;
      }
      Push(keys::Enter);
    }
    for (int i = 1 + Pick(3); i > 0; --i) Push(keys::Char(' '));  // result boxes
  }

  // Any key at all.
  void GenericBurst(int count) {
    static const BiosKey kPool[] = {
        keys::Up,   keys::Down, keys::Left, keys::Right,    keys::Enter,     keys::Esc,
        keys::Tab,  keys::ShiftTab, keys::F1, keys::F4,     keys::F5,        keys::F2,
        keys::F10,  keys::Home, keys::End,  keys::PgUp,     keys::PgDn,      keys::Ins,
        keys::Del,  keys::Backspace, keys::AltX, keys::Char('n'), keys::Char('7'),
        keys::Char('.'), keys::Char(' '), keys::Char('\xE1'), keys::Char(3), keys::Char(26)};
    for (int i = 0; i < count; ++i) Push(kPool[Pick(static_cast<int>(std::size(kPool)))]);
  }

  // Keys for the program where the script ran dry outside the menus.
  void Recover() {
    GenericBurst(Pick(3));
    Push(keys::Esc);
  }

  SoakTerminal soak_terminal_{*this};
  std::mt19937 random_{static_cast<unsigned>(EnvironmentNumber("CLINAVEX_SOAK_SEED", 1))};
  long target_ = EnvironmentNumber("CLINAVEX_SOAK_KEYS", 20000);
  platform::TerminalGraphics graphics_;
  std::string fault_;
  long menu_checks_ = 0;
  long pictures_ = 0;
  std::string printed_path_;
  long printed_ = 0;
  std::map<std::string, long> episodes_;
};

TEST_F(Soak, RandomKeysThroughEveryFeatureKeepTheMenusIntact) {
  long runs = 0;
  while (soak_terminal_.keys_read() < target_ && fault_.empty()) {
    // Each run of the program in a terminal of another kind.
    const int kind = Pick(3);
    graphics_ = {};
    graphics_.answered = kind != 0;
    graphics_.sixel = kind == 1;
    graphics_.kitty = kind == 2;
    ++runs;
    const testing::RunResult result = Run([] {
      try {
        RunClinavex();
      } catch (const InvariantBroken&) {
      }
    });
    if (result.exit_code) {
      ASSERT_EQ(*result.exit_code, 0) << testing::ScreenDump();
    }
    printed_ += TakePrinted();
    if (result.script_exhausted) break;
  }
  ASSERT_EQ(fault_, "");
  std::printf("soak: %d keys, %ld runs, %ld menu checks, %ld pictures, %ld bytes printed, %zu items\n",
              soak_terminal_.keys_read(), runs, menu_checks_, pictures_, printed_, episodes_.size());
  EXPECT_GT(pictures_, 0) << "no chart was drawn";
  EXPECT_GT(printed_, 0) << "no sheet was printed";
  int bound = 0;
  for (int menu = 1; menu <= kMenuCount; ++menu) bound += ItemCount(menu);
  if (target_ >= 20000) {
    EXPECT_EQ(static_cast<int>(episodes_.size()), bound) << "an item was never reached";
  }
}

}  // namespace
}  // namespace clinavex
