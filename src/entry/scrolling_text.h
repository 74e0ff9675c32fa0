// A framed window below the menu bar that shows lines of text too many for
// one screen: arrows, PgUp/PgDn, Home/End move through them; Esc or Enter
// closes it; F1, F4 and F5 are served for the context given.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/bounded_string.h"

namespace clinavex {

// `lines` are UTF-8 (accented letters shown as the PC character set has
// them), at most kScrollingWidth characters; longer lines are cut. Returns with the
// window closed.
void ShowScrollingText(std::string_view title, const std::vector<std::string>& lines,
                       ContextString& context);

// UTF-8 text as PC bytes: letters the PC set lacks lose their accent, any
// other character becomes "?".
std::string Utf8ToPcText(std::string_view text);

// The text rows the window shows at once, and their width: the frame's
// right side is the window's next-to-last column, a blank column inside
// the frame on either side keeps the text off it, as in every window, and
// the footer takes the two rows above the bottom frame.
inline constexpr int kScrollingRows = 19;
inline constexpr int kScrollingWidth = 75;

}  // namespace clinavex
