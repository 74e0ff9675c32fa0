// The certificate's dates and text. The calendar arithmetic is the
// standard library's proleptic Gregorian calendar (<chrono>).
#include "print/off_work_certificate.h"

#include <array>
#include <cctype>
#include <chrono>
#include <ctime>

#include "base/text_case.h"

namespace clinavex {
namespace {

constexpr std::array<std::string_view, 12> kMonths = {
    "January", "February", "March",     "April",   "May",      "June",
    "July",    "August",   "September", "October", "November", "December"};
// By std::chrono::weekday's C encoding, Sunday first.
constexpr std::array<std::string_view, 7> kWeekdays = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};

std::chrono::year_month_day Calendar(const CalendarDate& date) {
  return {std::chrono::year{date.year}, std::chrono::month{static_cast<unsigned>(date.month)},
          std::chrono::day{static_cast<unsigned>(date.day)}};
}

// The number made of `text`'s digits, or -1 when one is not a digit.
int Digits(std::string_view text) {
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Days from the first to the last day, both counted.
long DaysCounted(const CalendarDate& from, const CalendarDate& to) {
  return DayNumber(to) - DayNumber(from) + 1;
}

constexpr std::string_view kHeading = "                         Off-Work Certificate";
constexpr std::string_view kRestrictedHeading = "                       Fit-for-Work Certificate";
constexpr std::string_view kIndent = "  ";
constexpr std::string_view kSetIn = "      ";
constexpr std::string_view kSignatureLine = "______________________________";

}  // namespace

std::optional<CalendarDate> ParseCalendarDate(std::string_view text, const CalendarDate& today) {
  if (UpperCase(text) == "TODAY") return today;
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const CalendarDate date{Digits(text.substr(0, 4)), Digits(text.substr(5, 2)),
                          Digits(text.substr(8, 2))};
  if (date.year < kFirstYear || date.year > kLastYear || date.month < 1 || date.day < 1 ||
      !Calendar(date).ok()) {
    return std::nullopt;
  }
  return date;
}

long DayNumber(const CalendarDate& date) {
  return std::chrono::sys_days{Calendar(date)}.time_since_epoch().count();
}

std::string MonthDayYear(const CalendarDate& date) {
  std::string text(kMonths[static_cast<std::size_t>(date.month - 1)]);
  text += ' ' + std::to_string(date.day) + ", " + std::to_string(date.year);
  return text;
}

std::string LongDate(const CalendarDate& date) {
  const std::chrono::weekday weekday{std::chrono::sys_days{Calendar(date)}};
  return std::string(kWeekdays[weekday.c_encoding()]) + ", " + MonthDayYear(date);
}

CalendarDate Today() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

bool CertificateTextFits(std::string_view text, std::size_t width) {
  if (text.size() > width) return false;
  for (char c : text) {
    if (c < ' ' || c > '~') return false;
  }
  return true;
}

std::optional<std::string> CertificateProblem(const OffWorkCertificate& c) {
  if (c.name.find_first_not_of(' ') == std::string::npos) return "the patient's name is missing";
  if (!CertificateTextFits(c.name, kCertificateNameWidth) ||
      !CertificateTextFits(c.clinician, kCertificateNameWidth) ||
      !CertificateTextFits(c.practice, kCertificateNameWidth)) {
    return "a name must be at most " + std::to_string(kCertificateNameWidth) +
           " printable ASCII characters";
  }
  if (!CertificateTextFits(c.reason, kCertificateReasonWidth)) {
    return "the reason must be at most " + std::to_string(kCertificateReasonWidth) +
           " printable ASCII characters";
  }
  if (!CertificateTextFits(c.restrictions, kCertificateReasonWidth)) {
    return "the restrictions must be at most " + std::to_string(kCertificateReasonWidth) +
           " printable ASCII characters";
  }
  if (c.birth && DayNumber(*c.birth) > DayNumber(c.written)) {
    return "the date of birth (" + MonthDayYear(*c.birth) + ") is after today";
  }
  if (c.to && DayNumber(*c.to) < DayNumber(c.from)) {
    return "the last day off (" + LongDate(*c.to) + ") is before the first (" + LongDate(c.from) +
           ")";
  }
  return std::nullopt;
}

std::string OffWorkDocument(const OffWorkCertificate& c, std::string_view line_end) {
  std::string document;
  const auto line = [&](std::string_view a = {}, std::string_view b = {}) {
    document += a;
    document += b;
    document += line_end;
  };
  const bool restricted = !c.restrictions.empty();
  line();
  if (c.practice.empty()) line();
  else line(kIndent, c.practice);
  line();
  line(restricted ? kRestrictedHeading : kHeading);
  line();
  line();
  line(kIndent, "Date: " + LongDate(c.written));
  line();
  line();
  line(kIndent, "This is to certify that");
  line();
  line(kSetIn, c.name);
  if (c.birth) line(kSetIn, "Date of birth: " + MonthDayYear(*c.birth));
  line();
  line(kIndent, (restricted ? "is fit for work from " : "is unfit for work from ") +
                    LongDate(c.from));
  // The sentence goes on to the restrictions where there are some.
  const std::string end = restricted ? "," : ".";
  if (c.to) {
    const long days = DaysCounted(c.from, *c.to);
    line(kIndent, "to " + LongDate(*c.to) + " inclusive (" + std::to_string(days) +
                      (days == 1 ? " day)" : " days)") + end);
  } else {
    line(kIndent, "until review" + end);
  }
  if (restricted) {
    line(kIndent, "with these restrictions:");
    line(kSetIn, c.restrictions);
  }
  if (!c.reason.empty()) {
    line();
    line(kIndent, "Reason:");
    line(kSetIn, c.reason);
  }
  line();
  line();
  line();
  line(kIndent, "Signed: " + std::string(kSignatureLine));
  line();
  line(kIndent, "Clinician: " + (c.clinician.empty() ? std::string(kSignatureLine) : c.clinician));
  line("\f");
  return document;
}

PrintItem OffWorkItem(const OffWorkCertificate& certificate) {
  PrintItem item;
  item.title = std::string(kCertificateTitle);
  item.text = OffWorkDocument(certificate, "\n");
  item.holds_patient = true;
  return item;
}

}  // namespace clinavex
