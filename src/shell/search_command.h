// `clinavex search WORDS...`: every place the program shows that holds all
// the words, one a line: where it is, then the row that holds them.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace clinavex {

// Returns the exit code: 0 with matches, 1 (and one line on `err`) with
// none, 2 without words.
// With `json` the places and rows as one JSON document (doc/json.md).
int RunSearchCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err,
                     bool json = false);

}  // namespace clinavex
