// The 16 colours of the standard EGA/VGA palette, by their colour numbers.
// Every image the graphics library makes (sixel, kitty, PNG) carries these
// exact values.
#pragma once

#include <array>
#include <cstdint>

namespace clinavex::platform {

inline constexpr int kColourCount = 16;

// Colour numbers.
inline constexpr std::uint8_t kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4,
                              kMagenta = 5, kBrown = 6, kLightGrey = 7, kDarkGrey = 8,
                              kLightBlue = 9, kLightGreen = 10, kLightCyan = 11, kLightRed = 12,
                              kLightMagenta = 13, kYellow = 14, kWhite = 15;

struct Rgb {
  std::uint8_t r, g, b;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

using Palette = std::array<Rgb, kColourCount>;

// The two intensities 170 and 85 with the full 255, and brown's green at 85.
inline constexpr Palette kStandardPalette = {{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};

// A monochrome display's pictures: every colour a grey of its own, so that
// no two colours of a chart fall together. The charts' paper (light cyan)
// is white, their lines and text (magenta, red, blue, dark grey) dark, and
// their fills light enough for the dark labels on them: acidosis (light
// red) 150, alkalosis (light blue) 205, the normal box (green) 96, the
// mixed disorders' hatching (yellow) 120.
inline constexpr Palette kGreyPalette = {{
    {0, 0, 0},       {30, 30, 30},    {96, 96, 96},    {128, 128, 128},
    {20, 20, 20},    {60, 60, 60},    {110, 110, 110}, {170, 170, 170},
    {45, 45, 45},    {205, 205, 205}, {190, 190, 190}, {255, 255, 255},
    {150, 150, 150}, {180, 180, 180}, {120, 120, 120}, {240, 240, 240},
}};

}  // namespace clinavex::platform
