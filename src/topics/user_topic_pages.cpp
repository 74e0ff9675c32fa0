// A user's topic page: each saved line at column 2 of rows 2 to 23 of the
// page window, in the page colour; characters the PC character set lacks
// show as "?".
#include "topics/user_topic_pages.h"

#include <string>

#include "base/cp437.h"
#include "console/console.h"
#include "topics/page_drawing.h"
#include "user_topics/format/user_topic_file.h"

namespace clinavex {

void DrawUserTopicPage(std::string_view topic, int page) {
  const UserTopicLoad load = LoadUserTopic(topic);
  if (!load.ok || page < 1) return;
  const auto& pages = load.parsed.topic.pages;
  const int count = static_cast<int>(pages.size());
  if (page == count + 1) {
    EndOfTopicBox();
    return;
  }
  if (page > count) return;
  SetColour(PageColour);
  int row = 2;
  for (const std::u32string& line : pages[static_cast<std::size_t>(page - 1)]) {
    WriteAt(2, row++, platform::UnicodeToCp437Text(line));
  }
}

}  // namespace clinavex
