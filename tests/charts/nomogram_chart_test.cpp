// The two charts pixel by pixel: frames, ticks and scales, every label at
// its place in its colour, the colour inside each region, the green normal
// box over its neighbours, the red cross-hair and its gap, the treatment
// line; and each whole chart pinned by a hash, its picture printed when it
// changes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/nomograms.h"
#include "platform/graphics/font8x8.h"
#include "platform/graphics/palette.h"
#include "platform/graphics_test_images.h"

namespace clinavex {
namespace {

using namespace platform;  // colour numbers
using testing::Picture;

GraphicsScreen AcidBase() {
  GraphicsScreen g;
  DrawAcidBaseNomogram(g);
  return g;
}

GraphicsScreen Acetaminophen() {
  GraphicsScreen g;
  DrawAcetaminophenNomogram(g);
  return g;
}

struct TextCase {
  std::string_view text;
  int x, y;
  std::uint8_t colour;
  int size = 1;
};

std::ostream& operator<<(std::ostream& os, const TextCase& c) {
  return os << '"' << c.text << "\" at (" << c.x << ", " << c.y << ")";
}

// Every ink pixel of the text shows its colour, or `over` where something
// drawn later crosses it; returns the pixels that do not.
std::string TextMismatches(const GraphicsScreen& g, const TextCase& c, int over) {
  std::string out;
  for (std::size_t i = 0; i < c.text.size(); ++i) {
    const GlyphRows& rows = Glyph(static_cast<unsigned char>(c.text[i]));
    for (int y = 0; y < 8 * c.size; ++y) {
      for (int x = 0; x < 8 * c.size; ++x) {
        if (((rows[static_cast<std::size_t>(y / c.size)] << (x / c.size)) & 0x80) == 0) continue;
        const int px = c.x + static_cast<int>(i) * 8 * c.size + x;
        const std::uint8_t shown = g.Shown(px, c.y + y);
        if (shown != c.colour && shown != over) out += "(" + std::to_string(px) + "," + std::to_string(c.y + y) + ") ";
      }
    }
  }
  return out;
}

void ExpectTexts(const GraphicsScreen& g, const std::vector<TextCase>& cases, int over) {
  for (const TextCase& c : cases) {
    EXPECT_EQ(TextMismatches(g, c, over), "") << c << "\n" << Picture(g, c.x - 2, c.y - 2, static_cast<int>(c.text.size()) * 8 * c.size + 4, 8 * c.size + 4);
  }
}

struct PointCase {
  std::string_view what;
  int x, y;
  std::uint8_t colour;
};

void ExpectPoints(const GraphicsScreen& g, const std::vector<PointCase>& cases) {
  for (const PointCase& c : cases) {
    EXPECT_EQ(g.Shown(c.x, c.y), c.colour) << c.what << " at (" << c.x << ", " << c.y << ")\n"
                                           << Picture(g, c.x - 4, c.y - 4, 9, 9);
  }
}

// The hatch's colour at (x, y): yellow on its grid lines every 4 pixels,
// the light cyan background between them.
std::uint8_t Hatch(int x, int y) { return (x % 4 == 0 || y % 4 == 0) ? kYellow : kLightCyan; }

// --- acid-base

// The frame is drawn first: the cross-hair crosses it later, and the
// hatched region at the bottom left, which reaches the outer line (x 80),
// covers the inner one from y 370 to 388.
TEST(AcidBaseNomogramTest, DoubleFrameIsMagentaWhereNothingLaterCoversIt) {
  const GraphicsScreen g = AcidBase();
  std::string wrong;
  for (int inset = 0; inset <= 1; ++inset) {
    const int left = 80 + inset, top = 40 + inset, right = 580 - inset, bottom = 390 - inset;
    for (int x = left; x <= right; ++x) {
      for (int y : {top, bottom}) {
        const std::uint8_t expected = x == 280 ? kRed : kMagenta;
        if (g.Shown(x, y) != expected) wrong += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
      }
    }
    for (int y = top; y <= bottom; ++y) {
      for (int x : {left, right}) {
        std::uint8_t expected = y == 250 ? kRed : kMagenta;
        if (x == 81 && y >= 370 && y <= 388) expected = Hatch(x, y);
        if (g.Shown(x, y) != expected) wrong += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
      }
    }
  }
  EXPECT_EQ(wrong, "");
  EXPECT_EQ(g.Shown(79, 100), kLightCyan);
  EXPECT_EQ(g.Shown(581, 100), kLightCyan);
}

// Short ticks every mm Hg (5 pixels) from 35 to 40 and 390 to 395, long
// ones every 5 mm Hg reaching 30 and 400.
TEST(AcidBaseNomogramTest, TicksEveryMillimetreAndLongerEveryFive) {
  const GraphicsScreen g = AcidBase();
  std::string wrong;
  for (int x = 78; x <= 582; ++x) {
    const bool inside = x >= 80 && x <= 580;
    const bool small = inside && (x - 80) % 5 == 0;
    const bool large = inside && (x - 80) % 25 == 0;
    for (int y = 30; y <= 400; ++y) {
      if (y >= 40 && y <= 390) continue;  // the frame and the chart
      const bool expected = (y >= 35 && y <= 395) ? small : large;
      if ((g.Shown(x, y) == kMagenta) != expected) wrong += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
    }
  }
  EXPECT_EQ(wrong, "");
}

TEST(AcidBaseNomogramTest, ScalesAxisTitlesAndRegionLabelsInTheirColours) {
  const GraphicsScreen g = AcidBase();
  std::vector<TextCase> magenta;
  for (int i = 0; i <= 10; ++i) {
    static const std::string kNumbers[] = {"0", "10", "20", "30", "40", "50", "60", "70", "80", "90", "100"};
    magenta.push_back({kNumbers[i], 72 + 50 * i, 20, kMagenta});
    magenta.push_back({kNumbers[i], 72 + 50 * i, 406, kMagenta});
  }
  const std::pair<std::string_view, int> ph[] = {{"7.1", 107}, {"7.2", 167}, {"7.3", 215}, {"7.4", 247},
                                                 {"7.5", 277}, {"7.6", 300}, {"7.7", 317}, {"7.8", 331},
                                                 {"8.0", 353}, {"8.5", 378}};
  for (const auto& [label, y] : ph) {
    magenta.push_back({label, 40, y, kMagenta});
    magenta.push_back({label, 590, y, kMagenta});
  }
  ExpectTexts(g, magenta, kRed);
  const std::vector<TextCase> grey = {
      {"Met", 145, 130, kDarkGrey},        {"Acid", 155, 140, kDarkGrey},
      {"Mixed", 90, 200, kDarkGrey},       {"Met Acid", 100, 210, kDarkGrey},
      {"& Resp Alk", 110, 220, kDarkGrey}, {"Mixed", 265, 80, kDarkGrey},
      {"Resp Acid", 270, 90, kDarkGrey},   {"& Met Acid", 275, 100, kDarkGrey},
      {"Mixed", 400, 270, kDarkGrey},      {"Met Alk", 405, 280, kDarkGrey},
      {"& Resp Acid", 410, 290, kDarkGrey}, {"Acute", 430, 150, kDarkGrey},
      {"Resp Acid", 440, 160, kDarkGrey},  {"Chron", 400, 210, kDarkGrey},
      {"Resp Acid", 410, 220, kDarkGrey},  {"Metab", 295, 270, kDarkGrey},
      {"Alk", 300, 280, kDarkGrey},        {"Mixed", 180, 335, kDarkGrey},
      {"Resp Alk", 185, 345, kDarkGrey},   {"& Met Alk", 190, 355, kDarkGrey},
      {"Chron", 145, 260, kDarkGrey},      {"Resp Alk", 150, 270, kDarkGrey},
      {"Acute", 155, 300, kDarkGrey},      {"Resp Alk", 160, 310, kDarkGrey},
      {"pCO2 (mm Hg)", 300, 430, kDarkGrey}, {"pH", 15, 230, kDarkGrey},
  };
  ExpectTexts(g, grey, kRed);
  // The key prompt is the screen's while it waits, not the chart's.
  GraphicsScreen shown = AcidBase();
  DrawAcidBasePrompt(shown);
  ExpectTexts(shown, {{"Press any key to continue...", 80, 450, kRed}}, kRed);
}

TEST(AcidBaseNomogramTest, PhTicksOnBothSidesExceptAtSevenPointFour) {
  const GraphicsScreen g = AcidBase();
  for (int y : {110, 170, 218, 280, 303, 320, 334, 356, 381}) {
    for (int x : {70, 75, 79, 581, 585, 590}) {
      EXPECT_EQ(g.Shown(x, y), kMagenta) << "tick at (" << x << ", " << y << ")";
    }
    EXPECT_EQ(g.Shown(69, y), kLightCyan) << y;
    EXPECT_EQ(g.Shown(591, y), kLightCyan) << y;
  }
  // At 7.4 the red line runs from 70 to 265 and from 295 to 590 instead.
  for (int x : {70, 75, 79, 200, 265, 295, 400, 585, 590}) EXPECT_EQ(g.Shown(x, 250), kRed) << x;
  EXPECT_EQ(g.Shown(69, 250), kLightCyan);
  EXPECT_EQ(g.Shown(591, 250), kLightCyan);
}

TEST(AcidBaseNomogramTest, EachRegionHasItsFillInside) {
  const GraphicsScreen g = AcidBase();
  ExpectPoints(g, {
      {"mixed metabolic acidosis and respiratory alkalosis", 100, 100, Hatch(100, 100)},
      {"  the same, between grid lines", 101, 101, Hatch(101, 101)},
      {"metabolic acidosis", 160, 60, kLightRed},
      {"  further down", 200, 180, kLightRed},
      {"mixed respiratory acidosis and metabolic acidosis", 300, 150, Hatch(300, 150)},
      {"  the same, between grid lines", 301, 151, Hatch(301, 151)},
      {"acute respiratory acidosis", 500, 120, kLightRed},
      {"bare background between acute and chronic", 500, 170, kLightCyan},
      {"chronic respiratory acidosis", 520, 190, kLightRed},
      {"mixed metabolic alkalosis and respiratory acidosis", 540, 300, Hatch(540, 300)},
      {"  the same, between grid lines", 541, 301, Hatch(541, 301)},
      {"metabolic alkalosis", 360, 300, kLightBlue},
      {"mixed respiratory alkalosis and metabolic alkalosis", 250, 372, Hatch(250, 372)},
      {"  the same, between grid lines", 251, 373, Hatch(251, 373)},
      {"acute respiratory alkalosis", 200, 290, kLightBlue},
      {"chronic respiratory alkalosis", 230, 260, kLightBlue},
      {"normal", 270, 245, kGreen},
      {"outside the frame", 40, 420, kLightCyan},
  });
}

// The normal box, pCO2 37 to 43: green over all that was drawn before it,
// its outline magenta, and the cross-hair stopping at its edges.
TEST(AcidBaseNomogramTest, GreenNormalBoxIsDrawnLastWithTheCrossHairsGapAroundIt) {
  const GraphicsScreen g = AcidBase();
  std::string wrong;
  for (int y = 241; y <= 259; ++y) {
    for (int x = 266; x <= 294; ++x) {
      if (g.Shown(x, y) != kGreen) wrong += "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
    }
  }
  EXPECT_EQ(wrong, "") << Picture(g, 260, 235, 40, 30);
  for (int x = 266; x <= 294; ++x) {
    EXPECT_EQ(g.Shown(x, 240), x == 280 ? kRed : kMagenta) << x;
    EXPECT_EQ(g.Shown(x, 260), x == 280 ? kRed : kMagenta) << x;
  }
  for (int y = 241; y <= 259; ++y) {
    EXPECT_EQ(g.Shown(265, y), y == 250 ? kRed : kMagenta) << y;
    EXPECT_EQ(g.Shown(295, y), y == 250 ? kRed : kMagenta) << y;
  }
  // The cross-hair itself: red from the frame's ticks to the box, and on.
  for (int y = 40; y <= 390; ++y) {
    if (y > 240 && y < 260) continue;
    EXPECT_EQ(g.Shown(280, y), kRed) << y;
  }
  EXPECT_EQ(g.Shown(280, 39), kMagenta);  // its tick above the frame
  EXPECT_EQ(g.Shown(280, 250), kGreen);   // the normal point itself
}

// --- acetaminophen

TEST(AcetaminophenNomogramTest, FrameAndHourTicks) {
  const GraphicsScreen g = Acetaminophen();
  for (int x : {110, 111, 200, 469, 470}) {
    EXPECT_EQ(g.Shown(x, 80), kMagenta) << x;
    EXPECT_EQ(g.Shown(x, 81), kMagenta) << x;
    EXPECT_EQ(g.Shown(x, 354), kMagenta) << x;
    EXPECT_EQ(g.Shown(x, 355), kMagenta) << x;
  }
  for (int y : {82, 150, 300, 353}) {
    EXPECT_EQ(g.Shown(110, y), kMagenta) << y;
    EXPECT_EQ(g.Shown(111, y), kMagenta) << y;
    EXPECT_EQ(g.Shown(469, y), kMagenta) << y;
    EXPECT_EQ(g.Shown(470, y), kMagenta) << y;
  }
  EXPECT_EQ(g.Shown(112, 82), kLightCyan);
  for (int i = 0; i <= 24; ++i) {
    const int x = 110 + 15 * i;
    for (int y = 356; y <= 360; ++y) EXPECT_EQ(g.Shown(x, y), kMagenta) << "hour " << i << " y " << y;
    const bool long_tick = i % 4 == 0;
    EXPECT_EQ(g.Shown(x, 363), long_tick ? kMagenta : kLightCyan) << "hour " << i;
    EXPECT_EQ(g.Shown(x + 1, 358), kLightCyan) << "hour " << i;
  }
}

TEST(AcetaminophenNomogramTest, LevelGridLinesAndEveryTextInDarkGrey) {
  const GraphicsScreen g = Acetaminophen();
  for (int y : {100, 121, 137, 165, 193, 232, 257, 287}) {
    for (int x : {100, 105, 110, 112, 300, 468, 470}) {
      if (g.Shown(x, y) == kRed) continue;  // where the treatment line crosses
      EXPECT_EQ(g.Shown(x, y), kDarkGrey) << "grid line y " << y << " x " << x;
    }
    EXPECT_EQ(g.Shown(99, y), kLightCyan) << y;
    EXPECT_EQ(g.Shown(471, y), kLightCyan) << y;
  }
  std::vector<TextCase> grey = {
      {"500", 70, 100, kDarkGrey}, {"300", 70, 121, kDarkGrey}, {"200", 70, 137, kDarkGrey},
      {"100", 70, 165, kDarkGrey}, {" 50", 70, 193, kDarkGrey}, {" 20", 70, 232, kDarkGrey},
      {" 10", 70, 257, kDarkGrey}, {"  5", 70, 287, kDarkGrey},
      {"Aceta.", 10, 160, kDarkGrey}, {"level", 10, 170, kDarkGrey}, {"ug/ml", 10, 190, kDarkGrey},
      {"Time after ingestion (hrs)", 185, 395, kDarkGrey},
      {"Acetaminophen Overdose", 120, 40, kDarkGrey, 2},
      {"Probable ", 240, 102, kDarkGrey}, {"hepatotoxicity", 250, 112, kDarkGrey},
      {"Treatment line", 340, 205, kDarkGrey}, {"(150 at 4 h)", 356, 215, kDarkGrey},
      {"Hepatotoxicity unlikely", 130, 265, kDarkGrey},
      {"A level before 4 h cannot be plotted: repeat it at 4 h", 130, 415, kDarkGrey},
  };
  static const std::string kHours[] = {"0", "4", "8", "12", "16", "20", "24"};
  for (int i = 0; i <= 6; ++i) grey.push_back({kHours[i], 104 + 60 * i, 375, kDarkGrey});
  ExpectTexts(g, grey, kDarkGrey);
  GraphicsScreen shown = Acetaminophen();
  DrawAcetaminophenPrompt(shown);
  ExpectTexts(shown, {{"Press any key to continue...", 130, 440, kDarkGrey}}, kDarkGrey);
  // The title is doubled: 22 characters of 16 pixels.
  EXPECT_EQ(g.Shown(120 + 22 * 16, 48), kLightCyan);
}

// The treatment line, red, from 150 ug/ml at 4 hours (y 149) halving every
// 4 hours: a line three pixels thick with the paper on either side, not a
// band.
TEST(AcetaminophenNomogramTest, TreatmentLineIsRedFrom150AtFourHours) {
  const GraphicsScreen g = Acetaminophen();
  ExpectPoints(g, {
      {"nothing before 4 hours", 115, 118, kLightCyan},
      {"line at 4 hours, 150", 170, 149, kRed},
      {"line at 12 hours, 37.5", 290, 205, kRed},
      {"line at 24 hours, 4.7", 470, 288, kRed},
      {"just above the line at 4 hours", 170, 145, kLightCyan},
      {"just below the line at 4 hours", 170, 153, kLightCyan},
      {"above the line at 12 hours", 290, 199, kLightCyan},
      {"below the line at 12 hours", 290, 211, kLightCyan},
  });
}

// --- whole charts

struct HashCase {
  std::string_view name;
  GraphicsScreen (*draw)();
  std::uint64_t hash;
};

TEST(NomogramPictureTest, ChartsAreUnchanged) {
  const HashCase cases[] = {
      {"acid-base", AcidBase, 18124315836424281361ull},
      {"acetaminophen", Acetaminophen, 1608616133917952133ull},
  };
  for (const HashCase& c : cases) {
    const GraphicsScreen g = c.draw();
    EXPECT_EQ(testing::ScreenHash(g), c.hash) << c.name << ", every 8th pixel:\n" << testing::CoarsePicture(g);
  }
}

}  // namespace
}  // namespace clinavex
