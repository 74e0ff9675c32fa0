// The graphics screen's drawing operations: lines with both ends, the
// background shown for bare pixels, the hatch anchored to the screen's
// origin, polygon fill and outline, later fills over earlier ones, and
// text placed and doubled exactly.
#include <gtest/gtest.h>

#include <string>

#include "graphics_test_images.h"
#include "platform/graphics/font8x8.h"
#include "platform/graphics/graphics_screen.h"
#include "platform/graphics/palette.h"

namespace clinavex::platform {
namespace {

using testing::Picture;

TEST(GraphicsScreenTest, StartsBlackAndBackgroundRecoloursBarePixels) {
  GraphicsScreen g;
  EXPECT_EQ(g.Shown(0, 0), kBlack);
  g.SetColour(kMagenta);
  g.Line(10, 10, 12, 10);
  g.SetBackgroundColour(kLightCyan);
  EXPECT_EQ(g.Shown(0, 0), kLightCyan);
  EXPECT_EQ(g.Shown(11, 10), kMagenta);
  EXPECT_EQ(g.Stored(0, 0), 0);
}

TEST(GraphicsScreenTest, LinesIncludeBothEnds) {
  struct Case {
    int x1, y1, x2, y2;
    int pixels;  // how many pixels the line sets
  };
  const Case cases[] = {
      {5, 5, 5, 5, 1}, {80, 35, 80, 40, 6}, {70, 250, 265, 250, 196},
      {265, 250, 135, 303, 131}, {0, 0, 7, 3, 8},
  };
  for (const Case& c : cases) {
    GraphicsScreen g;
    g.SetColour(kRed);
    g.Line(c.x1, c.y1, c.x2, c.y2);
    int count = 0;
    for (int y = 0; y < kGraphicsHeight; ++y) {
      for (int x = 0; x < kGraphicsWidth; ++x) count += g.Shown(x, y) == kRed;
    }
    SCOPED_TRACE(::testing::Message() << "line " << c.x1 << "," << c.y1 << " - " << c.x2 << "," << c.y2);
    EXPECT_EQ(count, c.pixels);
    EXPECT_EQ(g.Shown(c.x1, c.y1), kRed);
    EXPECT_EQ(g.Shown(c.x2, c.y2), kRed);
  }
}

TEST(GraphicsScreenTest, DrawingOffTheScreenIsClipped) {
  GraphicsScreen g;
  g.SetColour(kWhite);
  g.Line(-20, 5, 700, 5);
  g.Rectangle(630, 470, 650, 490);
  EXPECT_EQ(g.Shown(0, 5), kWhite);
  EXPECT_EQ(g.Shown(639, 5), kWhite);
  EXPECT_EQ(g.Shown(639, 470), kWhite);
  EXPECT_EQ(g.Shown(630, 479), kWhite);
}

TEST(GraphicsScreenTest, RectangleIsAOnePixelOutline) {
  GraphicsScreen g;
  g.SetColour(kMagenta);
  g.Rectangle(2, 1, 6, 4);
  EXPECT_EQ(Picture(g, 1, 0, 7, 6),
            "0000000\n"
            "0555550\n"
            "0500050\n"
            "0500050\n"
            "0555550\n"
            "0000000\n");
}

// The hatch rows FF 88 88 88 repeat every 4 pixels from the screen's
// origin, whatever the polygon's position; its 0 bits show the background
// and cover what was there.
TEST(GraphicsScreenTest, HatchIsAnchoredToTheOriginAndPaintsItsGaps) {
  GraphicsScreen g;
  g.SetBackgroundColour(kLightCyan);
  g.SetFillStyle(FillPattern::kSolid, kRed);
  const Point under[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}};
  g.FillPolygon(under);
  g.SetColour(kYellow);
  g.SetFillStyle(FillPattern::kHatch, kYellow);
  const Point square[] = {{3, 2}, {30, 2}, {30, 30}, {3, 30}};
  g.FillPolygon(square);
  EXPECT_EQ(Picture(g, 4, 3, 9, 6),
            "EBBBEBBBE\n"  // x 4 to 12 at y 3: columns 4, 8 and 12 are grid lines
            "EEEEEEEEE\n"  // y 4: a grid row
            "EBBBEBBBE\n"
            "EBBBEBBBE\n"
            "EBBBEBBBE\n"
            "EEEEEEEEE\n")
      << Picture(g, 0, 0, 16, 10);
}

TEST(GraphicsScreenTest, PolygonFillsInsideAndOutlinesInTheDrawingColour) {
  GraphicsScreen g;
  g.SetColour(kMagenta);
  g.SetFillStyle(FillPattern::kSolid, kGreen);
  const Point triangle[] = {{2, 2}, {10, 2}, {2, 10}};
  g.FillPolygon(triangle);
  EXPECT_EQ(Picture(g, 0, 0, 12, 12),
            "000000000000\n"
            "000000000000\n"
            "005555555550\n"
            "005222222500\n"
            "005222225000\n"
            "005222250000\n"
            "005222500000\n"
            "005225000000\n"
            "005250000000\n"
            "005500000000\n"
            "005000000000\n"
            "000000000000\n");
}

TEST(GraphicsScreenTest, LaterPolygonsPaintOverEarlierOnes) {
  GraphicsScreen g;
  g.SetColour(kMagenta);
  g.SetFillStyle(FillPattern::kSolid, kLightRed);
  const Point big[] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
  g.FillPolygon(big);
  g.SetFillStyle(FillPattern::kSolid, kGreen);
  const Point small[] = {{20, 20}, {30, 20}, {30, 30}, {20, 30}};
  g.FillPolygon(small);
  EXPECT_EQ(g.Shown(25, 25), kGreen);
  EXPECT_EQ(g.Shown(15, 15), kLightRed);
  EXPECT_EQ(g.Shown(20, 25), kMagenta);
}

// Every ink pixel of the glyph at its place, every paper pixel left as it
// was; at size 2 each pixel a 2 x 2 block and the advance 16.
TEST(GraphicsScreenTest, TextPlacesGlyphsAtSizeOneAndTwo) {
  for (int size : {1, 2}) {
    GraphicsScreen g;
    g.SetBackgroundColour(kLightCyan);
    g.SetColour(kDarkGrey);
    g.SetTextSize(size);
    const int x0 = 101;
    const int y0 = 37;
    g.TextAt(x0, y0, "Ag");
    std::string failures;
    for (int i = 0; i < 2; ++i) {
      const GlyphRows& rows = Glyph(static_cast<unsigned char>("Ag"[i]));
      for (int y = 0; y < 8 * size; ++y) {
        for (int x = 0; x < 8 * size; ++x) {
          const bool ink = ((rows[static_cast<std::size_t>(y / size)] << (x / size)) & 0x80) != 0;
          const int px = x0 + i * 8 * size + x;
          if ((g.Shown(px, y0 + y) == kDarkGrey) != ink) failures += "(" + std::to_string(px) + "," + std::to_string(y0 + y) + ") ";
        }
      }
    }
    EXPECT_EQ(failures, "") << "size " << size << "\n" << Picture(g, x0 - 2, y0 - 2, 16 * size + 4, 8 * size + 4);
    // Nothing outside the two cells.
    EXPECT_EQ(g.Shown(x0 - 1, y0), kLightCyan);
    EXPECT_EQ(g.Shown(x0 + 16 * size, y0 + 3 * size), kLightCyan);
  }
}

TEST(GraphicsScreenTest, GlyphsOfPrintableAsciiAreDistinctAndUnknownBytesShowABox) {
  for (int a = 33; a < 127; ++a) {
    EXPECT_NE(Glyph(static_cast<unsigned char>(a)), Glyph(' ')) << static_cast<char>(a) << " is blank";
    for (int b = a + 1; b < 127; ++b) {
      EXPECT_NE(Glyph(static_cast<unsigned char>(a)), Glyph(static_cast<unsigned char>(b)))
          << static_cast<char>(a) << " and " << static_cast<char>(b) << " look the same";
    }
  }
  EXPECT_NE(Glyph(0x80), Glyph(' '));
  EXPECT_EQ(Glyph(0x80), Glyph(0x07));
}

}  // namespace
}  // namespace clinavex::platform
