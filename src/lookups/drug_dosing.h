// Pharm > "Drug dosing...": a drug by name (generic or brand) or from the
// list, the child's weight and the kidney function where they change the
// dose, then the drug's page.
#pragma once

#include "base/context_keys.h"
namespace clinavex {

inline constexpr std::string_view kDrugDosingContext = key::kDrugDosing;

// Runs until Esc on the name field; returns with every window closed.
void ShowDrugDosing();
// The page of the drug named (File > "Recent..."), asked as the window
// asks; nothing for a name the table does not know.
void ShowDosingPageOf(std::string_view name);

}  // namespace clinavex
