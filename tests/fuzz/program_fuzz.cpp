// The whole interactive program, headless, driven by a key stream: each
// input byte is one key (the keys the program binds, digits, letters and
// the characters its fields take). When the program quits, it starts again
// with the keys that are left. At every wait on the menus the menu
// invariants must hold.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "entry/context.h"
#include "platform/graphics/graphics_drivers.h"
#include "platform/graphics/terminal_probe.h"
#include "platform/headless_terminal.h"
#include "platform/printer_ports.h"
#include "platform/terminal.h"
#include "shell/feature_seams.h"
#include "shell/main_loop.h"
#include "support/menu_invariants.h"
#include "visit/visit_patient.h"

namespace {

using clinavex::platform::BiosKey;

constexpr BiosKey kNamed[] = {
    {0, 0x48}, {0, 0x50}, {0, 0x4B}, {0, 0x4D}, {0, 0x47}, {0, 0x4F}, {0, 0x49}, {0, 0x51},
    {0, 0x52}, {0, 0x53}, {0, 0x3B}, {0, 0x3C}, {0, 0x3D}, {0, 0x3E}, {0, 0x3F}, {0, 0x40},
    {0, 0x44}, {0, 0x0F}, {0, 0x2D}, {13, 0x1C}, {27, 0x01}, {9, 0x0F}, {8, 0x0E}, {0, 0x1C},
};

BiosKey KeyOf(std::uint8_t byte) {
  // The low bytes are the named keys, twice as often as any one character;
  // '/' (the search key) is itself, 0x7F is Alt-C (the calculator) and
  // 0xFE Alt-P (the patient's panel).
  constexpr std::size_t named = std::size(kNamed);
  if (byte < 2 * named && byte != '/') return kNamed[byte % named];
  if (byte == 0x7F) return {0, 0x2E};
  if (byte == 0xFE) return {0, 0x19};
  return {static_cast<std::uint8_t>(byte), 0};  // 48 up: '0'... and on, including PC bytes
}

// A headless terminal that, once the program has asked for its first key
// (the start-up probe is over), says it shows sixel or kitty pictures or
// none, so that the charts draw through a driver.
class ScriptedGraphicsTerminal : public clinavex::platform::HeadlessTerminal {
 public:
  explicit ScriptedGraphicsTerminal(int kind) : kind_(kind) {}
  BiosKey ReadKey() override {
    clinavex::platform::TerminalGraphics g;
    g.answered = kind_ != 0;
    g.sixel = kind_ == 1;
    g.kitty = kind_ == 2;
    clinavex::platform::RememberTerminalGraphics(g);
    return HeadlessTerminal::ReadKey();
  }

 private:
  int kind_;
};

void CheckMenu() {
  const std::string fault = clinavex::testing::MenuInvariantFault();
  if (!fault.empty()) {
    std::fprintf(stderr, "menu invariant: %s\n", fault.c_str());
    std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("CLINAVEX_DATA_DIR", CLINAVEX_DATA_SOURCE_DIR, 1);
  // Topics saved, settings and the recent list written by random keys go
  // to a scratch directory, never into the home directory.
  static char scratch[] = "/tmp/clinavex-fuzz-XXXXXX";
  if (mkdtemp(scratch) != nullptr) {
    setenv("XDG_DATA_HOME", scratch, 1);
    setenv("XDG_CONFIG_HOME", scratch, 1);
    setenv("XDG_STATE_HOME", scratch, 1);
    // A printout saved from the print preview goes where the file name it
    // offers points: the current directory (run-fuzzers names the corpus
    // and the artifacts by absolute paths).
    if (chdir(scratch) != 0) std::abort();
    std::atexit([] {
      std::error_code ignored;
      std::filesystem::remove_all(scratch, ignored);
    });
  }
  // Sheets print to nothing: never to a real printer of the machine.
  using clinavex::platform::PrinterDestination;
  clinavex::platform::InstallPrinterPort(clinavex::platform::OpenPrinterPort(
      PrinterDestination{PrinterDestination::Kind::kFile, "/dev/null"}));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  ScriptedGraphicsTerminal terminal(data[0] % 3);
  clinavex::platform::InstallTerminal(&terminal);
  clinavex::InstallFeatureSeams();
  clinavex::SetMenuWaitHook(CheckMenu);
  // A fresh start, as a new process has: an input that ran out inside a
  // form may have left its context at "Escape", and no patient is set.
  clinavex::ContextKey = "";
  clinavex::FormContext = "";
  clinavex::ClearVisit();
  for (std::size_t i = 0; i < size; ++i) terminal.Push(KeyOf(data[i]));
  while (terminal.KeysLeft() > 0) {
    try {
      clinavex::RunClinavex();
    } catch (const clinavex::platform::ScriptExhausted&) {
      break;
    } catch (const clinavex::platform::ProgramEnd& end) {
      if (end.code != 0) std::abort();
    }
  }
  clinavex::SetMenuWaitHook(nullptr);
  clinavex::platform::CloseGraphics();
  clinavex::platform::ResetGraphicsDrivers();
  clinavex::platform::InstallTerminal(nullptr);
  return 0;
}
