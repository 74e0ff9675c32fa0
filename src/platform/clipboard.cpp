// The OSC 52 clipboard escape.
#include "platform/clipboard.h"

#include "platform/graphics/image_encoders.h"
#include "platform/terminal.h"

namespace clinavex::platform {

std::string ClipboardEscape(std::string_view text) {
  return "\x1B]52;c;" + Base64(text) + "\a";
}

void CopyToClipboard(std::string_view text) { CurrentTerminal().WriteRaw(ClipboardEscape(text)); }

}  // namespace clinavex::platform
