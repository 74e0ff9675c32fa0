// `clinavex dose NAME [--weight KG] [--age AGE] [--egfr N] [--json]` and
// `clinavex dose --list [--json]`: the drug dosing table on the command line.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>

namespace clinavex {

struct DoseRequest {
  std::string name;
  bool list = false;
  std::optional<double> weight;  // kg
  std::optional<double> kidney;  // eGFR or creatinine clearance, ml/min
  bool json = false;
  std::string age;               // as typed: years, or months or weeks ("18m", "2w"); empty: none
};

// Returns the exit code: 0 done, 1 a name not found, 2 bad arguments.
int RunDoseCommand(const DoseRequest& request, std::ostream& out, std::ostream& err);

}  // namespace clinavex
