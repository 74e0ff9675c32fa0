// Where a blood gas stands on the acid-base nomogram: on the labelled pH
// ticks, between them, beyond the scale's ends and off the pCO2 scale.
#include <gtest/gtest.h>

#include <optional>

#include "charts/nomograms.h"
#include "platform/graphics/palette.h"

namespace clinavex {
namespace {

TEST(AcidBaseMark, PointOnTheChartsScales) {
  struct {
    double ph, paco2;
    std::optional<platform::Point> at;
  } cases[] = {
      {7.4, 40, platform::Point{280, 250}},  // the cross-hair through the normal point
      {7.1, 20, platform::Point{180, 110}},  // on the 7.1 tick
      {7.25, 25, platform::Point{205, 195}},  // between 7.2 and 7.3, even in [H+]
      {8.5, 100, std::nullopt},              // past the pCO2 scale's end: not drawn
      {7.0, 0, std::nullopt},
      {6.5, 40, std::nullopt},               // beyond the top: not drawn at the edge
  };
  for (const auto& c : cases) {
    const std::optional<platform::Point> p = AcidBasePosition(c.ph, c.paco2);
    ASSERT_EQ(p.has_value(), c.at.has_value()) << "pH " << c.ph << " pCO2 " << c.paco2;
    if (!p) continue;
    EXPECT_EQ(p->x, c.at->x) << "pH " << c.ph << " pCO2 " << c.paco2;
    EXPECT_EQ(p->y, c.at->y) << "pH " << c.ph << " pCO2 " << c.paco2;
  }
}

TEST(AcidBaseMark, MarkedChartDrawsTheMarkOverTheChart) {
  platform::GraphicsScreen plain, marked;
  DrawAcidBaseNomogram(plain);
  DrawAcidBaseNomogramAt(marked, {7.25, 25});
  EXPECT_NE(plain.Shown(205, 195), marked.Shown(205, 195));
  EXPECT_EQ(marked.Shown(205, 195), platform::kBlue);
  EXPECT_EQ(plain.Shown(500, 300), marked.Shown(500, 300));  // the rest as it was
}

}  // namespace
}  // namespace clinavex
