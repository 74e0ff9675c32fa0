// Print > "Off-work": the certificate's form. One window holds every
// field; the field being typed is a highlighted bar, the others show what
// they hold in the window's own colours. Each is checked when Enter leaves
// it (a name left empty, a date that is not a real day, a date of birth
// after today, a last day before the first are refused with a beep and the
// field is typed again). Up goes back a field. The certificate is then
// previewed, and prints through the printer wait and error window of the
// patient sheets. The entries are kept in memory between openings of the
// form until the certificate is printed or saved.
#include "print/off_work_form.h"

#include <optional>
#include <string>

#include "base/cp437_glyphs.h"
#include "base/context_keys.h"
#include "base/text_screen_model.h"
#include "console/console.h"
#include "console/text_screen_drawer.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/key_line.h"
#include "entry/reference_keys.h"
#include "print/line_edit.h"
#include "print/off_work_certificate.h"
#include "print/print_preview.h"

namespace clinavex {
namespace {

constexpr std::string_view kOffWorkContext = key::kOffWork;
constexpr std::string_view kFooter = "  Esc-quit        F1-help   ";
constexpr unsigned kRefusedTone = 200;
constexpr int kFieldColumn = 35;
constexpr int kDateWidth = 10;

// The keys every field of the form shares. True when the key was one.
bool ServedReferenceKey(KeyCode key) {
  if (key != kKeyF1 && key != kKeyF4 && key != kKeyF5) return false;
  // The certificate has help only: F4 and F5 show nothing.
  CursorOff();
  if (key == kKeyF1) ShowHelp("Info", kOffWorkContext);
  CursorOn();
  return true;
}

enum class FieldEnd { kNext, kBack, kEscape };

// One line of text on a highlighted bar: printable characters, insert
// mode, Left/Right/Home/End, Backspace and Del. Enter (or F2) ends it with
// what is there, Up ends it to go back a field, Esc leaves the form.
FieldEnd EditLine(int column, int row, std::size_t width, std::string& text) {
  std::size_t at = text.size();
  CursorOn();
  for (;;) {
    SetColour(HighlightColour);
    WriteAt(column, row, text + std::string(width - text.size(), kFill));
    GotoXY(column + static_cast<int>(at), row);
    const KeyCode key = ReadCommandKey();
    if (EditLineKey(key, text, at, width)) continue;
    FieldEnd end = FieldEnd::kNext;
    if (key == kKeyEnter || key == kKeyF2) {
      end = FieldEnd::kNext;
    } else if (key == kKeyUp) {
      end = FieldEnd::kBack;
    } else if (key == kKeyEsc) {
      end = FieldEnd::kEscape;
    } else {
      if (!ServedReferenceKey(key)) Beep(kRefusedTone);
      continue;
    }
    // Left, the field is no bar: only what it holds, as the window shows text.
    SetColour(NormalColour);
    WriteAt(column, row, text + std::string(width - text.size(), ' '));
    CursorOff();
    return end;
  }
}

// The form's fields in order, each with its place, width and check.
struct Answers {
  std::string name, birth, from, to, restrictions, reason, clinician, practice;
};

struct Field {
  int row;
  int column;
  std::size_t width;
  std::string Answers::*answer;
};

constexpr int kLineColumn = 5;  // the long fields, on the row under their label
constexpr Field kFields[] = {
    {2, kFieldColumn, kCertificateNameWidth, &Answers::name},
    {3, kFieldColumn, kDateWidth, &Answers::birth},
    {5, kFieldColumn, kDateWidth, &Answers::from},
    {6, kFieldColumn, kDateWidth, &Answers::to},
    {9, kLineColumn, kCertificateReasonWidth, &Answers::restrictions},
    {12, kLineColumn, kCertificateReasonWidth, &Answers::reason},
    {14, kFieldColumn, kCertificateNameWidth, &Answers::clinician},
    {15, kFieldColumn, kCertificateNameWidth, &Answers::practice},
};
constexpr int kPrintRow = 18;

// Whether field `index` may be left with its answer.
bool Acceptable(std::size_t index, const Answers& a, const CalendarDate& today) {
  switch (index) {
    case 0: return a.name.find_first_not_of(' ') != std::string::npos;
    case 1: {
      // Left out, or a real day up to today ("today" is no one's birthday here).
      if (a.birth.empty()) return true;
      const auto birth = ParseCalendarDate(a.birth, today);
      return birth && a.birth.size() == kDateWidth && DayNumber(*birth) <= DayNumber(today);
    }
    case 2: return ParseCalendarDate(a.from, today).has_value();
    case 3: {
      if (a.to.empty()) return true;  // until review
      const auto to = ParseCalendarDate(a.to, today);
      const auto from = ParseCalendarDate(a.from, today);
      return to && from && DayNumber(*to) >= DayNumber(*from);
    }
    default: return true;
  }
}

Answers& KeptAnswers() {
  static Answers kept;
  return kept;
}

void DrawForm(const Answers& answers) {
  OpenWindow(2, 2, 79, 23, NormalColour, Framed, std::string(kOffWorkContext), std::string(kFooter));
  SetColour(NormalColour);
  WriteAt(3, 2, "Patient's name:");
  WriteAt(3, 3, "Date of birth (Enter: none):");
  WriteAt(3, 5, "First day:");
  WriteAt(3, 6, "Last day (Enter: until review):");
  WriteAt(3, 8, "Fit for work with these restrictions (Enter: none):");
  WriteAt(3, 11, "Reason (Enter: none):");
  WriteAt(3, 14, "Clinician (Enter: none):");
  WriteAt(3, 15, "Practice (Enter: none):");
  SetColour(AccentColour);
  WriteAt(kFieldColumn + kDateWidth + 2, 3, "YYYY-MM-DD");
  WriteAt(kFieldColumn + kDateWidth + 2, 5, "YYYY-MM-DD or today");
  WriteAt(kFieldColumn + kDateWidth + 2, 6, "YYYY-MM-DD or today");
  WriteAt(kLineColumn, 10, "Left empty, the certificate says unfit for work.");
  // What is kept from an earlier opening, plain: only the field being
  // typed is a bar.
  SetColour(NormalColour);
  for (const Field& field : kFields) WriteAt(field.column, field.row, answers.*field.answer);
}

// The Y/N question: Y prints; N or Enter does not; Esc leaves. F1, F4, F5
// as in the fields.
bool AskToPrint() {
  SetColour(NormalColour);
  WriteAt(3, kPrintRow, "Print the certificate (Y/N): ");
  CursorOn();
  for (;;) {
    SetColour(HighlightColour);
    WriteAt(32, kPrintRow, std::string(1, kFill));
    GotoXY(32, kPrintRow);
    const KeyCode key = ReadCommandKey();
    if (key == 'y' || key == 'Y') {
      CursorOff();
      return true;
    }
    if (key == 'n' || key == 'N' || key == kKeyEnter || key == kKeyEsc) {
      CursorOff();
      if (key == kKeyEsc) FormContext = kEscapeContext;
      return false;
    }
    if (!ServedReferenceKey(key)) Beep(kRefusedTone);
  }
}

// The form's fields until each is acceptable; false after Esc (the window
// closed, "Escape" in FormContext).
bool FillIn(Answers& answers, const CalendarDate& today) {
  for (std::size_t index = 0;;) {
    if (index == std::size(kFields)) {
      // Every field again, in case one was changed after a later one was
      // checked against it (the first day moved past the last).
      std::size_t bad = 0;
      while (bad < std::size(kFields) && Acceptable(bad, answers, today)) ++bad;
      if (bad == std::size(kFields)) return true;
      Beep(kRefusedTone);
      index = bad;
    }
    const Field& field = kFields[index];
    std::string& answer = answers.*field.answer;
    const FieldEnd end = EditLine(field.column, field.row, field.width, answer);
    if (end == FieldEnd::kEscape) {
      FormContext = kEscapeContext;
      CloseWindow();
      return false;
    }
    if (end == FieldEnd::kBack) {
      if (index > 0) --index;
      continue;
    }
    if (!Acceptable(index, answers, today)) {
      Beep(kRefusedTone);
      if (index != 0) answer.clear();
      continue;
    }
    ++index;
  }
}

constexpr std::string_view kKeptNote = "The certificate's entries are kept for this visit.";

}  // namespace

void ForgetOffWorkEntries() { KeptAnswers() = {}; }

void PrintOffWorkCertificate() {
  const CalendarDate today = Today();
  Answers& answers = KeptAnswers();
  for (;;) {
    FormContext = kOffWorkContext;
    DrawForm(answers);
    static constexpr KeyLineHint kKeys[] = {
        {"Enter", "next"}, {"Up", "back"}, {"Esc", "quit"}, {"F1", "help"}};
    std::optional<KeyLineScope> keys(std::in_place, kKeys);
    if (!FillIn(answers, today)) return;
    const bool print = AskToPrint();
    keys.reset();
    CloseWindow();
    if (!print) return;

    OffWorkCertificate certificate;
    certificate.name = answers.name;
    if (!answers.birth.empty()) certificate.birth = ParseCalendarDate(answers.birth, today);
    certificate.from = *ParseCalendarDate(answers.from, today);
    if (!answers.to.empty()) certificate.to = ParseCalendarDate(answers.to, today);
    certificate.restrictions = answers.restrictions;
    certificate.reason = answers.reason;
    certificate.clinician = answers.clinician;
    certificate.practice = answers.practice;
    certificate.written = today;
    // Back from the preview with Esc: the form again, as it was typed.
    if (ShowPrintPreview(OffWorkItem(certificate), kKeptNote) != PreviewEnd::kLeft) {
      answers = {};
      return;
    }
  }
}

}  // namespace clinavex
