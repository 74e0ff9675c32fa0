// `clinavex sheets` and `clinavex sheet NAME [--printer DEST | --pdf FILE]`:
// the patient education sheets from the command line, as text on the
// standard output unless a printer or a PDF file is named, and the choice
// of printer that the interactive program uses as well.
#pragma once

#include <iosfwd>
#include <string_view>

#include "print/print_item.h"

namespace clinavex {

// Installs the printer port named by `destination`, or by CLINAVEX_PRINTER
// when `destination` is empty (the CUPS default destination when neither
// is set). False, with one line on `err`, when the text names no port.
bool InstallPrinterFrom(std::string_view destination, std::ostream& err);

// Prints `document` titled `title` on the installed printer, waiting while
// the printer is not ready (saying so once on `err`). Returns 0 after
// ""TITLE" sent to PRINTER" on `out`; 1 with one line on `err` when the
// printer cannot be used or refuses the document.
int PrintOnCurrentPrinter(std::string_view title, std::string_view document, std::ostream& out,
                          std::ostream& err);

// Flushes `out`: 0 (also when a pipe's reader has gone), or 1 with the
// system's reason on `err`.
int FinishOutput(std::ostream& out, std::ostream& err);

// The four sheet names, one a line.
int RunSheetsCommand(std::ostream& out, std::ostream& err);

struct SheetRequest {
  std::string_view name;     // matched whole, ignoring case
  bool to_printer = false;   // false: the sheet as text (LF line ends) on `out`
  std::string_view pdf;      // a PDF file to write instead ("-": on `out`), or empty
};

// Writes `item` as a PDF on the locale's paper to `path` ("-": on `out`).
// 0, or 1 with one line on `err` naming the file and the reason.
int WriteItemPdf(const PrintItem& item, std::string_view path, std::ostream& out, std::ostream& err);

// Returns the exit code: 0; 1 when the printer is missing or refuses the
// sheet, or the PDF cannot be written; 2 for an unknown sheet (one line on `err` naming the four).
// Printing waits for a printer that is not ready, saying so once on `err`.
int RunSheetCommand(const SheetRequest& request, std::ostream& out, std::ostream& err);

}  // namespace clinavex
