// The terminal database check behind UndrivableTerminalReason, and the
// capabilities read from the entry it loaded. term.h defines a macro for
// every capability name, so it stays in this file.
#include "platform/terminal_type.h"

#include <curses.h>
#include <term.h>

#include <algorithm>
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
  if (!addressable) {
    del_curterm(cur_term);
    cur_term = nullptr;
    return "the terminal " + Quoted(term) + " cannot place the cursor" + std::string(kHowToGoOn);
  }
  return {};  // the entry stays loaded for TakeTerminalCapabilities
}

namespace {

// A string capability without its padding delays ("$<5>", "$<2*/>"): they
// are for terminals on slow lines that need time after a sequence, and are
// not meant to reach the terminal as text.
std::string Text(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  std::string text = value;
  for (std::size_t at = text.find("$<"); at != std::string::npos; at = text.find("$<", at)) {
    const std::size_t end = text.find('>', at);
    const bool delay = end != std::string::npos &&
                       text.find_first_not_of("0123456789.*/", at + 2) == end && end > at + 2;
    if (!delay) {
      at += 2;
      continue;
    }
    text.erase(at, end - at + 1);
  }
  return text;
}

}  // namespace

bool TakeTerminalCapabilities(int fd, TerminalCapabilities& c) {
  if (cur_term == nullptr) {
    const char* term = std::getenv("TERM");
    int error = 0;
    if (term == nullptr || *term == '\0' || setupterm(term, fd, &error) != OK) return false;
  }
  c.cup = Text("cup");
  c.hpa = Text("hpa");
  c.vpa = Text("vpa");
  c.home = Text("home");
  c.cr = Text("cr");
  c.cub1 = Text("cub1");
  c.cuf1 = Text("cuf1");
  c.cuu1 = Text("cuu1");
  c.cud1 = Text("cud1");
  c.cub = Text("cub");
  c.cuf = Text("cuf");
  c.cuu = Text("cuu");
  c.cud = Text("cud");
  c.ech = Text("ech");
  c.clear = Text("clear");
  c.smcup = Text("smcup");
  c.rmcup = Text("rmcup");
  c.rmkx = Text("rmkx");
  c.civis = Text("civis");
  c.cnorm = Text("cnorm");
  c.bel = Text("bel");
  c.sgr0 = Text("sgr0");
  c.bold = Text("bold");
  c.blink = Text("blink");
  c.rev = Text("rev");
  c.setaf = Text("setaf");
  c.setab = Text("setab");
  c.colors = std::max(0, tigetnum("colors"));
  c.bce = tigetflag("bce") > 0;
  c.am = tigetflag("am") > 0;
  c.xenl = tigetflag("xenl") > 0;
  del_curterm(cur_term);
  cur_term = nullptr;
  return !c.cup.empty();
}

namespace {

// The plain form of a one-number capability, fixed text around "%p1%d"
// with perhaps a "%i" (count from 1) before it, as most terminals give
// their cursor moves and erases ("\033[%p1%dC", "\033[%i%p1%dG"): filled in
// here, since the terminal database's interpreter costs some hundred
// times more and a first frame asks for a hundred different moves. False
// for any other form.
bool PlainExpansion(std::string_view capability, int p1, std::string& out) {
  const std::size_t at = capability.find("%p1%d");
  if (at == std::string_view::npos) return false;
  std::string prefix(capability.substr(0, at));
  const std::string_view suffix = capability.substr(at + 5);
  bool from_one = false;
  if (const std::size_t i = prefix.find("%i"); i != std::string::npos) {
    prefix.erase(i, 2);
    from_one = true;
  }
  if (prefix.find('%') != std::string::npos || suffix.find('%') != std::string_view::npos) return false;
  out = prefix + std::to_string(from_one ? p1 + 1 : p1);
  out += suffix;
  return true;
}

}  // namespace

std::string ExpandCapability(const std::string& capability, int p1, int p2) {
  if (capability.empty()) return {};
  if (std::string plain; PlainExpansion(capability, p1, plain)) return plain;
  // tparm reads its string only; the cast is the curses interface's.
  const char* out = tparm(const_cast<char*>(capability.c_str()), p1, p2, 0, 0, 0, 0, 0, 0, 0);
  return out != nullptr ? out : "";
}

}  // namespace clinavex::platform
