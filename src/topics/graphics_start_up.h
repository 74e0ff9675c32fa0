// Start-up step 1: the two graphics drivers the program carries, installed
// in the graphics library, and the terminal asked once what pictures it
// shows, before the console takes it over.
#pragma once

#include <string_view>

namespace clinavex {

// Installs the "EGA/VGA" and "IBM8514" drivers (AbortGraphics when one
// fails) and probes the installed terminal, keeping its answer for every
// later chart.
void InstallGraphicsDrivers();

// Writes `name`, ": " and the message of the graphics library's last result
// as one line, and ends the program with exit code 1.
[[noreturn]] void AbortGraphics(std::string_view name);

}  // namespace clinavex
