// `clinavex chart acid-base|acetaminophen [--png FILE|-]`: a nomogram shown
// in the terminal as F4 shows it, or written as a 640 x 480 PNG, for
// terminals without pixel graphics, for printing and for documents.
#include "charts/chart_command.h"

#include <unistd.h>

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cp437.h"
#include "base/exit_status.h"
#include "base/name_match.h"
#include "base/quoted_text.h"
#include "charts/graphics_start_up.h"
#include "charts/nomograms.h"
#include "charts/prepared_chart_pngs.h"
#include "console/console.h"
#include "platform/graphics/graphics_drivers.h"
#include "platform/graphics/image_encoders.h"
#include "platform/graphics/indexed_image.h"
#include "platform/terminal_session.h"

namespace clinavex {
namespace {

struct Chart {
  std::string_view name;
  void (*draw)(platform::GraphicsScreen&);
  void (*show)();
  // A marked chart: what it adds to the unmarked chart of its name, so that
  // its PNG is that drawn onto a copy of the prepared chart.
  void (*mark)(platform::GraphicsScreen&) = nullptr;
};

// The blood gas the acid-base chart marks (--ph and --paco2).
AcidBaseMark g_mark;
void DrawMarked(platform::GraphicsScreen& screen) { DrawAcidBaseNomogramAt(screen, g_mark); }
void ShowMarked() { ShowAcidBaseNomogramAt(g_mark); }
void MarkOnly(platform::GraphicsScreen& screen) { DrawAcidBaseMark(screen, g_mark); }

constexpr Chart kCharts[] = {
    {"acid-base", DrawAcidBaseNomogram, ShowAcidBaseNomogram},
    {"acetaminophen", DrawAcetaminophenNomogram, ShowAcetaminophenNomogram},
};
constexpr Chart kMarkedAcidBase = {"acid-base", DrawMarked, ShowMarked, MarkOnly};

std::span<const PreparedChartPng> g_prepared;

std::string DrawnPng(const Chart& chart) {
  platform::GraphicsScreen screen;
  chart.draw(screen);
  return platform::EncodePng(platform::ShownImage(screen));
}

std::string_view PreparedPng(std::string_view chart) {
  for (const PreparedChartPng& prepared : g_prepared) {
    if (prepared.chart == chart) return prepared.png;
  }
  return {};
}

// A marked chart: its mark drawn onto the prepared chart's picture read
// back, which spares drawing the chart again (the same pixels, so the same
// file); drawn whole where no prepared picture can be read.
std::string MarkedPng(const Chart& chart) {
  std::optional<platform::IndexedImage> copy = platform::DecodePalettePng(PreparedPng(chart.name));
  if (!copy || copy->width != platform::kGraphicsWidth || copy->height != platform::kGraphicsHeight) {
    return DrawnPng(chart);
  }
  platform::GraphicsScreen screen(std::move(copy->pixels));
  chart.mark(screen);
  return platform::EncodePng(platform::ShownImage(screen));
}

// The chart as a PNG file, or on standard output for the path "-". An
// unmarked chart is the one prepared with the program where there is one.
int WritePng(const Chart& chart, bool marked, const std::string& path, std::ostream& out,
             std::ostream& err) {
  std::string drawn;
  std::string_view png = marked ? std::string_view() : PreparedPng(chart.name);
  if (png.empty()) {
    drawn = marked && chart.mark != nullptr ? MarkedPng(chart) : DrawnPng(chart);
    png = drawn;
  }
  if (path == "-") {
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    return 0;  // a failed write is reported with every command's output
  }
  // Written whole and synced before it replaces a file of that name: a
  // chart that was saved is never half a file.
  std::string error = png.empty() ? "the PNG encoder failed" : "";
  if (png.empty() || !platform::ReplaceFile(path, png, error)) {
    err << "clinavex: cannot write the PNG file " << QuotedText(path) << ": " << error << '\n';
    return 1;
  }
  return 0;
}

// The chart on the terminal, exactly as F4 shows it over a blank screen: a
// picture, or where the terminal shows none, the chart drawn in text.
int ShowInTerminal(const Chart& chart, bool mono, std::ostream& err) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    err << "clinavex: showing a chart needs a terminal; write it with --png FILE\n";
    return 1;
  }
  bool error_window = false;  // the chart could not be shown
  int code = platform::RunOnTerminal(mono, [&] {
    InstallGraphicsDrivers();
    ConsoleInit();
    CursorOff();
    chart.show();
    // Without pictures the chart was drawn in text, unless the terminal
    // shows plain ASCII only.
    error_window = (platform::DetectGraphicsAdapter() == platform::GraphicsAdapter::kNone ||
                    platform::LastGraphicsResult() != platform::kGraphicsOk) &&
                   !platform::UnicodeShown();
  });
  if (error_window) {
    err << "clinavex: this terminal shows neither sixel nor kitty graphics nor Unicode; write the "
           "chart with --png FILE\n";
    code = 1;
  }
  return code;
}

}  // namespace

void InstallPreparedChartPngs(std::span<const PreparedChartPng> pngs) { g_prepared = pngs; }

std::vector<std::string_view> ChartNames() {
  std::vector<std::string_view> names;
  for (const Chart& c : kCharts) names.push_back(c.name);
  return names;
}

std::string UnmarkedChartPng(std::string_view chart) {
  for (const Chart& c : kCharts) {
    if (c.name == chart) return DrawnPng(c);
  }
  return "";
}

int RunChartCommand(const std::string& chart, const std::optional<std::string>& png_path,
                    bool mono, std::ostream& out, std::ostream& err,
                    const std::optional<AcidBaseMark>& mark) {
  if (png_path && png_path->empty()) {
    err << "clinavex: chart: --png needs a file name (or - for standard output)\n";
    return 2;
  }
  const std::vector<std::string_view> names = ChartNames();
  const NameMatch match = MatchName(chart, names);
  if (match.kind == NameMatch::kFound) {
    const Chart& c = kCharts[match.index];
    if (mark) {
      if (c.name != kMarkedAcidBase.name) {
        err << "clinavex: chart: --ph and --paco2 mark a blood gas on the acid-base chart only\n";
        return 2;
      }
      g_mark = *mark;
      return png_path ? WritePng(kMarkedAcidBase, true, *png_path, out, err)
                      : ShowInTerminal(kMarkedAcidBase, mono, err);
    }
    return png_path ? WritePng(c, false, *png_path, out, err) : ShowInTerminal(c, mono, err);
  }
  if (match.kind == NameMatch::kAmbiguous) {
    err << "clinavex: " << QuotedText(chart) << " matches more than one chart: "
        << CandidateList(match, names) << '\n';
    return 2;
  }
  err << "clinavex: unknown chart " << QuotedText(chart) << " (acid-base or acetaminophen)\n";
  return kExitNotFound;
}

}  // namespace clinavex
