#include "print/off_work_command.h"

#include <optional>
#include <ostream>

#include "base/quoted_text.h"
#include "base/text_case.h"
#include "print/off_work_certificate.h"
#include "print/sheet_command.h"

namespace clinavex {
namespace {

constexpr int kBadArguments = 2;

// The date of an option, or nothing after one line on `err`.
std::optional<CalendarDate> DateOf(std::string_view option, const std::string& text,
                                   const CalendarDate& today, std::ostream& err) {
  if (auto date = ParseCalendarDate(text, today)) return date;
  err << "clinavex: off-work: " << option << " " << QuotedText(text)
      << " is not a date; give YYYY-MM-DD (a real day of " << kFirstYear << " to " << kLastYear
      << ") or today\n";
  return std::nullopt;
}

}  // namespace

int RunOffWorkCommand(const OffWorkRequest& request, std::ostream& out, std::ostream& err) {
  OffWorkCertificate certificate;
  certificate.written = Today();
  certificate.name = request.name;
  certificate.restrictions = request.restrictions;
  certificate.reason = request.reason;
  certificate.clinician = request.clinician;
  certificate.practice = request.practice;
  if (!request.birth.empty()) {
    // "today" is no one's date of birth on a certificate.
    const auto birth = UpperCase(request.birth) == "TODAY"
                           ? std::nullopt
                           : ParseCalendarDate(request.birth, certificate.written);
    if (!birth) {
      err << "clinavex: off-work: --birth " << QuotedText(request.birth)
          << " is not a date; give YYYY-MM-DD (a real day of " << kFirstYear << " to "
          << kLastYear << ")\n";
      return kBadArguments;
    }
    certificate.birth = birth;
  }
  const auto from = DateOf("--from", request.from, certificate.written, err);
  if (!from) return kBadArguments;
  certificate.from = *from;
  if (UpperCase(request.to) != "REVIEW") {
    const auto to = DateOf("--to", request.to, certificate.written, err);
    if (!to) return kBadArguments;
    certificate.to = *to;
  }
  if (const auto problem = CertificateProblem(certificate)) {
    err << "clinavex: off-work: " << *problem << '\n';
    return kBadArguments;
  }
  if (!request.pdf.empty()) {
    return WriteItemPdf(OffWorkItem(certificate), request.pdf, out, err);
  }
  if (request.to_printer) {
    return PrintOnCurrentPrinter(kCertificateTitle, OffWorkDocument(certificate), out, err);
  }
  out << OffWorkDocument(certificate, "\n");
  return FinishOutput(out, err);
}

}  // namespace clinavex
