// Setup's four choices and their settings file: `key = value` lines
// (units, lab_units, colour, sound). A damaged file gives what its valid
// lines say and a one-line notice; the choices in use are held here for every form.
#pragma once

#include <string>
#include <string_view>

#include "base/unit_conversion.h"

namespace clinavex {

struct Settings {
  UnitSystem units = UnitSystem::kMetric;
  LabUnits lab_units = LabUnits::kConventional;
  bool colour = true;
  bool sound = true;
  friend bool operator==(const Settings&, const Settings&) = default;
};

struct ParsedSettings {
  Settings settings;
  std::string notice;  // empty, or which lines were left out
};

// Blank lines and lines starting with "#" are skipped; a key missing keeps
// its default. A line not understood (without "=", an unknown key or value,
// a key given again) is left out, and the notice names it; the other lines
// keep their choices.
ParsedSettings ParseSettings(std::string_view text);

// The file's text for `settings`, which ParseSettings reads back.
std::string FormatSettings(const Settings& settings);

// The choices in use (the defaults until set).
const Settings& CurrentSettings();
void SetCurrentSettings(const Settings& settings);

}  // namespace clinavex
