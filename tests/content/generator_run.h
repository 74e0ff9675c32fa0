// Running a content generator on small files written for the test: each
// file in a fresh folder under the build tree, the generator run there (as
// the build runs it, inputs named relative to the folder), its errors and
// exit code returned with what it wrote.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace clinavex::testing {

struct GeneratorRun {
  int exit_code = -1;
  std::string errors;  // stderr
  std::string output;  // the generated source, empty when not written
};

// `files` as (relative path, text); the inputs passed are the files' paths
// in that order. The generator is the program named by $CLINAVEX_GENERATOR.
GeneratorRun RunGenerator(const std::vector<std::pair<std::string, std::string>>& files);

// The run stopped the build: exit code 1, nothing written, and `error` one
// line of its errors.
void ExpectStoppedWith(const GeneratorRun& run, const std::string& error);

// `text` with the first `from` replaced by `to`; a failure when `from` is
// not in it.
std::string Replaced(std::string text, const std::string& from, const std::string& to);

}  // namespace clinavex::testing
