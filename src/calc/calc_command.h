// `clinavex calc NAME KEY=VALUE... [--json]`: a bedside calculator run on
// answers given as the form's fields would take them.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace clinavex {

// Returns the exit code: 0 done, 1 no such calculator (or a risk table
// that cannot be read), 2 a value the form would refuse.
int RunCalcCommand(const std::string& name, const std::vector<std::string>& assignments, bool json,
                   std::ostream& out, std::ostream& err);

// An empty name: the "Calculators:" section of `clinavex calc --help`, one
// row each; `clinavex calc NAME --help`: that calculator's keys, each with
// its meaning, units, what it takes and whether it may be left out, and
// one example, laid out as every help page is. Returns 0, 1 for a name
// that is no calculator, or 2 for one that fits several.
int RunCalcHelp(const std::string& name, std::ostream& out, std::ostream& err);

// The calculators' names, in the order `calc --help` lists them.
std::vector<std::string_view> CalculatorNameList();

}  // namespace clinavex
