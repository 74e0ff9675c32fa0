// The program's start-up and its one loop: the menu bar on row 1, the key
// line on row 25, and the pull-down menus between.
#pragma once

#include <string_view>

#include "base/bounded_string.h"

namespace clinavex {

// Runs the interactive program: start-up screens, then the main loop. Ends
// only through platform::EndProgram. A `start_notice` (the settings file
// could not be read in full, say) is shown in a window of its own before
// the menus.
[[noreturn]] void RunClinavex(std::string_view start_notice = {});

void DrawMenuBar();

// The state of the menu loop, for tests.
struct MenuState {
  int menu;  // 1 to 6
  int item;  // 1 on the bar, 3 to 2 + n in an open pull-down
};
MenuState CurrentMenuState();
extern ContextString MenuTitle;

// Called each time the main loop is about to wait for a key on the menus
// (nullptr: nothing); the soak test checks the screen there.
void SetMenuWaitHook(void (*hook)());

// Runs the feature bound to (menu title, item text); nothing when none is.
void DispatchItem(std::string_view title, std::string_view item);

// File > "Setup": when the screen's choice changed, the menu screen is
// drawn again under the pull-down.
void RunSetup(std::string_view item);

}  // namespace clinavex
