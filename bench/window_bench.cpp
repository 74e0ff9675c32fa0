// Opening and closing a pull-down-sized window: the row copies of the
// window stack and the frame drawing.
#include <benchmark/benchmark.h>

#include "console/console.h"
#include "console/window_stack.h"
#include "platform/headless_terminal.h"

namespace {

void BM_OpenCloseWindow(benchmark::State& state) {
  clinavex::platform::HeadlessTerminal terminal;
  clinavex::platform::InstallTerminal(&terminal);
  clinavex::ConsoleInit();
  for (auto _ : state) {
    clinavex::OpenWindow(5, 2, 75, 23, clinavex::NormalColour, clinavex::Framed, "Title",
                         clinavex::kPressAnyKey);
    clinavex::CloseWindow();
    benchmark::DoNotOptimize(clinavex::VideoMemory);
  }
  clinavex::platform::InstallTerminal(nullptr);
}
BENCHMARK(BM_OpenCloseWindow);

}  // namespace
