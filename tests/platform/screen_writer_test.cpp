// The screen writer's bytes for small changes on xterm-256color, and the
// terminal backend's one write per update, read as packets from a
// sequenced socket that keeps each write apart.
#include "platform/screen_writer.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/direct_terminal.h"
#include "platform/terminal_type.h"

namespace clinavex::platform {
namespace {

TerminalCapabilities Capabilities(const char* term) {
  setenv("TERM", term, 1);
  TerminalCapabilities caps;
  EXPECT_TRUE(TakeTerminalCapabilities(-1, caps)) << term << " is not in the terminal database";
  return caps;
}

TerminalCapabilities Xterm() { return Capabilities("xterm-256color"); }

// A screen of blanks in yellow on blue with a line of text, as the title.
std::vector<std::uint8_t> Screen() {
  std::vector<std::uint8_t> cells(kScreenBytes);
  for (int i = 0; i < kScreenBytes; i += 2) {
    cells[i] = ' ';
    cells[i + 1] = 0x1E;
  }
  const std::string text = "A Primary Care Information Tool";
  for (std::size_t i = 0; i < text.size(); ++i) {
    cells[(6 * 80 + 22 + i) * 2] = static_cast<std::uint8_t>(text[i]);
    cells[(6 * 80 + 22 + i) * 2 + 1] = 0x70;
  }
  return cells;
}

void Put(std::vector<std::uint8_t>& cells, int column, int row, char ch, std::uint8_t attribute) {
  cells[((row - 1) * 80 + column - 1) * 2] = static_cast<std::uint8_t>(ch);
  cells[((row - 1) * 80 + column - 1) * 2 + 1] = attribute;
}

// A cell written at (1, 1) in `from` sets the look and leaves the cursor
// at (2, 1); then the one cell changes.
struct ChangeCase {
  const char* name;
  std::uint8_t from;
  int column, row;
  char ch;
  std::uint8_t attribute;
  std::string bytes;  // all that may be written, in full
};

TEST(ScreenWriter, OneCellChangeIsAMoveAnSgrAndTheCell) {
  const ChangeCase cases[] = {
      {"same look", 0x1E, 40, 12, 'x', 0x1E, "\x1b[12;40Hx"},
      {"new colours", 0x1E, 40, 12, 'x', 0x4F, "\x1b[12;40H\x1b[97;41mx"},
      {"blinking on", 0x1E, 40, 12, 'x', 0x9E, "\x1b[12;40H\x1b[5mx"},
      {"blinking off", 0x9E, 40, 12, 'x', 0x1E, "\x1b[12;40H\x1b[0;93;44mx"},
      {"bottom row", 0x1E, 1, 25, static_cast<char>(0xCD), 0x1E, "\x1b[24B\b\xe2\x95\x90"},
  };
  const TerminalCapabilities caps = Xterm();
  for (const ChangeCase& c : cases) {
    ScreenWriter writer(caps, false, true);
    std::vector<std::uint8_t> cells = Screen();
    std::string out;
    writer.Update(cells.data(), CursorState{}, out);
    Put(cells, 1, 1, 'p', c.from);
    writer.Update(cells.data(), CursorState{}, out);
    Put(cells, c.column, c.row, c.ch, c.attribute);
    out.clear();
    writer.Update(cells.data(), CursorState{}, out);
    EXPECT_EQ(out, c.bytes) << c.name;
  }
}

TEST(ScreenWriter, NearbyCellsAreReachedByRelativeMovesOrRewritingTheGap) {
  const TerminalCapabilities caps = Xterm();
  ScreenWriter writer(caps, false, true);
  std::vector<std::uint8_t> cells = Screen();
  std::string out;
  writer.Update(cells.data(), CursorState{}, out);
  Put(cells, 10, 3, 'a', 0x1E);
  Put(cells, 12, 3, 'b', 0x1E);   // one unchanged blank between: rewritten
  Put(cells, 40, 3, 'c', 0x1E);   // far along the row: a relative move
  Put(cells, 40, 4, 'd', 0x1E);   // the next row, same column
  out.clear();
  writer.Update(cells.data(), CursorState{}, out);
  EXPECT_EQ(out, "\x1b[3;10H\x1b[93;44ma b\x1b[27Cc\x1b[1B\bd");
  // Nothing changed: nothing written, not even a reset.
  out.clear();
  writer.Update(cells.data(), CursorState{}, out);
  EXPECT_EQ(out, "");
}

// The vt100 entry pads its sequences with delays ("$<2>"), which are not
// for the terminal to see; without colours the look is bold and reverse.
TEST(ScreenWriter, PaddingDelaysAreNotWrittenAndMonochromeIsAttributesOnly) {
  ScreenWriter writer(Capabilities("vt100"), true, false);
  std::vector<std::uint8_t> cells = Screen();
  std::string out;
  writer.Update(cells.data(), CursorState{}, out);
  EXPECT_EQ(out.find("$<"), std::string::npos) << out;
  EXPECT_NE(out.find("\x1b[7m"), std::string::npos) << "light grey as reverse video";
  EXPECT_NE(out.find("A Primary Care Information Tool"), std::string::npos) << out;
  Put(cells, 40, 12, static_cast<char>(0xBA), 0x0F);  // white on black: bold; ASCII for the line
  out.clear();
  writer.Update(cells.data(), CursorState{}, out);
  EXPECT_EQ(out, "\x1b[12;40H\x1b[0;1m|");
}

// Reads the packets waiting on `fd`, without blocking.
std::vector<std::string> Packets(int fd) {
  std::vector<std::string> packets;
  char buffer[65536];
  for (ssize_t n; (n = recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0;) {
    packets.emplace_back(buffer, static_cast<std::size_t>(n));
  }
  return packets;
}

// The plain one-number forms are filled in without the terminal
// database's interpreter, and give what it gives; any other form goes
// through it.
TEST(ExpandCapability, PlainFormsAsTheInterpreterGivesThem) {
  struct Case {
    std::string capability;
    int p1, p2;
    std::string expected;
  };
  const Case cases[] = {
      {"\033[%p1%dC", 5, 0, "\033[5C"},
      {"\033[%i%p1%dG", 0, 0, "\033[1G"},
      {"\033[%i%p1%dd", 24, 0, "\033[25d"},
      {"\033[%p1%dX", 12, 0, "\033[12X"},
      {"\033[%i%p1%d;%p2%dH", 2, 9, "\033[3;10H"},
      {"\033[%?%p1%{8}%<%t3%p1%d%e%p1%{16}%<%t9%p1%{8}%-%d%e38;5;%p1%d%;m", 9, 0, "\033[91m"},
      {"\033[3%p1%dm", 4, 0, "\033[34m"},
      {"%p1%c", 65, 0, "A"},
      {"\033[%p1%d%%", 7, 0, "\033[7%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ExpandCapability(c.capability, c.p1, c.p2), c.expected) << c.capability;
  }
}

TEST(DirectTerminal, EachUpdateIsOneWrite) {
  Xterm();
  int pair[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET, 0, pair), 0);
  {
    DirectTerminal terminal(false, pair[0], pair[0]);
    terminal.Start();
    Packets(pair[1]);
    std::vector<std::uint8_t> cells = Screen();
    terminal.Present(cells.data(), CursorState{});
    const std::vector<std::string> first = Packets(pair[1]);
    ASSERT_EQ(first.size(), 1u) << "the whole first frame";
    EXPECT_NE(first[0].find("A Primary Care Information Tool"), std::string::npos);
    for (int row = 1; row <= 25; ++row) Put(cells, row * 3, row, '*', 0x4F);
    terminal.Present(cells.data(), CursorState{true, 5, 5});
    EXPECT_EQ(Packets(pair[1]).size(), 1u) << "25 scattered cells and the cursor";
    terminal.Stop();
  }
  close(pair[0]);
  close(pair[1]);
}

}  // namespace
}  // namespace clinavex::platform
