// The topic viewer: one clinical topic as numbered full-screen pages below
// the menu bar, with a header naming the topic and page, a footer of key
// hints, paging without an upper bound, F1 keyboard help, F4 more
// information for the page and F5 the topic's bibliography.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/colour_roles.h"

namespace clinavex {

// Runs until Esc; returns with the page window closed and the screen as it
// was.
void ShowTopic(std::string_view group, std::string_view topic);
// The same from page `first_page` on (a search's match); "/" there opens
// the search box over the page.
void ShowTopicAt(std::string_view group, std::string_view topic, int first_page);

// The key-hint line on the page window's last row; leaves the page colour
// selected.
void DrawTopicFooter();
// The same for a topic of `group`: the user's own topics have no more
// information and no bibliography, so their line offers neither F4 nor F5.
void DrawTopicFooter(std::string_view group);

// A key-hint line of pieces in their colours (key names in the accent
// colour, meanings in the normal colour), written from column 1 of the page
// window's last row; leaves the page colour selected.
struct KeyHint {
  ColourPair colour;
  std::string text;
};
void DrawKeyHints(const std::vector<KeyHint>& hints);

// Opens the page window (screen rows 2 to 25, the page colour), draws the
// footer, the page and the header. The window stays open. Used by the
// viewer for every page and by `clinavex topic` to draw off screen.
void OpenTopicPage(std::string_view group, std::string_view topic, int page);

}  // namespace clinavex
