// The built-in 8 x 8 bitmap font of the graphics screen: printable ASCII,
// drawn for this program. Each glyph is eight rows, top to bottom, the most
// significant bit the leftmost pixel. Capitals and digits stand on row 6;
// row 7 holds the descenders of g, j, p, q, y and the comma's tail.
#pragma once

#include <array>
#include <cstdint>

namespace clinavex::platform {

inline constexpr int kGlyphSize = 8;
using GlyphRows = std::array<std::uint8_t, kGlyphSize>;

// The glyph of `code`; bytes outside 32 to 126 show a small hollow box.
const GlyphRows& Glyph(unsigned char code);

}  // namespace clinavex::platform
