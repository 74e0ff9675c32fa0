// The fixed colour scheme. A ColourPair holds the background (0-7) in its
// low byte and the foreground (0-15) in its high byte; a foreground with any
// of bits 4-7 set is (value & 15), blinking. Header-only, so the libraries
// without a console (the calculators' result boxes) name colours too.
#pragma once

#include <cstdint>

namespace clinavex {

using ColourPair = std::uint16_t;

inline constexpr ColourPair NormalColour = 0x0007;     // black on light grey
inline constexpr ColourPair AccentColour = 0x0407;     // red on light grey
inline constexpr ColourPair ReferenceColour = 0x0107;  // blue on light grey
inline constexpr ColourPair HighlightColour = 0x0700;  // light grey on black
inline constexpr ColourPair PageColour = 0x0E01;       // yellow on blue
inline constexpr ColourPair PopupColour = 0x0503;      // magenta on cyan
inline constexpr ColourPair BusyColour = 0x8400;       // blinking red on black

// The frame argument of OpenWindow.
inline constexpr bool Framed = true;
inline constexpr bool Unframed = false;

}  // namespace clinavex
