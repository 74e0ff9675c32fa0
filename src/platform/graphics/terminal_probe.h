// Asking the terminal what pictures it can show: sixel images (a 4 among
// the device attributes), the kitty graphics protocol (an OK to a query
// image), the number of sixel colour registers, the largest sixel image,
// and the size of a character cell in pixels. The probe runs once, at the
// first chart, through the terminal's own input, so that no reply reaches
// the keyboard; before the console takes the terminal it can run on the
// bare descriptor as well.
#pragma once

#include <string_view>

#include "platform/terminal.h"

namespace clinavex::platform {

struct TerminalGraphics {
  bool answered = false;  // the device attributes reply arrived
  bool sixel = false;
  bool kitty = false;
  int colour_registers = 0;   // 0: not reported
  int sixel_max_width = 0;    // 0: not reported
  int sixel_max_height = 0;
  int cell_width = 0;         // 0: not reported
  int cell_height = 0;
};

// How long a terminal has to answer. Terminals answer the device
// attributes request within milliseconds; a remote link may take longer.
inline constexpr int kProbeTimeoutMs = 500;

// The queries, sent in one write; the device attributes request comes last
// and its reply ends the wait, as every terminal answers it.
std::string_view GraphicsQueries();

// What the replies in `bytes` say. Bytes that are not replies (keys typed
// meanwhile) are skipped.
TerminalGraphics ParseGraphicsReplies(std::string_view bytes);

// True once `bytes` hold the device attributes reply.
bool RepliesComplete(std::string_view bytes);

// Sends the queries to the terminal on `fd` and reads its replies for at
// most `timeout_ms`, in raw mode, then puts the terminal's mode back.
// Nothing is sent when `fd` is not a terminal.
TerminalGraphics ProbeTerminalGraphics(int fd, int timeout_ms = kProbeTimeoutMs);
// The same through `terminal` while it is in use.
TerminalGraphics ProbeTerminalGraphics(Terminal& terminal, int timeout_ms = kProbeTimeoutMs);

}  // namespace clinavex::platform
