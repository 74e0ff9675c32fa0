#include "support/screen_harness.h"

#include "base/cp437.h"
#include "base/settings.h"
#include "platform/terminal.h"
#include "shell/feature_seams.h"
#include "visit/visit_patient.h"

namespace clinavex::testing {

void ScreenTest::SetUp() {
  platform::InstallTerminal(&terminal_);
  InstallFeatureSeams();
  // Setup's choices and the patient of the visit live for the whole
  // process: a test that went through Setup (monochrome, sound off) or set
  // a patient must not hand them to the tests after it.
  SetCurrentSettings(Settings{});
  ClearVisit();
  ConsoleInit();
}

void ScreenTest::TearDown() { platform::InstallTerminal(nullptr); }

void ScreenTest::Press(std::initializer_list<platform::BiosKey> keys) {
  for (const platform::BiosKey& key : keys) terminal_.Push(key);
}

RunResult ScreenTest::Run(const std::function<void()>& body) {
  RunResult result;
  try {
    body();
  } catch (const platform::ScriptExhausted&) {
    result.script_exhausted = true;
  } catch (const platform::ProgramEnd& end) {
    result.exit_code = end.code;
  }
  return result;
}

std::string RowBytes(int row, int from, int count) {
  std::string out;
  for (int column = from; column < from + count && column <= 80; ++column) {
    out += static_cast<char>(CharAt(column, row));
  }
  return out;
}

std::string RowText(int row, int from, int count) {
  return platform::Cp437ToUtf8(RowBytes(row, from, count));
}

std::uint8_t CharAt(int column, int row) { return VideoMemory[(row - 1) * 160 + (column - 1) * 2]; }
std::uint8_t AttrAt(int column, int row) { return VideoMemory[(row - 1) * 160 + (column - 1) * 2 + 1]; }

std::uint8_t ColourAttr(ColourPair pair) { return AttributeFor(pair, false); }

std::string Snapshot() {
  return std::string(reinterpret_cast<const char*>(VideoMemory), platform::kScreenBytes);
}

std::string ScreenDump() {
  std::string out;
  for (int row = 1; row <= 25; ++row) out += RowText(row) + "\n";
  return out;
}

}  // namespace clinavex::testing
