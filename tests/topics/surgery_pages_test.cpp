// The Surgery pages: one golden picture per page, drawn as the viewer draws
// it, and where each topic ends.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/page_cases.h"
#include "support/page_picture.h"
#include "support/screen_harness.h"
#include "topics/topic_pages.h"

namespace clinavex {
namespace {

using namespace testing;

constexpr std::string_view kGroup = "Surgery...";

class SurgeryPages : public ScreenTest {};

std::string Repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// The pictures are in tests/topics/golden/surgery/.
TEST_F(SurgeryPages, EveryPageMatchesItsPicture) {
  ExpectGoldenPages(kGroup, {{"Bite wounds", 5}, {"Breast mass", 4}, {"Glasgow coma", 3}, {"Pancreatitis", 4}});
}

// The notice, with its beep, on the page after the last content page, and
// nothing at all on the page after that.
TEST_F(SurgeryPages, EachTopicEndsWithTheNoticeAndThenNothing) {
  const PagePicture empty;
  const struct {
    std::string_view topic;
    int notice_page;
  } kEnds[] = {{"Bite wounds", 6}, {"Breast mass", 5}, {"Glasgow coma", 4}, {"Pancreatitis", 5}};
  for (const auto& end : kEnds) {
    SCOPED_TRACE(end.topic);
    terminal().ClearTones();
    const PagePicture notice = DrawnPage(kGroup, end.topic, end.notice_page);
    EXPECT_EQ(notice.text[9], "                            ║  End of topic...  ║");
    ASSERT_EQ(terminal().tones().size(), 1u);
    EXPECT_EQ(terminal().tones()[0].hertz, 200u);

    terminal().ClearTones();
    ExpectPicture(DrawnPage(kGroup, end.topic, end.notice_page + 1), empty);
    EXPECT_TRUE(terminal().tones().empty());
  }
}

TEST_F(SurgeryPages, UnknownTopicsAndPagesDrawNothing) {
  const PagePicture empty;
  ExpectPicture(DrawnPage(kGroup, "Appendicitis", 1), empty);
  ExpectPicture(DrawnPage(kGroup, "breast mass", 1), empty);  // names compare exactly
  ExpectPicture(DrawnPage(kGroup, "Breast mass", 0), empty);
  ExpectPicture(DrawnPage("Medicine...", "Breast mass", 1), empty);  // not that group's topic
}

// Details a reader checks first: the rabies hint on every bite page but the
// human one, and the corner where a mass that grows turns up to the biopsy.
TEST_F(SurgeryPages, HintsAndTheFollowUpCorner) {
  for (int page = 1; page <= 5; ++page) {
    const PagePicture drawn = DrawnPage(kGroup, "Bite wounds", page);
    EXPECT_EQ(drawn.text[3].find("F4 - rabies") != std::string::npos, page != 4) << page;
  }
  const PagePicture breast = DrawnPage(kGroup, "Breast mass", 4);
  EXPECT_EQ(breast.text[16], "     US in 6 months  " + Repeated("─", 22) + "┘") << "┘ at (44, 17)";
  EXPECT_EQ(breast.text[12], std::string(10, ' ') + "│" + std::string(33, ' ') + "▲")
      << "▲ at (45, 13), beside the line";
}

}  // namespace
}  // namespace clinavex
