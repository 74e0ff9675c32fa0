// The Differentials... pages as the viewer draws them: one picture of each
// content page (text and colours of the page window, the footer row left
// alone), and the end-of-topic notice right after each topic's last page.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/page_cases.h"
#include "support/page_picture.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

using namespace testing;

constexpr std::string_view kGroup = "Differentials...";

class DifferentialsPages : public ScreenTest {};

// The pictures are in tests/topics/golden/differentials/.
TEST_F(DifferentialsPages, EveryContentPageShowsItsPicture) {
  ExpectGoldenPages(kGroup, {{"Acid-base", 5}, {"Calcium", 3}, {"Chest pain", 3}, {"GI bleed (upper)", 3}});
}

TEST_F(DifferentialsPages, EndOfTopicNoticeFollowsTheLastContentPage) {
  ExpectEndsOfTopics(terminal(), kGroup,
                     {{"Acid-base", 5}, {"Calcium", 3}, {"Chest pain", 3}, {"GI bleed (upper)", 3}});
}

}  // namespace
}  // namespace clinavex
