// `clinavex translate WORDS...` and `clinavex translate --list`: the
// translator's phrases holding the words, or every phrase, English with
// Spanish.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace clinavex {

// Returns the exit code: 0 done, 1 no phrase holds the words, 2 bad
// arguments.
// With `json` the phrases as one JSON document (doc/json.md).
int RunTranslateCommand(const std::vector<std::string>& words, bool list, std::ostream& out,
                        std::ostream& err, bool json = false);

}  // namespace clinavex
