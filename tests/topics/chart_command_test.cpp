// `clinavex chart`: the PNG export read back pixel for pixel, an unknown
// chart name and a PNG path that cannot be written.
#include "topics/chart_command.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/graphics/palette.h"
#include "platform/graphics_test_images.h"
#include "topics/nomograms.h"

namespace clinavex {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

struct PngCase {
  std::string_view name;
  void (*draw)(platform::GraphicsScreen&);
};

TEST(ChartCommandTest, PngIsTheChartPixelForPixel) {
  for (const PngCase& c : {PngCase{"acid-base", DrawAcidBaseNomogram},
                           PngCase{"acetaminophen", DrawAcetaminophenNomogram}}) {
    const std::string path = ::testing::TempDir() + "clinavex-" + std::string(c.name) + ".png";
    std::ostringstream out, err;
    ASSERT_EQ(RunChartCommand(std::string(c.name), path, false, out, err), 0) << err.str();
    EXPECT_EQ(err.str(), "");
    const testing::RgbImage image = testing::DecodePng(ReadFile(path));
    ASSERT_EQ(image.width, 640) << c.name;
    ASSERT_EQ(image.height, 480) << c.name;
    platform::GraphicsScreen g;
    c.draw(g);
    int differing = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) differing += !(image.At(x, y) == platform::kStandardPalette[g.Shown(x, y)]);
    }
    EXPECT_EQ(differing, 0) << c.name;
    std::remove(path.c_str());
  }
}

TEST(ChartCommandTest, UnknownChartIsAOneLineErrorWithCodeTwo) {
  std::ostringstream out, err;
  EXPECT_EQ(RunChartCommand("tylenol", "", false, out, err), 2);
  EXPECT_EQ(err.str(), "clinavex: unknown chart \"tylenol\" (acid-base or acetaminophen)\n");
  EXPECT_EQ(out.str(), "");
}

TEST(ChartCommandTest, UnwritablePngPathIsNamedWithCodeOne) {
  std::ostringstream out, err;
  EXPECT_EQ(RunChartCommand("acid-base", "/nonexistent-directory/ab.png", false, out, err), 1);
  EXPECT_EQ(err.str(),
            "clinavex: cannot write the PNG file \"/nonexistent-directory/ab.png\": No such file or directory\n");
}

}  // namespace
}  // namespace clinavex
