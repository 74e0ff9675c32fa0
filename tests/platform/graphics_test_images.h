// Helpers of the graphics tests: pictures of the graphics screen for
// failure messages, a hash of the whole screen, and decoders that read the
// encoders' sixel and PNG output back into colours.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/graphics_screen.h"
#include "platform/graphics/palette.h"

namespace clinavex::testing {

// The shown colours of a rectangle of the screen, one hex digit a pixel,
// a row a line.
std::string Picture(const platform::GraphicsScreen& screen, int x, int y, int width, int height);
// FNV-1a over every shown pixel, row after row.
std::uint64_t ScreenHash(const platform::GraphicsScreen& screen);
// The whole screen every 8 pixels, for a failure message of the hash.
std::string CoarsePicture(const platform::GraphicsScreen& screen);

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<platform::Rgb> pixels;
  bool complete = true;  // every pixel was painted (sixel)
  platform::Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// Reads a DCS sixel image: its raster size, colour registers (RGB percent)
// and bands. Pixels it does not paint leave `complete` false.
RgbImage DecodeSixel(std::string_view stream);
// Reads a PNG file's bytes as 8-bit RGB.
RgbImage DecodePng(std::string_view bytes);

// Whether two colours differ by at most `tolerance` in each channel.
bool Near(platform::Rgb a, platform::Rgb b, int tolerance);

}  // namespace clinavex::testing
