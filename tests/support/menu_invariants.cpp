#include "support/menu_invariants.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "base/cp437.h"
#include "base/settings.h"
#include "platform/terminal.h"
#include "shell/main_loop.h"
#include "shell/menu_table.h"
#include "visit/visit_patient.h"

namespace clinavex::testing {
namespace {

constexpr std::uint8_t kNormal = 0x70, kAccent = 0x74, kHighlight = 0x07, kPage = 0x1E;

constexpr std::string_view kBar =
    "    File   Topics   Formulas   Tools   Pharm   Print           \xBA Clinavex Demo  ";
constexpr std::string_view kKeyLine =
    " \x18/\x19/\x1B/\x1A -cursor \xBA Enter-open menu/run \xBA F1-help    Esc-exit "
    "                   ";

// An attribute of the colour display as the screen shows it: on a
// monochrome display (the terminal's or the user's choice in Setup) light
// grey backgrounds take black, every other background white on black.
std::uint8_t Shown(std::uint8_t attr) {
  if (!platform::CurrentTerminal().Monochrome() && CurrentSettings().colour) return attr;
  if (((attr >> 4) & 7) == 7) return 0x70;
  return (attr & 15) == 0 ? 0x00 : 0x0F;
}

std::uint8_t KeyLineAttr(int column) {
  struct Piece {
    int to;
    std::uint8_t attr;
  };
  static constexpr Piece kPieces[] = {{8, kAccent},  {18, kNormal}, {24, kAccent}, {40, kNormal},
                                      {43, kAccent}, {49, kNormal}, {51, kPage},   {55, kAccent},
                                      {61, kNormal}, {80, kPage}};
  for (const Piece& p : kPieces) {
    if (column <= p.to) return p.attr;
  }
  return kPage;
}

std::string Screen() {
  std::string out;
  for (int row = 0; row < 25; ++row) {
    std::string bytes;
    for (int column = 0; column < 80; ++column) bytes += static_cast<char>(VideoMemory[row * 160 + column * 2]);
    out += platform::Cp437ToUtf8(bytes) + "\n";
  }
  return out;
}

std::string Cell(int column, int row) {
  const int at = (row - 1) * 160 + (column - 1) * 2;
  char text[64];
  std::snprintf(text, sizeof text, "cell (%d, %d) is 0x%02X/0x%02X", column, row, VideoMemory[at],
                VideoMemory[at + 1]);
  return text;
}

}  // namespace

std::string MenuInvariantFault() {
  const MenuState state = CurrentMenuState();
  const bool on_bar = state.item == 1;
  std::string fault;
  if (std::string_view(ContextKey) == kEscapeContext) fault = "ContextKey is left at Escape";
  else if (std::string_view(FormContext) == kEscapeContext) fault = "FormContext is left at Escape";

  // The pull-down's rectangle, when one is open.
  int left = 0, top = 0, right = -1, bottom = -1;
  if (fault.empty()) {
    const WindowRecord* window = WindowStackTop();
    if (on_bar && WindowDepth() != 0) {
      fault = "on the bar the window stack holds " + std::to_string(WindowDepth());
    } else if (!on_bar) {
      if (WindowDepth() != 1) {
        fault = "with a pull-down open the window stack holds " + std::to_string(WindowDepth());
      } else {
        left = MenuColumn(state.menu) - 3;
        top = 2;
        right = MenuColumn(state.menu) + 18;
        bottom = ItemCount(state.menu) + 3;
        if (window->Left != left || window->Top != top || window->Right != right ||
            window->Bottom != bottom) {
          fault = "the one window is not menu " + std::to_string(state.menu) + "'s pull-down";
        }
      }
    }
  }
  // The bar's right end: the program's name, or with a patient set her
  // summary, right-aligned in the last 26 columns.
  std::string bar(kBar);
  int accent_from = 65;
  if (const std::string summary = PatientSummary(26); !summary.empty()) {
    bar.replace(52, 28, "  " + std::string(26 - summary.size(), ' ') + summary);
    accent_from = 55;
  }
  for (int row = 1; row <= 25 && fault.empty(); ++row) {
    for (int column = 1; column <= 80 && fault.empty(); ++column) {
      if (column >= left && column <= right && row >= top && row <= bottom) continue;
      const int at = (row - 1) * 160 + (column - 1) * 2;
      std::uint8_t ch = ' ', attr = kPage;
      if (row == 1) {
        ch = static_cast<std::uint8_t>(bar[static_cast<std::size_t>(column - 1)]);
        attr = column >= accent_from ? kAccent : kNormal;
        const int title = MenuColumn(state.menu);
        const int width = static_cast<int>(MenuEntry(state.menu, 1).size());
        // On the bar the current title is highlighted; with its pull-down
        // open it stays so when opened from the bar and is not after Left
        // or Right, so either holds there, for the whole title.
        if (column >= title && column < title + width) {
          const std::uint8_t first = VideoMemory[(title - 1) * 2 + 1];
          attr = on_bar || first == Shown(kHighlight) ? kHighlight : kNormal;
        }
      } else if (row == 25) {
        ch = static_cast<std::uint8_t>(kKeyLine[column - 1]);
        attr = KeyLineAttr(column);
      }
      if (VideoMemory[at] != ch || VideoMemory[at + 1] != Shown(attr)) fault = Cell(column, row);
    }
  }
  if (fault.empty()) return fault;
  return fault + " (menu " + std::to_string(state.menu) + ", item " + std::to_string(state.item) +
         ")\n" + Screen();
}

}  // namespace clinavex::testing
