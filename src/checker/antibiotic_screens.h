// Showing the antibiotic-of-choice screens (pharm/antibiotics/drug_of_choice.h).
#pragma once

#include <string_view>

namespace clinavex {

// Shows the system's screens, each until a key; Esc on a screen ends the
// display. F1, F4 and F5 on a screen look up help, the abbreviations and
// the bibliography under the system's name. Any other text shows nothing.
void ShowDrugOfChoice(std::string_view system);

}  // namespace clinavex
