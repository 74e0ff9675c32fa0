// The PC character set (code page 437) in Unicode, both ways.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace clinavex::platform {

// The glyph a byte of the PC character set shows. Bytes 0 and 255 show as
// blanks; 1 to 31 and 127 as their PC glyphs (faces, arrows, suits).
char32_t Cp437ToUnicode(std::uint8_t byte);

// The plain ASCII character that comes nearest to that glyph.
char Cp437ToAscii(std::uint8_t byte);

// The byte that shows `code_point`, if the PC character set has one. Plain
// ASCII maps to itself.
std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point);

// The PC bytes that stand for `code_point`: its own byte where the PC
// character set has one, else a plain spelling of it (an em or en dash
// "-", curly quotes straight, an ellipsis "...", a no-break space a
// blank, an accented letter its base letter), else "?". Never empty: no
// character typed, pasted or read is dropped.
std::string_view Transliterated(char32_t code_point);

// A string of PC bytes as UTF-8, for printing.
std::string Cp437ToUtf8(std::string_view bytes);

// One code point as UTF-8.
std::string EncodeUtf8(char32_t code_point);

// The UTF-8 character at `at`, moving `at` past it; nothing for a malformed
// one (a stray or cut-off byte, an overlong form, a surrogate, a code point
// past U+10FFFF), `at` then unmoved.
std::optional<char32_t> DecodeUtf8(std::string_view text, std::size_t& at);

// Code points as PC bytes, each as Transliterated gives it.
std::string UnicodeToCp437Text(std::u32string_view text);

// Whether the terminal can show the glyphs beyond ASCII (box drawing, half
// blocks, shades): its locale's character set is UTF-8. Where it is not,
// the terminal falls back to ASCII and a chart cannot be drawn in text.
// `SetUnicodeShown` fixes the answer (tests); nullopt asks the locale again.
bool UnicodeShown();
void SetUnicodeShown(std::optional<bool> shown);

}  // namespace clinavex::platform
