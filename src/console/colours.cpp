// From a ColourPair to the attribute byte of a cell: background in bits
// 4-6, foreground in bits 0-3, blink in bit 7.
#include "console/colours.h"

namespace clinavex {

std::uint8_t AttributeFor(ColourPair pair, bool monochrome) {
  const unsigned bg = pair & 0xFF;
  const unsigned fg = pair >> 8;
  unsigned background;
  unsigned foreground;
  bool blink = false;
  if (monochrome) {
    background = bg == 7 ? 7 : 0;
    foreground = fg == 0 ? 0 : 15;
    if (bg == 7) foreground = 0;
  } else {
    background = bg & 7;
    foreground = fg & 15;
    blink = (fg & 0xF0) != 0;
  }
  return static_cast<std::uint8_t>((blink ? 0x80 : 0) | (background << 4) | foreground);
}

}  // namespace clinavex
