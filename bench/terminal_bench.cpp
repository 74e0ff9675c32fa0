// Terminal measurements of the real binary in a pseudo-terminal, beside
// dialog(1) in the same harness for scale:
//   - time from exec to the title window drawn (median of runs);
//   - bytes written to the terminal for a scripted walk through all six
//     pull-down menus;
//   - peak resident memory.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "e2e/pty_session.h"

namespace {

using clinavex::e2e::PtySession;
using Clock = std::chrono::steady_clock;
namespace keys = clinavex::e2e::keys;

constexpr int kRuns = 15;

double MedianStartMs(const PtySession::Options& options, const std::string& text) {
  std::vector<double> samples;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = Clock::now();
    PtySession session(options);
    if (!session.WaitForText(text)) return -1;
    samples.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

struct Walk {
  std::size_t bytes = 0;
  long peak_kb = 0;
};

// Every pull-down opened in turn and every item of it highlighted.
Walk ClinavexWalk() {
  PtySession session(PtySession::Options{});
  session.WaitForText("Clinavex Demo");
  session.Send(" ");
  session.WaitForText("Disclaimer");
  session.Send(" ");
  session.WaitForText("Esc-exit");
  const std::size_t before = session.BytesRead();
  const int items[] = {5, 6, 7, 6, 6, 2};
  session.Send(keys::Down);
  for (int menu = 0; menu < 6; ++menu) {
    for (int i = 0; i < items[menu]; ++i) session.Send(keys::Down);
    session.Send(keys::Right);
  }
  Walk walk;
  walk.bytes = session.BytesRead() - before;
  session.SendEsc();
  session.SendEsc();
  session.Send("y");
  session.Send(" ");
  session.WaitExit();
  walk.peak_kb = session.PeakMemoryKb();
  return walk;
}

// dialog's nearest equivalent: a menu of six entries walked down 32 times
// (the number of item moves above), then Esc.
Walk DialogWalk() {
  PtySession::Options options;
  options.binary = "dialog";
  options.args = {"--menu", "Clinavex", "15", "40", "6", "1", "File", "2", "Topics", "3",
                  "Formulas", "4", "Tools", "5", "Pharm", "6", "Print"};
  PtySession session(options);
  session.WaitForText("Print");
  const std::size_t before = session.BytesRead();
  for (int i = 0; i < 32 + 6; ++i) session.Send(keys::Down);
  Walk walk;
  walk.bytes = session.BytesRead() - before;
  session.SendEsc();
  session.WaitExit();
  walk.peak_kb = session.PeakMemoryKb();
  return walk;
}

}  // namespace

int main() {
  PtySession::Options dialog_box;
  dialog_box.binary = "dialog";
  dialog_box.args = {"--msgbox", "A Primary Care Information Tool", "10", "40"};

  const double clinavex_ms = MedianStartMs(PtySession::Options{}, "A Primary Care Information Tool");
  const double dialog_ms = MedianStartMs(dialog_box, "A Primary Care Information Tool");
  const Walk clinavex = ClinavexWalk();
  const Walk dialog = DialogWalk();

  std::printf("terminal measurements (pseudo-terminal, libvterm, 80 x 25)\n");
  std::printf("%-34s %12s %12s\n", "", "clinavex", "dialog");
  std::printf("%-34s %12.1f %12.1f\n", "exec to first window drawn (ms)", clinavex_ms, dialog_ms);
  std::printf("%-34s %12zu %12zu\n", "bytes for the menu walk", clinavex.bytes, dialog.bytes);
  std::printf("%-34s %12ld %12ld\n", "peak resident memory (KiB)", clinavex.peak_kb, dialog.peak_kb);
  return 0;
}
