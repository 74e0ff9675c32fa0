// The six pull-down menus: the menu bar's titles and their items, each item
// with the feature Enter runs and whether the menus' F1 and F5 find a
// screen for it. The item texts are keys (base/context_keys.h): dispatch,
// help and bibliography match them exactly.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace clinavex {

inline constexpr int kMenuCount = 6;
inline constexpr int kMenuEntries = 11;

struct MenuItem {
  std::string_view text;
  // What Enter runs, given the item's text.
  void (*run)(std::string_view item);
  // F1 on the item shows a "Keys" help screen; F5 a bibliography. False
  // where the item has no screen of that kind, so that F1 or F5 there
  // shows nothing.
  bool help = true;
  bool bibliography = true;
};

struct Menu {
  std::string_view title;
  std::span<const MenuItem> items;  // at most kMenuEntries - 2
};

// In the order of the bar.
extern const std::array<Menu, kMenuCount> MenuTable;

// Screen column where the title of `menu` (1 to 6) starts on the menu bar.
int MenuColumn(int menu);
// The number of items of `menu` (1 to 6).
int ItemCount(int menu);
// Entry `entry` (1 to 9) of `menu` (1 to 6), as the menus number them:
// entry 1 the title, entry 2 the item count written in decimal, entries 3
// to 2 + n the items, the rest empty.
std::string_view MenuEntry(int menu, int entry);

// The item of that title and text, or nullptr.
const MenuItem* FindMenuItem(std::string_view title, std::string_view item);

}  // namespace clinavex
