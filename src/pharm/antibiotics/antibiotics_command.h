// `clinavex antibiotics SYSTEM`: a body system's antibiotic-of-choice
// screens as plain text, so the tables can be read and checked outside
// the program.
#pragma once

#include <iosfwd>
#include <string_view>

namespace clinavex {

// Returns the exit code: 0 done, 1 a system the tables do not hold, 2 a
// name that matches more than one. With `json` the screens as one JSON
// document (doc/json.md).
int RunAntibioticsCommand(std::string_view system, std::ostream& out, std::ostream& err,
                          bool json = false);

}  // namespace clinavex
