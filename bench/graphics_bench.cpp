// The nomograms: time to draw each chart, and to encode it for each output
// (sixel for a 10 x 20 and a 6 x 13 pixel cell, kitty's PNG, the PNG
// file), with the size of what goes to the terminal.
#include <benchmark/benchmark.h>

#include "charts/nomograms.h"
#include "platform/graphics/graphics_drivers.h"
#include "platform/graphics/image_encoders.h"
#include "platform/graphics/indexed_image.h"

namespace {

using clinavex::platform::GraphicsScreen;

using Draw = void (*)(GraphicsScreen&);

Draw ChartOf(const benchmark::State& state) {
  return state.range(0) == 0 ? clinavex::DrawAcidBaseNomogram : clinavex::DrawAcetaminophenNomogram;
}

void SetChartLabel(benchmark::State& state) {
  state.SetLabel(state.range(0) == 0 ? "acid-base" : "acetaminophen");
}

GraphicsScreen Drawn(const benchmark::State& state) {
  GraphicsScreen g;
  ChartOf(state)(g);
  return g;
}

void BM_DrawChart(benchmark::State& state) {
  for (auto _ : state) {
    GraphicsScreen g;
    ChartOf(state)(g);
    benchmark::DoNotOptimize(g);
  }
  SetChartLabel(state);
}
BENCHMARK(BM_DrawChart)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void Encode(benchmark::State& state, const clinavex::platform::GraphicsDriver& driver,
            clinavex::platform::CellSize cell) {
  const GraphicsScreen g = Drawn(state);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string out = driver.show(g, cell, clinavex::platform::TerminalGraphics{});
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  SetChartLabel(state);
}

// 80 x 24 cells of 10 x 20 pixels: the chart unscaled between margins.
void BM_SixelOutput(benchmark::State& state) {
  Encode(state, clinavex::platform::SixelDriver(), {10, 20});
}
BENCHMARK(BM_SixelOutput)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// xterm's default 6 x 13 cell: the chart shrunk to 480 x 312.
void BM_SixelOutputSmallCells(benchmark::State& state) {
  Encode(state, clinavex::platform::SixelDriver(), {6, 13});
}
BENCHMARK(BM_SixelOutputSmallCells)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_KittyOutput(benchmark::State& state) {
  Encode(state, clinavex::platform::KittyDriver(), {10, 20});
}
BENCHMARK(BM_KittyOutput)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PngFile(benchmark::State& state) {
  const GraphicsScreen g = Drawn(state);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string png = clinavex::platform::EncodePng(clinavex::platform::ShownImage(g));
    bytes = png.size();
    benchmark::DoNotOptimize(png.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes);
  SetChartLabel(state);
}
BENCHMARK(BM_PngFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
