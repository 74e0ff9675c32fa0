#include "support/page_picture.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "console/console.h"
#include "console/window_stack.h"
#include "support/screen_harness.h"
#include "topics/topic_pages.h"
#include "topics/topic_viewer.h"

namespace clinavex::testing {
namespace {

char ColourLetter(std::uint8_t attr) {
  const std::pair<ColourPair, char> roles[] = {
      {PageColour, ' '},      {NormalColour, 'N'}, {AccentColour, 'A'}, {ReferenceColour, 'R'},
      {HighlightColour, 'H'}, {PopupColour, 'U'},
  };
  for (const auto& [pair, letter] : roles) {
    if (ColourAttr(pair) == attr) return letter;
  }
  return '?';
}

std::string Trimmed(std::string s, char blank) {
  s.erase(s.find_last_not_of(blank) + 1);
  return s;
}

std::string Joined(const std::vector<std::string>& rows) {
  std::string out;
  for (std::size_t i = 0; i < rows.size(); ++i) out += std::to_string(i + 1) + "|" + rows[i] + "\n";
  return out;
}

}  // namespace

std::string PictureFileText(const PagePicture& picture) {
  const auto half = [](const std::vector<std::string>& rows) {
    std::size_t used = rows.size();
    while (used > 0 && rows[used - 1].empty()) --used;
    std::string out;
    for (std::size_t i = 0; i < used; ++i) out += rows[i] + "\n";
    return out;
  };
  return half(picture.text) + "--\n" + half(picture.colours);
}

PagePicture PictureFromFileText(std::string_view text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = std::min(text.find('\n', at), text.size());
    lines.emplace_back(text.substr(at, end - at));
    at = end + 1;
  }
  // The colour rows hold letters and blanks only, so the last "--" is the
  // one between the halves.
  const auto separator = std::find(lines.rbegin(), lines.rend(), "--");
  if (separator == lines.rend()) return {lines, {}};
  const auto split = separator.base() - 1;
  return {{lines.begin(), split}, {split + 1, lines.end()}};
}

PagePicture PageWindowPicture() {
  PagePicture picture;
  for (int row = 2; row <= 24; ++row) {
    picture.text.push_back(Trimmed(RowText(row), ' '));
    std::string colours;
    for (int column = 1; column <= 80; ++column) colours += ColourLetter(AttrAt(column, row));
    picture.colours.push_back(Trimmed(colours, ' '));
  }
  return picture;
}

PagePicture TopWindowPicture() {
  PagePicture picture;
  const WindowRecord* window = WindowStackTop();
  if (window == nullptr) return picture;
  const char blank = ColourLetter(ColourAttr(window->Colour));
  for (int row = window->Top + 1; row <= window->Bottom - 3; ++row) {
    std::string text, colours;
    int kept = 0;  // cells up to the last that is not a blank in the window's colour
    for (int column = window->Left + 1; column <= window->Right - 2; ++column) {
      colours += ColourLetter(AttrAt(column, row));
      if (CharAt(column, row) != ' ' || colours.back() != blank) kept = static_cast<int>(colours.size());
    }
    for (int cell = 0; cell < kept; ++cell) text += RowText(row, window->Left + 1 + cell, 1);
    colours.resize(static_cast<std::size_t>(kept));
    picture.text.push_back(text);
    picture.colours.push_back(colours);
  }
  return picture;
}

PagePicture DrawnPage(std::string_view group, std::string_view topic, int page) {
  ConsoleInit();
  OpenWindow(1, 2, 80, 25, PageColour, Unframed, "None", "None");
  DrawTopicFooter();
  DrawTopicPage(group, topic, page);
  PagePicture picture = PageWindowPicture();
  EXPECT_TRUE(FooterIntact()) << topic << " page " << page << " wrote over the footer row";
  CloseWindow();
  return picture;
}

void ExpectPicture(const PagePicture& actual, const PagePicture& expected) {
  const auto rows = std::max(actual.text.size(), expected.text.size());
  bool same = true;
  for (std::size_t i = 0; i < rows; ++i) {
    const std::string none;
    const std::string& at = i < actual.text.size() ? actual.text[i] : none;
    const std::string& et = i < expected.text.size() ? expected.text[i] : none;
    const std::string& ac = i < actual.colours.size() ? actual.colours[i] : none;
    const std::string& ec = i < expected.colours.size() ? expected.colours[i] : none;
    if (at != et) {
      ADD_FAILURE() << "text of row " << i + 1 << "\n  drawn:    \"" << at << "\"\n  expected: \""
                    << et << "\"";
      same = false;
    }
    if (ac != ec) {
      ADD_FAILURE() << "colours of row " << i + 1 << "\n  drawn:    \"" << ac
                    << "\"\n  expected: \"" << ec << "\"";
      same = false;
    }
  }
  if (!same) {
    ADD_FAILURE() << "the page as drawn:\n" << Joined(actual.text) << Joined(actual.colours);
  }
}

bool FooterIntact() {
  static const std::string kFooterText =
      "  PgUp/PgDn-scroll ║ F1-help ║ F4-more info ║ F5-biblio    Esc-quit";
  static const std::string kFooterColours =
      "AAAAAAAAAAANNNNNNNNNAAANNNNNNNAAANNNNNNNNNNNNAAANNNNNNNN  AAAANNNNNN";
  std::string colours;
  for (int column = 1; column <= 68; ++column) colours += ColourLetter(AttrAt(column, 25));
  return Trimmed(RowText(25), ' ') == kFooterText && colours == kFooterColours &&
         Trimmed(RowText(25, 69, 12), ' ').empty();
}

}  // namespace clinavex::testing
