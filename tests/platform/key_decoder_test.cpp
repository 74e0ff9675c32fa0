// Terminal byte sequences to BIOS keystrokes, and the Esc delay on both
// sides of it.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/cp437.h"

namespace clinavex::platform {
namespace {

std::string Describe(const std::vector<BiosKey>& keys) {
  std::string out;
  for (const BiosKey& k : keys) out += "(" + std::to_string(k.ch) + "," + std::to_string(k.scan) + ")";
  return out;
}

std::vector<BiosKey> DecodeAll(std::string_view bytes) {
  KeyDecoder decoder;
  std::vector<BiosKey> keys;
  decoder.Feed(bytes, 0, keys);
  decoder.Tick(1000, keys);
  return keys;
}

struct SequenceCase {
  const char* name;
  std::string bytes;
  std::vector<BiosKey> keys;
};

TEST(KeyDecoder, FoldsTerminalVariantsIntoBiosKeys) {
  const BiosKey up{0, 0x48}, down{0, 0x50}, right{0, 0x4D}, left{0, 0x4B}, home{0, 0x47},
      end{0, 0x4F}, pgup{0, 0x49}, pgdn{0, 0x51}, ins{0, 0x52}, del{0, 0x53}, f1{0, 0x3B},
      f2{0, 0x3C}, f3{0, 0x3D}, f4{0, 0x3E}, f5{0, 0x3F}, f10{0, 0x44};
  const std::vector<SequenceCase> cases = {
      {"CSI arrows", "\x1b[A\x1b[B\x1b[C\x1b[D", {up, down, right, left}},
      {"SS3 arrows (application mode)", "\x1bOA\x1bOB\x1bOC\x1bOD", {up, down, right, left}},
      {"Home/End xterm", "\x1b[H\x1b[F\x1bOH\x1bOF", {home, end, home, end}},
      {"Home/End vt220 and rxvt", "\x1b[1~\x1b[4~\x1b[7~\x1b[8~", {home, end, home, end}},
      {"editing keys", "\x1b[2~\x1b[3~\x1b[5~\x1b[6~", {ins, del, pgup, pgdn}},
      {"F1-F4 SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {f1, f2, f3, f4}},
      {"F1-F5 vt220", "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~", {f1, f2, f3, f4, f5}},
      {"F1-F5 Linux console", "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", {f1, f2, f3, f4, f5}},
      {"F10", "\x1b[21~", {f10}},
      {"F6 is outside the program's table", "\x1b[17~", {{0, 0x40}}},
      {"Shift-Tab", "\x1b[Z", {{0, 0x0F}}},
      {"Shift-Up keeps the Up code", "\x1b[1;2A", {up}},
      {"Ctrl-Up has its own code", "\x1b[1;5A", {{0, 0x8D}}},
      {"Alt-F1", "\x1b[1;3P", {{0, 0x68}}},
      {"Shift-F5", "\x1b[15;2~", {{0, 0x58}}},
      {"Backspace as DEL", "\x7f", {{8, 0x0E}}},
      {"Backspace as BS", "\x08", {{8, 0x0E}}},
      {"Tab, Enter", "\t\r", {{9, 0x0F}, {13, 0x1C}}},
      {"control keys pass as characters", "\x03\x1a\x13\x11", {{3, 0}, {26, 0}, {19, 0}, {17, 0}}},
      {"Alt-X", "\x1bx", {{0, 0x2D}}},
      {"Alt-Q upper case", "\x1bQ", {{0, 0x10}}},
      {"Alt-1", "\x1b" "1", {{0, 0x78}}},
      {"Esc Esc is two Escs", "\x1b\x1b", {{27, 0x01}, {27, 0x01}}},
      {"a reply is not a key", "\x1b[?62;4c" "a", {{'a', 0}}},
      {"focus reports are dropped", "\x1b[I\x1b[O", {}},
      // Replies to the start-up graphics query that come after it gave up.
      {"late device attributes", "\x1b[?63;1;2;4;6;9;15;16;22;28c", {}},
      {"late sixel registers and geometry", "\x1b[?1;0;256S\x1b[?2;0;1000;1000S\x1b[?2;3;0S", {}},
      {"late kitty OK", "\x1b_Gi=31;OK\x1b\\", {}},
      {"late kitty error", "\x1b_Gi=31;ENOTSUPPORTED:no graphics\x1b\\", {}},
      {"late window and cell size reports", "\x1b[4;480;640t\x1b[6;20;10t\x1b[8;25;80t", {}},
      {"a whole late answer, then a key",
       "\x1b_Gi=31;OK\x1b\\\x1b[?1;0;16S\x1b[6;19;8t\x1b[?62;4c" "x", {{'x', 0}}},
      {"Alt-_ and a key are not a reply", "\x1b_x", {{0, 0}, {'x', 0}}},
      {"unfinished kitty reply after the delay", "\x1b_Gi", {{0, 0}, {'G', 0}, {'i', 0}}},
      {"UTF-8 e acute is PC 130", "\xc3\xa9", {{130, 0}}},
      // Characters the PC set lacks are typed as their plain spelling.
      {"UTF-8 em dash is -", "\xe2\x80\x94", {{'-', 0}}},
      {"UTF-8 euro sign is EUR", "\xe2\x82\xac", {{'E', 0}, {'U', 0}, {'R', 0}}},
      {"UTF-8 ellipsis is three points", "a\xe2\x80\xa6", {{'a', 0}, {'.', 0}, {'.', 0}, {'.', 0}}},
      {"UTF-8 no-break space is a blank", "\xc2\xa0", {{' ', 0}}},
      {"UTF-8 emoji is ?", "\xf0\x9f\x98\x80", {{'?', 0}}},
      {"stray continuation byte dropped", "\x80z", {{'z', 0}}},
  };
  for (const SequenceCase& c : cases) {
    EXPECT_EQ(Describe(DecodeAll(c.bytes)), Describe(c.keys)) << c.name;
  }
}

TEST(KeyDecoder, LoneEscWaitsForTheDelay) {
  KeyDecoder decoder(50);
  std::vector<BiosKey> keys;
  decoder.Feed("\x1b", 1000, keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_EQ(decoder.Deadline(), 1050);
  decoder.Tick(1049, keys);
  EXPECT_TRUE(keys.empty()) << "Esc released before the delay";
  decoder.Tick(1050, keys);
  EXPECT_EQ(Describe(keys), Describe({{27, 0x01}}));
  EXPECT_EQ(decoder.Deadline(), -1);
}

TEST(KeyDecoder, SequenceSplitAcrossReadsWithinTheDelay) {
  KeyDecoder decoder(50);
  std::vector<BiosKey> keys;
  decoder.Feed("\x1b", 0, keys);
  decoder.Feed("[", 10, keys);
  decoder.Feed("A", 20, keys);
  EXPECT_EQ(Describe(keys), Describe({{0, 0x48}}));
}

TEST(KeyDecoder, LateGraphicsReplySplitAcrossReadsIsDropped) {
  KeyDecoder decoder(50);
  std::vector<BiosKey> keys;
  decoder.Feed("\x1b_Gi=3", 0, keys);
  decoder.Feed("1;OK\x1b", 10, keys);
  decoder.Feed("\\\x1b[?62;", 20, keys);
  decoder.Feed("c", 30, keys);
  decoder.Tick(1000, keys);
  EXPECT_EQ(Describe(keys), "");
}

TEST(KeyDecoder, EscThenKeyAfterTheDelayIsTwoKeys) {
  KeyDecoder decoder(50);
  std::vector<BiosKey> keys;
  decoder.Feed("\x1b", 0, keys);
  decoder.Feed("y", 80, keys);
  EXPECT_EQ(Describe(keys), Describe({{27, 0x01}, {'y', 0}}));
}

TEST(KeyDecoder, EscThenKeyWithinTheDelayIsAlt) {
  KeyDecoder decoder(50);
  std::vector<BiosKey> keys;
  decoder.Feed("\x1b", 0, keys);
  decoder.Feed("y", 20, keys);
  EXPECT_EQ(Describe(keys), Describe({{0, 0x15}}));
}

TEST(KeyDecoder, UnfinishedSequenceAfterTheDelayIsAltAndTheRest) {
  KeyDecoder decoder(50);
  std::vector<BiosKey> keys;
  decoder.Feed("\x1b[", 0, keys);
  decoder.Tick(60, keys);
  EXPECT_EQ(Describe(keys), Describe({{0, 0x1A}}));
}

TEST(KeyDecoder, SurvivesArbitraryBytes) {
  // A cheap fuzz: every byte string of a fixed pseudo-random stream must
  // decode without crashing and leave nothing pending after the delay.
  unsigned state = 12345;
  KeyDecoder decoder(50);
  std::vector<BiosKey> keys;
  std::int64_t now = 0;
  for (int round = 0; round < 2000; ++round) {
    std::string chunk;
    const int length = 1 + static_cast<int>((state >> 16) % 8);
    for (int i = 0; i < length; ++i) {
      state = state * 1103515245 + 12345;
      // Bias towards the bytes that start sequences.
      const unsigned pick = (state >> 16) % 10;
      chunk += pick < 3 ? '\x1b' : pick < 5 ? '[' : static_cast<char>((state >> 8) & 0xFF);
    }
    now += (state >> 20) % 80;
    decoder.Feed(chunk, now, keys);
  }
  decoder.Tick(now + 1000, keys);
  EXPECT_EQ(decoder.Deadline(), -1);
}

TEST(Cp437, EveryByteHasAGlyphAndPrintableOnesRoundTrip) {
  for (int b = 0; b < 256; ++b) {
    const char32_t glyph = Cp437ToUnicode(static_cast<std::uint8_t>(b));
    EXPECT_NE(glyph, 0u) << b;
    if (b >= 1 && b < 255 && b != 32 && glyph != U' ' && b >= 128) {
      EXPECT_EQ(UnicodeToCp437(glyph), static_cast<std::uint8_t>(b)) << b;
    }
  }
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD\xBB\xBA\x18\x19\x1A\x1B\xE1\xFF"), "╔═╗║↑↓→←β ");
  EXPECT_EQ(Cp437ToUtf8(std::string(1, '\0')), " ");
}

// Text the PC set cannot show is spelt in what it can, never dropped: its
// own byte where it has one, the typographic marks plain, an accented
// letter the PC set lacks as its base letter.
TEST(Cp437, CharactersTheSetLacksAreTransliterated) {
  struct Case {
    char32_t code_point;
    std::string_view bytes;
  };
  const Case cases[] = {
      {U'a', "a"},           {U'\u00E9', "\x82"},   {U'\u00F1', "\xA4"}, {U'\u00DF', "\xE1"},
      {U'\u00B5', "\xE6"},  {U'\u00B0', "\xF8"},   {U'\u2014', "-"},     {U'\u2013', "-"},
      {U'\u2212', "-"},      {U'\u2018', "'"},       {U'\u2019', "'"},     {U'\u201C', "\""},
      {U'\u201D', "\""},     {U'\u2026', "..."},     {U'\u00A0', " "},     {U'\u202F', " "},
      {U'\u00C1', "A"},      {U'\u00D3', "O"},       {U'\u00E3', "a"},     {U'\u00F8', "o"},
      {U'\u0161', "s"},      {U'\u0142', "l"},       {U'\u0153', "oe"},    {U'\u017E', "z"},
      {U'\u00A9', "(c)"},    {U'\u20AC', "EUR"},     {U'\u4E2D', "?"},     {U'\U0001F600', "?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Transliterated(c.code_point), c.bytes) << std::hex << static_cast<unsigned>(c.code_point);
  }
  EXPECT_EQ(UnicodeToCp437Text(U"Caf\u00E9 \u2014 \u201Cda\u201D\u2026"), "Caf\x82 - \"da\"...");
}

}  // namespace
}  // namespace clinavex::platform
