// Code page 437: the bytes the program writes, as Unicode glyphs.
#include "base/cp437.h"

#include <langinfo.h>

#include <array>
#include <cstring>

namespace clinavex::platform {
namespace {

// Index: the PC byte. 0 and 255 (the fill character) are blanks on screen;
// 225 is shown as Greek beta, the only use the program makes of it.
constexpr std::array<char32_t, 256> kGlyphs = {
    U' ',    U'\u263A', U'\u263B', U'\u2665', U'\u2666', U'\u2663', U'\u2660', U'\u2022',
    U'\u25D8', U'\u25CB', U'\u25D9', U'\u2642', U'\u2640', U'\u266A', U'\u266B', U'\u263C',
    U'\u25BA', U'\u25C4', U'\u2195', U'\u203C', U'\u00B6', U'\u00A7', U'\u25AC', U'\u21A8',
    U'\u2191', U'\u2193', U'\u2192', U'\u2190', U'\u221F', U'\u2194', U'\u25B2', U'\u25BC',
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'\u2302',
    U'\u00C7', U'\u00FC', U'\u00E9', U'\u00E2', U'\u00E4', U'\u00E0', U'\u00E5', U'\u00E7',
    U'\u00EA', U'\u00EB', U'\u00E8', U'\u00EF', U'\u00EE', U'\u00EC', U'\u00C4', U'\u00C5',
    U'\u00C9', U'\u00E6', U'\u00C6', U'\u00F4', U'\u00F6', U'\u00F2', U'\u00FB', U'\u00F9',
    U'\u00FF', U'\u00D6', U'\u00DC', U'\u00A2', U'\u00A3', U'\u00A5', U'\u20A7', U'\u0192',
    U'\u00E1', U'\u00ED', U'\u00F3', U'\u00FA', U'\u00F1', U'\u00D1', U'\u00AA', U'\u00BA',
    U'\u00BF', U'\u2310', U'\u00AC', U'\u00BD', U'\u00BC', U'\u00A1', U'\u00AB', U'\u00BB',
    U'\u2591', U'\u2592', U'\u2593', U'\u2502', U'\u2524', U'\u2561', U'\u2562', U'\u2556',
    U'\u2555', U'\u2563', U'\u2551', U'\u2557', U'\u255D', U'\u255C', U'\u255B', U'\u2510',
    U'\u2514', U'\u2534', U'\u252C', U'\u251C', U'\u2500', U'\u253C', U'\u255E', U'\u255F',
    U'\u255A', U'\u2554', U'\u2569', U'\u2566', U'\u2560', U'\u2550', U'\u256C', U'\u2567',
    U'\u2568', U'\u2564', U'\u2565', U'\u2559', U'\u2558', U'\u2552', U'\u2553', U'\u256B',
    U'\u256A', U'\u2518', U'\u250C', U'\u2588', U'\u2584', U'\u258C', U'\u2590', U'\u2580',
    U'\u03B1', U'\u03B2', U'\u0393', U'\u03C0', U'\u03A3', U'\u03C3', U'\u00B5', U'\u03C4',
    U'\u03A6', U'\u0398', U'\u03A9', U'\u03B4', U'\u221E', U'\u03C6', U'\u03B5', U'\u2229',
    U'\u2261', U'\u00B1', U'\u2265', U'\u2264', U'\u2320', U'\u2321', U'\u00F7', U'\u2248',
    U'\u00B0', U'\u2219', U'\u00B7', U'\u221A', U'\u207F', U'\u00B2', U'\u25A0', U' ',
};


// The ASCII character nearest to each PC byte's glyph, for a terminal whose
// character set is not UTF-8: lines and corners as - = | +, shades and
// blocks as #, accented letters without their accents.
constexpr char kAscii[] =
    " *******.oo*****><|!PS_|^v><L-^v !\"#$%&'()*+,-./0123456789:;<=>?"
    "@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~^"
    "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--%%!<>###|++++++|+++++"
    "++++-++++++++=+++++++++++++#####aBGpSsutFTOd8fen=+><()/~o..vn2# ";
static_assert(sizeof kAscii == 257);

}  // namespace

char Cp437ToAscii(std::uint8_t byte) { return kAscii[byte]; }

char32_t Cp437ToUnicode(std::uint8_t byte) { return kGlyphs[byte]; }

std::optional<std::uint8_t> UnicodeToCp437(char32_t code_point) {
  if (code_point >= 0x20 && code_point < 0x7F) return static_cast<std::uint8_t>(code_point);
  if (code_point == U'\u00A0') return std::uint8_t{255};
  for (int byte = 128; byte < 255; ++byte) {
    if (kGlyphs[byte] == code_point) return static_cast<std::uint8_t>(byte);
  }
  // The PC's 225 serves as both sharp s and beta; this program writes it
  // for beta ("beta-blocker"), so it shows as beta and both type as 225.
  if (code_point == U'\u00DF') return std::uint8_t{225};
  return std::nullopt;
}

namespace {

// Plain spellings of the characters the PC set lacks that text most often
// holds: typographic punctuation and spaces, and a few symbols.
struct Spelling {
  char32_t code_point;
  std::string_view text;
};
constexpr Spelling kSpellings[] = {
    {U'\u00A0', " "},   {U'\u2002', " "},   {U'\u2003', " "},   {U'\u2009', " "},
    {U'\u200A', " "},   {U'\u202F', " "},   {U'\u2010', "-"},   {U'\u2011', "-"},
    {U'\u2012', "-"},   {U'\u2013', "-"},   {U'\u2014', "-"},   {U'\u2015', "-"},
    {U'\u2212', "-"},   {U'\u00AD', "-"},   {U'\u2018', "'"},   {U'\u2019', "'"},
    {U'\u201A', "'"},   {U'\u201B', "'"},   {U'\u2032', "'"},   {U'\u00B4', "'"},
    {U'\u201C', "\""},  {U'\u201D', "\""},  {U'\u201E', "\""},  {U'\u201F', "\""},
    {U'\u2033', "\""},  {U'\u2026', "..."}, {U'\u2022', "*"},   {U'\u00D7', "x"},
    {U'\u00A9', "(c)"}, {U'\u00AE', "(R)"}, {U'\u2122', "TM"},  {U'\u2192', "->"},
    {U'\u2190', "<-"},  {U'\u00B3', "3"},   {U'\u00B9', "1"},   {U'\u00BE', "3/4"},
    {U'\u20AC', "EUR"}, {U'\u00A6', "|"},   {U'\u00B8', ","},   {U'\u00AF', "-"},
    {U'\u0152', "OE"},  {U'\u0153', "oe"},  {U'\u0132', "IJ"},  {U'\u0133', "ij"},
    {U'\u00DE', "Th"},  {U'\u00FE', "th"},
};

// The base letters of U+00C0 to U+00FF and of U+0100 to U+017F (Latin-1
// and Latin Extended-A), for the letters the PC set lacks; '*' marks
// those spelt above or that are no letter.
constexpr std::string_view kLatin1Letters =
    "AAAAAAACEEEEIIIIDNOOOOO*OUUUUY*s"
    "aaaaaaaceeeeiiiidnooooo*ouuuuy*y";
constexpr std::string_view kLatinExtendedLetters =
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGg"
    "GgGgHhHhIiIiIiIiIi**JjKkkLlLlLlL"
    "lLlNnNnNnnNnOoOoOo**RrRrRrSsSsSs"
    "SsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
static_assert(kLatin1Letters.size() == 64 && kLatinExtendedLetters.size() == 128);

// The 256 one-byte strings, so a byte can be handed out as a view.
constexpr std::array<char, 256> kBytes = [] {
  std::array<char, 256> bytes{};
  for (int i = 0; i < 256; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<char>(i);
  return bytes;
}();

std::string_view ByteText(std::uint8_t byte) { return {&kBytes[byte], 1}; }

}  // namespace

std::string_view Transliterated(char32_t code_point) {
  for (const Spelling& spelling : kSpellings) {
    if (spelling.code_point == code_point) return spelling.text;
  }
  if (const std::optional<std::uint8_t> byte = UnicodeToCp437(code_point)) return ByteText(*byte);
  char letter = '*';
  if (code_point >= 0xC0 && code_point <= 0xFF) letter = kLatin1Letters[code_point - 0xC0];
  if (code_point >= 0x100 && code_point <= 0x17F) letter = kLatinExtendedLetters[code_point - 0x100];
  if (letter != '*') return ByteText(static_cast<std::uint8_t>(letter));
  return "?";
}

std::string EncodeUtf8(char32_t cp) {
  std::string out;
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
  return out;
}

std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) {
    ++at;
    return lead;
  }
  std::size_t length;
  char32_t cp;
  char32_t least;
  if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  if (at + length > s.size()) return std::nullopt;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(at + i) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (byte(at + i) & 0x3F);
  }
  if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  at += length;
  return cp;
}

std::string UnicodeToCp437Text(std::u32string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (char32_t c : text) bytes += Transliterated(c);
  return bytes;
}

namespace {
std::optional<bool> g_unicode_shown;
}  // namespace

bool UnicodeShown() {
  if (g_unicode_shown) return *g_unicode_shown;
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

void SetUnicodeShown(std::optional<bool> shown) { g_unicode_shown = shown; }

std::string Cp437ToUtf8(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  // Printable ASCII is itself in both: its runs are copied whole.
  const auto ascii = [](char c) { return c >= 0x20 && c < 0x7F; };
  for (std::size_t at = 0; at < bytes.size();) {
    if (!ascii(bytes[at])) {
      out += EncodeUtf8(Cp437ToUnicode(static_cast<std::uint8_t>(bytes[at++])));
      continue;
    }
    std::size_t end = at + 1;
    while (end < bytes.size() && ascii(bytes[end])) ++end;
    out.append(bytes, at, end - at);
    at = end;
  }
  return out;
}

}  // namespace clinavex::platform
