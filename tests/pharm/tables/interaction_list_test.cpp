// The line list (labels, header and effect lines, the "None" mark), the
// result pages, and the five-medication case that fills more than twenty
// interactions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pharm/tables/interaction_list.h"
#include "pharm/tables/interaction_tables.h"

namespace clinavex {
namespace {

TEST(InteractionList, ResetLeavesTheNoneMark) {
  AddInteraction("A", "B", "C", "D", "something");
  ResetInteractionLines();
  EXPECT_EQ(LineCount, 0);
  EXPECT_TRUE(NoInteractionsNoted());
  EXPECT_EQ(InteractionLine(1).str(), "None");
  EXPECT_EQ(InteractionLine(2).str(), "");  // beyond the list: empty, not undefined
}

TEST(InteractionList, LabelsHeaderAndEffectLine) {
  struct Case {
    const char* name_a;
    const char* canonical_a;
    const char* name_b;
    const char* canonical_b;
    const char* header;
  };
  const Case cases[] = {
      {"TYLENOL", "ACETAMINOPHEN", "ALCOHOL", "ALCOHOL", "ACETAMINOPHEN (TYLENOL) and ALCOHOL:"},
      // A label longer than 35 characters keeps the typed words that fit,
      // its bracket closed, or the canonical name alone when none fits.
      {"PSEUDOEPHEDRINE", "A SYMPATHOMIMETIC AMINE", "THEO-DUR", "A THEOPHYLLINE",
       "A SYMPATHOMIMETIC AMINE and A THEOPHYLLINE (THEO-DUR):"},
      {"BIRTH CONTROL PILL", "AN ORAL CONTRACEPTIVE", "TYLENOL WITH CODEINE",
       "ACETAMINOPHEN/NARCOTIC",
       "AN ORAL CONTRACEPTIVE (BIRTH) and ACETAMINOPHEN/NARCOTIC (TYLENOL):"},
      {"A B C D E F G H I J K", "SODIUM POLYSTYRENE SULFONATE", "ABCDEFGHIJKLMNOPQRSTUV",
       "A NEUROMUSCULAR BLOCKING AGENT",
       "SODIUM POLYSTYRENE SULFONATE (A B) and A NEUROMUSCULAR BLOCKING AGENT:"},
  };
  for (const Case& c : cases) {
    ResetInteractionLines();
    AddInteraction(c.name_a, c.canonical_a, c.name_b, c.canonical_b, "An effect.");
    EXPECT_EQ(LineCount, 2) << c.header;
    EXPECT_FALSE(NoInteractionsNoted()) << c.header;
    EXPECT_EQ(InteractionLine(1).str(), c.header);
    EXPECT_EQ(InteractionLine(2).str(), "   An effect.") << c.header;
  }
  // Every label stays within 35 characters, brackets paired.
  for (const char* typed : {"A B C D E F G H I J K", "ABCDEFGHIJKLMNOPQRSTUV", "ST. JOHN'S WORT"}) {
    const std::string label = DrugLabel(typed, "A NEUROMUSCULAR BLOCKING AGENT").str();
    EXPECT_LE(label.size(), 35u) << label;
    EXPECT_EQ(label.find('(') == std::string::npos, label.find(')') == std::string::npos) << label;
  }
}

TEST(InteractionList, MessageIsCutTo70Characters) {
  ResetInteractionLines();
  AddInteraction("X", "X", "Y", "Y", std::string(75, 'm'));
  EXPECT_EQ(InteractionLine(2).str(), "   " + std::string(70, 'm'));
}

TEST(InteractionList, ResultPages) {
  struct Case {
    int line_count;
    std::vector<int> pages;
  };
  const Case cases[] = {
      {0, {0}},          {2, {2}},           {12, {12}},
      {14, {14}},        {16, {14, 2}},      {28, {14, 14}},
      {48, {14, 14, 14, 6}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ResultPageLines(c.line_count), c.pages) << c.line_count << " lines";
  }
  EXPECT_EQ(FirstLineOfPage(1), 1);
  EXPECT_EQ(FirstLineOfPage(4), 43);
}

TEST(InteractionList, FiveMedicationsKeepEveryInteraction) {
  // Four NSAIDs and a triamterene/thiazide combination: 21 interactions,
  // more than the twenty a fixed list of 40 lines could hold.
  const std::vector<NameString> names = {"MOTRIN", "NAPROSYN", "FELDENE", "INDOCIN", "MAXZIDE"};
  const std::vector<NameString> canonicals = {"AN NSAID", "AN NSAID", "AN NSAID", "AN NSAID",
                                              "TRIAMTERENE/THIAZIDE"};
  ResetInteractionLines();
  RunInteractionPairs(names, canonicals);
  ASSERT_EQ(LineCount, 42);
  EXPECT_EQ(ResultPageLines(LineCount), (std::vector<int>{14, 14, 14}));

  // Every header names a pair, in pair order; the last interaction found
  // is the third of pair (4, 5).
  for (int line = 1; line <= LineCount; line += 2) {
    EXPECT_NE(InteractionLine(line).str().find(" and "), std::string::npos) << line;
    EXPECT_EQ(InteractionLine(line + 1).str().substr(0, 3), "   ") << line;
  }
  EXPECT_EQ(InteractionLine(1).str(), "AN NSAID (MOTRIN) and AN NSAID (NAPROSYN):");
  EXPECT_EQ(InteractionLine(41).str(), "AN NSAID (INDOCIN) and TRIAMTERENE/THIAZIDE (MAXZIDE):");
}

// Findings go to pages whole, 14 lines at most; one longer than a page
// goes on over the next.
TEST(InteractionList, FindingPagesHoldWholeFindings) {
  struct Case {
    std::vector<int> finding_lines;
    std::vector<ResultPage> pages;  // first line, lines, first finding, findings
  };
  const Case cases[] = {
      {{}, {{1, 0, 0, 0}}},
      {{4}, {{1, 4, 0, 1}}},
      {{4, 4, 3, 3, 3}, {{1, 14, 0, 4}, {15, 3, 4, 1}}},
      {{2, 13}, {{1, 2, 0, 1}, {3, 13, 1, 1}}},
      {{7, 7, 7}, {{1, 14, 0, 2}, {15, 7, 2, 1}}},
      {{16, 2}, {{1, 14, 0, 1}, {15, 4, 1, 1}}},
  };
  for (const Case& c : cases) {
    const std::vector<ResultPage> pages = FindingPages(c.finding_lines);
    ASSERT_EQ(pages.size(), c.pages.size()) << c.finding_lines.size() << " findings";
    for (std::size_t p = 0; p < pages.size(); ++p) {
      EXPECT_EQ(pages[p].first_line, c.pages[p].first_line) << p;
      EXPECT_EQ(pages[p].lines, c.pages[p].lines) << p;
      EXPECT_EQ(pages[p].first_finding, c.pages[p].first_finding) << p;
      EXPECT_EQ(pages[p].findings, c.pages[p].findings) << p;
    }
  }
}

}  // namespace
}  // namespace clinavex
