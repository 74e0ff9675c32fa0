// `clinavex calc NAME KEY=VALUE... [--json]`: a bedside calculator run on
// answers given as the form's fields would take them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace clinavex {

// Returns the exit code: 0 done, 2 a value the form would refuse.
int RunCalcCommand(const std::string& name, const std::vector<std::string>& assignments, bool json,
                   std::ostream& out, std::ostream& err);

}  // namespace clinavex
