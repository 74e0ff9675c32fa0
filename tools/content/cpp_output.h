// Writing the C++ sources a content generator emits: string literals, the
// notice at the top of a generated file, the generator's command line and
// the output written only when the content had no fault.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/content/content_file.h"

namespace clinavex::content {

// `text` as a C++ string literal, quotes included (UTF-8 kept as it is).
std::string CppString(std::string_view text);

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

}  // namespace clinavex::content
