// The medical quotes: every entry fits its window and the screen, the
// window's geometry for the smallest and the tallest entry, the reference
// keys in the window, and the random draw reaching every entry.
#include "aids/medical_quotes.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "console/console.h"
#include "console/window_stack.h"
#include "platform/random.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

using testing::CharAt;
using testing::RowBytes;
using testing::RowText;
using testing::ScreenDump;
namespace keys = testing::keys;

std::string Blanks(int n) { return std::string(static_cast<std::size_t>(n), ' '); }

TEST(MedicalQuotes, FiftyEntriesInTheirLayout) {
  const auto quotes = MedicalQuotes();
  ASSERT_EQ(quotes.size(), 50u);
  int tall = 0;
  for (std::size_t k = 0; k < quotes.size(); ++k) {
    const MedicalQuote& q = quotes[k];
    SCOPED_TRACE("entry " + std::to_string(k + 1) + ": " + q.text.front());
    ASSERT_GE(q.text.size(), 1u);
    ASSERT_LE(q.text.size(), 14u);
    for (const std::string& line : q.text) EXPECT_LE(line.size(), 42u) << line;
    EXPECT_FALSE(q.text.front().empty());
    EXPECT_FALSE(q.text.back().empty());
    ASSERT_GE(q.attribution.size(), 1u);
    ASSERT_LE(q.attribution.size(), 2u);
    EXPECT_EQ(q.attribution[0].substr(0, 11), Blanks(10) + q.attribution[0][10]);
    EXPECT_NE(q.attribution[0][10], ' ');
    if (q.attribution.size() == 2) {
      EXPECT_EQ(q.attribution[1].substr(0, 12), Blanks(12));
    }
    // Inside the window's 45 inner columns from column 3, a blank to spare.
    for (const std::string& line : q.attribution) EXPECT_LE(line.size(), 43u) << line;
    if (q.Height() > 9) {
      ++tall;
      EXPECT_EQ(q.Height(), 16);
    } else {
      EXPECT_GE(q.Height(), 4);
    }
  }
  EXPECT_EQ(tall, 1) << "one verse of 14 lines";
}

TEST(MedicalQuotes, WindowFromRowSixUnlessTooTall) {
  EXPECT_EQ(QuoteWindow(4).top, 6);
  EXPECT_EQ(QuoteWindow(4).bottom, 15);
  EXPECT_EQ(QuoteWindow(4).left, 16);
  EXPECT_EQ(QuoteWindow(4).right, 63);
  EXPECT_EQ(QuoteWindow(9).bottom, 20);
  EXPECT_EQ(QuoteWindow(13).top, 6);
  EXPECT_EQ(QuoteWindow(13).bottom, 24);
  // The tall verse: the same height, starting higher, ending above row 25.
  EXPECT_EQ(QuoteWindow(16).top, 3);
  EXPECT_EQ(QuoteWindow(16).bottom, 24);
}

class QuoteWindowTest : public testing::ScreenTest {};

// Every entry drawn: the frame at its corners, the title, each line at
// column 3 of its row, the footer bar, and nothing below row 24.
TEST_F(QuoteWindowTest, EveryEntryDrawsInsideItsWindow) {
  for (const MedicalQuote& q : MedicalQuotes()) {
    SCOPED_TRACE(q.text.front());
    const WindowCorners w = QuoteWindow(q.Height());
    const std::string before = RowBytes(25);
    // Stopped at its key wait, to read the screen.
    ASSERT_TRUE(Run([&] { ShowMedicalQuote(q); }).script_exhausted);
    const int top = w.top;
    EXPECT_EQ(RowText(top, w.left, 1), "╔") << ScreenDump();
    EXPECT_EQ(RowText(w.bottom, w.right - 1, 1), "╝") << ScreenDump();
    EXPECT_NE(RowText(top).find("Medical quotes"), std::string::npos);
    EXPECT_NE(RowText(w.bottom - 1).find("Esc-quit      F5-biblio"), std::string::npos);
    int row = top + 2;
    for (const std::string& line : q.text) {
      EXPECT_EQ(RowBytes(row++, w.left + 2, static_cast<int>(line.size())), line);
    }
    EXPECT_EQ(RowBytes(row++, w.left + 1, 45), Blanks(45));
    for (const std::string& line : q.attribution) {
      EXPECT_EQ(RowBytes(row++, w.left + 2, static_cast<int>(line.size())), line);
    }
    EXPECT_EQ(row, top + 2 + q.Height());
    EXPECT_EQ(RowBytes(25), before) << "row 25 untouched";
    ConsoleInit();
  }
}

TEST_F(QuoteWindowTest, SmallestEntryGeometry) {
  const MedicalQuote* small = nullptr;
  for (const MedicalQuote& q : MedicalQuotes()) {
    if (q.Height() == 4) small = &q;
  }
  ASSERT_NE(small, nullptr);
  ASSERT_TRUE(Run([&] { ShowMedicalQuote(*small); }).script_exhausted);
  EXPECT_EQ(RowText(6, 16, 1), "╔") << ScreenDump();
  EXPECT_EQ(RowText(15, 16, 1), "╚");
  EXPECT_NE(RowText(14).find("Esc-quit      F5-biblio"), std::string::npos) << ScreenDump();
  EXPECT_EQ(CharAt(16, 16), 0) << "nothing drawn below row 15";
}

// F5 opens the bibliography of "Medical quotes" over the quotation, which
// stays; Esc, Enter and a letter each close the window.
TEST_F(QuoteWindowTest, ReferenceKeyKeepsTheQuotationOtherKeysClose) {
  const MedicalQuote& q = MedicalQuotes().front();
  const std::string before = testing::Snapshot();
  Press({keys::F5});
  ASSERT_TRUE(Run([&] { ShowMedicalQuote(q); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("Familiar Medical Quotations"), std::string::npos) << ScreenDump();
  EXPECT_EQ(WindowDepth(), 2);
  for (platform::BiosKey key : {keys::Esc, keys::Enter, keys::Char('q')}) {
    ConsoleInit();
    Press({keys::F5, keys::Esc, key});
    ASSERT_FALSE(Run([&] { ShowMedicalQuote(q); }).script_exhausted);
    EXPECT_EQ(WindowDepth(), 0);
    EXPECT_EQ(testing::Snapshot(), before);
  }
}

TEST_F(QuoteWindowTest, RandomDrawReachesEveryEntry) {
  platform::SeedRandom(7);
  std::set<std::string> seen;
  for (int i = 0; i < 600; ++i) {
    ConsoleInit();
    ASSERT_TRUE(Run([] { ShowQuote(); }).script_exhausted);
    for (const MedicalQuote& q : MedicalQuotes()) {
      const WindowCorners w = QuoteWindow(q.Height());
      if (RowBytes(w.top + 2, w.left + 2, static_cast<int>(q.text[0].size())) == q.text[0] &&
          RowText(w.bottom, w.left, 1) == "╚") {
        seen.insert(q.text[0] + q.attribution[0]);
      }
    }
  }
  EXPECT_EQ(seen.size(), 50u);
}

}  // namespace
}  // namespace clinavex
