// Drawing on the graphics screen. Everything is clipped to the 640 x 480
// raster; coordinates outside it draw nothing there.
#include "platform/graphics/graphics_screen.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "platform/graphics/font8x8.h"

namespace clinavex::platform {
namespace {

constexpr std::uint8_t kHatchRows[8] = {0xFF, 0x88, 0x88, 0x88, 0xFF, 0x88, 0x88, 0x88};

std::uint8_t ColourNumber(int colour) { return static_cast<std::uint8_t>(colour & 0x0F); }

// Where an edge crosses a scanline, as the exact fraction num / den (den > 0),
// so that the span ends are rounded without floating-point doubt.
struct Crossing {
  long num;
  long den;
};

bool Before(const Crossing& a, const Crossing& b) { return a.num * b.den < b.num * a.den; }

long FloorDiv(long num, long den) { return num >= 0 ? num / den : -((-num + den - 1) / den); }
long CeilDiv(long num, long den) { return -FloorDiv(-num, den); }

}  // namespace

GraphicsScreen::GraphicsScreen() : pixels_(kGraphicsWidth * kGraphicsHeight, 0) {}

GraphicsScreen::GraphicsScreen(std::vector<std::uint8_t> shown) : pixels_(std::move(shown)) {
  // A shown colour 0 is black, which is what a bare pixel shows on a black
  // background: the picture is stored as it was shown.
  if (pixels_.size() != static_cast<std::size_t>(kGraphicsWidth * kGraphicsHeight)) {
    pixels_.assign(kGraphicsWidth * kGraphicsHeight, 0);
  }
}

void GraphicsScreen::Clear() {
  std::fill(pixels_.begin(), pixels_.end(), std::uint8_t{0});
  drawn_.clear();
}

void GraphicsScreen::Record(DrawOp::Kind kind, std::vector<Point> points, std::string_view text) {
  drawn_.push_back({kind, colour_, fill_pattern_, fill_colour_, text_size_, std::move(points),
                    std::string(text)});
}

namespace {
Point At(int x, int y) { return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}; }
}  // namespace

void GraphicsScreen::SetBackgroundColour(int colour) { background_ = ColourNumber(colour); }

void GraphicsScreen::SetColour(int colour) { colour_ = ColourNumber(colour); }

void GraphicsScreen::SetFillStyle(FillPattern pattern, int colour) {
  fill_pattern_ = pattern;
  fill_colour_ = ColourNumber(colour);
}

void GraphicsScreen::SetTextSize(int size) { text_size_ = std::clamp(size, 1, 10); }

void GraphicsScreen::Plot(int x, int y, std::uint8_t value) {
  if (x < 0 || y < 0 || x >= kGraphicsWidth || y >= kGraphicsHeight) return;
  pixels_[static_cast<std::size_t>(y * kGraphicsWidth + x)] = value;
}

std::uint8_t GraphicsScreen::Stored(int x, int y) const {
  if (x < 0 || y < 0 || x >= kGraphicsWidth || y >= kGraphicsHeight) return 0;
  return pixels_[static_cast<std::size_t>(y * kGraphicsWidth + x)];
}

std::uint8_t GraphicsScreen::Shown(int x, int y) const {
  const std::uint8_t value = Stored(x, y);
  return value == 0 ? background_ : value;
}

void GraphicsScreen::Line(int x1, int y1, int x2, int y2) {
  Record(DrawOp::kLine, {At(x1, y1), At(x2, y2)});
  PlotLine(x1, y1, x2, y2);
}

void GraphicsScreen::PlotLine(int x1, int y1, int x2, int y2) {
  // Bresenham's line: every step moves one pixel along the major axis.
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  for (;;) {
    Plot(x1, y1, colour_);
    if (x1 == x2 && y1 == y2) return;
    const int twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x1 += sx;
    }
    if (twice <= dx) {
      error += dx;
      y1 += sy;
    }
  }
}

void GraphicsScreen::Rectangle(int x1, int y1, int x2, int y2) {
  Record(DrawOp::kRectangle, {At(x1, y1), At(x2, y2)});
  PlotLine(x1, y1, x2, y1);
  PlotLine(x2, y1, x2, y2);
  PlotLine(x2, y2, x1, y2);
  PlotLine(x1, y2, x1, y1);
}

void GraphicsScreen::FillSpan(int y, int x1, int x2) {
  if (y < 0 || y >= kGraphicsHeight) return;
  x1 = std::max(x1, 0);
  x2 = std::min(x2, kGraphicsWidth - 1);
  if (x1 > x2) return;
  std::uint8_t* row = pixels_.data() + static_cast<std::size_t>(y * kGraphicsWidth);
  if (fill_pattern_ != FillPattern::kHatch) {
    std::fill(row + x1, row + x2 + 1, fill_colour_);
    return;
  }
  // The hatch is anchored to the screen's origin, not to the polygon, so
  // that neighbouring hatched regions line up.
  const unsigned pattern = kHatchRows[y & 7];
  std::uint8_t values[8];
  for (int bit = 0; bit < 8; ++bit) values[bit] = ((pattern << bit) & 0x80) != 0 ? fill_colour_ : 0;
  for (int x = x1; x <= x2; ++x) row[x] = values[x & 7];
}

void GraphicsScreen::FillPolygon(std::span<const Point> points) {
  if (points.empty()) return;
  Record(DrawOp::kFill, std::vector<Point>(points.begin(), points.end()));
  const std::size_t n = points.size();
  int top = points[0].y;
  int bottom = points[0].y;
  for (const Point& p : points) {
    top = std::min<int>(top, p.y);
    bottom = std::max<int>(bottom, p.y);
  }
  top = std::max(top, 0);
  bottom = std::min(bottom, kGraphicsHeight - 1);

  // Even-odd scanline fill through pixel centres; each edge covers the rows
  // from its upper end up to, not including, its lower end, so that a
  // vertex shared by two edges is counted once. The outline drawn afterwards
  // covers the boundary rows and columns.
  std::vector<Crossing> crossings;
  for (int y = top; y <= bottom; ++y) {
    crossings.clear();
    for (std::size_t i = 0; i < n; ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % n];
      if (a.y == b.y) continue;
      const Point& upper = a.y < b.y ? a : b;
      const Point& lower = a.y < b.y ? b : a;
      if (y < upper.y || y >= lower.y) continue;
      const long den = lower.y - upper.y;
      crossings.push_back({static_cast<long>(upper.x) * den + static_cast<long>(y - upper.y) * (lower.x - upper.x), den});
    }
    std::sort(crossings.begin(), crossings.end(), Before);
    for (std::size_t k = 0; k + 1 < crossings.size(); k += 2) {
      FillSpan(y, static_cast<int>(CeilDiv(crossings[k].num, crossings[k].den)),
               static_cast<int>(FloorDiv(crossings[k + 1].num, crossings[k + 1].den)));
    }
  }
  for (std::size_t i = 0; i < n; ++i) {
    const Point& a = points[i];
    const Point& b = points[(i + 1) % n];
    PlotLine(a.x, a.y, b.x, b.y);
  }
}

void GraphicsScreen::TextAt(int x, int y, std::string_view text) {
  Record(DrawOp::kText, {At(x, y)}, text);
  const int size = text_size_;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const GlyphRows& rows = Glyph(static_cast<unsigned char>(text[i]));
    const int left = x + static_cast<int>(i) * kGlyphSize * size;
    for (int gy = 0; gy < kGlyphSize; ++gy) {
      for (int gx = 0; gx < kGlyphSize; ++gx) {
        if (((rows[static_cast<std::size_t>(gy)] << gx) & 0x80) == 0) continue;
        for (int dy = 0; dy < size; ++dy) {
          for (int dx = 0; dx < size; ++dx) Plot(left + gx * size + dx, y + gy * size + dy, colour_);
        }
      }
    }
  }
}

void GraphicsScreen::Mark(int x, int y) {
  Record(DrawOp::kMark, {At(x, y)});
  for (int dy = -5; dy <= 5; ++dy) {
    for (int dx = -5; dx <= 5; ++dx) {
      const int d = dx * dx + dy * dy;
      if (d <= 16) Plot(x + dx, y + dy, colour_);
      else if (d <= 30) Plot(x + dx, y + dy, 15);
    }
  }
}

}  // namespace clinavex::platform
