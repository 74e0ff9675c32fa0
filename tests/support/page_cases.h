// Table-driven checks of a topic group's pages: a golden picture of each
// content page, and the end-of-topic notice right after each topic's last
// content page with nothing after it. Each check draws through the group's
// page procedures as the viewer does (DrawnPage) inside a ScreenTest.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_terminal.h"
#include "support/page_picture.h"

namespace clinavex::testing {

struct PageGolden {
  std::string_view topic;
  int page;
  PagePicture picture;  // text rows, then colour rows (blank page, N normal, A accent)
};

inline void ExpectGoldenPages(std::string_view group, const std::vector<PageGolden>& goldens) {
  for (const PageGolden& golden : goldens) {
    SCOPED_TRACE(std::string(golden.topic) + " page " + std::to_string(golden.page));
    ExpectPicture(DrawnPage(group, golden.topic, golden.page), golden.picture);
  }
}

struct TopicEnd {
  std::string_view topic;
  int last_page;  // the last content page
};

// The notice, with its one beep, on the page after each topic's last
// content page; nothing on the page after that, nor on page 0.
inline void ExpectEndsOfTopics(platform::HeadlessTerminal& terminal, std::string_view group,
                               std::initializer_list<TopicEnd> topics) {
  for (const TopicEnd& end : topics) {
    SCOPED_TRACE(end.topic);
    terminal.ClearTones();
    const PagePicture notice = DrawnPage(group, end.topic, end.last_page + 1);
    ASSERT_GE(notice.text.size(), 10u);
    EXPECT_EQ(notice.text[9], "                            ║  End of topic...  ║");
    EXPECT_EQ(terminal.tones().size(), 1u) << "the notice beeps once";
    EXPECT_NE(DrawnPage(group, end.topic, end.last_page).text[9], notice.text[9])
        << "the last content page is not the notice";
    ExpectPicture(DrawnPage(group, end.topic, end.last_page + 2), {});
    ExpectPicture(DrawnPage(group, end.topic, 0), {});
  }
}

}  // namespace clinavex::testing
