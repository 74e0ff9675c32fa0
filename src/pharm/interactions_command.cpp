#include "pharm/interactions_command.h"

#include <ostream>

namespace clinavex {

int RunInteractionsCommand(const std::vector<std::string>&, bool, std::ostream&, std::ostream& err) {
  err << "clinavex: the interaction checker is not in this build yet\n";
  return 1;
}

}  // namespace clinavex
