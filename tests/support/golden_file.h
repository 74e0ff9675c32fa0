// Outputs compared against files kept in the source tree: a golden file
// read whole and compared byte for byte (the first differing line shown),
// and the real binary run with its output caught. CLINAVEX_UPDATE_GOLDEN=1
// writes the files instead of comparing.
#pragma once

#include <string>
#include <vector>

namespace clinavex::testing {

// `actual` against `folder`/`name`, the folder named from the source tree
// ("tests/pharm/golden/dosing").
void ExpectGolden(const std::string& folder, const std::string& name, const std::string& actual);

// `word` single-quoted for the shell.
std::string ShellQuoted(const std::string& word);

// What `clinavex WORDS...` prints on both streams, then "[exit N]".
std::string RunBinary(const std::vector<std::string>& words);

}  // namespace clinavex::testing
