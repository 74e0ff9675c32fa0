// The 640 x 480 graphics screen of 16 colours and its drawing operations:
// background and drawing colours, one-pixel lines and rectangles, fill
// styles and filled polygons, and text in the built-in 8 x 8 font.
//
// A pixel holds a colour number; number 0 is the background and shows in
// whatever colour the background is set to, so that setting the background
// recolours every bare pixel at once (and the hatch pattern's 0 bits, which
// are stored as 0, with it).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace clinavex::platform {

inline constexpr int kGraphicsWidth = 640;
inline constexpr int kGraphicsHeight = 480;

struct Point {
  std::int16_t x, y;
};

enum class FillPattern {
  kSolid,  // every pixel in the fill colour
  kHatch,  // rows FF 88 88 88 FF 88 88 88: a grid of lines every 4 pixels
};

// One drawing operation as it was asked for, kept beside the pixels so that
// a chart can also be drawn in text cells, where lines, labels and regions
// are placed by what they are rather than by their pixels.
struct DrawOp {
  enum Kind {
    kLine,       // points: the two ends
    kRectangle,  // points: two corners
    kFill,       // points: the polygon; the outline in `colour`
    kText,       // points: the top-left corner
    kMark,       // points: the centre
  };
  Kind kind;
  std::uint8_t colour;  // drawing colour at the time
  FillPattern pattern;  // kFill
  std::uint8_t fill_colour;
  int text_size;
  std::vector<Point> points;
  std::string text;  // kText
};

class GraphicsScreen {
 public:
  // Cleared to the background (black), drawing colour white, solid white
  // fill, text size 1.
  GraphicsScreen();
  // A screen holding a picture of one (`shown`: 640 x 480 colour numbers as
  // they were shown, row after row), the background black, so that what is
  // drawn next lands over the picture as it would have over that screen.
  // Any other size gives a cleared screen.
  explicit GraphicsScreen(std::vector<std::uint8_t> shown);

  // Every pixel back to the background.
  void Clear();
  void SetBackgroundColour(int colour);
  // Colour of lines, rectangles, polygon outlines and text.
  void SetColour(int colour);
  // A one-pixel line, both ends included.
  void Line(int x1, int y1, int x2, int y2);
  // A one-pixel outline with corners (x1, y1) and (x2, y2).
  void Rectangle(int x1, int y1, int x2, int y2);
  void SetFillStyle(FillPattern pattern, int colour);
  // Fills the closed polygon through `points` with the fill style, then
  // draws its outline in the drawing colour.
  void FillPolygon(std::span<const Point> points);
  // 1: 8 x 8 characters; 2: doubled to 16 x 16.
  void SetTextSize(int size);
  // `text` with its top-left corner at (x, y), in the drawing colour; the
  // glyphs' paper leaves what is below.
  void TextAt(int x, int y, std::string_view text);
  // A point plotted on a chart: a disc of radius 4 around (x, y) in the
  // drawing colour, ringed in white so that it shows on any region.
  void Mark(int x, int y);

  // Every operation since the screen was made or cleared, in order.
  const std::vector<DrawOp>& drawn() const { return drawn_; }

  // The colour number stored at (x, y), 0 for bare background.
  std::uint8_t Stored(int x, int y) const;
  // The colour shown at (x, y): the stored number, the background for 0.
  std::uint8_t Shown(int x, int y) const;
  int background() const { return background_; }
  // Every stored number, row after row.
  const std::vector<std::uint8_t>& stored() const { return pixels_; }
  int colour() const { return colour_; }

 private:
  void Plot(int x, int y, std::uint8_t value);
  void FillSpan(int y, int x1, int x2);
  void PlotLine(int x1, int y1, int x2, int y2);
  void Record(DrawOp::Kind kind, std::vector<Point> points, std::string_view text = {});

  std::vector<std::uint8_t> pixels_;
  std::uint8_t background_ = 0;
  std::uint8_t colour_ = 15;
  FillPattern fill_pattern_ = FillPattern::kSolid;
  std::uint8_t fill_colour_ = 15;
  int text_size_ = 1;
  std::vector<DrawOp> drawn_;
};

}  // namespace clinavex::platform
