// Whether the terminal that TERM names can be driven at all: known to the
// terminal database and able to place the cursor. Checked before anything
// is sent to the terminal or its modes are changed.
#pragma once

#include <string>

namespace clinavex::platform {

// Empty when the terminal on `fd` can be driven; otherwise one line (no
// program name, no newline) that says what is wrong, names TERM and tells
// how to go on. Only reads the terminal database.
std::string UndrivableTerminalReason(int fd);

}  // namespace clinavex::platform
