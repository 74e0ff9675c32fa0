// The form of any calculator's menu item: Formulas > "BSA", "Body Mass
// Index", "Osmolality", "Blood gas", "Anion gap", "Pediatric IV", Tools >
// "Family Apgar", Pharm > "Aminophylline" and the rest. The forms of a
// context of their own (the item text) leave ContextKey and FormContext
// alone.
#pragma once

#include <string_view>

namespace clinavex {

// Runs the form of the calculator whose menu item is `item`; nothing for
// any other item.
void RunBedsideForm(std::string_view item);
// Formulas > "eGFR" and Tools > "PREVENT": the form of the calculator the
// item names (its command-line name in small letters), which the clearance
// and cardiac risk forms also reach.
void RunNamedForm(std::string_view item);

// How the blood gas form shows its point on the acid-base nomogram (the
// chart belongs to the topics); without one the form shows only its
// interpretation.
void InstallBloodGasPlot(void (*plot)(double ph, double paco2));

}  // namespace clinavex
