// The printer as the program sees it: the status message of the printer's
// status byte, the wait that keeps a notice up until the printer is ready,
// and the output channel the sheets are written to. Where the output goes
// (a CUPS queue, a printer device, a file) is the platform's printer port.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace clinavex {

inline constexpr std::array<std::string_view, 3> PrinterMessages = {
    "No error", "Please turn the printer on!", "Printer is out of paper"};

// The message of a printer-status byte: not selected or an I/O error is
// "Please turn the printer on!", out of paper wins over both, and the
// time-out, acknowledge and busy bits are not looked at.
std::string_view StatusMessage(std::uint8_t status);

// The message for the printer on `port` (0, the only port there is).
std::string_view PrinterStatus(int port);

// Returns true at once when the printer is ready. A printer that cannot be
// used at all (none set up, a server out of reach, a path that is not a
// device) is named in the error window with its reason: false after a key.
// Otherwise shows the
// status in a notice, with Esc to give up on a line of its own, and asks
// the printer again after every key and at least four times a second until
// it is ready (true) or the user presses Esc (false). The notice keeps its
// first message. Esc gives up at once even while the printer is being
// asked (a CUPS server that is slow to answer).
bool WaitForPrinter();

// The printer's text channel. What is written collects into one document,
// and Send hands it to the printer in one piece: a CUPS queue receives one
// job per sheet, and nothing at all when the sheet is abandoned.
class PrinterChannel {
 public:
  void Write(std::string_view text) { document_ += text; }
  void EndLine() { document_ += "\r\n"; }
  void WriteChar(char c) { document_ += c; }

  // Sends the document titled `title` and starts a new one. When the
  // printer refuses it, a window names the printer and the reason and
  // waits for a key; returns false then.
  bool Send(std::string_view title);
  // Drops what was written since the last Send.
  void Discard() { document_.clear(); }
  const std::string& pending() const { return document_; }

 private:
  std::string document_;
};

extern PrinterChannel PrinterOutput;

// Lines the printer's error window adds under its reason while this lives
// (what was kept, what else can be done), for a print that is not lost.
class PrinterErrorNote {
 public:
  explicit PrinterErrorNote(std::vector<std::string> lines);
  ~PrinterErrorNote();
  PrinterErrorNote(const PrinterErrorNote&) = delete;
  PrinterErrorNote& operator=(const PrinterErrorNote&) = delete;

 private:
  std::vector<std::string> saved_;
};

}  // namespace clinavex
