// How current the clinical content is: the day each body of it was last
// revised in this source tree. A change to the content moves its date
// (CONTRIBUTING.md); --version prints them. "Revised" is all they claim:
// no clinician has reviewed the content yet.
#pragma once

#include <string_view>

namespace clinavex {

struct ContentDate {
  std::string_view content;
  std::string_view revised;  // YYYY-MM-DD
};

inline constexpr ContentDate kContentDates[] = {
    {"interaction tables", "2026-12-26"},
    {"drug dosing", "2026-12-26"},
    {"preventive care", "2026-12-26"},
    {"topic pages", "2026-12-26"},
    {"antibiotic screens", "2026-12-26"},
    {"calculators", "2026-12-26"},
};

inline constexpr std::string_view kContentReviewNote = "not yet reviewed by a clinician";

}  // namespace clinavex
