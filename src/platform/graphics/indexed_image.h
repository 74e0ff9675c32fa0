// Images of colour numbers of the standard palette, as the encoders take
// them: the graphics screen as shown, the same centred on a wider or
// taller canvas, and scaled to a terminal's pixel size.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/graphics/graphics_screen.h"

namespace clinavex::platform {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // row after row

  std::uint8_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y * width + x)];
  }
};

// The 640 x 480 screen, every pixel its shown colour.
IndexedImage ShownImage(const GraphicsScreen& screen);

// The shown screen, unscaled, centred on the smallest canvas of the
// proportions aspect_width : aspect_height that holds it; the margins are
// the background colour, as the rest of the screen is.
IndexedImage Letterboxed(const GraphicsScreen& screen, int aspect_width, int aspect_height);

// `image` scaled to width x height. Enlarging repeats the nearest pixel.
// Shrinking keeps thin lines and text: each new pixel takes, from the
// pixels it covers, the darkest one that is not the background, and the
// background only where it covers nothing else.
IndexedImage Resampled(const IndexedImage& image, int width, int height, std::uint8_t background);

}  // namespace clinavex::platform
