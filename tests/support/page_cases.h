// Table-driven checks of a topic group's pages: each content page against
// its golden picture, and the end-of-topic notice right after each topic's
// last content page with nothing after it. Each check draws through the
// group's page procedures as the viewer does (DrawnPage) inside a
// ScreenTest.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless_terminal.h"
#include "support/page_picture.h"

namespace clinavex::testing {

// A topic and the number of its content pages.
struct TopicPages {
  std::string_view topic;
  int pages;
};

// A name as a file name: lower case, each run of other characters one "_".
inline std::string FileName(std::string_view name) {
  std::string out;
  for (const char c : name) {
    const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if (letter) {
      out += c;
    } else if (!out.empty() && out.back() != '_') {
      out += '_';
    }
  }
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

// tests/topics/golden/GROUP/TOPIC_PAGE.txt ("Medicine...", "Abnormal LFT",
// 2: medicine/abnormal_lft_2.txt).
inline std::string PageGoldenPath(std::string_view group, std::string_view topic, int page) {
  const char* source = std::getenv("CLINAVEX_SOURCE_DIR");
  return std::string(source != nullptr ? source : ".") + "/tests/topics/golden/" + FileName(group) +
         "/" + FileName(topic) + "_" + std::to_string(page) + ".txt";
}

// Every content page of the topics against its golden file;
// CLINAVEX_UPDATE_GOLDEN=1 writes the files from the pages as drawn instead.
inline void ExpectGoldenPages(std::string_view group, std::initializer_list<TopicPages> topics) {
  const bool update = std::getenv("CLINAVEX_UPDATE_GOLDEN") != nullptr;
  for (const TopicPages& topic : topics) {
    for (int page = 1; page <= topic.pages; ++page) {
      SCOPED_TRACE(std::string(topic.topic) + " page " + std::to_string(page));
      const std::string path = PageGoldenPath(group, topic.topic, page);
      const PagePicture drawn = DrawnPage(group, topic.topic, page);
      if (update) {
        std::ofstream(path) << PictureFileText(drawn);
        continue;
      }
      std::ifstream in(path);
      ASSERT_TRUE(in) << "no golden " << path;
      std::stringstream expected;
      expected << in.rdbuf();
      ExpectPicture(drawn, PictureFromFileText(expected.str()));
    }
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
