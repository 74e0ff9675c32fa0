#include "print/sheet_command.h"

#include <cstdlib>
#include <ostream>
#include <string>

#include "base/exit_status.h"
#include "base/name_match.h"
#include "base/quoted_text.h"
#include "base/text_case.h"
#include "platform/command_output.h"
#include "platform/printer_ports.h"
#include "print/education_sheets.h"
#include "print/printer.h"

namespace clinavex {
namespace {

std::string SheetNames() {
  std::string names;
  for (std::string_view name : EducationSheetNames()) {
    if (!names.empty()) names += ", ";
    names += name;
  }
  return names;
}

NameMatch FindSheet(std::string_view name) { return MatchName(name, EducationSheetNames()); }

// A printer's name or sentence as the user sees it: a path's control bytes
// shown as escapes.
constexpr std::size_t kShownPrinterText = 300;
std::string Shown(std::string_view text) { return ShownText(text, kShownPrinterText); }

}  // namespace

int FinishOutput(std::ostream& out, std::ostream& err) {
  return platform::FinishCommandOutput(0, out, err);
}

int PrintOnCurrentPrinter(std::string_view title, std::string_view document, std::ostream& out,
                          std::ostream& err) {
  platform::PrinterPort& port = platform::CurrentPrinterPort();
  if (const std::string unusable = port.Unusable(); !unusable.empty()) {
    err << "clinavex: " << Shown(unusable) << '\n';
    return 1;
  }
  std::string_view status = StatusMessage(port.Status());
  if (status != PrinterMessages[0]) {
    err << "clinavex: " << Shown(port.Name()) << ": " << status << " (waiting; Ctrl-C to stop)\n";
    while (status != PrinterMessages[0]) {
      port.PauseBetweenPolls();
      status = StatusMessage(port.Status());
    }
  }
  if (const auto failure = port.Print(title, document)) {
    err << "clinavex: " << Shown(port.Name()) << ": " << Shown(*failure) << '\n';
    return 1;
  }
  if (!port.IsStandardOutput()) {
    out << "\"" << Shown(title) << "\" sent to " << Shown(port.Name()) << '\n';
  }
  return FinishOutput(out, err);
}

bool InstallPrinterFrom(std::string_view destination, std::ostream& err) {
  std::string text(destination);
  std::string_view origin = "--printer";
  if (text.empty()) {
    const char* variable = std::getenv("CLINAVEX_PRINTER");
    if (variable != nullptr) text = variable;
    origin = "CLINAVEX_PRINTER";
  }
  const auto parsed = platform::ParsePrinterDestination(text);
  if (!parsed) {
    err << "clinavex: " << origin << " " << QuotedText(text) << " is not a printer; give "
        << platform::kPrinterDestinationForms << '\n';
    return false;
  }
  platform::InstallPrinterPort(platform::OpenPrinterPort(*parsed));
  return true;
}

int WriteItemPdf(const PrintItem& item, std::string_view path, std::ostream& out, std::ostream& err) {
  if (path == "-") {
    out << ItemPdf(item, platform::LocalePaper());
    return FinishOutput(out, err);
  }
  const std::string target(path);
  if (const std::string failure = SaveItemPdf(item, target); !failure.empty()) {
    err << "clinavex: cannot write the PDF file " << QuotedText(target) << ": " << Shown(failure) << '\n';
    return 1;
  }
  return 0;
}

int RunSheetsCommand(std::ostream& out, std::ostream& err) {
  for (std::string_view name : EducationSheetNames()) out << name << '\n';
  return FinishOutput(out, err);
}

int RunSheetCommand(const SheetRequest& request, std::ostream& out, std::ostream& err) {
  const NameMatch match = FindSheet(request.name);
  if (match.kind == NameMatch::kAmbiguous) {
    err << "clinavex: " << QuotedText(request.name) << " matches more than one sheet: "
        << CandidateList(match, EducationSheetNames()) << '\n';
    return 2;
  }
  if (match.kind == NameMatch::kNone) {
    err << "clinavex: unknown sheet " << QuotedText(request.name) << "; sheets: " << SheetNames() << '\n';
    return kExitNotFound;
  }
  const std::string_view sheet = EducationSheetNames()[match.index];
  if (!request.pdf.empty()) return WriteItemPdf(EducationSheetItem(sheet), request.pdf, out, err);
  if (request.to_printer) return PrintOnCurrentPrinter(sheet, EducationSheetDocument(sheet), out, err);
  out << EducationSheetDocument(sheet, "\n");
  return FinishOutput(out, err);
}

}  // namespace clinavex
