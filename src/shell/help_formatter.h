// The parser's --help pages in the layout every help page shares
// (base/help_layout.h): rows wrapped at 80 columns, "COMMAND" where the
// parser would say "SUBCOMMAND".
#pragma once

#include <memory>

namespace CLI {
class FormatterBase;
}

namespace clinavex {

std::shared_ptr<CLI::FormatterBase> MakeHelpFormatter();

}  // namespace clinavex
