// The bibliographies: every entry's count of references and lines and its
// fit inside the window, which contexts reach which entry, the titles, and
// where references and continuation lines stand, the three exceptions
// included.
#include "aids/bibliography.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/reference_keys.h"
#include "shell/feature_seams.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

using testing::AttrAt;
using testing::CharAt;
using testing::RowText;
using testing::ScreenDump;

const Bibliography* EntryFor(std::string_view context) {
  const Bibliography* found = nullptr;
  int answering = 0;
  for (const Bibliography& entry : Bibliographies()) {
    if (entry.contexts.Answers(context)) {
      found = found ? found : &entry;
      ++answering;
    }
  }
  EXPECT_LE(answering, 1) << context << " answers to more than one entry";
  return found;
}

struct Shape {
  std::string context;
  int references, lines;
};
void PrintTo(const Shape& s, std::ostream* os) { *os << s.context; }

class EntryShape : public ::testing::TestWithParam<Shape> {};

TEST_P(EntryShape, ReferencesLinesAndFit) {
  const Shape& s = GetParam();
  const Bibliography* entry = EntryFor(s.context);
  ASSERT_NE(entry, nullptr) << s.context;
  EXPECT_EQ(static_cast<int>(entry->references.size()), s.references);
  const std::vector<ScreenLine> lines = BibliographyScreen(*entry).lines;
  EXPECT_EQ(static_cast<int>(lines.size()), s.lines);
  const int width = entry->window.right - entry->window.left + 1;
  const int height = entry->window.bottom - entry->window.top + 1;
  for (const ScreenLine& line : lines) {
    // Inside the frame (its right side is column width - 1), above the footer.
    EXPECT_LE(line.column + static_cast<int>(line.text.size()) - 1, width - 2) << line.text;
    EXPECT_LE(line.row, height - 3) << line.text;
    EXPECT_FALSE(line.text.empty());
    EXPECT_NE(line.text.back(), ' ') << line.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    EveryEntry, EntryShape,
    ::testing::Values(Shape{"Abnormal LFT", 9, 18}, Shape{"Calcium", 2, 5},
                      Shape{"Chest pain", 2, 6}, Shape{"GI bleed (upper)", 2, 6},
                      Shape{"Anemia", 4, 10}, Shape{"Cholesterol", 8, 17},
                      Shape{"Hyponatremia", 4, 10}, Shape{"Acid-base", 3, 9},
                      Shape{"Infertility", 2, 4}, Shape{"OCP use", 1, 2},
                      Shape{"Exanthems", 2, 4}, Shape{"UTI", 5, 10}, Shape{"Sports PE", 4, 12},
                      Shape{"Tylenol OD", 2, 5}, Shape{"Bite wounds", 3, 7},
                      Shape{"Breast mass", 3, 8}, Shape{"Glasgow coma", 1, 2},
                      Shape{"Pancreatitis", 3, 7}, Shape{"Pediatric IV", 5, 11},
                      Shape{"Cr clearance", 5, 11}, Shape{"Gent/Tobra dose", 5, 11},
                      Shape{"APACHE II", 2, 6}, Shape{"APACHE II - 4", 2, 6},
                      Shape{"Medical quotes", 1, 2}, Shape{"Drug interactions", 5, 11},
                      Shape{"Antibiotics...", 7, 18}, Shape{"Lung", 5, 14},
                      Shape{"STD's", 1, 2}, Shape{"Pharynx/sinus", 5, 13},
                      Shape{"Systemic", 5, 12}, Shape{"Body Mass Index", 1, 3},
                      Shape{"BSA", 2, 6}, Shape{"Osmolality", 1, 3}, Shape{"Blood gas", 2, 6},
                      Shape{"Family Apgar", 2, 6}, Shape{"Aminophylline", 1, 3}));

// The table's own, then the bedside scores' added at start-up.
TEST(BibliographyTable, ThirtySevenEntriesAndTheScoresEighteen) {
  InstallFeatureSeams();
  EXPECT_EQ(Bibliographies().size(), 37u + 18u);
}

// Every entry, the added ones too, inside its window and above its footer.
TEST(BibliographyTable, EveryEntryFitsItsWindow) {
  InstallFeatureSeams();
  for (const Bibliography& entry : Bibliographies()) {
    const int width = entry.window.right - entry.window.left + 1;
    const int height = entry.window.bottom - entry.window.top + 1;
    EXPECT_GE(entry.window.top, 2) << entry.title;
    EXPECT_LE(entry.window.bottom, 24) << entry.title;
    for (const ScreenLine& line : BibliographyScreen(entry).lines) {
      EXPECT_LE(line.column + static_cast<int>(line.text.size()) - 1, width - 2)
          << entry.title << ": " << line.text;
      EXPECT_LE(line.row, height - 3) << entry.title << ": " << line.text;
    }
  }
}

class BibliographyWindow : public testing::ScreenTest {
 protected:
  void Show(std::string_view context) {
    while (WindowDepth() > 0) CloseWindow();
    ASSERT_TRUE(Run([&] { ShowBibliography(context); }).script_exhausted) << context;
  }
  // The screen column where the text of screen row `row` starts, right of
  // the frame at `x1`.
  static int TextStart(int row, int x1) {
    int column = x1 + 1;
    while (column < 80 && CharAt(column, row) == ' ') ++column;
    return column;
  }
};

TEST_F(BibliographyWindow, ReferencesAtColumnThreeContinuationsAtFive) {
  Show("Acid-base");
  EXPECT_NE(RowText(4).find("═ Bibliography: Acid-base ═"), std::string::npos);
  EXPECT_EQ(RowText(6, 22, 20), "Narins RG, Emmett M.") << ScreenDump();
  const int starts[] = {22, 24, 24, 22, 24, 24, 22, 24, 24};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(TextStart(6 + i, 20), starts[i]) << "row " << 6 + i;
  EXPECT_EQ(RowText(15, 21, 3), "───") << "the footer's rule right under the last line";
  EXPECT_EQ(AttrAt(22, 6), 0x71) << "ReferenceColour";
  EXPECT_EQ(AttrAt(20, 4), 0x71);
  EXPECT_NE(RowText(16).find("Press any key to continue..."), std::string::npos);
}

TEST_F(BibliographyWindow, SportsPeStartsAtColumnTwoAndContinuesAtFour) {
  Show("Sports PE");
  const int starts[] = {21, 23, 23, 21, 23, 21, 23, 23, 21, 23, 23, 23};
  for (int i = 0; i < 12; ++i) EXPECT_EQ(TextStart(6 + i, 20), starts[i]) << ScreenDump();
}

TEST_F(BibliographyWindow, TylenolContinuesAtColumnSix) {
  Show("Tylenol OD");
  EXPECT_NE(RowText(4).find("═ Bibliography: Tylenol Overdose ═"), std::string::npos);
  EXPECT_EQ(TextStart(6, 20), 22);
  EXPECT_EQ(TextStart(7, 20), 25) << ScreenDump();
}

TEST_F(BibliographyWindow, ChestPainAndGiBleedContinueTheSecondReferenceAtSix) {
  for (const std::string context : {"Chest pain", "GI bleed (upper)"}) {
    Show(context);
    EXPECT_NE(RowText(4).find("═ Bibliography: " + context + " ═"), std::string::npos);
    const int starts[] = {22, 24, 24, 22, 25, 25};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(TextStart(6 + i, 20), starts[i]) << ScreenDump();
  }
}

TEST_F(BibliographyWindow, FixedTitlesAndTitlesThatNameTheContext) {
  struct Title {
    std::string context, title;
    int row = 4;  // the window's top row
  };
  const Title titles[] = {
      {"Lung", "Bibliography: Drug of choice", 2},
      {"Anemia", "Bibliography:  Anemia"},
      {"UTI", "Bibliography: Pediatric UTI's"},
      {"OCP use", "Bibliography: OCP potency"},
      {"APACHE II - 3", "Bibliography: APACHE II - 3"},
      {"Gent/Tobra dose", "Bibliography: Gent/Tobra dose"},
  };
  for (const Title& t : titles) {
    Show(t.context);
    EXPECT_NE(RowText(t.row).find("═ " + t.title + " ═"), std::string::npos) << ScreenDump();
  }
}

}  // namespace
}  // namespace clinavex
