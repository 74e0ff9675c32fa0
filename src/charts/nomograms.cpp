// The frame every chart shares: save the text screen, start graphics, draw,
// wait for a key, end graphics, restore. A terminal that shows no pictures
// gets the chart drawn in the text screen instead, with a key on the last
// row; one that cannot show even that gets the "Error" window, saying what
// would show the chart.
#include "charts/nomograms.h"

#include <array>
#include <cstring>
#include <functional>

#include "base/cp437.h"
#include "charts/graphics_start_up.h"
#include "charts/text_chart.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "platform/graphics/graphics_drivers.h"
#include "platform/graphics/palette.h"

namespace clinavex {
namespace {

std::array<std::uint8_t, platform::kScreenBytes> g_saved_screen{};

using Drawing = std::function<void(platform::GraphicsScreen&)>;

using platform::kGreen;
using platform::kLightBlue;
using platform::kLightRed;
using platform::kRed;
using platform::kYellow;

// The keys of the text drawings: what the colours of the chart stand for.
constexpr ChartKeyItem kAcidBaseKey[] = {
    {ChartKeyItem::kSolid, kLightRed, "acidosis"},
    {ChartKeyItem::kSolid, kLightBlue, "alkalosis"},
    {ChartKeyItem::kHatch, kYellow, "mixed disorder"},
    {ChartKeyItem::kSolid, kGreen, "normal"},
    {ChartKeyItem::kLine, kRed, "pH 7.4, pCO2 40"},
};
constexpr ChartKeyItem kAcetaminophenKey[] = {
    {ChartKeyItem::kLine, kRed, "treatment line, 150 at 4 h"},
    {ChartKeyItem::kLine, platform::kDarkGrey, "level (log scale) by hours"},
};

// The chart in the text screen itself, over everything, until a key.
void ShowInText(const Drawing& draw, std::span<const ChartKeyItem> key) {
  platform::GraphicsScreen chart;
  draw(chart);
  // Monochrome as the rest of the screen is: the display's, or Setup's.
  const TextCells cells = DrawChartInText(chart, key, MonochromeShown());
  std::memcpy(VideoMemory, cells.data(), cells.size());
  CursorOff();
  WaitAnyKey();
  RestoreTextScreen();
  CursorOff();
}

void ShowChart(const Drawing& draw, std::span<const ChartKeyItem> key, std::string_view name) {
  SaveTextScreen();
  std::int16_t result = 0;
  StartGraphics(result);
  if (result != 0) {
    if (platform::UnicodeShown()) {
      ShowInText(draw, key);
      return;
    }
    // A terminal in plain ASCII: neither a picture nor its text drawing.
    OpenWindow(14, 5, 65, 15, AccentColour, Framed, "Error", kPressAnyKey);
    SetColour(AccentColour);
    WriteAt(3, 3, "  A VGA or IBM8514 graphics");
    WriteAt(3, 4, "card is not installed...");
    WriteAt(3, 6, "The chart needs a terminal with sixel or");
    WriteAt(3, 7, "kitty graphics, or write it as a picture:");
    WriteAt(3, 8, "clinavex chart " + std::string(name) + " --png FILE");
    WaitAnyKey();
    CloseWindow();
    return;
  }
  draw(platform::ActiveGraphicsScreen());
  // The text screen goes out first, hidden cursor included, so that no
  // repaint still pending lands on the picture while the key is read.
  CursorOff();
  PresentScreen();
  platform::ShowGraphics(MonochromeShown() ? platform::kGreyPalette : platform::kStandardPalette);
  WaitAnyKey();
  platform::CloseGraphics();
  RestoreTextScreen();
  CursorOff();
}

}  // namespace

void SaveTextScreen() { std::memcpy(g_saved_screen.data(), VideoMemory, g_saved_screen.size()); }

void RestoreTextScreen() { std::memcpy(VideoMemory, g_saved_screen.data(), g_saved_screen.size()); }

void StartGraphics(std::int16_t& result) {
  using platform::GraphicsAdapter;
  ProbeTerminalGraphicsOnce();
  switch (platform::DetectGraphicsAdapter()) {
    case GraphicsAdapter::kVga:
      result = platform::InitGraphics(platform::CurrentTerminal(), GraphicsAdapter::kVga,
                                      platform::kVgaHighMode);
      break;
    case GraphicsAdapter::kIbm8514:
      result = platform::InitGraphics(platform::CurrentTerminal(), GraphicsAdapter::kIbm8514,
                                      platform::kIbm8514HighMode);
      break;
    case GraphicsAdapter::kNone:
      result = platform::kGraphicsNotDetected;
      break;
  }
}

void ShowAcidBaseNomogram() {
  ShowChart(
      [](platform::GraphicsScreen& g) {
        DrawAcidBaseNomogram(g);
        DrawAcidBasePrompt(g);
      },
      kAcidBaseKey, "acid-base");
}

void ShowAcidBaseNomogramAt(const AcidBaseMark& mark) {
  ShowChart(
      [=](platform::GraphicsScreen& g) {
        DrawAcidBaseNomogramAt(g, mark);
        DrawAcidBasePrompt(g);
      },
      kAcidBaseKey, "acid-base");
}

bool ChartsCanShow() {
  ProbeTerminalGraphicsOnce();
  return platform::DetectGraphicsAdapter() != platform::GraphicsAdapter::kNone ||
         platform::UnicodeShown();
}

void ShowAcetaminophenNomogram() {
  ShowChart(
      [](platform::GraphicsScreen& g) {
        DrawAcetaminophenNomogram(g);
        DrawAcetaminophenPrompt(g);
      },
      kAcetaminophenKey, "acetaminophen");
}

}  // namespace clinavex
