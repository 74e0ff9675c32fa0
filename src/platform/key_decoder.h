// Terminal input bytes to BIOS keystrokes: a pure function of the bytes and
// the time they arrive.
//
// Terminals send Esc as the single byte 27, and most other keys as escape
// sequences that begin with it (CSI "ESC [", SS3 "ESC O"), and Alt
// combinations as Esc followed by the key. A lone Esc is therefore only Esc
// once kEscDelayMs has passed without another byte; Esc followed at once by
// a plain key is that key with Alt. Every terminal variant of a key is
// folded through the tables in key_decoder.cpp.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/terminal.h"

namespace clinavex::platform {

// How long a lone Esc waits for the rest of a sequence. A terminal writes
// a key's whole sequence at once, so its bytes arrive together: through a
// local pseudo-terminal, through tmux (which writes each key it has
// decoded in one piece) and over SSH (a sequence read in one piece travels
// in one packet, however slow the link). Only a line that carries bytes one
// by one, such as a slow serial line, can part them (at 9600 baud a six-byte
// sequence takes 6 ms); ESCDELAY lengthens the wait there.
inline constexpr std::int64_t kEscDelayMs = 20;

class KeyDecoder {
 public:
  explicit KeyDecoder(std::int64_t esc_delay_ms = kEscDelayMs) : esc_delay_ms_(esc_delay_ms) {}

  // Bytes received at `now_ms`; appends every keystroke they complete.
  void Feed(std::string_view bytes, std::int64_t now_ms, std::vector<BiosKey>& keys);
  // Time passes with no bytes: an Esc or a partial sequence older than the
  // delay is given out as keys.
  void Tick(std::int64_t now_ms, std::vector<BiosKey>& keys);
  // When something is held back, the time at which Tick will release it;
  // -1 when nothing waits.
  std::int64_t Deadline() const;

 private:
  void Decode(bool flush, std::vector<BiosKey>& keys);

  std::string pending_;
  std::int64_t pending_since_ = 0;
  std::int64_t esc_delay_ms_;
};

// The BIOS keystroke of a plain byte typed as it is (no Esc before it).
BiosKey PlainKey(std::uint8_t byte);
// The BIOS keystroke of Alt with a typed byte.
BiosKey AltKey(std::uint8_t byte);

}  // namespace clinavex::platform
