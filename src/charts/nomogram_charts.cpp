// The drawing of the two nomograms, step by step in the order they are
// painted (later regions cover earlier ones), with their scales, regions
// and labels as tables. Coordinates are pixels of the 640 x 480 screen.
//
// Acid-base: pCO2 (mm Hg) runs along x, 80 + 5 pixels a mm Hg from 0 to
// 100; pH down y on the uneven scale of the labels; the regions mark the
// simple and mixed disorders, the green box the normal range (pCO2 37 to
// 43 mm Hg, pH about 7.37 to 7.43).
// Acetaminophen: hours after ingestion along x, 110 + 15 pixels an hour
// from 0 to 24; the level in ug/ml on a logarithmic y, 92 pixels a decade;
// the red treatment line starts at 4 hours at 150 ug/ml and halves every 4
// hours, 25 % below the Rumack-Matthew line (200 ug/ml at 4 hours; Rumack
// BH, Matthew H, Pediatrics 1975;55:871-876). It is drawn as a line, three
// pixels thick, not as a band: a level on or above it is treated. A
// level taken before 4 hours cannot be plotted, and the area below the line
// is "hepatotoxicity unlikely", not none (acetylcysteine label, Dosage and
// Administration; Dart RC et al., management of acetaminophen poisoning in
// the US and Canada, a consensus statement, JAMA Netw Open 2023).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "charts/nomograms.h"
#include "platform/graphics/palette.h"

namespace clinavex {
namespace {

using platform::FillPattern;
using platform::GraphicsScreen;
using platform::Point;

struct Label {
  std::string_view text;
  int x;
  int y;
};

struct Region {
  FillPattern pattern;
  int colour;
  std::vector<Point> points;
};

void WriteLabels(GraphicsScreen& g, const std::vector<Label>& labels) {
  for (const Label& label : labels) g.TextAt(label.x, label.y, label.text);
}

// What both charts start with: light cyan paper, and in magenta a double
// frame, the second line one pixel inside the first.
void DoubleFrame(GraphicsScreen& g, int left, int top, int right, int bottom) {
  g.SetBackgroundColour(platform::kLightCyan);
  g.SetColour(platform::kMagenta);
  g.Rectangle(left, top, right, bottom);
  g.Rectangle(left + 1, top + 1, right - 1, bottom - 1);
}

// --- acid-base nomogram

struct PhMark {
  std::string_view label;
  int y;          // the label's top
  bool ticked;    // 7.4 has no ticks: the red cross-hair runs there
};

const std::vector<PhMark> kPhScale = {
    {"7.1", 107, true}, {"7.2", 167, true}, {"7.3", 215, true}, {"7.4", 247, false},
    {"7.5", 277, true}, {"7.6", 300, true}, {"7.7", 317, true}, {"7.8", 331, true},
    {"8.0", 353, true}, {"8.5", 378, true},
};

constexpr int kPhLeft = 40;
constexpr int kPhRight = 590;

const std::vector<Region> kAcidBaseRegions = {
    // mixed metabolic acidosis and respiratory alkalosis
    {FillPattern::kHatch, platform::kYellow, {{81, 41}, {135, 41}, {135, 130}, {220, 250}, {81, 265}}},
    // metabolic acidosis
    {FillPattern::kSolid, platform::kLightRed,
     {{135, 41}, {180, 41}, {180, 110}, {265, 240}, {265, 250}, {220, 250}, {135, 130}}},
    // mixed respiratory acidosis and metabolic acidosis
    {FillPattern::kHatch, platform::kYellow, {{180, 41}, {579, 41}, {295, 240}, {265, 240}, {180, 110}}},
    // acute respiratory acidosis
    {FillPattern::kSolid, platform::kLightRed, {{295, 240}, {579, 41}, {579, 120}, {295, 255}}},
    // chronic respiratory acidosis
    {FillPattern::kSolid, platform::kLightRed, {{295, 240}, {579, 160}, {579, 207}, {295, 258}}},
    // mixed metabolic alkalosis and respiratory acidosis
    {FillPattern::kHatch, platform::kYellow, {{305, 255}, {579, 208}, {579, 316}, {385, 316}, {385, 272}}},
    // metabolic alkalosis
    {FillPattern::kSolid, platform::kLightBlue,
     {{265, 260}, {295, 260}, {295, 250}, {384, 272}, {384, 316}, {340, 340}, {340, 308}, {265, 288}}},
    // mixed respiratory alkalosis and metabolic alkalosis
    {FillPattern::kHatch, platform::kYellow,
     {{265, 260}, {265, 287}, {345, 306}, {345, 389}, {80, 389}, {80, 370}}},
    // acute respiratory alkalosis
    {FillPattern::kSolid, platform::kLightBlue, {{265, 260}, {140, 334}, {135, 310}, {265, 250}}},
    // chronic respiratory alkalosis
    {FillPattern::kSolid, platform::kLightBlue, {{265, 250}, {135, 303}, {135, 262}}},
    // normal, last, over its neighbours
    {FillPattern::kSolid, platform::kGreen, {{265, 240}, {295, 240}, {295, 260}, {265, 260}}},
};

const std::vector<Label> kAcidBaseLabels = {
    {"Met", 145, 130},        {"Acid", 155, 140},
    {"Mixed", 90, 200},       {"Met Acid", 100, 210},   {"& Resp Alk", 110, 220},
    {"Mixed", 265, 80},       {"Resp Acid", 270, 90},   {"& Met Acid", 275, 100},
    {"Mixed", 400, 270},      {"Met Alk", 405, 280},    {"& Resp Acid", 410, 290},
    {"Acute", 430, 150},      {"Resp Acid", 440, 160},
    {"Chron", 400, 210},      {"Resp Acid", 410, 220},
    {"Metab", 295, 270},      {"Alk", 300, 280},
    {"Mixed", 180, 335},      {"Resp Alk", 185, 345},   {"& Met Alk", 190, 355},
    {"Chron", 145, 260},      {"Resp Alk", 150, 270},
    {"Acute", 155, 300},      {"Resp Alk", 160, 310},
    // axis titles
    {"pCO2 (mm Hg)", 300, 430}, {"pH", 15, 230},
};

}  // namespace

void DrawAcidBaseNomogram(GraphicsScreen& g) {
  DoubleFrame(g, 80, 40, 580, 390);
  for (int i = 0; i <= 100; ++i) {
    g.Line(80 + 5 * i, 35, 80 + 5 * i, 40);
    g.Line(80 + 5 * i, 390, 80 + 5 * i, 395);
  }
  for (int i = 0; i <= 20; ++i) {
    g.Line(80 + 25 * i, 30, 80 + 25 * i, 35);
    g.Line(80 + 25 * i, 395, 80 + 25 * i, 400);
  }
  // pCO2 scale: p mm Hg at x = 80 + 5p, labelled every 10.
  for (int i = 0; i <= 10; ++i) {
    const std::string text = std::to_string(10 * i);
    g.TextAt(72 + 50 * i, 20, text);
    g.TextAt(72 + 50 * i, 406, text);
  }
  for (const PhMark& mark : kPhScale) {
    g.TextAt(kPhLeft, mark.y, mark.label);
    g.TextAt(kPhRight, mark.y, mark.label);
    if (!mark.ticked) continue;
    g.Line(70, mark.y + 3, 80, mark.y + 3);
    g.Line(580, mark.y + 3, 590, mark.y + 3);
  }
  for (const Region& region : kAcidBaseRegions) {
    g.SetFillStyle(region.pattern, region.colour);
    g.FillPolygon(region.points);
  }
  g.SetColour(platform::kDarkGrey);
  WriteLabels(g, kAcidBaseLabels);
  // The cross-hair through the normal point (pCO2 40, pH 7.4), open around
  // the green box so that the box stays visible.
  g.SetColour(platform::kRed);
  g.Line(70, 250, 265, 250);
  g.Line(295, 250, 590, 250);
  g.Line(280, 40, 280, 240);
  g.Line(280, 260, 280, 390);
}

void DrawAcidBasePrompt(GraphicsScreen& g) {
  g.SetColour(platform::kRed);
  g.TextAt(80, 450, "Press any key to continue...");
}

std::optional<Point> AcidBasePosition(double ph, double pco2) {
  // The pH marks sit at their ticks (label top + 3); between two marks the
  // scale is linear in the hydrogen ion concentration, [H+] = 10^(9 - pH)
  // nmol/l, as the marks' spacing shows (about 3.5 pixels a nmol/l).
  if (!std::isfinite(ph) || !std::isfinite(pco2)) return std::nullopt;
  auto hydrogen = [](double p) { return std::pow(10.0, 9.0 - p); };
  auto value = [](const PhMark& m) { return std::stod(std::string(m.label)); };
  const double h = hydrogen(ph);
  std::size_t upper = 1;  // the segment [upper - 1, upper], the ends extended
  while (upper + 1 < kPhScale.size() && ph > value(kPhScale[upper])) ++upper;
  const PhMark& a = kPhScale[upper - 1];
  const PhMark& b = kPhScale[upper];
  const double ha = hydrogen(value(a)), hb = hydrogen(value(b));
  const double y = (a.y + 3) + (h - ha) * ((b.y + 3) - (a.y + 3)) / (hb - ha);
  const double x = 80 + 5 * pco2;
  if (x <= 80 || x >= 580 || y <= 40 || y >= 390) return std::nullopt;
  return Point{static_cast<std::int16_t>(std::lround(x)), static_cast<std::int16_t>(std::lround(y))};
}

bool MarkAcidBasePoint(GraphicsScreen& g, double ph, double pco2) {
  const std::optional<Point> at = AcidBasePosition(ph, pco2);
  if (!at) return false;
  g.SetColour(platform::kBlue);  // a colour no region has
  g.Mark(at->x, at->y);
  return true;
}

// --- acetaminophen nomogram

namespace {

struct LevelMark {
  std::string_view label;  // right-aligned in three characters
  int y;
};

const std::vector<LevelMark> kLevelScale = {
    {"500", 100}, {"300", 121}, {"200", 137}, {"100", 165},
    {" 50", 193}, {" 20", 232}, {" 10", 257}, {"  5", 287},
};

const std::vector<Label> kAcetaminophenCaptions = {
    {"Aceta.", 10, 160}, {"level", 10, 170}, {"ug/ml", 10, 190},
    {"Time after ingestion (hrs)", 185, 395},
};

// From 150 ug/ml at 4 hours (x 170, y 165 - 92 log10 1.5 = 149) to 24
// hours, five halvings later (y 149 + 5 x 27.7 = 287.5): about 7 pixels an
// hour. The middle row of the three is the line itself.
struct Segment {
  int x1, y1, x2, y2;
};
constexpr Segment kTreatmentLine = {170, 149, 470, 288};

const std::vector<Label> kAcetaminophenNotes = {
    {"Probable ", 240, 102}, {"hepatotoxicity", 250, 112},
    {"Treatment line", 340, 205}, {"(150 at 4 h)", 356, 215},
    {"Hepatotoxicity unlikely", 130, 265},
    {"A level before 4 h cannot be plotted: repeat it at 4 h", 130, 415},
};

}  // namespace

void DrawAcetaminophenNomogram(GraphicsScreen& g) {
  DoubleFrame(g, 110, 80, 470, 355);
  // t hours after ingestion at x = 110 + 15t; longer ticks every 4 hours.
  for (int i = 0; i <= 24; ++i) g.Line(110 + 15 * i, 355, 110 + 15 * i, 360);
  for (int i = 0; i <= 6; ++i) g.Line(110 + 60 * i, 360, 110 + 60 * i, 365);
  g.SetColour(platform::kDarkGrey);
  for (int i = 0; i <= 6; ++i) g.TextAt(104 + 60 * i, 375, std::to_string(4 * i));
  for (const LevelMark& mark : kLevelScale) {
    g.TextAt(70, mark.y, mark.label);
    g.Line(100, mark.y, 470, mark.y);
  }
  WriteLabels(g, kAcetaminophenCaptions);
  g.SetColour(platform::kRed);
  for (int dy = -1; dy <= 1; ++dy) {
    g.Line(kTreatmentLine.x1, kTreatmentLine.y1 + dy, kTreatmentLine.x2, kTreatmentLine.y2 + dy);
  }
  g.SetColour(platform::kDarkGrey);
  g.SetTextSize(2);
  g.TextAt(120, 40, "Acetaminophen Overdose");
  g.SetTextSize(1);
  WriteLabels(g, kAcetaminophenNotes);
}

void DrawAcetaminophenPrompt(GraphicsScreen& g) {
  g.SetColour(platform::kDarkGrey);
  g.TextAt(130, 440, "Press any key to continue...");
}

void DrawAcidBaseNomogramAt(GraphicsScreen& g, const AcidBaseMark& mark) {
  DrawAcidBaseNomogram(g);
  DrawAcidBaseMark(g, mark);
}

void DrawAcidBaseMark(GraphicsScreen& g, const AcidBaseMark& mark) {
  const bool plotted = MarkAcidBasePoint(g, mark.ph, mark.paco2);
  // The values under the chart; a point outside the frame is said, not
  // drawn at the edge as if it were there.
  char text[64];
  std::snprintf(text, sizeof text, plotted ? "pH %.2f, pCO2 %.0f mm Hg" : "pH %.2f, pCO2 %.0f: off the chart",
                mark.ph, mark.paco2);
  g.SetColour(platform::kBlue);
  g.TextAt(340, 450, text);
}

}  // namespace clinavex
