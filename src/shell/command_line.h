// The command line: the interactive program, its options, and the
// subcommands that answer without the menus.
#pragma once

#include <iosfwd>

namespace clinavex {

// Parses the arguments and runs what they ask for; returns the exit code.
int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err);

}  // namespace clinavex
