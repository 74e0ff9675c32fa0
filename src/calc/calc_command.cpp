#include "calc/calc_command.h"

#include <ostream>

namespace clinavex {

int RunCalcCommand(const std::string&, const std::vector<std::string>&, bool, std::ostream&,
                   std::ostream& err) {
  err << "clinavex: the calculators are not in this build yet\n";
  return 1;
}

}  // namespace clinavex
