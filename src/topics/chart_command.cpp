#include "topics/chart_command.h"

#include <ostream>

namespace clinavex {

int RunChartCommand(const std::string&, const std::string&, bool, std::ostream&, std::ostream& err) {
  err << "clinavex: the nomograms are not in this build yet\n";
  return 1;
}

}  // namespace clinavex
