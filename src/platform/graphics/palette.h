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

// The two intensities 170 and 85 with the full 255, and brown's green at 85.
inline constexpr std::array<Rgb, kColourCount> kStandardPalette = {{
    {0, 0, 0},       {0, 0, 170},     {0, 170, 0},     {0, 170, 170},
    {170, 0, 0},     {170, 0, 170},   {170, 85, 0},    {170, 170, 170},
    {85, 85, 85},    {85, 85, 255},   {85, 255, 85},   {85, 255, 255},
    {255, 85, 85},   {255, 85, 255},  {255, 255, 85},  {255, 255, 255},
}};

}  // namespace clinavex::platform
