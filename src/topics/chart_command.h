// `clinavex chart acid-base|acetaminophen [--png FILE]`: a nomogram shown
// in the terminal as F4 shows it, or written as a 640 x 480 PNG.
#pragma once

#include <iosfwd>
#include <string>

namespace clinavex {

// `png_path` empty: show in the terminal. Returns the exit code.
int RunChartCommand(const std::string& chart, const std::string& png_path, bool mono,
                    std::ostream& out, std::ostream& err);

}  // namespace clinavex
