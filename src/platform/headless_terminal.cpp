#include "platform/headless_terminal.h"

namespace clinavex::platform {

void HeadlessTerminal::Present(const std::uint8_t* cells, CursorState cursor) {
  ++presents_;
  last_cursor_ = cursor;
  presented_.assign(cells, cells + kScreenBytes);
}

BiosKey HeadlessTerminal::ReadKey() {
  if (script_.empty()) throw ScriptExhausted{};
  const BiosKey key = script_.front();
  script_.pop_front();
  ++keys_read_;
  return key;
}

bool HeadlessTerminal::WaitForKey(unsigned) {
  if (script_.empty()) throw ScriptExhausted{};
  return true;
}

void HeadlessTerminal::Tone(unsigned hertz, unsigned milliseconds) {
  tones_.push_back({hertz, milliseconds});
}

void HeadlessTerminal::PushText(std::string_view text) {
  for (char c : text) script_.push_back({static_cast<std::uint8_t>(c), 0});
}

}  // namespace clinavex::platform
