// A user's text echoed back in an error message, made safe to print: a
// control byte (C0, DEL, or a C1 control written in UTF-8) cannot move the
// cursor or recolour the terminal, so it is shown as an escape ("\e" for Esc,
// "\t", "\n", "\r", else "\x07" and the like); a byte that is not part of
// valid UTF-8 is shown as "\xNN" too. Long text is cut to a readable length
// and ends in "...", so a pasted megabyte does not fill the terminal.
// Header-only: every command (calc, interactions, chart, the parser) uses it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace clinavex {

// The characters of a shown text before it is cut.
inline constexpr std::size_t kShownTextLength = 60;

namespace quoted_text_detail {

// The length of the valid UTF-8 sequence at the start of `s` (2 to 4), or 0.
inline std::size_t Utf8Length(std::string_view s) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const auto continuation = [&](std::size_t i) { return i < s.size() && (b(i) & 0xC0) == 0x80; };
  const unsigned char lead = b(0);
  std::size_t length = 0;
  unsigned min_second = 0x80, max_second = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) min_second = 0xA0;  // no overlong forms
    if (lead == 0xED) max_second = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) min_second = 0x90;
    if (lead == 0xF4) max_second = 0x8F;
  } else {
    return 0;
  }
  for (std::size_t i = 1; i < length; ++i) {
    if (!continuation(i)) return 0;
  }
  if (b(1) < min_second || b(1) > max_second) return 0;
  return length;
}

inline std::string Escape(unsigned char byte) {
  switch (byte) {
    case 0x1B: return "\\e";
    case '\t': return "\\t";
    case '\n': return "\\n";
    case '\r': return "\\r";
    default: break;
  }
  static constexpr char kHex[] = "0123456789ABCDEF";
  return std::string{'\\', 'x', kHex[byte >> 4], kHex[byte & 15]};
}

}  // namespace quoted_text_detail

// `text` safe to print: control and stray bytes escaped, cut after
// `length` characters (an escape counts as the characters it shows) with
// "..." added when anything was left out.
inline std::string ShownText(std::string_view text, std::size_t length = kShownTextLength) {
  std::string shown;
  std::size_t characters = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    const auto byte = static_cast<unsigned char>(text[at]);
    std::string piece;
    std::size_t width = 1;
    std::size_t taken = 1;
    if (byte >= 0x20 && byte < 0x7F) {
      piece = static_cast<char>(byte);
    } else if (const std::size_t n = byte >= 0x80 ? quoted_text_detail::Utf8Length(text.substr(at)) : 0;
               n > 0 && !(n == 2 && byte == 0xC2 && static_cast<unsigned char>(text[at + 1]) < 0xA0)) {
      piece = text.substr(at, n);  // a printable character beyond ASCII
      taken = n;
    } else {
      piece = quoted_text_detail::Escape(byte);
      width = piece.size();
    }
    if (characters + width > length) return shown + "...";
    shown += piece;
    characters += width;
    at += taken;
  }
  return shown;
}

// ShownText in double quotes: "\"TYLENOL\e[2J\"".
inline std::string QuotedText(std::string_view text, std::size_t length = kShownTextLength) {
  // Appended, not "\"" + ...: GCC 12 reports a false -Wrestrict for a
  // literal put in front of a temporary string.
  std::string quoted = "\"";
  quoted += ShownText(text, length);
  quoted += '"';
  return quoted;
}

}  // namespace clinavex
