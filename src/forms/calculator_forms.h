// The calculator forms the menus run, each the one form runner
// (forms/form_runner.h) on its calculator's declaration (calc/calculator.h).
// Each opens its windows on the window stack, reads its answers through
// the field editors from its field table, shows its result boxes and
// returns with the screen as it found it. Esc anywhere leaves at once.
#pragma once

#include <cstdint>
#include <string_view>

namespace clinavex {

// Tools > "APACHE II": the introduction, six entry windows and the score
// box. FormContext names the window in use ("APACHE II - 1" to "- 6");
// "Escape" after Esc, "Print APACHE" after the score box.
void ComputeApacheII();

// The formula box, the entry window (again while an answer is missing) and
// the clearance box, with FormContext "Cr clearance". Stores the estimate in
// `clearance` and the weight used in `weight`; FormContext is "Escape" after
// Esc anywhere, the result box included.
void EstimateCreatinineClearance(std::int32_t& weight, double& clearance);

// The dosing box for the weight and clearance the clearance form has just
// handed back (the box is made from that form's answers); nothing when
// FormContext is "Escape" (the clearance form was left).
void ShowAminoglycosideDosing(std::int32_t weight, double clearance);

// Formulas > "Anion gap", "Cr clearance" or "Pediatric IV" (the form of any
// calculator's item, as RunBedsideForm). The anion gap and fluid forms
// serve F1, F4 and F5 for a local copy of the item text and leave
// ContextKey and FormContext alone.
void RunFormula(std::string_view item);

// Tools > "Cardiac risk": the form until all six answers are given, the
// lookups and the result boxes; a risk table file that cannot be used is
// shown in an error window, and the form returns.
void ComputeCardiacRisk();

}  // namespace clinavex
