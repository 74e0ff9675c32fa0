// One run of the program's screens on the real terminal: the terminal
// taken over, the body run until it returns or the program ends, and the
// terminal given back on every way out.
#pragma once

#include <functional>
#include <iostream>

namespace clinavex::platform {

// Returns the program's exit code (0 when `body` returns). A signal that
// asked the program to end ends the process by that signal, after the
// terminal is restored. A terminal that cannot be driven (TERM unset,
// unknown or unable to place the cursor) is left untouched: one line on
// `err` says why, and the code is 1.
int RunOnTerminal(bool mono, const std::function<void()>& body, std::ostream& err = std::cerr);

}  // namespace clinavex::platform
