// Checks shared by the topic groups' page tests: a table of golden pages
// drawn through a group's procedures, and the end-of-topic notice on the
// page after a topic's last content page.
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
  int last_page;
};

// The notice, with its one beep, on the page after each topic's last
// content page, and nothing on the page after that.
inline void ExpectEndsOfTopics(platform::HeadlessTerminal& terminal, std::string_view group,
                               std::initializer_list<TopicEnd> topics) {
  for (const TopicEnd& end : topics) {
    SCOPED_TRACE(end.topic);
    terminal.ClearTones();
    const PagePicture notice = DrawnPage(group, end.topic, end.last_page + 1);
    ASSERT_GE(notice.text.size(), 10u);
    EXPECT_EQ(notice.text[9], "                            ║  End of topic...  ║");
    EXPECT_EQ(terminal.tones().size(), 1u) << "the notice beeps once";
    ExpectPicture(DrawnPage(group, end.topic, end.last_page + 2), {});
  }
}

}  // namespace clinavex::testing
