// The help screens F1 shows: one window each, chosen by the kind of place
// the user is in ("Keys" on the menus, "Key2" in the list chooser, "Info"
// in forms and result boxes) and the context there.
#pragma once

#include <string_view>
#include <vector>

#include "base/text_screen_model.h"

namespace clinavex {

// How a screen writes its context where a line says kContextMark.
enum class ContextShown {
  kWhole,
  kWithoutDots,  // a topic group without its last three characters ("...")
};

struct HelpScreen {
  std::string_view kind;
  ContextKeys contexts;
  WindowCorners window;
  ColourPair colour;
  std::string_view title;
  ContextShown shown;
  std::vector<ScreenLine> lines;

  // The screen as shown for `context`.
  TextScreen For(std::string_view context) const;
};

// Compared in this order; the first screen that answers is shown.
const std::vector<HelpScreen>& HelpScreens();

// The F1 table's look-up: shows the first screen whose kind is `kind` and
// whose contexts answer to `context`, or nothing.
void ShowHelpScreen(std::string_view kind, std::string_view context);
// Whether ShowHelpScreen would show a screen for them.
bool HasHelpScreen(std::string_view kind, std::string_view context);

}  // namespace clinavex
