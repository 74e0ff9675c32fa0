// `clinavex antibiotics SYSTEM`: a body system's antibiotic-of-choice
// screens as plain text, so the tables can be read and checked outside
// the program.
#pragma once

#include <iosfwd>
#include <string_view>

namespace clinavex {

// Returns the exit code: 0 done, 2 a system the tables do not hold.
int RunAntibioticsCommand(std::string_view system, std::ostream& out, std::ostream& err);

}  // namespace clinavex
