// The terminal database check behind UndrivableTerminalReason. term.h
// defines a macro for every capability name, so it stays in this file.
#include "platform/terminal_type.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>
#include <string_view>

namespace clinavex::platform {
namespace {

constexpr std::string_view kHowToGoOn =
    "; set TERM to your terminal's type (for example xterm-256color)";

// TERM as it may be echoed: control bytes escaped, cut to a readable length,
// so that a hostile value writes no escape sequence of its own.
std::string Quoted(std::string_view value) {
  constexpr std::size_t kLongest = 40;
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out = "\"";
  for (std::size_t i = 0; i < value.size() && i < kLongest; ++i) {
    const auto byte = static_cast<unsigned char>(value[i]);
    if (byte < 0x20 || byte == 0x7F) {
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 0x0F];
    } else {
      if (byte == '"' || byte == '\\') out += '\\';
      out += static_cast<char>(byte);
    }
  }
  if (value.size() > kLongest) out += "...";
  return out + "\"";
}

}  // namespace

std::string UndrivableTerminalReason(int fd) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return "TERM is not set" + std::string(kHowToGoOn);
  int error = 0;
  if (setupterm(term, fd, &error) != OK) {
    if (error == 1) {  // a printing terminal
      return "the terminal " + Quoted(term) + " cannot place the cursor" + std::string(kHowToGoOn);
    }
    if (error < 0) {
      return "no terminal database was found for the terminal " + Quoted(term) +
             std::string(kHowToGoOn);
    }
    return "the terminal type " + Quoted(term) + " is unknown (no terminfo entry)" +
           std::string(kHowToGoOn);
  }
  const char* move_to = tigetstr("cup");
  const bool addressable = move_to != nullptr && move_to != reinterpret_cast<char*>(-1);
  del_curterm(cur_term);
  if (!addressable) {
    return "the terminal " + Quoted(term) + " cannot place the cursor" + std::string(kHowToGoOn);
  }
  return {};
}

}  // namespace clinavex::platform
