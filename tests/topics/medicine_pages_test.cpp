// The Medicine... pages: every page drawn as the viewer draws it, through
// both of the group's procedures, against a picture written from its step
// table; each procedure silent for the other's topics; the end-of-topic
// notices.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "console/console.h"
#include "console/window_stack.h"
#include "support/page_picture.h"
#include "support/screen_harness.h"
#include "support/page_cases.h"
#include "topics/topic_pages.h"
#include "topics/topic_viewer.h"

namespace clinavex {
namespace {

using namespace testing;

class MedicinePages : public ScreenTest {};

// The pictures are in tests/topics/golden/medicine/.
TEST_F(MedicinePages, EveryPageMatchesItsPicture) {
  ExpectGoldenPages("Medicine...",
                    {{"Abnormal LFT", 5}, {"Anemia", 4}, {"Cholesterol", 7}, {"Hyponatremia", 3}});
}

// The page window after `procedure` alone has drawn (topic, page).
PagePicture DrawnBy(void (*procedure)(std::string_view, int), std::string_view topic, int page) {
  ConsoleInit();
  OpenWindow(1, 2, 80, 25, PageColour, Unframed, "None", "None");
  DrawTopicFooter();
  procedure(topic, page);
  PagePicture picture = PageWindowPicture();
  CloseWindow();
  return picture;
}

TEST_F(MedicinePages, EachProcedureDrawsNothingForTheOthersTopics) {
  terminal().ClearTones();
  for (std::string_view topic : {"Abnormal LFT", "Anemia", "Cholesterol"}) {
    for (int page = 0; page <= 9; ++page) {
      SCOPED_TRACE(std::string(topic) + " page " + std::to_string(page));
      ExpectPicture(DrawnBy(DrawHyponatremiaPage, topic, page), {});
    }
  }
  for (int page = 0; page <= 5; ++page) {
    SCOPED_TRACE("Hyponatremia page " + std::to_string(page));
    ExpectPicture(DrawnBy(DrawMedicinePage, "Hyponatremia", page), {});
  }
  EXPECT_TRUE(terminal().tones().empty()) << "no end-of-topic beep from the other procedure";
}

TEST_F(MedicinePages, EndOfTopicNoticeFollowsTheLastContentPage) {
  ExpectEndsOfTopics(terminal(), "Medicine...",
                     {{"Abnormal LFT", 5}, {"Anemia", 4}, {"Cholesterol", 7}, {"Hyponatremia", 3}});
}

}  // namespace
}  // namespace clinavex
