// The least bytes a terminal program must write to turn one screen into
// the next: for every run of changed cells in a row a cursor move (the
// shortest of an absolute move, a column move and a move forward on the
// cursor's row, none where the cursor already is), one combined SGR
// wherever the attributes change from the last cell written, and the
// characters' UTF-8 bytes; a stretch of blanks alike may be erased instead
// (erase to the end of the line, or erase characters and move on), where
// that is shorter.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "e2e/pty_session.h"

namespace bench {

// The attributes the terminal writes with, as the last cell left them.
struct Pen {
  int fg = -1, bg = -1;
  bool bold = false, reverse = false, blink = false;
};

inline std::size_t Digits(int n) { return std::to_string(n).size(); }

// ESC [ p1 ; p2 ... m
inline std::size_t SgrBytes(const std::vector<int>& params) {
  std::size_t n = 3 + (params.size() - 1);
  for (int p : params) n += Digits(p);
  return n;
}

inline int FgCode(int fg) { return fg < 0 ? 39 : fg < 8 ? 30 + fg : 90 + fg - 8; }
inline int BgCode(int bg) { return bg < 0 ? 49 : bg < 8 ? 40 + bg : 100 + bg - 8; }

// The shorter of changing only what differs and resetting then setting.
inline std::size_t SgrChange(const Pen& from, const clinavex::e2e::CellLook& to) {
  std::vector<int> delta;
  if (from.fg != to.fg) delta.push_back(FgCode(to.fg));
  if (from.bg != to.bg) delta.push_back(BgCode(to.bg));
  if (from.bold != to.bold) delta.push_back(to.bold ? 1 : 22);
  if (from.reverse != to.reverse) delta.push_back(to.reverse ? 7 : 27);
  if (from.blink != to.blink) delta.push_back(to.blink ? 5 : 25);
  if (delta.empty()) return 0;
  std::vector<int> reset = {0};
  if (to.fg >= 0) reset.push_back(FgCode(to.fg));
  if (to.bg >= 0) reset.push_back(BgCode(to.bg));
  if (to.bold) reset.push_back(1);
  if (to.reverse) reset.push_back(7);
  if (to.blink) reset.push_back(5);
  return std::min(SgrBytes(delta), SgrBytes(reset));
}

struct Position {
  int row, column;  // from 1
};

inline std::size_t MoveBytes(Position from, Position to) {
  if (from.row == to.row && from.column == to.column) return 0;
  std::size_t best = 4 + Digits(to.row) + Digits(to.column);  // ESC [ r ; c H
  if (to.row == 1 && to.column == 1) best = 3;                 // ESC [ H
  if (from.row == to.row) {
    best = std::min(best, 3 + Digits(to.column));  // ESC [ c G
    if (to.column > from.column) best = std::min(best, 3 + Digits(to.column - from.column));  // ESC [ n C
    if (to.column == 1) best = 1;  // CR
  }
  if (to.row == from.row + 1 && to.column == 1) best = std::min<std::size_t>(best, 2);  // CR LF
  return best;
}

// The least bytes from `before` to `after` (cells row after row), the
// cursor starting at `cursor`; `pen` is carried from screen to screen.
inline std::size_t LeastBytes(const std::vector<clinavex::e2e::CellLook>& before,
                              const std::vector<clinavex::e2e::CellLook>& after, int columns,
                              Position cursor, Pen& pen) {
  std::size_t bytes = 0;
  const int rows = static_cast<int>(after.size()) / columns;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const std::size_t at = static_cast<std::size_t>(row * columns + column);
      if (before[at] == after[at]) continue;
      bytes += MoveBytes(cursor, {row + 1, column + 1});
      const auto changed = [&](int c) {
        return c < columns && !(before[static_cast<std::size_t>(row * columns + c)] ==
                                after[static_cast<std::size_t>(row * columns + c)]);
      };
      while (changed(column)) {
        const clinavex::e2e::CellLook& cell = after[static_cast<std::size_t>(row * columns + column)];
        bytes += SgrChange(pen, cell);
        pen = {cell.fg, cell.bg, cell.bold, cell.reverse, cell.blink};
        int alike = 1;  // changed cells from here that look the same
        while (changed(column + alike) && after[static_cast<std::size_t>(row * columns + column + alike)] == cell) {
          ++alike;
        }
        if (cell.text == " " && alike > 1) {
          const bool to_end = column + alike == columns;
          const std::size_t erase = to_end ? 3 : 3 + Digits(alike) + 3 + Digits(alike);  // EL, or ECH and CUF
          bytes += std::min<std::size_t>(static_cast<std::size_t>(alike), erase);
        } else {
          bytes += cell.text.size() * static_cast<std::size_t>(alike);
        }
        column += alike;
      }
      cursor = {row + 1, column + 1};
    }
  }
  return bytes;
}

}  // namespace bench
