// `clinavex interactions NAME...`: the medications recognised and the
// interactions among them, as the checker lists them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace clinavex {

// Returns the exit code: 0 done, 1 a name not found, 2 bad arguments.
int RunInteractionsCommand(const std::vector<std::string>& names, bool json, std::ostream& out,
                           std::ostream& err);

// `clinavex interactions --table [--json]`: every entry of the tables with
// its source. Returns the exit code (0).
int RunInteractionTableCommand(bool json, std::ostream& out);

}  // namespace clinavex
