// The unmarked charts' PNG files, prepared when the program is built (the
// source is written by clinavex_chart_pngs into the build tree and compiled
// into the program alone), so that `chart NAME --png` writes them without
// drawing, filtering and deflating a chart at each run.
#pragma once

#include <span>
#include <string_view>

namespace clinavex {

struct PreparedChartPng {
  std::string_view chart;  // "acid-base", "acetaminophen"
  std::string_view png;    // the whole file
};

// Made by the build: every chart without a patient's mark.
std::span<const PreparedChartPng> ProgramChartPngs();

// What `chart --png` writes for an unmarked chart; without it (the tests'
// programs) each chart is drawn and encoded at the run.
void InstallPreparedChartPngs(std::span<const PreparedChartPng> pngs);

}  // namespace clinavex
