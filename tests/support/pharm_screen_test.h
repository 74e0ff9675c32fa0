// The fixture of the pharmacology screen tests: a screen cleared in the
// page colour, its picture kept, and a fresh start for each run, since a
// run that ran out of keys leaves its windows open.
#pragma once

#include <string>

#include "console/console.h"
#include "console/window_stack.h"
#include "support/screen_harness.h"

namespace clinavex::testing {

class PharmScreenTest : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    SetColour(PageColour);
    ClearWindow();
    before_ = Snapshot();
  }
  // Closes what a run left open: the screen is as before the run.
  static void CloseLeftOpen() {
    while (WindowDepth() > 0) CloseWindow();
    SetColour(PageColour);
  }
  bool ScreenAsBefore() const { return Snapshot() == before_; }

 private:
  std::string before_;
};

}  // namespace clinavex::testing
