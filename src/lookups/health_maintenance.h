// Tools > "Health maintenance": the form of the answers that change the
// list, then the list in a scrolling window.
#pragma once

#include "base/context_keys.h"
namespace clinavex {

// The form's and the list's context string for F1, F4 and F5.
inline constexpr std::string_view kHealthMaintenanceContext = key::kHealthMaintenance;

// Returns with every window closed; Esc in any field abandons the form.
void ShowHealthMaintenance();

}  // namespace clinavex
