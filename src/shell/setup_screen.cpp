// The Setup window: four lines, each a choice between two values.
#include "shell/setup_screen.h"

#include <array>
#include <string>
#include <vector>

#include "base/word_wrap.h"

#include "console/console.h"
#include "console/window_stack.h"
#include "base/context_keys.h"
#include "entry/key_line.h"
#include "entry/reference_keys.h"
#include "platform/terminal.h"
#include "shell/settings_file.h"

namespace clinavex {
namespace {

struct Choice {
  std::string_view label;
  std::string_view first, second;  // the value when the choice is off, on
};

constexpr std::array<Choice, 4> kChoices = {{
    {"Units:      ", "Metric (kg, cm, C)", "English (lb, in, F)"},
    {"Laboratory: ", "Conventional (mg/dl)", "SI (mmol/l, umol/l)"},
    {"Screen:     ", "Colour", "Monochrome"},
    {"Sound:      ", "On", "Off"},
}};

// Whether choice `i` is on its second value.
bool& Flag(std::array<bool, 4>& flags, std::size_t i) { return flags[i]; }

constexpr std::size_t kScreenLine = 2;

std::array<bool, 4> FlagsOf(const Settings& s) {
  return {s.units == UnitSystem::kEnglish, s.lab_units == LabUnits::kSi, !s.colour, !s.sound};
}

Settings SettingsOf(const std::array<bool, 4>& f) {
  Settings s;
  s.units = f[0] ? UnitSystem::kEnglish : UnitSystem::kMetric;
  s.lab_units = f[1] ? LabUnits::kSi : LabUnits::kConventional;
  s.colour = !f[2];
  s.sound = !f[3];
  return s;
}

// The reason in full, broken into lines of the window's width (a long path
// is cut into pieces), at most eight of them.
void ShowError(const std::string& error) {
  constexpr std::size_t kWidth = 60;
  constexpr std::size_t kMostLines = 8;
  std::vector<std::string> lines = WrapWords(error, kWidth);
  if (lines.size() > kMostLines) {
    lines.resize(kMostLines);
    lines.back() = lines.back().substr(0, kWidth - 3) + "...";
  }
  const int count = static_cast<int>(lines.size());
  OpenWindow(8, 9, 72, 14 + count, AccentColour, true, "Error", kPressAnyKey);
  SetColour(AccentColour);
  WriteAt(3, 3, "  The settings were not saved:");
  for (int i = 0; i < count; ++i) WriteAt(3, 4 + i, lines[static_cast<std::size_t>(i)]);
  WaitAnyKey();
  CloseWindow();
}

}  // namespace

void ShowSetup() {
  std::array<bool, 4> flags = FlagsOf(CurrentSettings());
  // --mono, NO_COLOR or a terminal without colours make this run
  // monochrome whatever is saved: the screen line shows what is in effect
  // and cannot be changed, and Enter saves the choice as it was saved.
  const bool forced_mono = platform::CurrentTerminal().Monochrome();
  const bool saved_colour = CurrentSettings().colour;
  if (forced_mono) Flag(flags, kScreenLine) = true;
  OpenWindow(14, 5, 67, 18, NormalColour, true, "Setup", "  Esc-quit      Enter-save  ");
  SetColour(AccentColour);
  WriteAt(3, 10, "  Up/Down: a line   Left/Right/Space: change");
  if (forced_mono) {
    SetColour(NormalColour);
    WriteAt(3, 11, "  Monochrome by --mono, NO_COLOR or the terminal");
  }
  static constexpr KeyLineHint kKeys[] = {
      {"Up/Down", "line"}, {"Left/Right/Space", "change"}, {"Enter", "save"}, {"Esc", "quit"},
      {"F1", "help"}};
  const KeyLineScope keys(OfferedKeys(kKeys, key::kSetup));
  std::size_t line = 0;
  for (;;) {
    for (std::size_t i = 0; i < kChoices.size(); ++i) {
      const Choice& c = kChoices[i];
      std::string value(Flag(flags, i) ? c.second : c.first);
      value.resize(22, ' ');
      SetColour(NormalColour);
      WriteAt(3, 2 + 2 * static_cast<int>(i), "  " + std::string(c.label));
      SetColour(i == line ? HighlightColour : NormalColour);
      WriteAt(17, 2 + 2 * static_cast<int>(i), " " + value);
    }
    const KeyCode key = ReadCommandKey();
    if (key == kKeyEsc) break;
    if (key == kKeyF1) {
      ShowHelp("Info", key::kSetup);
    } else if (key == kKeyUp) {
      line = line == 0 ? kChoices.size() - 1 : line - 1;
    } else if (key == kKeyDown) {
      line = (line + 1) % kChoices.size();
    } else if (key == kKeyLeft || key == kKeyRight || key == ' ') {
      if (forced_mono && line == kScreenLine) {
        Beep(200);
      } else {
        Flag(flags, line) = !Flag(flags, line);
      }
    } else if (key == kKeyEnter) {
      Settings chosen = SettingsOf(flags);
      if (forced_mono) chosen.colour = saved_colour;
      std::string error;
      if (!SaveSettings(SettingsPath(), chosen, error)) {
        ShowError(error);
        continue;
      }
      SetCurrentSettings(chosen);
      break;
    } else {
      Beep(200);
    }
  }
  CloseWindow();
}

}  // namespace clinavex
