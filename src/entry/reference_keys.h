// The three reference keys' dispatchers: F1 help, F4 more information and
// F5 bibliography. Each looks its context up and shows the one screen that
// matches, or nothing at all, and returns with the screen as it was.
#pragma once

#include <string_view>
#include <vector>

namespace clinavex {

struct MoreInfoRow;

// kind: "Keys" (menus), "Key2" (list chooser) or "Info" (forms); cut to 4.
// context: cut to 35.
void ShowHelp(std::string_view kind, std::string_view context);
// context: cut to 255; page: the topic page on screen, 1 elsewhere.
void ShowMoreInfo(std::string_view context, int page);
// context: cut to 35.
void ShowBibliography(std::string_view context);

// ShowMoreInfo over the rows given; ShowMoreInfo itself walks the program's
// table (topics/more_info_screens.h).
void ShowMoreInfoFrom(const std::vector<MoreInfoRow>& rows, std::string_view context, int page);

}  // namespace clinavex
