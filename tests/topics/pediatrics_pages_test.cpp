// The Pediatrics... pages as the viewer draws them: one picture of each
// content page (text and colours of the page window, the footer row left
// alone), and the end-of-topic notice right after each topic's last page.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/page_cases.h"
#include "support/page_picture.h"
#include "support/screen_harness.h"
#include "topics/topic_viewer.h"

namespace clinavex {
namespace {

using namespace testing;

constexpr std::string_view kGroup = "Pediatrics...";

class PediatricsPages : public ScreenTest {};

// The pictures are in tests/topics/golden/pediatrics/.
TEST_F(PediatricsPages, EveryContentPageShowsItsPicture) {
  ExpectGoldenPages(kGroup, {{"Exanthems", 3}, {"Sports PE", 4}, {"Tylenol OD", 1}, {"UTI", 5}});
}

TEST_F(PediatricsPages, EndOfTopicNoticeFollowsTheLastContentPage) {
  ExpectEndsOfTopics(terminal(), kGroup,
                     {{"Exanthems", 3}, {"Sports PE", 4}, {"Tylenol OD", 1}, {"UTI", 5}});
}

// The one-page topic through the viewer: PgDn from its page reaches the
// notice on page 2, and a second PgDn an empty page 3.
TEST_F(PediatricsPages, PgDnFromTheOnlyPageOfTylenolOdShowsTheNotice) {
  Press({keys::PgDn});
  EXPECT_TRUE(Run([] { ShowTopic(kGroup, "Tylenol OD"); }).script_exhausted);
  EXPECT_NE(RowText(2).find("Tylenol OD   Page #2"), std::string::npos) << RowText(2);
  EXPECT_EQ(RowText(11, 29, 21), "║  End of topic...  ║");
  EXPECT_TRUE(FooterIntact());

  Press({keys::PgDn, keys::PgDn});
  EXPECT_TRUE(Run([] { ShowTopic(kGroup, "Tylenol OD"); }).script_exhausted);
  EXPECT_NE(RowText(2).find("Tylenol OD   Page #3"), std::string::npos) << RowText(2);
  for (int row = 3; row <= 24; ++row) EXPECT_EQ(RowText(row), std::string(80, ' ')) << row;
}

}  // namespace
}  // namespace clinavex
