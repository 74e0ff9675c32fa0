// The page is drawn off screen, in a cell buffer, so the viewer's screen
// is not touched; its rows become lines of text as `clinavex topic` prints
// them, without the key line.
#include "topics/topic_printout.h"

#include <string>
#include <vector>

#include "charts/nomograms.h"
#include "console/cell_buffer.h"
#include "console/plain_text_rows.h"
#include "console/window_stack.h"
#include "print/print_preview.h"
#include "topics/topic_viewer.h"
#include "user_topics/format/user_topic_file.h"

namespace clinavex {
namespace {

struct TopicChart {
  std::string_view topic;
  void (*draw)(platform::GraphicsScreen&);
  std::string_view caption;
};

constexpr TopicChart kTopicCharts[] = {
    {"Acid-base", DrawAcidBaseNomogram, "Acid-base nomogram"},
    {"Tylenol OD", DrawAcetaminophenNomogram, "Acetaminophen nomogram"},
};

}  // namespace

PrintItem TopicPageItem(std::string_view group, std::string_view topic, int page) {
  PrintItem item;
  if (group == kUserTopicsGroup) {
    const UserTopicLoad load = LoadUserTopic(topic);
    item.title = std::string(topic);
    item.text = UserTopicDocument(topic, load.parsed.topic, "\n");
    return item;
  }
  item.title = std::string(topic) + " page " + std::to_string(page);
  std::vector<std::string> lines;
  {
    const CellBuffer off_screen;
    OpenTopicPage(group, topic, page);
    // The header row and the page; the key line is the viewer's, not the
    // page's.
    for (int row = 2; row <= 24; ++row) lines.push_back(ScreenRowText(row, false));
    CloseWindow();
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  lines.push_back("\f");
  item.text = TextOfLines(lines);
  for (const TopicChart& chart : kTopicCharts) {
    if (chart.topic != topic) continue;
    item.chart = chart.draw;
    item.chart_caption = std::string(chart.caption);
  }
  return item;
}

void PrintTopicPage(std::string_view group, std::string_view topic, int page) {
  ShowPrintPreview(TopicPageItem(group, topic, page));
}

}  // namespace clinavex
