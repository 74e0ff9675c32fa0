// Table-driven checks of a topic group's pages: a golden picture of each
// content page, and the end-of-topic notice right after each topic's last
// content page with nothing after it. Each check draws through the group's
// page procedures as the viewer does (DrawnPage) inside a ScreenTest.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "support/page_picture.h"

namespace clinavex::testing {

struct PageCase {
  std::string_view topic;
  int page;
  PagePicture picture;
};

inline void ExpectPagePictures(std::string_view group, const std::vector<PageCase>& cases) {
  for (const PageCase& c : cases) {
    SCOPED_TRACE(std::string(c.topic) + " page " + std::to_string(c.page));
    ExpectPicture(DrawnPage(group, c.topic, c.page), c.picture);
  }
}

struct TopicEnd {
  std::string_view topic;
  int notice_page;  // the page after the last content page
};

inline void ExpectEndOfTopicPages(std::string_view group, const std::vector<TopicEnd>& topics) {
  for (const auto& [topic, notice_page] : topics) {
    SCOPED_TRACE(topic);
    const PagePicture notice = DrawnPage(group, topic, notice_page);
    ASSERT_EQ(notice.text.size(), 23u);
    EXPECT_EQ(notice.text[9], "                            ║  End of topic...  ║");
    EXPECT_NE(DrawnPage(group, topic, notice_page - 1).text[9], notice.text[9])
        << "the last content page is not the notice";
    ExpectPicture(DrawnPage(group, topic, notice_page + 1), {});
    ExpectPicture(DrawnPage(group, topic, 0), {});
  }
}

}  // namespace clinavex::testing
