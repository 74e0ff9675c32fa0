// Where the settings live and how they are read at start and written by
// Setup: $XDG_CONFIG_HOME/clinavex/settings.ini, ~/.config when it is unset.
#pragma once

#include <filesystem>
#include <string>

#include "base/settings.h"

namespace clinavex {

// The program's directory under an XDG base directory: $VARIABLE/clinavex,
// or ~/HOME_DEFAULT/clinavex when the variable is unset or not an absolute
// path; empty when neither it nor HOME is set.
std::filesystem::path XdgProgramDirectory(const char* variable, const char* home_default);

// Empty when neither XDG_CONFIG_HOME (an absolute path) nor HOME is set.
std::filesystem::path SettingsPath();

// The file's settings; a missing file gives the defaults silently, a
// damaged one its valid lines and `notice` (one line), an unreadable one,
// or one that is no regular file (a directory, a FIFO, a device), the
// defaults and `notice`.
Settings LoadSettings(const std::filesystem::path& path, std::string& notice);

// Writes a temporary file beside it and renames it over the file, so that
// the file is whole or as it was; false with `error` when it cannot. A
// link is written through, to the file it names, and stays a link.
bool SaveSettings(const std::filesystem::path& path, const Settings& settings, std::string& error);

}  // namespace clinavex
