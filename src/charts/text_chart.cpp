// Placing a chart's drawing operations in text cells.
//
// The 640 x 480 raster maps onto the 80 x 25 cells, 8 x 19.2 pixels a cell;
// each cell holds an upper and a lower pixel of 8 x 9.6. The operations are
// replayed in their order, so later regions cover earlier ones as they do
// in the picture:
// - a filled polygon colours the half-cell pixels whose centres it holds,
//   and clears the lines and labels of the cells it covers to the corners;
// - a line or rectangle marks the cells it covers most of with
//   box-drawing strokes (rectangles double, lines single); strokes that meet
//   in a cell join (a cross-hair over a frame shows as one crossing glyph);
//   lines shorter than that, such as scale ticks, leave no trace; a
//   slanting line colours, in each column it crosses, the half-cell pixel
//   under its middle, as a trail of half blocks;
// - a label is written in the row of a horizontal line that runs through
//   its glyphs (a scale's label beside its grid line), else in the row of
//   its middle; a label that would overwrite an earlier one moves down a
//   row, as the picture's lines 10 pixels apart do not fit in rows of 19;
// - a plotted point is a square in its cell, over everything.
// Colours: the background of a text cell can only be one of the eight dark
// colours, so the paper shows in its dark form (light cyan as cyan) and a
// cell with two different bright halves keeps the upper one exact. Labels
// and strokes change to black or white where their own colour would not
// stand out from the cell's background. On a monochrome display colours
// say nothing: each solid fill becomes a shade glyph of its own instead, and
// the key shows the same shades.
#include "charts/text_chart.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "platform/graphics/palette.h"

namespace clinavex {
namespace {

using platform::DrawOp;
using platform::FillPattern;
using platform::Point;

constexpr int kColumns = 80;
constexpr int kRows = 25;
constexpr double kCellWidth = 8.0;
constexpr double kCellHeight = 480.0 / kRows;
constexpr double kPixelHeight = kCellHeight / 2;

constexpr std::uint8_t kBlank = ' ';
constexpr std::uint8_t kUpperHalf = 0xDF;
constexpr std::uint8_t kLowerHalf = 0xDC;
constexpr std::uint8_t kFullBlock = 0xDB;
constexpr std::uint8_t kLightShade = 0xB0;
constexpr std::uint8_t kSquare = 0xFE;

struct Pixel {
  std::uint8_t colour;
  bool hatch;
};

// The strokes that meet in a cell: weights up, down, left, right (0 none,
// 1 single, 2 double).
struct Strokes {
  std::uint8_t up = 0, down = 0, left = 0, right = 0;
};

struct Cell {
  enum Layer { kNone, kLines, kText, kMark };
  Layer layer = kNone;
  std::uint8_t glyph = kBlank;
  std::uint8_t colour = 0;
  Strokes frame;  // of rectangles
  Strokes lines;  // of lines
};

Strokes Joined(const Strokes& a, const Strokes& b) {
  return {std::max(a.up, b.up), std::max(a.down, b.down), std::max(a.left, b.left),
          std::max(a.right, b.right)};
}

bool Any(const Strokes& s) { return s.up || s.down || s.left || s.right; }

// The box-drawing glyphs of the PC character set by their strokes.
struct BoxGlyph {
  std::uint8_t code;
  Strokes strokes;
};

constexpr BoxGlyph kBoxGlyphs[] = {
    {0xB3, {1, 1, 0, 0}}, {0xB4, {1, 1, 1, 0}}, {0xB5, {1, 1, 2, 0}}, {0xB6, {2, 2, 1, 0}},
    {0xB7, {0, 2, 1, 0}}, {0xB8, {0, 1, 2, 0}}, {0xB9, {2, 2, 2, 0}}, {0xBA, {2, 2, 0, 0}},
    {0xBB, {0, 2, 2, 0}}, {0xBC, {2, 0, 2, 0}}, {0xBD, {2, 0, 1, 0}}, {0xBE, {1, 0, 2, 0}},
    {0xBF, {0, 1, 1, 0}}, {0xC0, {1, 0, 0, 1}}, {0xC1, {1, 0, 1, 1}}, {0xC2, {0, 1, 1, 1}},
    {0xC3, {1, 1, 0, 1}}, {0xC4, {0, 0, 1, 1}}, {0xC5, {1, 1, 1, 1}}, {0xC6, {1, 1, 0, 2}},
    {0xC7, {2, 2, 0, 1}}, {0xC8, {2, 0, 0, 2}}, {0xC9, {0, 2, 0, 2}}, {0xCA, {2, 0, 2, 2}},
    {0xCB, {0, 2, 2, 2}}, {0xCC, {2, 2, 0, 2}}, {0xCD, {0, 0, 2, 2}}, {0xCE, {2, 2, 2, 2}},
    {0xCF, {1, 0, 2, 2}}, {0xD0, {2, 0, 1, 1}}, {0xD1, {0, 1, 2, 2}}, {0xD2, {0, 2, 1, 1}},
    {0xD3, {2, 0, 0, 1}}, {0xD4, {1, 0, 0, 2}}, {0xD5, {0, 1, 0, 2}}, {0xD6, {0, 2, 0, 1}},
    {0xD7, {2, 2, 1, 1}}, {0xD8, {1, 1, 2, 2}}, {0xD9, {1, 0, 1, 0}}, {0xDA, {0, 1, 0, 1}},
};

// The glyph for the strokes of a cell: a stroke that ends in the cell runs
// through it, and the up/down strokes share one weight, as do left/right,
// since the character set has no glyph that changes weight midway.
std::uint8_t GlyphFor(Strokes s) {
  if ((s.up != 0) != (s.down != 0) && s.left == 0 && s.right == 0) s.up = s.down = std::max(s.up, s.down);
  if ((s.left != 0) != (s.right != 0) && s.up == 0 && s.down == 0) s.left = s.right = std::max(s.left, s.right);
  const std::uint8_t vertical = std::max(s.up, s.down);
  const std::uint8_t horizontal = std::max(s.left, s.right);
  if (s.up) s.up = vertical;
  if (s.down) s.down = vertical;
  if (s.left) s.left = horizontal;
  if (s.right) s.right = horizontal;
  for (const BoxGlyph& g : kBoxGlyphs) {
    if (g.strokes.up == s.up && g.strokes.down == s.down && g.strokes.left == s.left &&
        g.strokes.right == s.right) {
      return g.code;
    }
  }
  return kBlank;
}

std::uint8_t Dark(std::uint8_t colour) { return static_cast<std::uint8_t>(colour & 0x07); }

double Luminance(std::uint8_t colour) {
  const platform::Rgb& c = platform::kStandardPalette[colour & 0x0F];
  return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

// `colour`, or black or white where it would not stand out from `background`.
std::uint8_t Readable(std::uint8_t colour, std::uint8_t background) {
  constexpr double kLeast = 80;
  const double back = Luminance(background);
  if (std::abs(Luminance(colour) - back) >= kLeast) return colour;
  return back > 127 ? platform::kBlack : platform::kWhite;
}

bool Holds(const std::vector<Point>& polygon, double x, double y) {
  bool inside = false;
  for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const double xi = polygon[i].x, yi = polygon[i].y, xj = polygon[j].x, yj = polygon[j].y;
    if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi) inside = !inside;
  }
  return inside;
}

int ColumnOf(double x) { return std::clamp(static_cast<int>(std::floor(x / kCellWidth)), 0, kColumns - 1); }
int RowOf(double y) { return std::clamp(static_cast<int>(std::floor(y / kCellHeight)), 0, kRows - 1); }

// The cells a run of pixels [from, to] covers at least 60 % of, as a first
// and last index (first > last: none): a line that only clips a cell, as
// the cross-hair clips the cells of the normal box, stays out of it.
std::pair<int, int> CoveredCells(int from, int to, double cell, int count) {
  if (from > to) std::swap(from, to);
  int first = count, last = -1;
  for (int i = std::max(0, static_cast<int>(from / cell)); i < count && i * cell <= to; ++i) {
    const double covered = std::min<double>(to + 1, (i + 1) * cell) - std::max<double>(from, i * cell);
    if (covered < 0.6 * cell) continue;
    first = std::min(first, i);
    last = i;
  }
  return {first, last};
}

// The shades of the solid fills on a monochrome display, in the order the
// chart first paints their colours; the hatch is the light shade.
constexpr std::uint8_t kMonoShades[] = {0xB2, 0xB1, kFullBlock, 0xFE, 0x04, 0x07};
constexpr std::uint8_t kMonoAttribute = 0x07;  // light grey on black: plain
constexpr std::uint8_t kMonoBold = 0x0F;

class TextChart {
 public:
  TextChart(const platform::GraphicsScreen& chart, bool monochrome)
      : paper_(static_cast<std::uint8_t>(chart.background())), mono_(monochrome) {
    for (auto& row : pixels_) row.fill({paper_, false});
    for (const DrawOp& op : chart.drawn()) NoteRuledRow(op);
    for (const DrawOp& op : chart.drawn()) Replay(op);
  }

  TextCells Cells(std::span<const ChartKeyItem> key) {
    TextCells cells{};
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        const auto [glyph, attribute] = mono_ ? ShownInMono(column, row) : Shown(column, row);
        const std::size_t at = static_cast<std::size_t>((row * kColumns + column) * 2);
        cells[at] = glyph;
        cells[at + 1] = attribute;
      }
    }
    WriteKey(key, cells);
    return cells;
  }

 private:
  static std::uint8_t Attribute(std::uint8_t foreground, std::uint8_t background) {
    return static_cast<std::uint8_t>((Dark(background) << 4) | (foreground & 0x0F));
  }

  bool Solid(const Pixel& p) const { return !p.hatch && p.colour != paper_; }

  // The shade of a solid fill colour, given in the order colours come.
  std::uint8_t ShadeOf(std::uint8_t colour) {
    auto at = std::find(shaded_.begin(), shaded_.end(), colour);
    if (at == shaded_.end()) at = shaded_.insert(shaded_.end(), colour);
    const auto index = static_cast<std::size_t>(at - shaded_.begin());
    return kMonoShades[std::min(index, std::size(kMonoShades) - 1)];
  }

  std::pair<std::uint8_t, std::uint8_t> ShownInMono(int column, int row) {
    const Pixel& top = pixels_[static_cast<std::size_t>(2 * row)][static_cast<std::size_t>(column)];
    const Pixel& bottom = pixels_[static_cast<std::size_t>(2 * row + 1)][static_cast<std::size_t>(column)];
    const Cell& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    switch (cell.layer) {
      case Cell::kLines: return {GlyphFor(Joined(cell.frame, cell.lines)), kMonoAttribute};
      case Cell::kText: return {cell.glyph, kMonoAttribute};
      case Cell::kMark: return {cell.glyph, kMonoBold};
      case Cell::kNone: break;
    }
    const Pixel& shown = (Solid(top) || top.hatch) ? top : bottom;
    if (Solid(shown)) return {ShadeOf(shown.colour), kMonoAttribute};
    if (shown.hatch) return {kLightShade, kMonoAttribute};
    return {kBlank, kMonoAttribute};
  }

  std::pair<std::uint8_t, std::uint8_t> Shown(int column, int row) const {
    const Pixel& top = pixels_[static_cast<std::size_t>(2 * row)][static_cast<std::size_t>(column)];
    const Pixel& bottom = pixels_[static_cast<std::size_t>(2 * row + 1)][static_cast<std::size_t>(column)];
    const Cell& cell = cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (cell.layer != Cell::kNone) {
      const std::uint8_t under = Solid(top) ? top.colour : Solid(bottom) ? bottom.colour : paper_;
      const std::uint8_t glyph =
          cell.layer == Cell::kLines ? GlyphFor(Joined(cell.frame, cell.lines)) : cell.glyph;
      return {glyph, Attribute(Readable(cell.colour, Dark(under)), under)};
    }
    if (Solid(top) && Solid(bottom)) {
      if (top.colour == bottom.colour) return {kFullBlock, Attribute(top.colour, top.colour)};
      if (bottom.colour < 8) return {kUpperHalf, Attribute(top.colour, bottom.colour)};
      if (top.colour < 8) return {kLowerHalf, Attribute(bottom.colour, top.colour)};
      return {kUpperHalf, Attribute(top.colour, bottom.colour)};
    }
    if (Solid(top)) return {kUpperHalf, Attribute(top.colour, paper_)};
    if (Solid(bottom)) return {kLowerHalf, Attribute(bottom.colour, paper_)};
    if (top.hatch || bottom.hatch) {
      return {kLightShade, Attribute(top.hatch ? top.colour : bottom.colour, paper_)};
    }
    return {kBlank, Attribute(paper_, paper_)};
  }

  void WriteKey(std::span<const ChartKeyItem> key, TextCells& cells) {
    const std::uint8_t words =
        mono_ ? kMonoAttribute : Attribute(Readable(platform::kBlack, Dark(paper_)), paper_);
    int column = 1;
    auto put = [&](std::uint8_t glyph, std::uint8_t attribute) {
      if (column > kColumns - 1) return;
      const std::size_t at = static_cast<std::size_t>(((kRows - 1) * kColumns + column) * 2);
      cells[at] = glyph;
      cells[at + 1] = attribute;
      ++column;
    };
    for (int c = 0; c < kColumns; ++c) {
      const std::size_t at = static_cast<std::size_t>(((kRows - 1) * kColumns + c) * 2);
      cells[at] = kBlank;
      cells[at + 1] = words;
    }
    for (const ChartKeyItem& item : key) {
      switch (item.sample) {
        case ChartKeyItem::kSolid:
          if (mono_) put(ShadeOf(item.colour), words);
          else put(kFullBlock, Attribute(item.colour, paper_));
          break;
        case ChartKeyItem::kHatch:
          put(kLightShade, mono_ ? words : Attribute(item.colour, paper_));
          break;
        case ChartKeyItem::kLine:
          put(0xC4, mono_ ? words : Attribute(Readable(item.colour, Dark(paper_)), paper_));
          break;
      }
      put(kBlank, words);
      for (char c : item.meaning) put(static_cast<std::uint8_t>(c), words);
      put(kBlank, words);
      put(kBlank, words);
    }
  }

  Cell& At(int column, int row) {
    return cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }

  // The rows of the horizontal lines and frame edges, which labels beside
  // them are written in.
  void NoteRuledRow(const DrawOp& op) {
    if (op.points.size() != 2) return;
    const Point a = op.points[0], b = op.points[1];
    if (op.kind == DrawOp::kLine && a.y == b.y) {
      const auto [first, last] = CoveredCells(a.x, b.x, kCellWidth, kColumns);
      if (first <= last) ruled_.push_back(a.y);
    } else if (op.kind == DrawOp::kRectangle) {
      ruled_.push_back(a.y);
      ruled_.push_back(b.y);
    }
  }

  void Replay(const DrawOp& op) {
    switch (op.kind) {
      case DrawOp::kFill: Fill(op); break;
      case DrawOp::kLine: Line(op.points[0], op.points[1], 1, op.colour); break;
      case DrawOp::kRectangle: Rectangle(op.points[0], op.points[1], op.colour); break;
      case DrawOp::kText: Text(op); break;
      case DrawOp::kMark: {
        Cell& cell = At(ColumnOf(op.points[0].x), RowOf(op.points[0].y));
        cell = {Cell::kMark, kSquare, op.colour, {}, {}};
        break;
      }
    }
  }

  void Fill(const DrawOp& op) {
    if (op.points.size() < 3) return;
    const Pixel fill{op.fill_colour, op.pattern == FillPattern::kHatch};
    if (!fill.hatch && fill.colour != paper_) ShadeOf(fill.colour);
    for (int py = 0; py < 2 * kRows; ++py) {
      for (int column = 0; column < kColumns; ++column) {
        if (!Holds(op.points, (column + 0.5) * kCellWidth, (py + 0.5) * kPixelHeight)) continue;
        Paint(column, py, fill);
      }
    }
    // A frame or label goes only where the polygon covers its cell to the
    // corners, so that a frame drawn just outside a region stays.
    constexpr double kInset = 0.25;
    for (int row = 0; row < kRows; ++row) {
      for (int column = 0; column < kColumns; ++column) {
        Cell& cell = At(column, row);
        if (cell.layer == Cell::kNone || cell.layer == Cell::kMark) continue;
        const double left = column * kCellWidth + kInset, right = (column + 1) * kCellWidth - kInset;
        const double top = row * kCellHeight + kInset, bottom = (row + 1) * kCellHeight - kInset;
        if (Holds(op.points, left, top) && Holds(op.points, right, top) &&
            Holds(op.points, left, bottom) && Holds(op.points, right, bottom)) {
          cell = {};
        }
      }
    }
  }

  // One half-cell pixel in `pixel`. A grid line under it gives way where it
  // shows, as a band painted over the grid does.
  void Paint(int column, int py, Pixel pixel) {
    pixels_[static_cast<std::size_t>(py)][static_cast<std::size_t>(column)] = pixel;
    Cell& cell = At(column, py / 2);
    if (cell.layer != Cell::kLines) return;
    cell.lines = {};
    if (!Any(cell.frame)) cell = {};
  }

  void Stroke(int column, int row, Strokes add, std::uint8_t colour, bool frame) {
    Cell& cell = At(column, row);
    if (cell.layer == Cell::kText || cell.layer == Cell::kMark) return;
    cell.layer = Cell::kLines;
    cell.colour = colour;
    Strokes& strokes = frame ? cell.frame : cell.lines;
    strokes = Joined(strokes, add);
  }

  // A run of strokes along a row (`across`) or down a column, from cell
  // `first` to `last`; a run of one cell strokes both ways.
  void Run(bool across, int at, int first, int last, std::uint8_t weight, std::uint8_t colour) {
    for (int i = first; i <= last; ++i) {
      const std::uint8_t before = (i > first || first == last) ? weight : 0;
      const std::uint8_t after = (i < last || first == last) ? weight : 0;
      if (across) Stroke(i, at, {0, 0, before, after}, colour, weight == 2);
      else Stroke(at, i, {before, after, 0, 0}, colour, weight == 2);
    }
  }
  void HorizontalRun(int row, int first, int last, std::uint8_t weight, std::uint8_t colour) {
    Run(true, row, first, last, weight, colour);
  }
  void VerticalRun(int column, int first, int last, std::uint8_t weight, std::uint8_t colour) {
    Run(false, column, first, last, weight, colour);
  }

  void Line(Point a, Point b, std::uint8_t weight, std::uint8_t colour) {
    if (a.y == b.y) {
      const auto [first, last] = CoveredCells(a.x, b.x, kCellWidth, kColumns);
      if (first <= last) HorizontalRun(RowOf(a.y + 0.5), first, last, weight, colour);
    } else if (a.x == b.x) {
      const auto [first, last] = CoveredCells(a.y, b.y, kCellHeight, kRows);
      if (first <= last) VerticalRun(ColumnOf(a.x + 0.5), first, last, weight, colour);
    } else {
      // No glyph follows a slant: the half-cell pixel under the line at
      // each column's middle takes its colour.
      if (colour != paper_) ShadeOf(colour);
      const double from = std::min(a.x, b.x), to = std::max(a.x, b.x);
      for (int column = 0; column < kColumns; ++column) {
        const double x = (column + 0.5) * kCellWidth;
        if (x < from || x > to) continue;
        const double y = a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
        const int py = static_cast<int>(std::floor(y / kPixelHeight));
        if (py >= 0 && py < 2 * kRows) Paint(column, py, {colour, false});
      }
    }
  }

  void Rectangle(Point a, Point b, std::uint8_t colour) {
    const int left = ColumnOf(std::min(a.x, b.x) + 0.5), right = ColumnOf(std::max(a.x, b.x) + 0.5);
    const int top = RowOf(std::min(a.y, b.y) + 0.5), bottom = RowOf(std::max(a.y, b.y) + 0.5);
    HorizontalRun(top, left, right, 2, colour);
    HorizontalRun(bottom, left, right, 2, colour);
    VerticalRun(left, top, bottom, 2, colour);
    VerticalRun(right, top, bottom, 2, colour);
    // The corners have only the strokes that turn there.
    for (const auto& [column, row, s] : {std::tuple{left, top, Strokes{0, 2, 0, 2}},
                                         std::tuple{right, top, Strokes{0, 2, 2, 0}},
                                         std::tuple{left, bottom, Strokes{2, 0, 0, 2}},
                                         std::tuple{right, bottom, Strokes{2, 0, 2, 0}}}) {
      Cell& cell = At(column, row);
      if (cell.layer == Cell::kLines) cell.frame = s;
    }
  }

  void Text(const DrawOp& op) {
    const int size = std::max(op.text_size, 1);
    const int x = op.points[0].x, y = op.points[0].y;
    int row = RowOf(y + 4.0 * size);
    for (int ruled : ruled_) {
      if (ruled >= y && ruled < y + 8 * size) row = RowOf(ruled + 0.5);
    }
    const int first = std::clamp(static_cast<int>(std::lround(x / kCellWidth)), 0, kColumns - 1);
    const int last = std::min<int>(kColumns - 1, first + static_cast<int>(op.text.size()) - 1);
    auto taken = [&](int r) {
      for (int c = first; c <= last; ++c) {
        if (At(c, r).layer == Cell::kText) return true;
      }
      return false;
    };
    while (row < kRows - 2 && taken(row)) ++row;
    for (int c = first; c <= last; ++c) {
      At(c, row) = {Cell::kText, static_cast<std::uint8_t>(op.text[static_cast<std::size_t>(c - first)]),
                    op.colour, {}, {}};
    }
  }

  std::uint8_t paper_;
  bool mono_;
  std::vector<std::uint8_t> shaded_;  // solid fill colours, in painting order
  std::array<std::array<Pixel, kColumns>, 2 * kRows> pixels_{};
  std::array<std::array<Cell, kColumns>, kRows> cells_{};
  std::vector<int> ruled_;
};

}  // namespace

TextCells DrawChartInText(const platform::GraphicsScreen& chart, std::span<const ChartKeyItem> key,
                          bool monochrome) {
  return TextChart(chart, monochrome).Cells(key);
}

}  // namespace clinavex
