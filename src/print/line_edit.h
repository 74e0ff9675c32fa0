// The editing keys of a one-line text field, shared by the off-work form
// and the preview's file name: printable characters typed in insert mode,
// Left/Right/Home/End, Backspace and Del.
#pragma once

#include <cstddef>
#include <string>

#include "console/console.h"

namespace clinavex {

// Applies `key` to `text` with the cursor at `at`; a character past
// `longest` is dropped. False when the key is not one of these.
bool EditLineKey(KeyCode key, std::string& text, std::size_t& at, std::size_t longest);

}  // namespace clinavex
