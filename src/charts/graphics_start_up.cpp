// Installing the graphics drivers, and the terminal's answer at the first
// chart.
#include "charts/graphics_start_up.h"

#include <iostream>

#include "platform/graphics/graphics_drivers.h"
#include "platform/graphics/terminal_probe.h"
#include "platform/terminal.h"

namespace clinavex {

void InstallGraphicsDrivers() {
  if (platform::InstallGraphicsDriver(platform::SixelDriver()) < 0) AbortGraphics("EGA/VGA");
  if (platform::InstallGraphicsDriver(platform::KittyDriver()) < 0) AbortGraphics("IBM8514");
}

void ProbeTerminalGraphicsOnce() {
  if (platform::TerminalGraphicsKnown()) return;
  platform::RememberTerminalGraphics(platform::ProbeTerminalGraphics(platform::CurrentTerminal()));
}

void AbortGraphics(std::string_view name) {
  // At start-up the console has not started yet: the line goes to the
  // error output, which is the terminal.
  std::cerr << "clinavex: " << name << ": " << platform::GraphicsErrorMessage(platform::LastGraphicsResult()) << '\n';
  platform::EndProgram(1);
}

}  // namespace clinavex
