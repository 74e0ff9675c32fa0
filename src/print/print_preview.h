// The print preview: every printed item is shown first, as it will print,
// in a window over the whole screen that scrolls through its lines, with
// keys to print it, to save it as a PDF or as a text file, and to go back.
// What the printer receives is the text shown (print/print_item.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "print/print_item.h"

namespace clinavex {

enum class PreviewEnd {
  kPrinted,  // the printer took it; the preview closed at once
  kSaved,    // saved as a file (and not printed), then left
  kLeft,     // left with Esc, nothing printed or saved
};

// Shows the preview until it is printed or left. `kept` names what the
// caller keeps when printing fails (a form's entries): it is said in the
// printer's error window, with the offer to save the item instead.
PreviewEnd ShowPrintPreview(const PrintItem& item, std::string_view kept = {});

// A line of an item in the PC's characters, for the screen: UTF-8 decoded,
// a character the screen lacks as "?", a byte that is not UTF-8 as it is.
std::string ScreenTextOf(std::string_view line);

}  // namespace clinavex
