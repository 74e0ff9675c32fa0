// `clinavex off-work --name NAME [--birth DATE] --from DATE --to
// DATE|review [--restrictions TEXT] [--reason TEXT] [--clinician NAME]
// [--practice NAME] [--printer DEST | --pdf FILE]`: the off-work
// certificate from the command line, as text on the standard output,
// printed on the printer named (the one the interactive program uses), or
// written as a PDF readable by its owner only.
#pragma once

#include <iosfwd>
#include <string>

namespace clinavex {

struct OffWorkRequest {
  std::string name;
  std::string birth;      // YYYY-MM-DD, or empty
  std::string from;       // YYYY-MM-DD or "today"
  std::string to;         // YYYY-MM-DD, "today" or "review" (until review)
  std::string restrictions;  // empty: unfit for work
  std::string reason;
  std::string clinician;
  std::string practice;
  bool to_printer = false;  // false: the certificate as text (LF line ends) on `out`
  std::string pdf;          // a PDF file to write instead ("-": on `out`), or empty
};

// Returns the exit code: 0; 1 when the printer is missing or refuses the
// certificate, or the PDF cannot be written; 2 for answers that cannot stand on it (one line on `err`).
int RunOffWorkCommand(const OffWorkRequest& request, std::ostream& out, std::ostream& err);

}  // namespace clinavex
