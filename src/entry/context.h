// The context strings: names of what the user is working on, which the
// reference keys (F1, F4, F5) look up. A field editor or AwaitKey that sees
// Esc stores "Escape" in the one it was given; the caller tests for it after
// every field and abandons its form.
#pragma once

#include <string_view>

#include "base/bounded_string.h"

namespace clinavex {

// The shell's context: the chosen menu item's text.
extern ContextString ContextKey;
// The context the calculators, the interaction checker and the patient
// education printout set for each form page.
extern ContextString FormContext;

inline constexpr std::string_view kEscapeContext = "Escape";
inline constexpr std::string_view kCalcContext = "Calc";

}  // namespace clinavex
