// The off-work certificate: the patient's name and date of birth, the days
// (from a date to a date, or until review) the patient is unfit for work,
// or fit for work with the restrictions written, an optional reason, the
// clinician's and the practice's names and the date it was written. Plain data and text, no
// screen: the form and `clinavex off-work` both check and print it here.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "print/print_item.h"

namespace clinavex {

// A day of the Gregorian calendar.
struct CalendarDate {
  int year = 0;
  int month = 0;  // 1 to 12
  int day = 0;    // 1 to the month's length
  friend bool operator==(const CalendarDate&, const CalendarDate&) = default;
};

// Dates are typed as YYYY-MM-DD (one order for every reader, so 03/04
// cannot be taken for the wrong month), or as "today". Nothing when the
// text is not a real date of the years kFirstYear to kLastYear.
inline constexpr int kFirstYear = 1900;
inline constexpr int kLastYear = 2199;
std::optional<CalendarDate> ParseCalendarDate(std::string_view text, const CalendarDate& today);

// Days since 1970-01-01 (negative before it).
long DayNumber(const CalendarDate& date);
// "Monday, January 4, 2027": written out, so that no reader mistakes it.
std::string LongDate(const CalendarDate& date);
// "January 4, 2027": the same without the weekday (a date of birth).
std::string MonthDayYear(const CalendarDate& date);
// The local date now.
CalendarDate Today();

// The widths the certificate's lines leave for what the user types.
inline constexpr std::size_t kCertificateNameWidth = 40;
inline constexpr std::size_t kCertificateReasonWidth = 60;

struct OffWorkCertificate {
  std::string name;
  std::optional<CalendarDate> birth;  // may be left out
  CalendarDate from;
  std::optional<CalendarDate> to;  // none: until review
  // Empty: unfit for work; otherwise fit for work with these restrictions
  // ("light duties, no lifting over 10 kg").
  std::string restrictions;
  std::string reason;              // may be empty
  std::string clinician;           // may be empty: a line to sign on
  std::string practice;            // may be empty
  CalendarDate written;
};

// What is wrong with a certificate's answers, in words ("the patient's
// name is missing", "the last day (...) is before the first (...)"), or
// nothing when it can be printed.
std::optional<std::string> CertificateProblem(const OffWorkCertificate& certificate);

// Whether `text` may stand on the certificate: printable characters only
// (no control bytes reach the printer), at most `width` of them.
bool CertificateTextFits(std::string_view text, std::size_t width);

// The certificate as the printer receives it, every line ended with
// `line_end` and the last a form feed, so the next print starts a page.
std::string OffWorkDocument(const OffWorkCertificate& certificate,
                            std::string_view line_end = "\r\n");

// The certificate as a printed item: it names the patient, so its files
// are readable by their owner only.
inline constexpr std::string_view kCertificateTitle = "Off-work certificate";
PrintItem OffWorkItem(const OffWorkCertificate& certificate);

}  // namespace clinavex
