// The one runner of every calculator's form in the menus, reading the
// calculator's declaration (calc/calculator.h): its introduction box, its
// entry windows with their fields asked by the field editors (each window
// again while an answer is missing), its result boxes and the form a key
// on a box goes on to. Each window is closed before the next opens and the
// form returns with the screen as it found it; Esc anywhere leaves at once.
//
// Fields of a quantity with other units are asked in the unit Setup
// chooses (the prompt's unit mark, or the unit beside the field), their
// bounds converted; the answers reach the calculator in its own units.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "base/bounded_string.h"
#include "calc/calculator.h"

namespace clinavex {

// The answers of a form read in full, and the result it showed.
struct FormRun {
  Answers answers;
  CalculatorResult result;
};

// Runs the calculator's form. `handed` are answers it is given before it
// asks (calc/calculator.h, HandedAnswer): taken without asking, or offered.
// Returns the answers and the result shown (its handed_back values are the
// figures the form hands back), or nothing when the form was left before
// its result, or its data file could not be used.
std::optional<FormRun> RunCalculatorForm(const Calculator& calculator,
                                         std::span<const HandedAnswer> handed = {});

// The result's boxes from `first` on, as the form shows them: each with the
// calculator's context (or the box's own) in `context`, waited on with
// AwaitKey or any key; Esc ends the boxes unless the calculator goes on.
void ShowResultBoxes(const Calculator& calculator, const Answers& answers,
                     const CalculatorResult& result, std::size_t first, ContextString& context);

}  // namespace clinavex
