#include "graphics_test_images.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

namespace clinavex::testing {

std::string Picture(const platform::GraphicsScreen& screen, int x, int y, int width, int height) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) out += kHex[screen.Shown(column, row)];
    out += '\n';
  }
  return out;
}

std::uint64_t ScreenHash(const platform::GraphicsScreen& screen) {
  std::uint64_t hash = 1469598103934665603ull;
  for (int y = 0; y < platform::kGraphicsHeight; ++y) {
    for (int x = 0; x < platform::kGraphicsWidth; ++x) {
      hash = (hash ^ screen.Shown(x, y)) * 1099511628211ull;
    }
  }
  return hash;
}

std::string CoarsePicture(const platform::GraphicsScreen& screen) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (int y = 0; y < platform::kGraphicsHeight; y += 8) {
    for (int x = 0; x < platform::kGraphicsWidth; x += 8) out += kHex[screen.Shown(x, y)];
    out += '\n';
  }
  return out;
}

namespace {

int Number(std::string_view s, std::size_t& i) {
  int value = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') value = value * 10 + (s[i++] - '0');
  return value;
}

std::uint8_t FromPercent(int percent) {
  return static_cast<std::uint8_t>((percent * 255 + 50) / 100);
}

}  // namespace

RgbImage DecodeSixel(std::string_view s) {
  RgbImage image;
  std::size_t i = s.find("\x1bP");
  if (i == std::string_view::npos) return image;
  i = s.find('q', i);
  if (i == std::string_view::npos) return image;
  ++i;
  platform::Rgb registers[256] = {};
  std::vector<bool> painted;
  int colour = 0;
  int x = 0;
  int y = 0;
  while (i < s.size() && s[i] != '\x1b') {
    const char c = s[i];
    if (c == '"') {
      int raster[4] = {};  // Pan; Pad; Ph; Pv
      for (int& value : raster) {
        ++i;
        value = Number(s, i);
      }
      image.width = raster[2];
      image.height = raster[3];
      image.pixels.assign(static_cast<std::size_t>(image.width * image.height), {0, 0, 0});
      painted.assign(image.pixels.size(), false);
    } else if (c == '#') {
      ++i;
      colour = Number(s, i) & 255;
      if (i < s.size() && s[i] == ';') {
        ++i;
        Number(s, i);  // colour space: 2, RGB
        ++i;
        const int r = Number(s, i);
        ++i;
        const int g = Number(s, i);
        ++i;
        const int b = Number(s, i);
        registers[colour] = {FromPercent(r), FromPercent(g), FromPercent(b)};
      }
    } else if (c == '$') {
      x = 0;
      ++i;
    } else if (c == '-') {
      x = 0;
      y += 6;
      ++i;
    } else if (c == '!' || (c >= '?' && c <= '~')) {
      int repeat = 1;
      if (c == '!') {
        ++i;
        repeat = Number(s, i);
      }
      const int bits = s[i] - '?';
      ++i;
      for (int n = 0; n < repeat; ++n, ++x) {
        for (int b = 0; b < 6; ++b) {
          if (((bits >> b) & 1) == 0 || x >= image.width || y + b >= image.height) continue;
          const std::size_t at = static_cast<std::size_t>((y + b) * image.width + x);
          image.pixels[at] = registers[colour];
          painted[at] = true;
        }
      }
    } else {
      ++i;
    }
  }
  for (bool p : painted) image.complete = image.complete && p;
  return image;
}

RgbImage DecodePng(std::string_view bytes) {
  RgbImage image;
  png_image png;
  std::memset(&png, 0, sizeof png);
  png.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return image;
  png.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> buffer(PNG_IMAGE_SIZE(png));
  if (!png_image_finish_read(&png, nullptr, buffer.data(), 0, nullptr)) return image;
  image.width = static_cast<int>(png.width);
  image.height = static_cast<int>(png.height);
  for (std::size_t p = 0; p + 2 < buffer.size(); p += 3) image.pixels.push_back({buffer[p], buffer[p + 1], buffer[p + 2]});
  return image;
}

bool Near(platform::Rgb a, platform::Rgb b, int tolerance) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
         std::abs(a.b - b.b) <= tolerance;
}

}  // namespace clinavex::testing
