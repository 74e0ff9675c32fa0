// A chart drawn in the text screen, for terminals that show no pictures:
// the same drawing operations the graphics screen recorded, placed in the
// 80 x 25 cells. Each cell shows two stacked pixels with the half-block
// glyphs of the PC character set (an 80 x 50 raster, a foreground and a
// background colour a cell), hatched regions as a light shade, lines as
// box-drawing glyphs, labels as text, plotted points as a square; the last
// row is a one-line key.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/graphics/graphics_screen.h"
#include "platform/terminal.h"

namespace clinavex {

// One entry of the key: a sample glyph in its colour, then what it means.
struct ChartKeyItem {
  enum Sample { kSolid, kHatch, kLine };
  Sample sample;
  std::uint8_t colour;
  std::string_view meaning;
};

using TextCells = std::array<std::uint8_t, platform::kScreenBytes>;

// The whole text screen for `chart` (drawn on a graphics screen), with
// `key` on row 25. On a monochrome display the regions are told apart by
// their shades instead (one shade a fill colour, in the order the chart
// first paints them, the hatch lightest), a cell showing its upper half.
TextCells DrawChartInText(const platform::GraphicsScreen& chart,
                          std::span<const ChartKeyItem> key, bool monochrome = false);

}  // namespace clinavex
