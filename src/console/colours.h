// From the colour scheme's pairs to the attribute byte of a cell.
#pragma once

#include <cstdint>

#include "base/colour_roles.h"

namespace clinavex {

// The text attribute byte a pair gives: colour display, or the monochrome
// rendering (black on light grey for a light grey background, white on
// black for every other, never blinking).
std::uint8_t AttributeFor(ColourPair pair, bool monochrome);

}  // namespace clinavex
