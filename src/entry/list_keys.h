// The keys that move a highlight through a list of `count` entries: Up and
// Down (wrapping round), PgUp and PgDn by a window of `page` entries, Home
// and End; and those that scroll a view of more rows than fit. Shared by
// the lists, texts and boxes that hold more than their window shows.
#pragma once

#include <algorithm>

#include "console/console.h"

namespace clinavex {

// Moves `selected` (0 to count - 1) for `key`; false for any other key, or
// an empty list.
inline bool MoveInList(KeyCode key, int& selected, int count, int page) {
  if (count <= 0) return false;
  switch (key) {
    case kKeyUp: selected = selected == 0 ? count - 1 : selected - 1; return true;
    case kKeyDown: selected = selected == count - 1 ? 0 : selected + 1; return true;
    case kKeyPgUp: selected = std::max(0, selected - page); return true;
    case kKeyPgDn: selected = std::min(count - 1, selected + page); return true;
    case kKeyHome: selected = 0; return true;
    case kKeyEnd: selected = count - 1; return true;
    default: return false;
  }
}

// The keys that scroll a view of `page` rows whose first row shown is
// `top` (0 to `last_top`): Up and Down by a row, PgUp and PgDn by a page,
// Home and End to either end. False for any other key.
inline bool ScrollInView(KeyCode key, int& top, int last_top, int page) {
  switch (key) {
    case kKeyUp: top = std::max(0, top - 1); return true;
    case kKeyDown: top = std::min(last_top, top + 1); return true;
    case kKeyPgUp: top = std::max(0, top - page); return true;
    case kKeyPgDn: top = std::min(last_top, top + page); return true;
    case kKeyHome: top = 0; return true;
    case kKeyEnd: top = last_top; return true;
    default: return false;
  }
}

}  // namespace clinavex
