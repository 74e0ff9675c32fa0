// Decoding of terminal key sequences into BIOS keystrokes.
#include "platform/key_decoder.h"

#include <array>
#include <optional>

#include "base/cp437.h"

namespace clinavex::platform {
namespace {

constexpr std::uint8_t kEsc = 27;

// BIOS scan codes of the grey keys and function keys, plain and with each
// modifier. Shift leaves the grey keys as they are; Ctrl and Alt give their
// own codes (none of which the program binds, so they read as "other").
struct ScanSet {
  std::uint8_t plain, shift, ctrl, alt;
};
enum Named { kUp, kDown, kRight, kLeft, kHome, kEnd, kIns, kDel, kPgUp, kPgDn, kCentre,
             kF1, kF2, kF3, kF4, kF5, kF6, kF7, kF8, kF9, kF10, kF11, kF12, kNamedCount };
constexpr std::array<ScanSet, kNamedCount> kScans = {{
    {0x48, 0x48, 0x8D, 0x98},  // Up
    {0x50, 0x50, 0x91, 0xA0},  // Down
    {0x4D, 0x4D, 0x74, 0x9D},  // Right
    {0x4B, 0x4B, 0x73, 0x9B},  // Left
    {0x47, 0x47, 0x77, 0x97},  // Home
    {0x4F, 0x4F, 0x75, 0x9F},  // End
    {0x52, 0x52, 0x92, 0xA2},  // Ins
    {0x53, 0x53, 0x93, 0xA3},  // Del
    {0x49, 0x49, 0x84, 0x99},  // PgUp
    {0x51, 0x51, 0x76, 0xA1},  // PgDn
    {0x4C, 0x4C, 0x8F, 0x4C},  // keypad 5
    {0x3B, 0x54, 0x5E, 0x68},  // F1
    {0x3C, 0x55, 0x5F, 0x69},  // F2
    {0x3D, 0x56, 0x60, 0x6A},  // F3
    {0x3E, 0x57, 0x61, 0x6B},  // F4
    {0x3F, 0x58, 0x62, 0x6C},  // F5
    {0x40, 0x59, 0x63, 0x6D},  // F6
    {0x41, 0x5A, 0x64, 0x6E},  // F7
    {0x42, 0x5B, 0x65, 0x6F},  // F8
    {0x43, 0x5C, 0x66, 0x70},  // F9
    {0x44, 0x5D, 0x67, 0x71},  // F10
    {0x85, 0x87, 0x89, 0x8B},  // F11
    {0x86, 0x88, 0x8A, 0x8C},  // F12
}};

// xterm's modifier parameter is 1 + (Shift 1 | Alt 2 | Ctrl 4 | Meta 8).
BiosKey Extended(Named key, int modifier_param) {
  const int bits = modifier_param > 1 ? modifier_param - 1 : 0;
  const ScanSet& s = kScans[key];
  if (bits & (2 | 8)) return {0, s.alt};
  if (bits & 4) return {0, s.ctrl};
  if (bits & 1) return {0, s.shift};
  return {0, s.plain};
}

// Final bytes of "ESC [ ... X" and "ESC O X" sequences that name a key.
std::optional<Named> LetterKey(char final_byte) {
  switch (final_byte) {
    case 'A': return kUp;
    case 'B': return kDown;
    case 'C': return kRight;
    case 'D': return kLeft;
    case 'H': return kHome;
    case 'F': return kEnd;
    case 'E': return kCentre;
    case 'P': return kF1;
    case 'Q': return kF2;
    case 'R': return kF3;
    case 'S': return kF4;
    default: return std::nullopt;
  }
}

// "ESC [ n ~" keys: the vt220 and rxvt numbering of the editing and
// function keys (1/7 Home and 4/8 End differ between terminal families).
std::optional<Named> TildeKey(int n) {
  switch (n) {
    case 1: case 7: return kHome;
    case 2: return kIns;
    case 3: return kDel;
    case 4: case 8: return kEnd;
    case 5: return kPgUp;
    case 6: return kPgDn;
    case 11: return kF1;
    case 12: return kF2;
    case 13: return kF3;
    case 14: return kF4;
    case 15: return kF5;
    case 17: return kF6;
    case 18: return kF7;
    case 19: return kF8;
    case 20: return kF9;
    case 21: return kF10;
    case 23: return kF11;
    case 24: return kF12;
    default: return std::nullopt;
  }
}

// The Linux console's F1 to F5: "ESC [ [ A" to "ESC [ [ E".
std::optional<Named> LinuxConsoleKey(char c) {
  if (c >= 'A' && c <= 'E') return static_cast<Named>(kF1 + (c - 'A'));
  return std::nullopt;
}

// Alt with a letter or digit: the BIOS scan code of that key.
constexpr std::string_view kAltLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr std::uint8_t kAltRowStart[] = {0x10, 0x1E, 0x2C};

// Result of looking at the front of the pending bytes.
struct Step {
  enum Kind { kKey, kIncomplete, kDrop } kind;
  std::size_t length;  // bytes consumed (kKey, kDrop)
  BiosKey key{};
  // A character the PC set lacks, typed as the PC bytes that spell it
  // ("..." for an ellipsis): a key for each, `key` unused.
  std::string_view spelt = {};
};

std::size_t Utf8Length(std::uint8_t lead) {
  if (lead < 0x80) return 1;
  if ((lead & 0xE0) == 0xC0) return 2;
  if ((lead & 0xF0) == 0xE0) return 3;
  if ((lead & 0xF8) == 0xF0) return 4;
  return 0;  // a stray continuation byte or an invalid lead
}

// A typed or pasted character beyond ASCII: its PC byte when the PC
// character set has one, otherwise the PC bytes that spell it (an em dash
// "-", a curly quote straight, an accented letter its base letter).
Step Utf8Character(std::string_view s) {
  const auto lead = static_cast<std::uint8_t>(s[0]);
  const std::size_t n = Utf8Length(lead);
  if (n == 0) return {Step::kDrop, 1};
  if (s.size() < n) return {Step::kIncomplete, 0};
  char32_t cp = n == 2 ? (lead & 0x1F) : n == 3 ? (lead & 0x0F) : (lead & 0x07);
  for (std::size_t i = 1; i < n; ++i) {
    const auto b = static_cast<std::uint8_t>(s[i]);
    if ((b & 0xC0) != 0x80) return {Step::kDrop, i};
    cp = (cp << 6) | (b & 0x3F);
  }
  const std::string_view spelt = Transliterated(cp);
  // 255 is the fields' fill character, never a key.
  if (spelt == "\xFF") return {Step::kKey, n, BiosKey{0, 0}};
  if (spelt.size() == 1) return {Step::kKey, n, PlainKey(static_cast<std::uint8_t>(spelt[0]))};
  return {Step::kKey, n, BiosKey{}, spelt};
}

// "ESC [" sequences. `s` starts at the byte after '['.
Step ControlSequence(std::string_view s) {
  if (s.empty()) return {Step::kIncomplete, 0};
  if (s[0] == '[') {  // Linux console function keys
    if (s.size() < 2) return {Step::kIncomplete, 0};
    if (auto key = LinuxConsoleKey(s[1])) return {Step::kKey, 4, Extended(*key, 1)};
    return {Step::kDrop, 4};
  }
  // Parameter and intermediate bytes, then one final byte in 0x40-0x7E.
  std::size_t i = 0;
  while (i < s.size() && static_cast<std::uint8_t>(s[i]) >= 0x20 &&
         static_cast<std::uint8_t>(s[i]) <= 0x3F) {
    ++i;
  }
  if (i == s.size()) return {Step::kIncomplete, 0};
  const char final_byte = s[i];
  const std::size_t length = i + 3;  // ESC, '[', parameters, final
  if (static_cast<std::uint8_t>(final_byte) < 0x40 || static_cast<std::uint8_t>(final_byte) > 0x7E) {
    return {Step::kDrop, length - 1};  // malformed: drop what was read
  }
  // Parameters: "n" or "n;m"; a private marker ('?', '>', '<') means a reply
  // or a report, never a key: the device attributes "ESC [ ? ... c" and
  // the sixel geometry "ESC [ ? ... S" that the start-up graphics query
  // asks for, when they come after it gave up. The window and cell size
  // reports "ESC [ 4/6/8 ; h ; w t" fall through to the drop at the end.
  const std::string_view params = s.substr(0, i);
  if (!params.empty() && (params[0] < '0' || params[0] > '9') && params[0] != ';') {
    return {Step::kDrop, length};
  }
  int values[2] = {0, 0};
  int count = 0;
  for (char c : params) {
    if (c == ';') {
      if (++count > 1) break;
    } else if (c >= '0' && c <= '9' && values[count] < 10000) {
      values[count] = values[count] * 10 + (c - '0');
    }
  }
  const int modifier = values[1];
  if (final_byte == 'Z') return {Step::kKey, length, BiosKey{0, 0x0F}};  // Shift-Tab
  if (final_byte == '~') {
    if (auto key = TildeKey(values[0])) return {Step::kKey, length, Extended(*key, modifier)};
    return {Step::kDrop, length};  // bracketed paste marks, unknown keys
  }
  if (auto key = LetterKey(final_byte)) return {Step::kKey, length, Extended(*key, modifier)};
  return {Step::kDrop, length};  // focus reports and the like
}

// "ESC _ G ... ESC \": a kitty graphics reply (an application program
// command). The start-up graphics query gives up after a while; a reply
// that comes later arrives here and is no key. "ESC _" followed by anything
// but G is Alt with "_". `s` starts at the byte after '_'.
Step ApplicationCommand(std::string_view s) {
  if (s.empty()) return {Step::kIncomplete, 0};
  if (s[0] != 'G') return {Step::kKey, 2, AltKey('_')};
  const std::size_t end = s.find("\x1b\\");
  if (end == std::string_view::npos) return {Step::kIncomplete, 0};
  return {Step::kDrop, end + 4};  // ESC, '_', the body, ESC, backslash
}

// "ESC O X": keys in the terminal's application mode.
Step SingleShift(std::string_view s) {
  if (s.empty()) return {Step::kIncomplete, 0};
  if (auto key = LetterKey(s[0])) return {Step::kKey, 3, Extended(*key, 1)};
  if (s[0] == 'M') return {Step::kKey, 3, PlainKey(13)};  // keypad Enter
  return {Step::kDrop, 3};
}

Step Next(std::string_view s, bool flush) {
  const auto first = static_cast<std::uint8_t>(s[0]);
  if (first != kEsc) {
    if (first < 0x80) return {Step::kKey, 1, PlainKey(first)};
    Step step = Utf8Character(s);
    if (step.kind == Step::kIncomplete && flush) return {Step::kDrop, s.size()};
    return step;
  }
  if (s.size() == 1) {
    if (flush) return {Step::kKey, 1, BiosKey{kEsc, 0x01}};
    return {Step::kIncomplete, 0};
  }
  const auto second = static_cast<std::uint8_t>(s[1]);
  // Esc Esc is two Escs: the first one goes out now.
  if (second == kEsc) return {Step::kKey, 1, BiosKey{kEsc, 0x01}};
  Step step{Step::kIncomplete, 0};
  if (second == '[') {
    step = ControlSequence(s.substr(2));
  } else if (second == 'O') {
    step = SingleShift(s.substr(2));
  } else if (second == '_') {
    step = ApplicationCommand(s.substr(2));
  } else if (second < 0x80) {
    return {Step::kKey, 2, AltKey(second)};
  } else {
    step = Utf8Character(s.substr(1));
    if (step.kind == Step::kKey) return {Step::kKey, step.length + 1, BiosKey{0, 0}};
  }
  if (step.kind == Step::kIncomplete && flush) {
    // The rest never came: "ESC [" or "ESC O" typed by hand is Alt with
    // that key, and whatever followed is typed as it is.
    return {Step::kKey, 2, AltKey(second)};
  }
  return step;
}

}  // namespace

BiosKey PlainKey(std::uint8_t byte) {
  switch (byte) {
    case 127: return {8, 0x0E};  // Backspace as many terminals send it
    case 8: return {8, 0x0E};
    case 9: return {9, 0x0F};
    case 13: return {13, 0x1C};
    case kEsc: return {kEsc, 0x01};
    default: return {byte, 0};
  }
}

BiosKey AltKey(std::uint8_t byte) {
  const std::uint8_t upper = (byte >= 'a' && byte <= 'z') ? static_cast<std::uint8_t>(byte - 32) : byte;
  for (int row = 0; row < 3; ++row) {
    const std::size_t at = kAltLetterRows[row].find(static_cast<char>(upper));
    if (at != std::string_view::npos) return {0, static_cast<std::uint8_t>(kAltRowStart[row] + at)};
  }
  if (upper >= '1' && upper <= '9') return {0, static_cast<std::uint8_t>(0x78 + (upper - '1'))};
  switch (upper) {
    case '0': return {0, 0x81};
    case '-': return {0, 0x82};
    case '=': return {0, 0x83};
    case 127: case 8: return {0, 0x0E};  // Alt-Backspace
    case 13: return {0, 0x1C};           // Alt-Enter
    case 9: return {0, 0xA5};            // Alt-Tab
    case '[': return {0, 0x1A};
    case ']': return {0, 0x1B};
    case ';': return {0, 0x27};
    case '\'': return {0, 0x28};
    case '`': return {0, 0x29};
    case '\\': return {0, 0x2B};
    case ',': return {0, 0x33};
    case '.': return {0, 0x34};
    case '/': return {0, 0x35};
    default: return {0, 0};  // no BIOS code: an extended key nothing binds
  }
}

void KeyDecoder::Decode(bool flush, std::vector<BiosKey>& keys) {
  while (!pending_.empty()) {
    const Step step = Next(pending_, flush);
    if (step.kind == Step::kIncomplete) return;
    if (step.kind == Step::kKey && step.spelt.empty()) keys.push_back(step.key);
    for (char c : step.spelt) keys.push_back(PlainKey(static_cast<std::uint8_t>(c)));
    pending_.erase(0, step.length);
  }
}

void KeyDecoder::Feed(std::string_view bytes, std::int64_t now_ms, std::vector<BiosKey>& keys) {
  // Whatever waited longer than the delay belongs to an earlier keystroke.
  if (!pending_.empty() && now_ms - pending_since_ >= esc_delay_ms_) Decode(true, keys);
  if (pending_.empty()) pending_since_ = now_ms;
  pending_.append(bytes);
  Decode(false, keys);
  // What is left came from these bytes alone: it waits from now.
  if (!pending_.empty() && pending_.size() <= bytes.size()) pending_since_ = now_ms;
}

void KeyDecoder::Tick(std::int64_t now_ms, std::vector<BiosKey>& keys) {
  if (!pending_.empty() && now_ms - pending_since_ >= esc_delay_ms_) Decode(true, keys);
}

std::int64_t KeyDecoder::Deadline() const {
  return pending_.empty() ? -1 : pending_since_ + esc_delay_ms_;
}

}  // namespace clinavex::platform
