// The graphics drivers the program carries, installed at start-up, and the
// terminal asked what pictures it shows when the first chart needs to know.
// Installing costs nothing; the encoders are first run, the graphics
// screen made and the terminal asked only by the first chart, so a start
// never waits for a terminal that does not answer.
#pragma once

#include <string_view>

namespace clinavex {

// Installs the "EGA/VGA" and "IBM8514" drivers (AbortGraphics when one
// fails).
void InstallGraphicsDrivers();

// Asks the current terminal what pictures it shows, once: the answer is
// kept for every later chart.
void ProbeTerminalGraphicsOnce();

// Writes `name`, ": " and the message of the graphics library's last result
// as one line, and ends the program with exit code 1.
[[noreturn]] void AbortGraphics(std::string_view name);

}  // namespace clinavex
