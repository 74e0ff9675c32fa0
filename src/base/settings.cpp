// The settings file's words: units = metric | english, lab_units =
// conventional | si, colour = on | off, sound = on | off.
#include "base/settings.h"

#include <cctype>
#include <vector>

namespace clinavex {
namespace {

Settings g_current;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Sets the choice `key` from `value`; false when either is not known.
bool Take(Settings& s, std::string_view key, const std::string& value) {
  if (key == "units") {
    if (value != "metric" && value != "english") return false;
    s.units = value == "english" ? UnitSystem::kEnglish : UnitSystem::kMetric;
  } else if (key == "lab_units") {
    if (value != "conventional" && value != "si") return false;
    s.lab_units = value == "si" ? LabUnits::kSi : LabUnits::kConventional;
  } else if (key == "colour" || key == "sound") {
    if (value != "on" && value != "off") return false;
    (key == "colour" ? s.colour : s.sound) = value == "on";
  } else {
    return false;
  }
  return true;
}

}  // namespace

ParsedSettings ParseSettings(std::string_view text) {
  ParsedSettings parsed;
  std::vector<std::string> seen;
  std::vector<int> refused;
  int number = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (line.empty() || line.front() == '#') continue;
    const std::size_t equals = line.find('=');
    const std::string key = equals == std::string_view::npos ? "" : Lower(Trimmed(line.substr(0, equals)));
    const std::string value =
        equals == std::string_view::npos ? "" : Lower(Trimmed(line.substr(equals + 1)));
    bool twice = false;
    for (const std::string& k : seen) twice = twice || k == key;
    // A line not understood is left out; the lines that are keep their
    // choices, and the first of a key given twice holds.
    if (key.empty() || twice || !Take(parsed.settings, key, value)) {
      refused.push_back(number);
      continue;
    }
    seen.push_back(key);
  }
  if (!refused.empty()) {
    std::string numbers;
    for (std::size_t i = 0; i < refused.size(); ++i) {
      if (i > 0) numbers += i + 1 == refused.size() ? " and " : ", ";
      numbers += std::to_string(refused[i]);
    }
    parsed.notice = (refused.size() == 1 ? "line " + numbers + " is" : "lines " + numbers + " are") +
                    " not understood";
  }
  return parsed;
}

std::string FormatSettings(const Settings& s) {
  return std::string("# Clinavex settings (File > Setup)\n") +
         "units = " + (s.units == UnitSystem::kEnglish ? "english" : "metric") + "\n" +
         "lab_units = " + (s.lab_units == LabUnits::kSi ? "si" : "conventional") + "\n" +
         "colour = " + (s.colour ? "on" : "off") + "\n" +
         "sound = " + (s.sound ? "on" : "off") + "\n";
}

const Settings& CurrentSettings() { return g_current; }
void SetCurrentSettings(const Settings& settings) { g_current = settings; }

}  // namespace clinavex
