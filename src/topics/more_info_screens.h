// The more-information screens F4 shows: for a context (a topic name, a
// form's context string) and the topic page on screen, the screen or the
// two screens in a row that belong to the pair. A screen is a text window
// in AccentColour with its lines, or a graphics chart drawn by a procedure
// of its own. The rows are tested in order; the first that answers runs.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "base/text_screen_model.h"

namespace clinavex {

// The topic pages a row answers on: every page, or a set of pages 1 to 31.
struct PageSet {
  bool any = false;
  std::uint32_t pages = 0;  // bit p set: page p

  constexpr bool Holds(int page) const {
    return any || (page >= 1 && page <= 31 && ((pages >> page) & 1u) != 0);
  }
};

constexpr PageSet AnyPage() { return {true, 0}; }
constexpr PageSet Pages(std::initializer_list<int> pages) {
  PageSet set;
  for (int page : pages) {
    if (page >= 1 && page <= 31) set.pages |= 1u << page;
  }
  return set;
}
constexpr PageSet PageRange(int first, int last) {
  PageSet set;
  for (int page = first; page <= last; ++page) {
    if (page >= 1 && page <= 31) set.pages |= 1u << page;
  }
  return set;
}

struct MoreInfoScreen {
  // A graphics chart: draws, waits for a key and puts the text screen back
  // itself. When set, the text screen is not used.
  void (*chart)() = nullptr;
  // A text screen, in AccentColour; a title of kContextMark is the context.
  TextScreen screen{};
};

struct MoreInfoRow {
  ContextKeys contexts;
  PageSet pages;
  std::vector<const MoreInfoScreen*> screens;  // shown one after another
};

const std::vector<MoreInfoRow>& MoreInfoRows();

// Rows whose texts are kept beside a calculator's core, added after the
// table's own (their screens must outlive them); a row whose context and
// pages a row already answers is left out. `make` is given at start-up and
// called when the table is first used, so that a start needs none of it.
void AddMoreInfoRows(std::vector<MoreInfoRow> (*make)());

// The F4 table's look-up: shows the screens of the first row that answers
// to (context, page), one after another, or nothing.
void ShowMoreInfoScreens(std::string_view context, int page);
// Whether ShowMoreInfoScreens would show anything for them.
bool HasMoreInfoScreens(std::string_view context, int page);
// The same over the rows given.
void ShowMoreInfoFrom(const std::vector<MoreInfoRow>& rows, std::string_view context, int page);

}  // namespace clinavex
