// The printer status, the wait and the output channel.
#include "print/printer.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "base/bounded_string.h"
#include "base/quoted_text.h"
#include "base/text_screen_model.h"
#include "console/console.h"
#include "console/text_screen_drawer.h"
#include "console/window_stack.h"
#include "platform/printer_ports.h"
#include "platform/terminal.h"

namespace clinavex {

PrinterChannel PrinterOutput;

namespace {

constexpr std::string_view kEscapeLine = "Press Esc to cancel";
// The printer is asked four times a second while the notice shows; the
// wait between is a wait for a key, so Esc is seen at once.
constexpr unsigned kPollMilliseconds = 250;

// The error window: the reason and the printer's name are cut to its width.
constexpr int kErrorTextWidth = 56;

// Esc typed while a printer operation waits (on a CUPS server that does
// not answer, a device that takes nothing), and an end of the program that
// came meanwhile: held until the operation has returned, then acted on.
bool g_escaped = false;
std::optional<int> g_ending;

bool EscapeTyped() {
  if (g_escaped || g_ending) return true;
  try {
    while (KeyPressed()) {
      if (ReadCommandKey() == kKeyEsc) g_escaped = true;
    }
  } catch (const platform::ProgramEnd& end) {
    g_ending = end.code;
  }
  return g_escaped || g_ending.has_value();
}

// For the span of one printer operation: Esc gives it up, and an ending
// signal ends the program once it has returned (not inside libcups).
class EscapeCancels {
 public:
  EscapeCancels() {
    g_escaped = false;
    g_ending.reset();
    platform::SetPrinterCancelCheck(&EscapeTyped);
  }
  ~EscapeCancels() { platform::SetPrinterCancelCheck(nullptr); }
  EscapeCancels(const EscapeCancels&) = delete;
  EscapeCancels& operator=(const EscapeCancels&) = delete;
  // True when the user gave up; ends the program when it was asked to end.
  bool Escaped() const {
    if (g_ending) platform::EndProgram(*g_ending);
    return g_escaped;
  }
};

// `text` in lines of at most `width` characters, broken at blanks.
std::vector<std::string> Wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  while (text.size() > width) {
    std::size_t cut = text.rfind(' ', width);
    if (cut == std::string_view::npos || cut == 0) cut = width;
    lines.emplace_back(text.substr(0, cut));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  }
  if (!text.empty()) lines.emplace_back(text);
  return lines;
}

// The lines of the PrinterErrorNote in force.
std::vector<std::string> g_error_note;

// The printer error window: lines from row 3, as many as are given (three
// at least), then the note in force after an empty line, and a key to
// close it.
void ShowPrinterError(std::vector<std::string> texts) {
  if (!g_error_note.empty()) {
    while (texts.size() < 3) texts.emplace_back();
    texts.emplace_back();
    texts.insert(texts.end(), g_error_note.begin(), g_error_note.end());
  }
  const int rows = std::max<int>(3, static_cast<int>(texts.size()));
  TextScreen error{{10, 9, 70, 13 + rows}, AccentColour, "Printer error", {}};
  int row = 3;
  for (const std::string& text : texts) {
    error.lines.push_back({3, row++, AccentColour, Cut(text, kErrorTextWidth)});
  }
  ShowTextScreen(error);
}

}  // namespace

PrinterErrorNote::PrinterErrorNote(std::vector<std::string> lines) : saved_(std::move(g_error_note)) {
  g_error_note = std::move(lines);
}

PrinterErrorNote::~PrinterErrorNote() { g_error_note = std::move(saved_); }

std::string_view StatusMessage(std::uint8_t status) {
  std::size_t index = 0;
  if ((status & platform::kPrinterSelected) == 0 || (status & platform::kPrinterIoError) != 0) {
    index = 1;
  }
  if ((status & platform::kPrinterOutOfPaper) != 0) index = 2;
  return PrinterMessages[index];
}

std::string_view PrinterStatus(int) {
  return StatusMessage(platform::CurrentPrinterPort().Status());
}

bool WaitForPrinter() {
  const EscapeCancels escape;
  platform::PrinterPort& port = platform::CurrentPrinterPort();
  const std::string unusable = port.Unusable();
  if (escape.Escaped()) return false;
  if (!unusable.empty()) {
    // The command line's sentence, begun with a capital in a window.
    std::string sentence = ShownText(unusable, 4 * kErrorTextWidth);
    sentence.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(sentence.front())));
    ShowPrinterError(Wrapped(sentence, kErrorTextWidth));
    return false;
  }
  const std::string_view first = StatusMessage(port.Status());
  if (escape.Escaped()) return false;
  if (first == PrinterMessages[0]) return true;
  OpenWindow(20, 10, 50, 15, AccentColour, Framed, "None", "None");
  WriteAt(3, 3, first);
  WriteAt(3, 5, kEscapeLine);
  bool ready = false;
  for (;;) {
    // Keys other than Esc mean nothing here and are dropped.
    if (KeyPressedWithin(kPollMilliseconds) && ReadCommandKey() == kKeyEsc) break;
    const std::string_view now = StatusMessage(port.Status());
    if (escape.Escaped()) break;
    if (now == PrinterMessages[0]) {
      ready = true;
      break;
    }
  }
  CloseWindow();
  return ready;
}

bool PrinterChannel::Send(std::string_view title) {
  platform::PrinterPort& port = platform::CurrentPrinterPort();
  const EscapeCancels escape;
  const std::optional<std::string> failure = port.Print(title, document_);
  document_.clear();
  if (escape.Escaped() || !failure) return !failure;
  ShowPrinterError({"Nothing was printed on", ShownText(port.Name(), kErrorTextWidth),
                    ShownText(*failure, kErrorTextWidth)});
  return false;
}

}  // namespace clinavex
