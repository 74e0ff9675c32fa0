// What must hold whenever the main loop waits for a key on the menus,
// whatever ran before: the window stack holds at most the open pull-down,
// every cell outside it is the menu bar, the key line or the blank page,
// and no context string is left at "Escape". Shared by the soak test and
// the program fuzz target, so it does not use GoogleTest.
#pragma once

#include <string>

namespace clinavex::testing {

// "" when everything holds, else what is wrong (with the screen).
std::string MenuInvariantFault();

}  // namespace clinavex::testing
