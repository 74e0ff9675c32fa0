// The terminal's clipboard: text sent by the OSC 52 escape (ESC ] 52 ; c ;
// base64 BEL), which xterm, tmux, kitty and SSH sessions pass on to the
// clipboard of the machine the clinician sits at.
#pragma once

#include <string>
#include <string_view>

namespace clinavex::platform {

// The escape that puts `text` on the clipboard.
std::string ClipboardEscape(std::string_view text);
// Sends it to the current terminal.
void CopyToClipboard(std::string_view text);

}  // namespace clinavex::platform
