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
// the bytes printed. Some episodes print instead to a printer that stalls
// (a port that keeps the program waiting until Esc, a CUPS server that
// takes the connection and never answers) or to a FIFO, which is refused,
// with Esc typed in the wait. Topics and settings written by the keys go to
// a scratch directory of the soak's own (XDG_DATA_HOME, XDG_CONFIG_HOME,
// XDG_STATE_HOME for the recent list).
//
// The patient of the visit is set, changed and cleared through her panel
// (from File and with Alt-P anywhere), so that the forms run with her
// values offered and ask to keep new ones; the visit summary is previewed,
// printed (to the file port, a stalled printer, a FIFO) and saved where a
// save must fail.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "console/console.h"
#include "platform/graphics/graphics_drivers.h"
#include "platform/graphics/terminal_probe.h"
#include "platform/printer_ports.h"
#include "shell/main_loop.h"
#include "shell/menu_table.h"
#include "support/full_disk.h"
#include "support/menu_invariants.h"
#include "support/screen_harness.h"
#include "visit/visit_patient.h"

namespace clinavex {
namespace {

namespace keys = testing::keys;
using platform::BiosKey;

constexpr BiosKey kAltC{0, kAltCScan};
constexpr BiosKey kAltP{0, kAltPScan};

long EnvironmentNumber(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtol(value, nullptr, 10) : fallback;
}

// Stops the run at a broken invariant (the program does not catch it).
struct InvariantBroken {};

// An environment variable set for the soak's span and put back after.
class EnvironmentSetting {
 public:
  EnvironmentSetting(const char* name, const std::string& value) : name_(name) {
    if (const char* previous = std::getenv(name)) previous_ = previous;
    ::setenv(name, value.c_str(), 1);
  }
  ~EnvironmentSetting() {
    if (previous_) {
      ::setenv(name_, previous_->c_str(), 1);
    } else {
      ::unsetenv(name_);
    }
  }
  EnvironmentSetting(const EnvironmentSetting&) = delete;
  EnvironmentSetting& operator=(const EnvironmentSetting&) = delete;

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// A printer that keeps the program waiting: its status and its printing
// ask the cancel check again and again, as a port waiting on a printer
// that does not answer does, and give up when it says so (Esc, a signal).
// Without a cancel the printer turns out not selected, or at last ready.
class StalledPrinterPort : public platform::PrinterPort {
 public:
  struct Counts {
    long asked = 0;      // status questions and prints begun
    long cancelled = 0;  // of them, given up through the cancel check
  };
  // `answer_after`: the status questions before the printer is ready;
  // `asks_cancel`: false for a printer that answers at once "not selected"
  // (the program's own wait then watches the keys).
  StalledPrinterPort(Counts& counts, int answer_after, bool asks_cancel)
      : counts_(counts), answer_after_(answer_after), asks_cancel_(asks_cancel) {}
  std::string Name() const override { return "printer device /dev/usb/lp9"; }
  std::string Unusable() const override { return {}; }
  std::uint8_t Status() override {
    if (!asks_cancel_) ++counts_.asked;
    if (asks_cancel_ && Stall()) return platform::kPrinterNotBusy;
    return ++answers_ >= answer_after_ ? platform::kPrinterReady : platform::kPrinterNotBusy;
  }
  std::optional<std::string> Print(std::string_view, std::string_view) override {
    if (Stall()) return "printing was cancelled";
    return std::nullopt;
  }
  void PauseBetweenPolls() override {}

 private:
  // True when the wait was given up.
  bool Stall() {
    ++counts_.asked;
    for (int i = 0; i < 8; ++i) {
      if (platform::PrinterCancelled()) {
        ++counts_.cancelled;
        return true;
      }
    }
    return false;
  }
  Counts& counts_;
  int answer_after_;
  bool asks_cancel_;
  int answers_ = 0;
};

// A CUPS server that takes connections and never answers: a socket listened
// on and never read. Connections a port has given up are taken off the
// queue and closed between episodes, so that the queue never fills.
class SilentCupsServer {
 public:
  explicit SilentCupsServer(std::string path) : path_(std::move(path)) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path_.c_str());
    if (fd_ >= 0 && (path_.size() >= sizeof address.sun_path ||
                     ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
                     ::listen(fd_, 64) != 0)) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~SilentCupsServer() {
    if (fd_ >= 0) ::close(fd_);
    ::unlink(path_.c_str());
  }
  SilentCupsServer(const SilentCupsServer&) = delete;
  SilentCupsServer& operator=(const SilentCupsServer&) = delete;
  bool listening() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }
  void DropConnections() const {
    if (fd_ < 0) return;
    for (int taken; (taken = ::accept4(fd_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
      ::close(taken);
    }
  }

 private:
  std::string path_;
  int fd_ = -1;
};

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
    // A wait for a key (the printer's wait) is a wait for the keys to come.
    bool WaitForKey(unsigned milliseconds) override {
      if (KeysLeft() == 0 && keys_read() < soak_.target_) soak_.Recover();
      return HeadlessTerminal::WaitForKey(milliseconds);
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
    std::string pattern = ::testing::TempDir() + "clinavex-soak-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    scratch_ = pattern;
    for (const char* name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
      settings_.push_back(std::make_unique<EnvironmentSetting>(name, scratch_));
    }
    // A printout saved from the print preview goes to the directory it
    // offers, the current one: the scratch directory.
    previous_directory_ = std::filesystem::current_path();
    std::filesystem::current_path(scratch_);
    printed_path_ = scratch_ + "/printed";
    fifo_path_ = scratch_ + "/fifo";
    ASSERT_EQ(::mkfifo(fifo_path_.c_str(), 0600), 0);
    // Where a save from the preview must fail: a full small disk (where it
    // can be mounted; else a plain directory), a directory no one may
    // write in (root may all the same), a link to nothing.
    full_disk_ = std::make_unique<testing::FullDisk>();
    std::error_code ec;
    if (full_disk_->mounted()) {
      full_disk_->Fill();
      std::filesystem::create_directory_symlink(full_disk_->dir(), scratch_ + "/full", ec);
    } else {
      std::filesystem::create_directory(scratch_ + "/full", ec);
    }
    std::filesystem::create_directory(scratch_ + "/read-only", ec);
    ::chmod((scratch_ + "/read-only").c_str(), 0500);
    std::filesystem::create_symlink(scratch_ + "/nowhere/saved.pdf", scratch_ + "/dangling", ec);
    cups_ = std::make_unique<SilentCupsServer>(scratch_ + "/cups.sock");
    settings_.push_back(std::make_unique<EnvironmentSetting>("CUPS_SERVER", cups_->path()));
    InstallFilePort();
  }
  void InstallFilePort() {
    using platform::PrinterDestination;
    platform::InstallPrinterPort(
        platform::OpenPrinterPort(PrinterDestination{PrinterDestination::Kind::kFile, printed_path_}));
  }
  // A printer that keeps the program waiting or is refused, for the next
  // print; the file port again at the next episode.
  void InstallTroublesomePort() {
    using platform::PrinterDestination;
    using Kind = PrinterDestination::Kind;
    const int p = Pick(100);
    if (p < 55) {
      platform::InstallPrinterPort(std::make_unique<StalledPrinterPort>(stalled_, Pick(6), Chance(50)));
    } else if (p < 75 && cups_->listening()) {
      cups_->DropConnections();
      ++cups_episodes_;
      platform::InstallPrinterPort(platform::OpenPrinterPort(
          PrinterDestination{Chance(50) ? Kind::kCupsNamed : Kind::kCupsDefault, "Soak"}));
    } else {
      ++fifo_episodes_;
      platform::InstallPrinterPort(
          platform::OpenPrinterPort(PrinterDestination{Chance(70) ? Kind::kFile : Kind::kDevice, fifo_path_}));
    }
    troublesome_port_ = true;
  }
  // What the sheets printed since the last call, the file emptied again so
  // that a long soak does not fill the disk.
  long TakePrinted() {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(printed_path_, ec);
    if (ec) return 0;
    std::ifstream in(printed_path_, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    for (std::size_t at = text.find("Off-Work Certificate"); at != std::string::npos;
         at = text.find("Off-Work Certificate", at + 1)) {
      ++certificates_;
    }
    std::filesystem::resize_file(printed_path_, 0, ec);
    return static_cast<long>(bytes);
  }
  void TearDown() override {
    SetMenuWaitHook(nullptr);
    platform::CloseGraphics();
    platform::ResetGraphicsDrivers();
    platform::InstallPrinterPort(nullptr);
    cups_.reset();
    full_disk_.reset();
    settings_.clear();
    std::error_code ignored;
    if (!previous_directory_.empty()) std::filesystem::current_path(previous_directory_, ignored);
    if (!scratch_.empty()) std::filesystem::remove_all(scratch_, ignored);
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
    if (PatientIsSet()) ++patient_menu_checks_;
    if (std::string fault = testing::MenuInvariantFault(); !fault.empty()) {
      fault_ = fault + "after key " + std::to_string(soak_terminal_.keys_read()) + ", the last items:";
      for (const std::string& item : last_items_) fault_ += " " + item;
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
    if (troublesome_port_) {
      InstallFilePort();
      troublesome_port_ = false;
    }
    if (Chance(3)) {  // a search from the bar
      if (CurrentMenuState().item != 1) Push(keys::Esc);
      ++episodes_["search"];
      Remember("search");
      SearchBurst();
      for (int i = Pick(4); i > 0; --i) Push(keys::Esc);
      return;
    }
    if (Chance(3)) {  // the patient's panel with Alt-P from the menus
      ++episodes_["Alt-P"];
      Remember("Alt-P");
      Push(kAltP);
      PatientBurst();
      return;
    }
    if (Chance(2)) {  // a chart: the first topic of Differentials..., its F4
      const auto [menu, item] = FindItem("Differentials...");
      chart_next_ = true;
      GoTo(menu, item);
      return;
    }
    // Now and then a print to a printer that keeps the program waiting.
    const bool printing = Chance(3);
    if (printing) InstallTroublesomePort();
    static const char* const kPrintingItems[] = {"Patient educ...", "Off-work", "Topic editor...",
                                                 "Visit summary"};
    const auto [menu, item] =
        printing ? FindItem(kPrintingItems[Pick(static_cast<int>(std::size(kPrintingItems)))])
                 : std::pair{0, 0};
    GoTo(menu != 0 ? menu : 1 + Pick(kMenuCount), item);
  }

  // The last few items gone to, named when an invariant breaks.
  void Remember(std::string_view item) {
    last_items_.emplace_back(item);
    if (last_items_.size() > 4) last_items_.erase(last_items_.begin());
  }

  // The menu and item of the item named; (0, 0) where there is none.
  static std::pair<int, int> FindItem(std::string_view name) {
    for (int menu = 1; menu <= kMenuCount; ++menu) {
      for (int item = 3; item < 3 + ItemCount(menu); ++item) {
        if (MenuEntry(menu, item) == name) return {menu, item};
      }
    }
    return {0, 0};
  }

  // To the item (a random one of the menu for 0): to the bar, along it,
  // down the pull-down; then what the item takes.
  void GoTo(int menu, int item) {
    if (item == 0) item = 3 + Pick(ItemCount(menu));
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
    Remember(name);
    if (troublesome_port_) {
      PrintBurst(name);
    } else {
      Burst(name);
    }
    for (int i = Pick(4); i > 0; --i) Push(keys::Esc);
  }

  // What an item takes.
  void Burst(std::string_view item) {
    if (item == "Scores..." || item == "Equivalents...") {  // a list of forms, each reached
      for (int i = Pick(item == "Scores..." ? 17 : 3); i > 0; --i) Push(Chance(85) ? keys::Down : keys::Up);
      Push(keys::Enter);
      FormBurst();
    } else if (item.ends_with("...") && item != "Help index..." && item != "Topic editor..." &&
               item != "Drug dosing...") {
      ListBurst(item == "Patient educ...");
    } else if (item == "Drug interactions") {
      CheckerBurst();
    } else if (CalculatorOfItem(item) != nullptr || item == "Cr clearance" || item == "APACHE II" ||
               item == "Cardiac risk" || item == "Gent/Tobra dose" || item == "eGFR" || item == "PREVENT") {
      FormBurst();
    } else {
      // The windows with a burst of their own.
      static const std::pair<std::string_view, void (Soak::*)()> kBursts[] = {
          {"Topic editor...", &Soak::TopicEditorBurst},
          {"Off-work", &Soak::OffWorkAnswers},
          {"Health maintenance", &Soak::HealthMaintenanceBurst},
          {"Drug dosing...", &Soak::DosingBurst},
          {"Translator", &Soak::TranslatorBurst},
          {"Calculator", &Soak::CalculatorBurst},
          {"Setup", &Soak::SetupBurst},
          {"Help index...", &Soak::HelpIndexBurst},
          {"Patient...", &Soak::PatientBurst},
          {"Visit summary", &Soak::VisitSummaryBurst},
          {"Recent...", &Soak::RecentBurst},
      };
      for (const auto& [name, burst] : kBursts) {
        if (item == name) return (this->*burst)();
      }
      GenericBurst(1 + Pick(4));
    }
  }
  void OffWorkAnswers() { OffWorkBurst(Chance(50)); }

  // The calculator's expressions: sums that work, the last result, and
  // those it refuses (division by zero, a root of a negative number,
  // overflow, nonsense), with editing between.
  void CalculatorBurst() {
    static const char* const kExpressions[] = {"2+3*4", "ans/7", "*2",    "ans^10/10", "1/0",  "sqrt(-1)",
                                               "10^999", "((1+2)", "1+",  "3.5e2",     "-4*-4", "",
                                               "2^0.5", "1e308*10", "999999999999999999999", "x+1"};
    for (int n = 1 + Pick(6); n > 0; --n) {
      PushText(kExpressions[Pick(static_cast<int>(std::size(kExpressions)))]);
      if (Chance(10)) {
        Push(Chance(50) ? keys::Backspace : keys::Left);
        Push(Chance(50) ? keys::Del : keys::Home);
      }
      Push(keys::Enter);
    }
  }

  // Setup: the choices moved through and changed, keys it does not take,
  // then saved with Enter or left with Esc. The screen's choice is changed
  // less often, so that most runs are in colour.
  void SetupBurst() {
    static const BiosKey kOthers[] = {keys::Home, keys::End, keys::Tab, keys::F1, keys::Char('x')};
    int line = 0;  // the window opens on the first line
    for (int n = 1 + Pick(8); n > 0; --n) {
      const int p = Pick(100);
      if (p < 50) {
        const bool down = Chance(60);
        Push(down ? keys::Down : keys::Up);
        line = (line + (down ? 1 : 3)) % 4;
      } else if (p < 85) {
        if (line != 2 || Chance(30)) Push(Pick(3) == 0 ? keys::Left : Chance(50) ? keys::Right : keys::Char(' '));
      } else {
        Push(kOthers[Pick(static_cast<int>(std::size(kOthers)))]);
      }
    }
    Push(Chance(50) ? keys::Enter : keys::Esc);
  }

  // The help index: its pages, a letter to jump, an entry opened.
  void HelpIndexBurst() {
    for (int n = 1 + Pick(3); n > 0; --n) {
      for (int i = Pick(4); i > 0; --i) Push(Chance(50) ? keys::PgDn : keys::Down);
      if (Chance(50)) Push(keys::Char(static_cast<char>('a' + Pick(26))));
      Push(keys::Enter);
      for (int i = Pick(4); i > 0; --i) Push(Chance(60) ? keys::PgDn : keys::PgUp);
      Push(keys::Esc);
    }
  }

  // The pop-up calculator over whatever is open: a sum, then Esc.
  void PopupCalculatorBurst() {
    Push(kAltC);
    PushText(Chance(50) ? "2+3*4" : "ans*2");
    Push(keys::Enter);
    Push(keys::Esc);
  }

  // The search key, then words (found, found nowhere, many, empty), the
  // places found gone through and opened.
  void SearchBurst() {
    static const char* const kWords[] = {"osmolality", "chest pain", "zzzz",    "",      "warfarin",
                                         "a",          "FEVER child", "cystitis", "rinones", "gout"};
    Push(keys::Char('/'));
    std::string words = kWords[Pick(static_cast<int>(std::size(kWords)))];
    if (Chance(5)) words += std::string(static_cast<std::size_t>(Pick(70)), 'x');
    PushText(words);
    if (Chance(10)) Push(keys::Backspace);
    Push(keys::Enter);
    for (int opened = Pick(3); opened > 0; --opened) {
      for (int i = Pick(8); i > 0; --i) Push(Chance(70) ? keys::Down : Chance(50) ? keys::Up : keys::PgDn);
      Push(keys::Enter);
      for (int i = Pick(5); i > 0; --i) Push(Chance(60) ? keys::PgDn : Chance(50) ? keys::F4 : keys::PgUp);
      Push(keys::Esc);
    }
  }

  // A print with a troublesome printer installed: the keys up to the
  // printing, then Esc in the wait (other keys first, which the wait drops),
  // and a key for an error window.
  void PrintBurst(std::string_view item) {
    if (item == "Patient educ...") {
      for (int i = Pick(21); i > 0; --i) Push(keys::Down);
      Push(keys::Enter);
      Push(keys::Char('Y'));
      Push(keys::Char('P'));  // from the preview
    } else if (item == "Off-work") {
      OffWorkBurst(true);
    } else if (item == "Visit summary") {
      Push(keys::Char(Chance(50) ? 'P' : 'p'));
    } else {  // the topic editor's list: a saved topic printed, if there is one
      Push(keys::Down);
      Push(keys::F3);
      Push(keys::Char('P'));
    }
    for (int i = Pick(3); i > 0; --i) Push(Chance(50) ? keys::Char('x') : keys::Enter);
    Push(keys::Esc);
    Push(keys::Char(' '));
    // Back in the preview, which is left; the off-work form then opens
    // again with its entries, and is left too.
    Push(keys::Esc);
    if (item == "Off-work") Push(keys::Esc);
  }

  // Lines a clinician might keep in a topic of his own.
  static std::string_view TopicLine(int pick) {
    static const char* const kLines[] = {
        "Step 1: SABA as needed", "Colchicine 1.2 mg then 0.6 mg in 1 hour", "",
        "Refer if red flags: fever, weight loss, night pain, saddle anaesthesia",
        "Call the lab: 555-0134", "A line long enough to run past the right edge of the screen and then "
                                  "on past the edge again, as pasted text does",
        "\xB3 box \xC4\xC4 drawing \xDA\xBF", "Tab\there", "1. 2. 3."};
    return kLines[pick % std::size(kLines)];
  }

  // The topic editor: its list (open, print, delete), a new topic's name
  // (good, taken, refused), writing with the page and editing keys, F2
  // saves, F3 prints, F10 deletes, Esc with its question.
  void TopicEditorBurst() {
    static const char* const kNames[] = {"Asthma plan", "Gout", "Low back pain", "Plan 1",
                                         "Plan 2",      "../up", "a/b", "",
                                         " blank first", "A name far longer than the thirty-five allowed"};
    for (int i = Pick(4); i > 0; --i) Push(Chance(80) ? keys::Down : keys::Up);
    const int p = Pick(100);
    if (p < 10) {  // printed or deleted from the list
      if (p < 5) {  // the preview: printed, or left
        Push(keys::F3);
        Push(Chance(70) ? keys::Char('P') : keys::Esc);
      } else {
        Push(keys::Del);
        Push(keys::Char(Chance(70) ? 'Y' : 'N'));
      }
      return;
    }
    Push(keys::Enter);  // "New topic..." or a saved one
    if (Chance(60)) {   // a name, where "New topic..." was chosen (else typed into the topic)
      std::string name = kNames[Pick(static_cast<int>(std::size(kNames)))];
      if (Chance(20)) name += std::to_string(Pick(10));
      PushText(name);
      if (Chance(10)) Push(keys::F1), Push(keys::Char(' '));
      Push(keys::Enter);
      if (Chance(10)) Push(keys::Esc);  // a refused name given up
    }
    for (int n = 3 + Pick(25); n > 0; --n) {
      const int q = Pick(100);
      if (q < 30) {
        PushText(TopicLine(Pick(100)));
        Push(keys::Enter);
      } else if (q < 45) {
        Push(Chance(60) ? keys::PgDn : keys::PgUp);
      } else if (q < 65) {
        static const BiosKey kMoves[] = {keys::Up,  keys::Down, keys::Left, keys::Right, keys::Home,
                                         keys::End, keys::Ins,  keys::Backspace, keys::Del};
        for (int i = 1 + Pick(6); i > 0; --i) Push(kMoves[Pick(static_cast<int>(std::size(kMoves)))]);
      } else if (q < 75) {
        Push(keys::F2);
      } else if (q < 82) {
        Push(keys::F3);  // the preview (printed, or left), or a notice that it was not saved
        Push(Chance(60) ? keys::Char('P') : keys::Esc);
      } else if (q < 86) {
        Push(keys::F10);
        Push(keys::Char(Chance(40) ? 'Y' : 'N'));
      } else if (q < 90) {
        Push(keys::F1);
        Push(keys::Char(' '));
      } else {
        GenericBurst(1);
      }
    }
    Push(keys::Esc);  // with changes: the question, answered Y, N or Esc (back to writing)
    const int answer = Pick(3);
    Push(answer == 0 ? keys::Char('Y') : answer == 1 ? keys::Char('n') : keys::Esc);
  }

  // The off-work form: the name, the date of birth, the first and last
  // days, restrictions, a reason, the clinician and the practice, with days
  // real, impossible, out of order, "today" and empty; a field mended with
  // Up; then the print question.
  void OffWorkBurst(bool print) {
    static const char* const kNames[] = {"Jane Doe", "", "O'Brien-Smith, Mary Ann", "J",
                                         "A patient whose name is much longer than the field"};
    // Mostly days the form takes (the last may be empty: until review),
    // the rest refused or out of order.
    static const char* const kFirstDays[] = {"2027-01-04", "today", "2028-02-29"};
    static const char* const kLastDays[] = {"2027-01-08", "today", ""};
    static const char* const kOtherDays[] = {"2027-02-29", "13/01/2027", "",          "9999-12-31", "0000-01-01",
                                             "2027-1-4",   "yesterday",  "1999-12-31", "review",     "2027-01-03"};
    const auto day = [&](int field) -> const char* {
      if (Chance(25)) return kOtherDays[Pick(static_cast<int>(std::size(kOtherDays)))];
      return field == 0 ? kFirstDays[Pick(3)] : kLastDays[Pick(3)];
    };
    static const char* const kReasons[] = {"No lifting over 10 kg", "", "Influenza",
                                           "Light duties only; no driving while on codeine"};
    if (Chance(10)) Push(keys::Enter);  // an empty name, refused
    PushText(kNames[Pick(static_cast<int>(std::size(kNames)))]);
    Push(keys::Enter);
    // The date of birth: mostly none, else one, now and then one refused.
    static const char* const kBirths[] = {"", "", "1961-07-14", "2027-12-31", "1961-02-30"};
    PushText(kBirths[Pick(static_cast<int>(std::size(kBirths)))]);
    Push(keys::Enter);
    for (int field = 0; field < 2; ++field) {
      PushText(day(field));
      Push(keys::Enter);
      if (Chance(15)) {  // back a field, mended
        Push(keys::Up);
        for (int i = Pick(12); i > 0; --i) Push(keys::Backspace);
        PushText(day(field == 0 ? 0 : Pick(2)));
        Push(keys::Enter);
      }
    }
    // The restrictions, the reason, the clinician and the practice.
    for (int field = 0; field < 4; ++field) {
      if (Chance(8)) {
        Push(Chance(34) ? keys::F1 : Chance(50) ? keys::F4 : keys::F5);
        Push(keys::Char(' '));
      }
      static const char* const kLast[] = {"Dr A. Jones", "Riverside Practice"};
      PushText(field < 2 ? (Chance(50) ? "" : kReasons[Pick(static_cast<int>(std::size(kReasons)))])
                         : kLast[field - 2]);
      Push(keys::Enter);
    }
    Push(keys::Char(print ? 'y' : Chance(50) ? 'n' : 'x'));
    if (print) {  // from the preview: printed, or now and then saved
      if (!troublesome_port_ && Chance(25)) {
        SaveBurst();
      } else {
        Push(keys::Char('P'));
      }
    }
  }

  // Health maintenance: an age (plausible, out of range, not a number),
  // then the Y/N and sex letters, numbers where they are asked, and the
  // result's pages.
  void HealthMaintenanceBurst() {
    static const char* const kAges[] = {"52", "67", "18", "17", "0", "80", "120", "999", "-3", "5.5", "", "x"};
    PushText(kAges[Pick(static_cast<int>(std::size(kAges)))]);
    Push(keys::Enter);
    for (int n = 3 + Pick(12); n > 0; --n) {
      const int p = Pick(100);
      if (p < 60) {
        static const char kLetters[] = "FMYNfmynq";
        Push(keys::Char(kLetters[Pick(9)]));
      } else if (p < 80) {
        PushText(std::to_string(Pick(Chance(80) ? 60 : 1000)));
        Push(keys::Enter);
      } else if (p < 90) {
        Push(keys::Enter);
      } else {
        Push(Chance(50) ? keys::F1 : keys::Backspace);
        if (Chance(50)) Push(keys::Char(' '));
      }
    }
    for (int i = Pick(6); i > 0; --i) {
      static const BiosKey kPages[] = {keys::PgDn, keys::PgUp, keys::End, keys::Home, keys::Down, keys::Up};
      Push(kPages[Pick(static_cast<int>(std::size(kPages)))]);
    }
  }

  // Drug dosing: names generic, brand, a first letter, misspelt and
  // unknown, then a child's weight and the kidney function (numbers,
  // impossible ones, empty), and the result's pages.
  void DosingBurst() {
    static const char* const kNames[] = {"amoxil",    "amoxicillin", "m",        "frobnil",   "Tylenol",
                                         "ibuprofen", "METFORMIN",   "cetirizine", "lisinoprl", "",
                                         "a",         "warfarin",    "prednisone", "zz"};
    for (int n = 1 + Pick(3); n > 0; --n) {
      PushText(kNames[Pick(static_cast<int>(std::size(kNames)))]);
      Push(keys::Enter);
      if (Chance(30)) {  // a pick list: moved in, chosen
        for (int i = Pick(5); i > 0; --i) Push(Chance(80) ? keys::Down : keys::Up);
        Push(keys::Enter);
      }
      // The weight, the age (asked where a dose depends on it; elsewhere
      // the answer lands in the next field) and the kidney function.
      static const char* const kNumbers[] = {"20", "3.5", "70", "150", "0", "-5", "1e9", "", "abc", "15"};
      static const char* const kAges[] = {"4", "18m", "2w", "0", "17", "200", "3y", "m", "", "-1", "1.5"};
      PushText(kNumbers[Pick(static_cast<int>(std::size(kNumbers)))]);
      Push(keys::Enter);
      if (Chance(60)) {
        PushText(kAges[Pick(static_cast<int>(std::size(kAges)))]);
        Push(keys::Enter);
      }
      PushText(kNumbers[Pick(static_cast<int>(std::size(kNumbers)))]);
      Push(keys::Enter);
      for (int i = Pick(4); i > 0; --i) Push(Chance(60) ? keys::PgDn : Chance(50) ? keys::PgUp : keys::Char(' '));
      if (Chance(50)) Push(keys::Esc);
    }
  }

  // The translator: English and Spanish words (with and without accents,
  // CP437 bytes for the accented letters), unknown words, empty searches,
  // and the phrases scrolled.
  void TranslatorBurst() {
    static const char* const kWords[] = {"rinones", "ri\xA4ones", "pain",  "dolor", "fever", "fiebre",
                                         "chest pain", "alergia", "xyzzy", "",      "ni\xA4o", "coraz\xA2n",
                                         "WHERE DOES IT HURT", "a"};
    for (int n = 1 + Pick(3); n > 0; --n) {
      PushText(kWords[Pick(static_cast<int>(std::size(kWords)))]);
      Push(keys::Enter);
      for (int i = Pick(6); i > 0; --i) {
        static const BiosKey kMoves[] = {keys::Down, keys::Up, keys::PgDn, keys::PgUp, keys::End, keys::Home};
        Push(kMoves[Pick(static_cast<int>(std::size(kMoves)))]);
      }
      if (Chance(60)) Push(keys::Esc);  // back to the words
    }
  }

  // A list chooser: entries opened, their pages turned, F4 (where the
  // charts are) and the other reference keys. A patient sheet asks whether
  // to print it first.
  void ListBurst(bool sheets) {
    if (chart_next_) {  // the first entry's chart, shown and closed
      chart_next_ = false;
      Push(keys::Enter);
      Push(keys::F4);
      Push(keys::Char(' '));
      Push(keys::Esc);
    }
    for (int entries = 1 + Pick(3); entries > 0; --entries) {
      for (int i = Pick(21); i > 0; --i) Push(Chance(80) ? keys::Down : keys::Up);
      Push(keys::Enter);
      if (sheets) {
        const bool print = Chance(70);
        Push(keys::Char(print ? 'Y' : 'n'));
        if (print) {  // the preview: printed, saved, or left
          const int how = Pick(100);
          if (how < 55) {
            Push(keys::Char('P'));
          } else if (how < 85) {
            SaveBurst();
          } else {
            Push(keys::Esc);
          }
        }
        Push(keys::Enter);
      }
      for (int i = 3 + Pick(20); i > 0; --i) {
        const int p = Pick(100);
        if (p < 45) Push(keys::PgDn);
        else if (p < 60) Push(keys::PgUp);
        else if (p < 89) {
          Push(p < 75 ? keys::F4 : p < 82 ? keys::F1 : keys::F5);
          Push(Chance(80) ? keys::Char(' ') : keys::Esc);  // a chart or screen closed
        } else if (p < 92) {  // a search from the page
          Push(keys::Char('/'));
          PushText(Chance(50) ? "pain" : "zzzz");
          Push(keys::Enter);
          Push(keys::Esc);
        } else {
          GenericBurst(1);
        }
      }
      Push(keys::Esc);
    }
  }

  // A save from the print preview as a PDF or a text file: the offered
  // name, or one typed over it where a save must fail and say why (a full
  // disk, a read-only directory, a FIFO, a dangling link, a name too long,
  // a directory that is not there), then the replace question and the
  // notice answered.
  void SaveBurst() {
    Push(keys::Char(Chance(50) ? 'D' : 't'));
    if (Chance(70)) {
      static const char* const kNames[] = {"full/saved.pdf", "read-only/saved.txt", "fifo", "dangling",
                                           "missing/saved.pdf", "", "saved.txt"};
      const int pick = Pick(static_cast<int>(std::size(kNames)) + 1);
      Push(keys::Home);
      for (int i = 0; i < 90; ++i) Push(keys::Del);
      if (pick == static_cast<int>(std::size(kNames))) {
        PushText(scratch_ + "/" + std::string(256 + static_cast<std::size_t>(Pick(10)), 'n') + ".pdf");
      } else if (*kNames[pick] != '\0') {
        PushText(scratch_ + "/" + kNames[pick]);
      }
    }
    Push(keys::Enter);
    if (Chance(70)) Push(keys::Char(Chance(70) ? 'Y' : 'N'));  // a file there already
    Push(keys::Char(' '));  // a notice closed
    if (Chance(50)) Push(keys::Esc);  // out of the name window where it came back
    ++saves_;
  }

  // The checker: real names, misspelt ones, empty ends, the done question.
  void CheckerBurst() {
    static const char* const kNames[] = {
        "WARFARIN", "ASPIRIN", "TYLENOL", "BEER",     "DIGOXIN",   "LITHIUM",  "INSULIN",
        "BETA BLOCKER", "CIMETIDINE", "PHENYTOIN", "THEOPHYLLINE", "ERYTHROMYCIN", "LASIX",
        "prednisone", "Motrin", "MAO INHIBITOR", "ACE INHIBITOR", "ALCOHOL", "VICODIN", "TAGAMET"};
    if (Chance(90)) Push(keys::Enter);  // past the introduction
    // Mostly a few names; now and then the window's full twenty and more.
    for (int n = Chance(10) ? 18 + Pick(5) : 1 + Pick(6); n > 0; --n) {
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
    // With a patient set her values are offered: Enter alone keeps them.
    const int kept = PatientIsSet() ? 35 : 0;
    for (int fields = 4 + Pick(16); fields > 0; --fields) {
      const int p = Pick(100 + kept);
      if (p >= 100) {
        Push(keys::Enter);
        continue;
      }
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
      } else if (p < 88) {
        PopupCalculatorBurst();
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
    // The values new to the patient, offered to her record: kept or left.
    if (Chance(60)) Push(keys::Char(Chance(60) ? 'Y' : Chance(50) ? 'n' : ' '));
  }

  // The patient's panel: her record entered or changed, her medications,
  // the record cleared, help; closed with Esc.
  void PatientBurst() {
    for (int n = 1 + Pick(4); n > 0; --n) {
      const int p = Pick(100);
      if (p < 45) {
        Push(Chance(80) ? keys::Char('E') : Chance(50) ? keys::Char('e') : keys::Enter);
        PatientAnswers();
      } else if (p < 75) {
        Push(keys::Char(Chance(80) ? 'M' : 'm'));
        MedicationsBurst();
      } else if (p < 85) {
        Push(keys::Char(Chance(80) ? 'C' : 'c'));
      } else if (p < 92) {
        Push(keys::F1);
        Push(keys::Char(' '));
      } else {
        GenericBurst(1);
      }
    }
    Push(keys::Esc);
  }

  // Her answers, field by field: values she might have, values out of the
  // field's bounds or of the wrong kind, Enter alone (her value kept), a
  // field back, and now and then Esc (the record left as it was).
  void PatientAnswers() {
    static const std::vector<std::vector<const char*>> kValues = {
        {"78", "52", "17", "4", "0", "120"},       // age
        {"F", "M", "f", "m"},                      // sex
        {"61.7", "70", "3.5", "120.5", "400"},     // weight
        {"160", "182.5", "50", "250"},             // height
        {"1.37", "0.8", "2.4", "0.1", "25"},       // creatinine
        {"N", "Y", "n"},                           // pregnant
        {"N", "Y"},                                // breastfeeding
        {"Y", "N"},                                // smokes
        {"0", "20", "45.5", "300"},                // pack-years
        {"5", "0", "30"},                          // years since quitting
        {"128", "190", "90", "300"},               // systolic
        {"76", "110", "40"},                       // diastolic
        {"N", "Y"},                                // treated
        {"210", "150", "320"},                     // cholesterol
        {"48", "30", "90"},                        // HDL
        {"N", "Y"},                                // diabetic
    };
    static const char* const kWrong[] = {"-5", "1e9", "abc", "9999", "0.0001", "x", "12.3.4"};
    for (std::size_t field = 0; field < kValues.size(); ++field) {
      const int p = Pick(100);
      if (p < 55) {
        const auto& values = kValues[field];
        PushText(values[static_cast<std::size_t>(Pick(static_cast<int>(values.size())))]);
      } else if (p < 65) {
        PushText(kWrong[Pick(static_cast<int>(std::size(kWrong)))]);
      } else if (p < 90) {
        // Enter alone: the value she has, or none
      } else if (p < 94) {
        Push(keys::Up);
        continue;
      } else if (p < 97) {
        Push(Chance(50) ? keys::F1 : keys::F5);
        Push(keys::Char(' '));
        continue;
      } else {
        Push(keys::Esc);
        return;
      }
      Push(keys::Enter);
    }
    for (int i = Pick(3); i > 0; --i) Push(keys::Enter);
  }

  // Her medications: names the checker knows (generic, brand, lower
  // case), misspelt and unknown ones with their notice closed, now and
  // then the list's twenty and more; Enter alone ends.
  void MedicationsBurst() {
    static const char* const kNames[] = {"amiodarone", "WARFARIN", "simvastatin", "Tylenol",   "digoxin",
                                         "lisinopril", "frobnil",  "clarithromycin", "metformin", "LITHIUM",
                                         "aspirin",    "ibuprofen", "sertraline", "tramadol", "zz"};
    for (int n = Chance(10) ? 20 + Pick(4) : 1 + Pick(4); n > 0; --n) {
      std::string name = kNames[Pick(static_cast<int>(std::size(kNames)))];
      if (Chance(10)) name += std::string(static_cast<std::size_t>(Pick(70)), 'x');
      PushText(name);
      if (Chance(5)) Push(keys::Backspace);
      Push(keys::Enter);
      if (Chance(40)) Push(keys::Char(' '));  // a not-in-the-tables notice closed
    }
    Push(Chance(85) ? keys::Enter : keys::Esc);
  }

  // The visit summary's preview: its lines scrolled, copied, printed to
  // the file port, saved (and where saves must fail), then left.
  void VisitSummaryBurst() {
    for (int n = 1 + Pick(5); n > 0; --n) {
      const int p = Pick(100);
      if (p < 35) {
        static const BiosKey kMoves[] = {keys::PgDn, keys::PgUp, keys::Down, keys::Up, keys::End, keys::Home};
        Push(kMoves[Pick(static_cast<int>(std::size(kMoves)))]);
      } else if (p < 45) {
        Push(keys::Char(Chance(50) ? 'C' : 'c'));
      } else if (p < 55) {
        Push(keys::F1);
        Push(keys::Char(' '));
      } else if (p < 65) {
        Push(keys::Char('P'));  // printed, and the preview closed
        return;
      } else if (p < 95) {
        SaveBurst();
      } else {
        GenericBurst(1);
      }
    }
    Push(keys::Esc);
  }

  // The recent list: an entry chosen (a topic, a form, a dosing page) and
  // what it takes, or the list left.
  void RecentBurst() {
    for (int i = Pick(11); i > 0; --i) Push(Chance(85) ? keys::Down : keys::Up);
    if (Chance(10)) {
      Push(keys::Esc);
      return;
    }
    Push(keys::Enter);
    if (Chance(50)) {
      FormBurst();
    } else {
      for (int i = 1 + Pick(5); i > 0; --i) Push(Chance(60) ? keys::PgDn : Chance(50) ? keys::F4 : keys::PgUp);
    }
  }

  // Any key at all.
  void GenericBurst(int count) {
    static const BiosKey kPool[] = {
        keys::Up,   keys::Down, keys::Left, keys::Right,    keys::Enter,     keys::Esc,
        keys::Tab,  keys::ShiftTab, keys::F1, keys::F4,     keys::F5,        keys::F2,
        keys::F10,  keys::Home, keys::End,  keys::PgUp,     keys::PgDn,      keys::Ins,
        keys::Del,  keys::Backspace, keys::AltX, keys::Char('n'), keys::Char('7'),
        keys::Char('.'), keys::Char(' '), keys::Char('\xE1'), keys::Char(3), keys::Char(26),
        keys::Char('/'), kAltC, kAltP};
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
  long patient_menu_checks_ = 0;
  long pictures_ = 0;
  std::string scratch_;
  std::filesystem::path previous_directory_;
  std::vector<std::unique_ptr<EnvironmentSetting>> settings_;
  std::string printed_path_;
  std::string fifo_path_;
  std::unique_ptr<SilentCupsServer> cups_;
  bool troublesome_port_ = false;
  bool chart_next_ = false;
  StalledPrinterPort::Counts stalled_;
  long cups_episodes_ = 0;
  long fifo_episodes_ = 0;
  long printed_ = 0;
  long certificates_ = 0;
  long saves_ = 0;
  std::unique_ptr<testing::FullDisk> full_disk_;
  std::map<std::string, long> episodes_;
  std::vector<std::string> last_items_;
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
  long topics = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch_)) {
    topics += entry.path().extension() == ".topic" ? 1 : 0;
  }
  std::printf("soak: %ld off-work certificates printed, %ld topics of the user's own on disk at the end, "
              "%ld saves from the preview\n",
              certificates_, topics, saves_);
  std::printf("soak: a patient set at %ld of the menu checks\n", patient_menu_checks_);
  std::printf("soak: stalled printer asked %ld times, %ld waits inside it given up; %ld silent CUPS, %ld FIFO prints\n",
              stalled_.asked, stalled_.cancelled, cups_episodes_, fifo_episodes_);
  // The recent list, names only, is the user's alone to read.
  struct stat recent {};
  if (::stat((scratch_ + "/clinavex/recent").c_str(), &recent) == 0) {
    EXPECT_EQ(recent.st_mode & 07777, 0600u) << "the recent list";
  }
  EXPECT_GT(pictures_, 0) << "no chart was drawn";
  EXPECT_GT(printed_, 0) << "no sheet was printed";
  int bound = 2;  // the search and Alt-P from the bar
  for (int menu = 1; menu <= kMenuCount; ++menu) bound += ItemCount(menu);
  if (target_ >= 20000) {
    EXPECT_EQ(static_cast<int>(episodes_.size()), bound) << "an item was never reached";
    EXPECT_GT(stalled_.cancelled, 0) << "no wait for a stalled printer was given up";
    EXPECT_GT(patient_menu_checks_, 0) << "no patient was ever set";
  }
}

}  // namespace
}  // namespace clinavex
