#include "print/line_edit.h"

namespace clinavex {

bool EditLineKey(KeyCode key, std::string& text, std::size_t& at, std::size_t longest) {
  if (key >= ' ' && key <= '~') {
    if (text.size() < longest) text.insert(at++, 1, static_cast<char>(key));
    return true;
  }
  switch (key) {
    case kKeyLeft: if (at > 0) --at; return true;
    case kKeyRight: if (at < text.size()) ++at; return true;
    case kKeyHome: at = 0; return true;
    case kKeyEnd: at = text.size(); return true;
    case kKeyBackspace: if (at > 0) text.erase(--at, 1); return true;
    case kKeyDel: if (at < text.size()) text.erase(at, 1); return true;
    default: return false;
  }
}

}  // namespace clinavex
