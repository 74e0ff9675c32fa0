// `clinavex chart acid-base|acetaminophen [--png FILE|-]`: a nomogram shown
// in the terminal as F4 shows it, or written as a 640 x 480 PNG.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "charts/nomograms.h"

namespace clinavex {

// Without `png_path`: show in the terminal; "-" writes the PNG to `out`.
// Returns the exit code: 0 done, 1 not shown or not written, 2 bad arguments.
// `mark`, for the acid-base chart only: a blood gas marked on it.
int RunChartCommand(const std::string& chart, const std::optional<std::string>& png_path,
                    bool mono, std::ostream& out, std::ostream& err,
                    const std::optional<AcidBaseMark>& mark = std::nullopt);

// The charts' names, in the order the command lists them.
std::vector<std::string_view> ChartNames();

// The PNG file of chart `chart` (one of ChartNames) without a mark, drawn
// and encoded now; empty when the encoder fails.
std::string UnmarkedChartPng(std::string_view chart);

}  // namespace clinavex
