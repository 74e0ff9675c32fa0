// The two small windows the drug dosing and translator windows share: the
// entry window with its one text field, and the refusal box for what was
// typed and not found.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text_screen_model.h"

namespace clinavex {

struct WordPrompt {
  WindowCorners window;  // 8 rows: two lines of help, the field on row 5
  std::string_view title;
  std::string_view first_line, second_line;
  std::string_view label;  // before the field, at column 3
  int width;               // the field's
};

// What was typed (capitals; empty when only Enter was pressed), or nullopt
// on Esc ("Escape" left in FormContext). Returns with its window closed.
std::optional<std::string> AskWords(const WordPrompt& prompt);

// A beep, then a box of the two lines until a key.
void ShowRefusal(std::string_view first, std::string_view second);

// A beep, then the box of the two lines with the name nearest to what was
// typed, "did you mean NAME?": true when Y takes it, false for any other
// key.
bool OfferNearestName(std::string_view first, std::string_view second, std::string_view name);

}  // namespace clinavex
