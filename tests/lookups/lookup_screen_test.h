// The fixture of the lookups' window tests: the pharmacology screen
// fixture, and the screen's rows below the menu bar as one text.
#pragma once

#include <string>

#include "support/pharm_screen_test.h"
#include "support/screen_harness.h"

namespace clinavex::testing {

class LookupScreenTest : public PharmScreenTest {
 protected:
  static std::string Screen() {
    std::string text;
    for (int row = 2; row <= 24; ++row) text += RowText(row) + "\n";
    return text;
  }
};

}  // namespace clinavex::testing
