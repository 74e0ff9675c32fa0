// Writing the C++ sources a content generator emits: string literals, the
// notice at the top of a generated file, the generator's command line and
// the output written only when the content had no fault.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/content_file.h"

namespace clinavex::content {

// `text` as a C++ string literal, quotes included (UTF-8 kept as it is).
std::string CppString(std::string_view text);

// `value` as a C++ literal of type double, in the fewest digits that give
// the same value back ("0.07", "30.5", "500.0").
std::string CppNumber(double value);

// The comment that opens a generated source: what it holds, from which
// content, and that the content files are the ones to edit.
std::string GeneratedNotice(std::string_view what, std::string_view content_folder);

// A generator's command line: OUTPUT INPUT... (at least one input).
struct GeneratorArguments {
  std::string output;
  std::vector<std::string> inputs;
};
std::optional<GeneratorArguments> ParseGeneratorArguments(int argc, char** argv);

// Prints the errors and returns 1 when there were any; otherwise writes
// `text` to `path` (through a temporary file renamed over it, so a build
// never sees half a file) and returns 0, or 1 when it cannot be written.
int Finish(const Diagnostics& diagnostics, const std::string& path, const std::string& text);

// A generator's whole run, for its main(): the command line read, the
// inputs handed to `generate` (which reports each fault it finds and
// returns the source), and the source written only when there was none.
// Returns main's exit code.
int GeneratorMain(int argc, char** argv,
                  const std::function<std::string(const std::vector<std::string>& inputs,
                                                  Diagnostics& diagnostics)>& generate);

// The source a generator class makes of the inputs: `Generator(diagnostics)`,
// its `Read(path)` for each input in turn, then its `Source()`.
template <class Generator>
std::string GeneratedSource(const std::vector<std::string>& inputs, Diagnostics& diagnostics) {
  Generator generator(diagnostics);
  for (const std::string& input : inputs) generator.Read(input);
  return generator.Source();
}

}  // namespace clinavex::content
