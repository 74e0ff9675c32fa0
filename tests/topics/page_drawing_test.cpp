// The page drawing operations and the page-step interpreter: box corners,
// edges and fill, the connectors' one-cell and reversed cases, the colour a
// step leaves selected, and the end-of-topic notice.
#include <gtest/gtest.h>

#include "base/cp437_glyphs.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "support/page_picture.h"
#include "support/screen_harness.h"
#include "topics/page_drawing.h"
#include "topics/page_steps.h"

namespace clinavex {
namespace {

using namespace testing;

class PageDrawing : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    OpenWindow(1, 2, 80, 25, PageColour, Unframed, "None", "None");
  }
  // Page-window cell (column, row) is screen (column, row + 1).
  static std::string Cell(int column, int row) { return RowText(row + 1, column, 1); }
};

TEST_F(PageDrawing, FramedBoxCoversItsRectangleAndKeepsItsColour) {
  FillFramedBox(29, 9, 49, 13, AccentColour);
  EXPECT_EQ(Cell(29, 9) + Cell(49, 9) + Cell(29, 13) + Cell(49, 13), "╔╗╚╝");
  for (int row = 10; row <= 12; ++row) {
    EXPECT_EQ(Cell(29, row) + Cell(49, row), "║║") << row;
    EXPECT_EQ(RowBytes(row + 1, 30, 19), std::string(19, kFill)) << row;
  }
  EXPECT_EQ(RowBytes(10, 30, 19), std::string(19, kDoubleHorizontal));
  EXPECT_EQ(RowBytes(14, 30, 19), std::string(19, kDoubleHorizontal));
  EXPECT_EQ(Cell(28, 9) + Cell(50, 13) + Cell(29, 8) + Cell(49, 14), "    ") << "nothing outside";
  EXPECT_EQ(AttrAt(29, 10), ColourAttr(AccentColour));
  EXPECT_EQ(TextAttribute(), ColourAttr(AccentColour)) << "the box's colour stays selected";
}

TEST_F(PageDrawing, ConnectorsEndInTheirArrowheadsInThePageColour) {
  SetColour(NormalColour);
  DrawRightArrow(49, 56, 5);
  EXPECT_EQ(RowText(6, 48, 9), " ───────►");
  EXPECT_EQ(TextAttribute(), ColourAttr(PageColour));
  DrawRightArrow(10, 10, 7);
  EXPECT_EQ(RowText(8, 9, 3), " ► ") << "equal columns: the arrowhead alone";

  DrawDownArrow(38, 6, 9);
  EXPECT_EQ(Cell(38, 5) + Cell(38, 6) + Cell(38, 7) + Cell(38, 8) + Cell(38, 9) + Cell(38, 10),
            " │││▼ ");
  DrawDownArrow(10, 3, 3);
  EXPECT_EQ(Cell(10, 2) + Cell(10, 3) + Cell(10, 4), " ▼ ");
  DrawDownArrow(20, 9, 4);
  EXPECT_EQ(Cell(20, 3) + Cell(20, 4) + Cell(20, 5) + Cell(20, 9), " ▼  ")
      << "a reversed range draws only the arrowhead";
}

TEST_F(PageDrawing, StepsDrawInOrderAndAGlyphTakesTheColourSelectedLast) {
  const Page page = {
      Text(NormalColour, 5, 4, {" Box line one ", " Box line two "}),
      RightArrow(5, 19, 25),
      Text(PageColour, 20, 4, {"yes"}),
      Glyph(25, 5, kSingleBottomRight),
      Box(AccentColour, 40, 10, 45, 12),
      Glyph(42, 11, 'x'),
  };
  DrawPage(page);
  const PagePicture picture = PageWindowPicture();
  ExpectPicture(picture, {{"", "", "", "     Box line one  yes", "     Box line two ──────┘", "", "",
                           "", "", "                                       ╔════╗",
                           "                                       ║ x  ║",
                           "                                       ╚════╝"},
                          {"", "", "", "    NNNNNNNNNNNNNN", "    NNNNNNNNNNNNNN", "", "", "", "",
                           "                                       AAAAAA",
                           "                                       AAAAAA",
                           "                                       AAAAAA"}});
}

TEST_F(PageDrawing, EndOfTopicBoxBeepsAndNamesTheKeys) {
  terminal().ClearTones();
  EndOfTopicBox();
  ASSERT_EQ(terminal().tones().size(), 1u);
  EXPECT_EQ(terminal().tones()[0].hertz, 200u);
  const PagePicture picture = PageWindowPicture();
  ExpectPicture(picture,
                {{"", "", "", "", "", "", "", "", "                            ╔═══════════════════╗",
                  "                            ║  End of topic...  ║",
                  "                            ║    Esc - quit     ║",
                  "                            ║    PgUp- back     ║",
                  "                            ╚═══════════════════╝"},
                 {"", "", "", "", "", "", "", "", "                            AAAAAAAAAAAAAAAAAAAAA",
                  "                            AAAAAAAAAAAAAAAAAAAAA",
                  "                            ANNNNNNNNNNNNNNAAAAAA",
                  "                            ANNNNNNNNNNNNNNAAAAAA",
                  "                            AAAAAAAAAAAAAAAAAAAAA"}});
}

}  // namespace
}  // namespace clinavex
