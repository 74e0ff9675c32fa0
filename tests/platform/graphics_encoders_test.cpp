// The encoders read back: a sixel stream decoded and compared with the
// screen (within 2 of each channel: sixel colours travel in percent), the
// PNG decoded exactly, the kitty sequences taken apart, and the scaling of
// a picture to the terminal's cells.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "graphics_test_images.h"
#include "platform/graphics/graphics_drivers.h"
#include "platform/graphics/image_encoders.h"
#include "platform/graphics/indexed_image.h"
#include "platform/graphics/palette.h"

namespace clinavex::platform {
namespace {

using testing::DecodePng;
using testing::DecodeSixel;
using testing::Near;
using testing::RgbImage;

// A screen with every colour, a hatch and one-pixel detail.
GraphicsScreen Sample() {
  GraphicsScreen g;
  g.SetBackgroundColour(kLightCyan);
  for (int c = 0; c < kColourCount; ++c) {
    g.SetFillStyle(FillPattern::kSolid, c);
    g.SetColour(c);
    const Point band[] = {{static_cast<std::int16_t>(40 * c), 0}, {static_cast<std::int16_t>(40 * c + 39), 0},
                          {static_cast<std::int16_t>(40 * c + 39), 100}, {static_cast<std::int16_t>(40 * c), 100}};
    g.FillPolygon(band);
  }
  g.SetColour(kMagenta);
  g.SetFillStyle(FillPattern::kHatch, kYellow);
  const Point hatch[] = {{100, 200}, {400, 150}, {500, 470}};
  g.FillPolygon(hatch);
  g.SetColour(kDarkGrey);
  g.TextAt(17, 300, "pCO2 7.4");
  g.Line(0, 479, 639, 120);
  return g;
}

// Compares every pixel of `image` at (left, top) with the screen's colours.
std::string Mismatches(const RgbImage& image, const GraphicsScreen& g, int left, int top, int tolerance,
                       const Palette& palette = kStandardPalette) {
  std::string out;
  int count = 0;
  for (int y = 0; y < kGraphicsHeight; ++y) {
    for (int x = 0; x < kGraphicsWidth; ++x) {
      if (Near(image.At(left + x, top + y), palette[g.Shown(x, y)], tolerance)) continue;
      if (++count <= 5) out += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
    }
  }
  return count == 0 ? "" : std::to_string(count) + " pixels differ, first " + out;
}

// In the standard colours, and in the greys of a monochrome display.
TEST(GraphicsEncodersTest, SixelDecodesBackToTheScreen) {
  const GraphicsScreen g = Sample();
  for (const Palette* palette : {&kStandardPalette, &kGreyPalette}) {
    const std::string sixel = EncodeSixel(ShownImage(g), *palette);
    ASSERT_EQ(sixel.substr(0, 2), "\x1bP");
    ASSERT_EQ(sixel.substr(sixel.size() - 2), "\x1b\\");
    const RgbImage image = DecodeSixel(sixel);
    ASSERT_EQ(image.width, kGraphicsWidth);
    ASSERT_EQ(image.height, kGraphicsHeight);
    EXPECT_TRUE(image.complete);
    EXPECT_EQ(Mismatches(image, g, 0, 0, 2, *palette), "");
  }
}

TEST(GraphicsEncodersTest, PngDecodesBackExactlyWithItsPalette) {
  const GraphicsScreen g = Sample();
  for (const Palette* palette : {&kStandardPalette, &kGreyPalette}) {
    const std::string png = EncodePng(ShownImage(g), *palette);
    ASSERT_EQ(png.substr(1, 3), "PNG");
    const RgbImage image = DecodePng(png);
    ASSERT_EQ(image.width, kGraphicsWidth);
    ASSERT_EQ(image.height, kGraphicsHeight);
    EXPECT_EQ(Mismatches(image, g, 0, 0, 0, *palette), "");
  }
}

// The encoder's own files read back to the same colour numbers (an odd
// width too, whose last byte holds one pixel); a file it did not write, or
// one cut short, is refused rather than read as a wrong picture.
TEST(GraphicsEncodersTest, ItsOwnPngReadsBackToTheSameImage) {
  IndexedImage odd{7, 3, {}};
  for (int i = 0; i < 21; ++i) odd.pixels.push_back(static_cast<std::uint8_t>(i % kColourCount));
  for (const IndexedImage& image : {ShownImage(Sample()), odd}) {
    const std::optional<IndexedImage> back = DecodePalettePng(EncodePng(image));
    ASSERT_TRUE(back.has_value()) << image.width;
    EXPECT_EQ(back->width, image.width);
    EXPECT_EQ(back->height, image.height);
    EXPECT_TRUE(back->pixels == image.pixels) << image.width;
  }
  const std::string png = EncodePng(ShownImage(Sample()));
  for (const std::string& other : {std::string(), std::string("prepared"), png.substr(0, png.size() / 2),
                                   png.substr(0, 33) + png.substr(png.size() - 12)}) {
    EXPECT_FALSE(DecodePalettePng(other).has_value()) << other.size() << " bytes";
  }
}

TEST(GraphicsEncodersTest, PngFileThatCannotBeWrittenSaysWhy) {
  std::string error;
  EXPECT_FALSE(WritePngFile("/nonexistent-directory/chart.png", ShownImage(GraphicsScreen{}), error));
  EXPECT_EQ(error, "No such file or directory");
}

TEST(GraphicsEncodersTest, Base64) {
  struct Case {
    std::string_view in, out;
  };
  for (const Case& c : {Case{"", ""}, Case{"f", "Zg=="}, Case{"fo", "Zm8="}, Case{"foo", "Zm9v"},
                        Case{"foob", "Zm9vYg=="}, Case{std::string_view("\xff\x00\x80", 3), "/wCA"}}) {
    EXPECT_EQ(Base64(std::string(c.in)), c.out) << "input of " << c.in.size() << " bytes";
  }
}

// Chunks of at most 4096 payload bytes, all but the last whole base64
// groups, the keys on the first only, m=1 until the last.
TEST(GraphicsEncodersTest, KittySequenceIsChunkedAndCarriesThePng) {
  const std::string png = EncodePng(ShownImage(Sample()));
  const std::string seq = KittyShowSequence(png, 640, 80, 25);
  std::string data;
  std::size_t at = 0;
  int chunks = 0;
  bool last_seen = false;
  while (at < seq.size()) {
    ASSERT_EQ(seq.substr(at, 3), "\x1b_G") << "chunk " << chunks;
    const std::size_t end = seq.find("\x1b\\", at);
    const std::size_t semicolon = seq.find(';', at);
    const std::string keys = seq.substr(at + 3, semicolon - at - 3);
    const std::string payload = seq.substr(semicolon + 1, end - semicolon - 1);
    EXPECT_FALSE(last_seen) << "a chunk after m=0";
    EXPECT_LE(payload.size(), 4096u);
    last_seen = keys.ends_with("m=0");
    const std::string expected_keys =
        chunks == 0 ? "a=T,f=100,i=640,C=1,c=80,r=25,q=2,m=1" : last_seen ? "q=2,m=0" : "q=2,m=1";
    EXPECT_EQ(keys, expected_keys);
    if (!last_seen) {
      EXPECT_EQ(payload.size() % 4, 0u);
    }
    data += payload;
    at = end + 2;
    ++chunks;
  }
  EXPECT_TRUE(last_seen);
  EXPECT_GT(chunks, 1);
  EXPECT_EQ(data, Base64(png));
  EXPECT_EQ(KittyDeleteSequence(640), "\x1b_Ga=d,d=I,i=640,q=2\x1b\\");
}

TEST(GraphicsEncodersTest, LetterboxCentresTheScreenInTheBackground) {
  const GraphicsScreen g = Sample();
  const IndexedImage wide = Letterboxed(g, 800, 480);
  ASSERT_EQ(wide.width, 800);
  ASSERT_EQ(wide.height, 480);
  EXPECT_EQ(wide.At(0, 0), kLightCyan);
  EXPECT_EQ(wide.At(799, 479), kLightCyan);
  EXPECT_EQ(wide.At(80 + 45, 50), g.Shown(45, 50));
  const IndexedImage tall = Letterboxed(g, 640, 600);
  EXPECT_EQ(tall.width, 640);
  EXPECT_EQ(tall.height, 600);
  EXPECT_EQ(tall.At(45, 60 + 50), g.Shown(45, 50));
}

// Shrinking keeps one-pixel lines and text strokes; the bare background
// loses to anything drawn, the darker of two drawn colours wins.
TEST(GraphicsEncodersTest, ShrinkingKeepsThinLinesAndEnlargingRepeatsPixels) {
  GraphicsScreen g;
  g.SetBackgroundColour(kLightCyan);
  g.SetColour(kMagenta);
  for (int x = 81; x < 600; x += 5) g.Line(x, 0, x, 479);  // ticks 5 pixels apart
  const IndexedImage small = Resampled(ShownImage(g), 427, 320, kLightCyan);
  int runs = 0;
  for (int x = 1; x < small.width; ++x) runs += small.At(x, 10) == kMagenta && small.At(x - 1, 10) != kMagenta;
  EXPECT_EQ(runs, 104) << "every line survives";

  IndexedImage two{2, 1, {kYellow, kRed}};
  EXPECT_EQ(Resampled(two, 1, 1, kLightCyan).At(0, 0), kRed);
  IndexedImage bare{2, 1, {kLightCyan, kYellow}};
  EXPECT_EQ(Resampled(bare, 1, 1, kLightCyan).At(0, 0), kYellow);
  const IndexedImage big = Resampled(IndexedImage{2, 1, {kRed, kGreen}}, 4, 2, kLightCyan);
  EXPECT_EQ(big.pixels, (std::vector<std::uint8_t>{kRed, kRed, kGreen, kGreen, kRed, kRed, kGreen, kGreen}));
}

// The VGA driver's picture: 80 columns by 24 rows of the terminal's cells,
// here 10 x 20 pixels, so the chart shows unscaled between two margins.
TEST(GraphicsEncodersTest, SixelDriverCoversTwentyFourRowsOfCells) {
  const GraphicsScreen g = Sample();
  const std::string out = SixelDriver().show(g, CellSize{10, 20}, TerminalGraphics{}, kStandardPalette);
  ASSERT_TRUE(out.starts_with("\x1b[0;106m\x1b[H\x1b[2J\x1b[0m"));
  const RgbImage image = DecodeSixel(out);
  ASSERT_EQ(image.width, 800);
  ASSERT_EQ(image.height, 480);
  EXPECT_EQ(Mismatches(image, g, 80, 0, 2), "");
  EXPECT_TRUE(Near(image.At(5, 5), kStandardPalette[kLightCyan], 2));
  // A terminal whose largest sixel image is smaller gets a smaller picture.
  TerminalGraphics limited;
  limited.sixel_max_width = 400;
  limited.sixel_max_height = 400;
  const RgbImage fitted = DecodeSixel(SixelDriver().show(g, CellSize{10, 20}, limited, kStandardPalette));
  EXPECT_EQ(fitted.width, 400);
  EXPECT_EQ(fitted.height, 240);
  EXPECT_EQ(SixelDriver().remove(), "");
}

TEST(GraphicsEncodersTest, KittyDriverSendsThePngForEightyByTwentyFiveCells) {
  const GraphicsScreen g = Sample();
  const std::string out = KittyDriver().show(g, CellSize{10, 20}, TerminalGraphics{}, kStandardPalette);
  ASSERT_TRUE(out.starts_with("\x1b[0;106m\x1b[H\x1b[2J\x1b[0m"));
  EXPECT_NE(out.find("c=80,r=25"), std::string::npos);
  // The picture has the proportions of 800 x 500 pixels: 768 x 480.
  std::string data;
  for (std::size_t at = out.find("\x1b_G"); at != std::string::npos; at = out.find("\x1b_G", at + 1)) {
    const std::size_t semicolon = out.find(';', at);
    data += out.substr(semicolon + 1, out.find("\x1b\\", at) - semicolon - 1);
  }
  const IndexedImage expected = Letterboxed(g, 800, 500);
  EXPECT_EQ(data, Base64(EncodePng(expected)));
  EXPECT_EQ(expected.width, 768);
  EXPECT_EQ(KittyDriver().remove(), KittyDeleteSequence(640));
}

}  // namespace
}  // namespace clinavex::platform
