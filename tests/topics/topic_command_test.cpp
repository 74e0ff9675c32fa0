// `clinavex topics` and `clinavex topic`: the listing, one page as text and
// in colour, every page with rules between, and the errors for an unknown
// topic or page.
#include "topics/topic_command.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>
#include <string>
#include <vector>

#include "shell/command_line.h"
#include "support/command_run.h"

namespace clinavex {
namespace {

using Output = testing::CommandRun;

Output Clinavex(std::vector<std::string> words) { return testing::RunClinavexCommand(words); }

using testing::Lines;

TEST(TopicCommand, TopicsListsTheGroupsWithTheirTopics) {
  // No topics of the user's own: a directory that does not exist.
  const char* saved = ::getenv("XDG_DATA_HOME");
  const std::string previous = saved != nullptr ? saved : "";
  ::setenv("XDG_DATA_HOME", "/nonexistent/clinavex-test", 1);
  const Output o = Clinavex({"topics"});
  ::setenv("XDG_DATA_HOME", previous.c_str(), 1);
  EXPECT_EQ(o.code, 0);
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 23u) << o.out;
  EXPECT_EQ(lines[0], "Differentials...");
  EXPECT_EQ(lines[4], "  GI bleed (upper)");
  EXPECT_EQ(lines[18], "Surgery...");
  EXPECT_EQ(lines[22], "  Pancreatitis");
}

TEST(TopicCommand, APageIsThePageWindowsRowsAsDrawn) {
  // Glasgow coma's page 4 is the end-of-topic notice: 24 rows, header on
  // the first, the footer on the last, trailing blanks trimmed.
  const Output o = Clinavex({"topic", "GLASGOW COMA", "--page", "4", "--no-color"});
  ASSERT_EQ(o.code, 0) << o.err;
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[0], std::string(52, ' ') + "Glasgow coma   Page #4");
  EXPECT_EQ(lines[8], std::string(28, ' ') + "╔═══════════════════╗");
  EXPECT_EQ(lines[9], std::string(28, ' ') + "║  End of topic...  ║");
  EXPECT_EQ(lines[1], "");
  EXPECT_EQ(lines[23], "  PgUp/PgDn-scroll ║ F1-help ║ F4-more info ║ F5-biblio    Esc-quit");
}

TEST(TopicCommand, ColourIsAnsiEscapesPerRun) {
  const Output o = Clinavex({"topic", "glasgow coma", "--page", "4", "--color"});
  ASSERT_EQ(o.code, 0) << o.err;
  const auto lines = Lines(o.out);
  ASSERT_EQ(lines.size(), 24u);
  // Yellow on blue for the page, red on light grey for the notice.
  EXPECT_EQ(lines[9].rfind("\x1b[0;93;44m", 0), 0u) << lines[9];
  EXPECT_NE(lines[9].find("\x1b[0;31;47m║  End of topic...  ║"), std::string::npos) << lines[9];
  EXPECT_EQ(lines[9].substr(lines[9].size() - 4), "\x1b[0m");
}

TEST(TopicCommand, AllIsEveryContentPageWithARuleBetween) {
  const Output all = Clinavex({"topic", "Glasgow coma", "--all", "--no-color"});
  ASSERT_EQ(all.code, 0) << all.err;
  std::string expected;
  for (int page = 1; page <= 3; ++page) {
    if (page > 1) expected += std::string(80, '-') + "\n";
    expected += Clinavex({"topic", "Glasgow coma", "--page", std::to_string(page), "--no-color"}).out;
  }
  EXPECT_EQ(all.out, expected);
}

TEST(TopicCommand, NamesAreTakenByTheirStartOrAWord) {
  struct Case {
    std::string typed;
    std::string header;  // the page's first row, trimmed of its lead
  };
  const Case cases[] = {
      {"breast", "Breast mass   Page #1"},
      {"gi bleed", "GI bleed (upper)   Page #1"},
      {"TYLENOL", "Tylenol OD   Page #1"},
      {"coma", "Glasgow coma   Page #1"},
  };
  for (const Case& c : cases) {
    const Output o = Clinavex({"topic", c.typed, "--no-color"});
    ASSERT_EQ(o.code, 0) << c.typed << ": " << o.err;
    const auto lines = Lines(o.out);
    ASSERT_FALSE(lines.empty()) << c.typed;
    EXPECT_EQ(lines[0].substr(lines[0].find_first_not_of(' ')), c.header) << c.typed;
  }
}

// An unknown topic is not found (1); a name that fits several or a page the
// viewer never reaches, before the first or past the end notice, is a usage
// error (2).
TEST(TopicCommand, UnknownTopicsAndPagesAreOneLineErrors) {
  struct Case {
    std::vector<std::string> words;
    int code;
    std::string error_start;
  };
  const Case cases[] = {
      {{"topic", "brest"}, 1, "clinavex: unknown topic \"brest\"; topics: Acid-base, Calcium,"},
      {{"topic", "c"}, 2, "clinavex: \"c\" matches more than one topic: Calcium, Chest pain, Cholesterol"},
      {{"topic", "Breast mass", "--page", "0"}, 2, "clinavex: \"Breast mass\" has pages 1 to 5"},
      {{"topic", "Calcium", "--page", "5"}, 2,
       "clinavex: \"Calcium\" has pages 1 to 4 (4: end of topic); no page 5"},
      {{"topic", "Calcium", "--page", "99"}, 2,
       "clinavex: \"Calcium\" has pages 1 to 4 (4: end of topic); no page 99"},
      {{"topic", "Breast mass", "--page", "2", "--all"}, 2, "clinavex: "},
      // Found by fuzzing: the unknown name was echoed raw, a line break and
      // all, so the error took two lines and stray bytes reached the terminal.
      {{"topic", "\xff\n\x1b[2J\xe0"}, 1, "clinavex: unknown topic \"\\xFF\\n\\e[2J\\xE0\"; topics: "},
  };
  for (const Case& c : cases) {
    const Output o = Clinavex(c.words);
    EXPECT_EQ(o.code, c.code) << c.words[1];
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.rfind(c.error_start, 0), 0u) << o.err;
    EXPECT_EQ(Lines(o.err).size(), 1u) << o.err;
  }
  // The end notice is the last page there is.
  EXPECT_EQ(Clinavex({"topic", "Calcium", "--page", "4", "--no-color"}).code, 0);
}

}  // namespace
}  // namespace clinavex
