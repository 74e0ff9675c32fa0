// Each content generator's work as a function: the C++ source of its
// tables made of its input files, every fault of the files reported to
// `diagnostics` ("file:line: what is wrong"). A generator program runs one
// of them (generator_main.cpp); the content fuzzer runs them all in process.
#pragma once

#include <string>
#include <vector>

#include "tools/content/content_file.h"

namespace clinavex::content {

using GeneratorSource = std::string(const std::vector<std::string>& inputs, Diagnostics& diagnostics);

GeneratorSource InteractionTablesSource;
GeneratorSource DosingTableSource;
GeneratorSource PreventionTablesSource;
GeneratorSource PhraseBookSource;

}  // namespace clinavex::content
