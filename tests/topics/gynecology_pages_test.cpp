// The Gynecology... pages: every page against a picture written from its
// layout, the end-of-topic notices, and the potency tables' columns.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "support/page_picture.h"
#include "support/screen_harness.h"
#include "support/page_cases.h"

namespace clinavex {
namespace {

using namespace testing;

class GynecologyPages : public ScreenTest {};

// The pictures are in tests/topics/golden/gynecology/.
TEST_F(GynecologyPages, EveryPageMatchesItsPicture) {
  ExpectGoldenPages("Gynecology...", {{"Infertility", 7}, {"OCP use", 5}});
}

// OCP use ends like every other topic: the notice on the page after its
// last content page, then nothing.
TEST_F(GynecologyPages, EndOfTopicNoticeFollowsTheLastContentPage) {
  ExpectEndsOfTopics(terminal(), "Gynecology...", {{"Infertility", 7}, {"OCP use", 5}});
}

// Each activity ends in the screen column of its head's value position
// (the table starts at column 3: characters 8, 19, 56 and 71 of a line are
// columns 10, 21, 58 and 73), the pill's name is centred on the head "OCP"
// (columns 37 to 39), and the rows with their blank separators are one
// solid block in the normal colour.
TEST_F(GynecologyPages, PotencyColumnsLineUpUnderTheirHeads) {
  const std::regex row_pattern(R"(^( +\S+)( +\S+) +(\S.*\S) +(\S+)( +\S+)$)");
  for (const int page : {2, 3}) {
    SCOPED_TRACE("page " + std::to_string(page));
    const PagePicture picture = DrawnPage("Gynecology...", "OCP use", page);
    const std::string& head = picture.text[3];
    EXPECT_EQ(head.find("OCP"), 36u) << head;
    int rows = 0;
    for (std::size_t i = 5; i < picture.text.size() && picture.colours[i] != ""; ++i) {
      const std::string& text = picture.text[i];
      EXPECT_EQ(picture.colours[i], "  " + std::string(75, 'N')) << "row " << i + 1;
      if (text.empty()) continue;
      std::smatch m;
      ASSERT_TRUE(std::regex_match(text, m, row_pattern)) << text;
      EXPECT_EQ(m.length(1), 10) << text;
      EXPECT_EQ(m.position(2) + m.length(2), 21) << text;
      EXPECT_EQ(m.position(4) + m.length(4), 58) << text;
      EXPECT_EQ(m.position(5) + m.length(5), 73) << text;
      const auto first = m.position(3) + 1, last = m.position(3) + m.length(3);
      EXPECT_LE(std::abs(first + last - 2 * 38), 1) << text;
      ++rows;
    }
    EXPECT_EQ(rows, page == 2 ? 12 : 9);
  }
}

}  // namespace
}  // namespace clinavex
