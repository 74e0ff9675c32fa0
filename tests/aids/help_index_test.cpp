// The help index: every screen of the help table under its names, in order,
// once each; the typed letter's jump; and the window on the headless
// terminal, which pages, shows a screen on Enter and restores on Esc.
#include "aids/help_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>

#include "aids/help_screens.h"
#include "console/window_stack.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

namespace keys = testing::keys;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

TEST(HelpIndex, EveryScreenUnderItsNamesSortedAndOnce) {
  const auto& entries = HelpIndexEntries();
  std::set<std::string> names;
  for (const HelpIndexEntry& e : entries) EXPECT_TRUE(names.insert(e.name).second) << e.name;
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return Lower(a.name) < Lower(b.name);
  }));
  // Each entry opens a screen of its kind, and every screen is reachable.
  for (const HelpScreen& screen : HelpScreens()) {
    const bool listed = std::any_of(entries.begin(), entries.end(), [&](const HelpIndexEntry& e) {
      return e.kind == screen.kind && screen.contexts.Answers(e.context);
    });
    EXPECT_TRUE(listed) << screen.kind << " " << screen.title;
  }
  EXPECT_NE(names.count("Cardiac risk"), 0u);
  EXPECT_NE(names.count("Cardiac risk - keys"), 0u);
  EXPECT_NE(names.count("Medicine... - list keys"), 0u);
  // The screens of the Off-work form, Setup, the Calculator and the topic editor.
  for (const char* name : {"Off-work", "Setup", "Calculator", "Writing your own topic"}) {
    EXPECT_NE(names.count(name), 0u) << name;
  }
}

TEST(HelpIndex, TypedLetterGoesToTheNextNameWithItAndWraps) {
  const std::vector<HelpIndexEntry> entries = {
      {"Anion gap", "Info", "Anion gap"}, {"apache", "Info", "APACHE"},
      {"BSA", "Info", "BSA"}, {"Cardiac risk", "Info", "Cardiac risk"}};
  EXPECT_EQ(NextWithLetter(entries, 0, 'a'), 1u);
  EXPECT_EQ(NextWithLetter(entries, 1, 'A'), 0u) << "round from the end";
  EXPECT_EQ(NextWithLetter(entries, 0, 'c'), 3u);
  EXPECT_EQ(NextWithLetter(entries, 2, 'z'), 2u) << "none: where it was";
}

class HelpIndexWindow : public testing::ScreenTest {};

TEST_F(HelpIndexWindow, PagesJumpsAndShowsTheChosenScreen) {
  // The entry 'c' goes to from the second page, whatever the table holds.
  const std::vector<HelpIndexEntry>& entries = HelpIndexEntries();
  const HelpIndexEntry& chosen = entries[NextWithLetter(entries, 15, 'c')];
  Press({keys::PgDn, keys::Char('c'), keys::Enter});
  EXPECT_TRUE(Run([] { ShowHelpIndex(); }).script_exhausted);
  // Its screen stands over the index, naming what it helps with.
  const std::string shown = testing::ScreenDump();
  EXPECT_NE(shown.find(" Help "), std::string::npos) << shown;
  EXPECT_NE(shown.find(chosen.context), std::string::npos) << chosen.name << "\n" << shown;
}

TEST_F(HelpIndexWindow, EscClosesWithTheScreenAsItWas) {
  const std::string before = testing::Snapshot();
  Press({keys::Down, keys::PgDn, keys::Esc});
  Run([] { ShowHelpIndex(); });
  EXPECT_EQ(testing::Snapshot(), before);
  EXPECT_EQ(WindowDepth(), 0);
}

}  // namespace
}  // namespace clinavex
