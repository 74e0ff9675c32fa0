// The shown image, letterboxing and resampling.
#include "platform/graphics/indexed_image.h"

#include <algorithm>
#include <array>

#include "platform/graphics/palette.h"

namespace clinavex::platform {
namespace {

// Perceived brightness of each palette colour (ITU-R BT.601 weights).
constexpr std::array<int, kColourCount> Brightness() {
  std::array<int, kColourCount> b{};
  for (std::size_t i = 0; i < b.size(); ++i) {
    const Rgb& c = kStandardPalette[i];
    b[i] = 299 * c.r + 587 * c.g + 114 * c.b;
  }
  return b;
}
constexpr std::array<int, kColourCount> kBrightness = Brightness();

// The source pixels [first, last) that destination pixel `d` of `to` draws
// from, along one axis of `from` pixels.
struct Footprint {
  int first;
  int last;
};

Footprint FootprintOf(int d, int from, int to) {
  if (from <= to) {
    // Enlarging: the pixel under the destination pixel's centre.
    const int at = static_cast<int>((2L * d + 1) * from / (2L * to));
    return {at, at + 1};
  }
  const int first = static_cast<int>(static_cast<long>(d) * from / to);
  const int last = static_cast<int>((d + 1L) * from / to);
  return {first, last > first ? last : first + 1};
}

}  // namespace

namespace {

// The screen's rows into `out`, `width` pixels apart, from `first`: each
// stored number as shown, bare background in the background colour.
void CopyShown(const GraphicsScreen& screen, std::uint8_t* first, int width) {
  const std::uint8_t background = static_cast<std::uint8_t>(screen.background());
  const std::uint8_t* row = screen.stored().data();
  for (int y = 0; y < kGraphicsHeight; ++y, row += kGraphicsWidth) {
    std::transform(row, row + kGraphicsWidth, first + static_cast<std::size_t>(y) * width,
                   [background](std::uint8_t v) { return v == 0 ? background : v; });
  }
}

}  // namespace

IndexedImage ShownImage(const GraphicsScreen& screen) {
  IndexedImage image{kGraphicsWidth, kGraphicsHeight, {}};
  image.pixels.resize(static_cast<std::size_t>(kGraphicsWidth * kGraphicsHeight));
  CopyShown(screen, image.pixels.data(), kGraphicsWidth);
  return image;
}

IndexedImage Letterboxed(const GraphicsScreen& screen, int aspect_width, int aspect_height) {
  int width = kGraphicsWidth;
  int height = kGraphicsHeight;
  if (aspect_width > 0 && aspect_height > 0) {
    const long wide = static_cast<long>(aspect_width) * kGraphicsHeight;
    const long tall = static_cast<long>(aspect_height) * kGraphicsWidth;
    if (wide > tall) width = static_cast<int>((wide + aspect_height / 2) / aspect_height);
    if (tall > wide) height = static_cast<int>((tall + aspect_width / 2) / aspect_width);
  }
  IndexedImage image{width, height, {}};
  image.pixels.assign(static_cast<std::size_t>(width * height),
                      static_cast<std::uint8_t>(screen.background()));
  const int left = (width - kGraphicsWidth) / 2;
  const int top = (height - kGraphicsHeight) / 2;
  CopyShown(screen, image.pixels.data() + static_cast<std::size_t>(top) * width + left, width);
  return image;
}

IndexedImage Resampled(const IndexedImage& image, int width, int height, std::uint8_t background) {
  if (width == image.width && height == image.height) return image;
  IndexedImage out{width, height, {}};
  out.pixels.resize(static_cast<std::size_t>(width * height));
  std::vector<Footprint> columns(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x) columns[static_cast<std::size_t>(x)] = FootprintOf(x, image.width, width);
  for (int y = 0; y < height; ++y) {
    const Footprint rows = FootprintOf(y, image.height, height);
    for (int x = 0; x < width; ++x) {
      const Footprint& cols = columns[static_cast<std::size_t>(x)];
      std::uint8_t best = background;
      for (int sy = rows.first; sy < rows.last; ++sy) {
        for (int sx = cols.first; sx < cols.last; ++sx) {
          const std::uint8_t c = image.At(sx, sy);
          if (c != background && (best == background || kBrightness[c] < kBrightness[best])) best = c;
        }
      }
      out.pixels[static_cast<std::size_t>(y * width + x)] = best;
    }
  }
  return out;
}

}  // namespace clinavex::platform
