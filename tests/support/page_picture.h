// Pictures of topic pages for golden tests: a page drawn into the page
// window as the viewer draws it (footer first, then the page's steps, no
// header), read back as 23 rows of text and 23 rows of colour letters.
//
// Colour letters, one a cell: a blank for the page colour, N normal,
// A accent, R reference, H highlight, U popup; '?' any other attribute.
// Both kinds of row lose their trailing blanks, so an untouched row is ""
// in both.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace clinavex::testing {

struct PagePicture {
  std::vector<std::string> text;     // UTF-8, page-window rows 1 to 23
  std::vector<std::string> colours;  // the same rows as colour letters
};

// Opens the page window on a fresh console, draws (topic, page) through
// the group's procedures and reads it back. The caller is a ScreenTest.
PagePicture DrawnPage(std::string_view group, std::string_view topic, int page);
// The picture of page-window rows 1 to 23 as they are now.
PagePicture PageWindowPicture();

// The inside of the top window, framed and with a footer: its rows 2 to
// the last above the footer bar, its columns 2 to the last inside the
// frame. Each row loses its trailing blanks in the window's own colour.
PagePicture TopWindowPicture();

// A picture as a golden file holds it, for a reader to check: the text
// rows, a line "--", then the colour rows, each half without its trailing
// empty rows.
std::string PictureFileText(const PagePicture& picture);
PagePicture PictureFromFileText(std::string_view text);

// Compares two pictures row by row, reporting each differing row with both
// versions and the whole drawn page.
void ExpectPicture(const PagePicture& actual, const PagePicture& expected);

// True when the footer row (screen row 25) shows exactly the viewer's footer.
bool FooterIntact();

}  // namespace clinavex::testing
