// Topic pages as data. A page is a list of drawing steps in the order they
// are drawn, and one interpreter (DrawPage) walks it:
//
//   Text(colour, column, row, {lines})  lines written at column on rows
//                                       row, row + 1, ... in `colour`
//   RightArrow(row, from, to)           ─ from column `from`, ► at `to`
//   DownArrow(column, from, to)         │ from row `from`, ▼ at `to`
//   Box(colour, left, top, right, bottom)  a filled, double-framed box
//   Glyph(column, row, code)            one PC character in the colour
//                                       selected last
//
// A colour stays selected until the next step that selects one: the arrows
// select the page colour and a box leaves its own colour selected, as the
// drawing operations do. Texts are PC bytes (name glyphs with
// base/cp437_glyphs.h). Coordinates are the page window's.
//
// Each topic group's pages live in a file of their own under pages/, as a
// table of topics, each with its content pages in order; the page after the
// last content page shows the end-of-topic notice.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/colour_roles.h"

namespace clinavex {

enum class StepKind { kText, kRightArrow, kDownArrow, kBox, kGlyph };

struct PageStep {
  StepKind kind;
  ColourPair colour;  // text and box; unused otherwise
  // text, glyph: column, row; right arrow: row, from column, to column;
  // down arrow: column, from row, to row; box: left, top, right, bottom
  int a, b, c, d;
  std::vector<std::string> lines;  // text; a glyph's one character
};

PageStep Text(ColourPair colour, int column, int row, std::vector<std::string> lines);
PageStep RightArrow(int row, int from_column, int to_column);
PageStep DownArrow(int column, int from_row, int to_row);
PageStep Box(ColourPair colour, int left, int top, int right, int bottom);
PageStep Glyph(int column, int row, char code);

using Page = std::vector<PageStep>;

// Draws the steps in order into the current window.
void DrawPage(const Page& page);

struct TopicPages {
  std::string_view topic;    // the name as the topic list gives it
  std::vector<Page> pages;   // content pages 1, 2, ...
  // When false the topic has no end-of-topic page: its last content page
  // is the last page that shows anything.
  bool end_notice = true;
};

using PageTable = std::vector<TopicPages>;

// A group's page procedure over its table: draws page `page` of `topic`
// when the table owns the topic and knows the page (a content page, or the
// end-of-topic notice right after the last one); otherwise nothing.
void DrawFromTable(const PageTable& table, std::string_view topic, int page);
// The topic's entry in the table, or nullptr.
const TopicPages* FindTopic(const PageTable& table, std::string_view topic);

}  // namespace clinavex
