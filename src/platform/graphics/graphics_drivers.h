// The graphics library's session: the drivers installed at start-up, the
// adapter the terminal offers, starting and ending graphics, and the result
// code of the last operation with its message.
//
// The terminal stands in for the display adapter. A terminal that shows
// sixel images is driven like a VGA card, by the "EGA/VGA" driver; one that
// speaks the kitty graphics protocol like an IBM 8514, by the "IBM8514"
// driver. Either way the screen is 640 x 480 in 16 colours, drawn in memory
// and sent to the terminal as one picture that covers the 80 x 25 text
// area, scaled to it with its proportions kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/graphics/graphics_screen.h"
#include "platform/graphics/palette.h"
#include "platform/graphics/terminal_probe.h"
#include "platform/terminal.h"

namespace clinavex::platform {

enum class GraphicsAdapter { kNone, kVga, kIbm8514 };

// The one mode of each adapter that the library drives: 640 x 480 in 16
// colours.
inline constexpr int kVgaHighMode = 2;
inline constexpr int kIbm8514HighMode = 0;

// Result codes: 0 success, negative a failure.
using GraphicsCode = std::int16_t;
inline constexpr GraphicsCode kGraphicsOk = 0;
inline constexpr GraphicsCode kGraphicsNotDetected = -2;
inline constexpr GraphicsCode kGraphicsNoDriver = -3;
inline constexpr GraphicsCode kGraphicsInvalidDriver = -4;
inline constexpr GraphicsCode kGraphicsNoMemory = -5;
inline constexpr GraphicsCode kGraphicsInvalidMode = -10;
inline constexpr GraphicsCode kGraphicsTooManyDrivers = -11;

// The code of the most recent install or start, and a line of text for it.
GraphicsCode LastGraphicsResult();
std::string_view GraphicsErrorMessage(GraphicsCode code);

// The pixel size of the terminal's character cells.
struct CellSize {
  int width = 0;
  int height = 0;
};

// A driver: the adapter it serves and how it puts a screen on the terminal
// and takes it off again.
struct GraphicsDriver {
  std::string_view name;
  GraphicsAdapter adapter;
  int mode;
  // Whether the driver's encoder works in this process; asked when graphics
  // first starts with the driver.
  bool (*ready)();
  // The bytes that show `screen` over the text area in `palette`.
  std::string (*show)(const GraphicsScreen& screen, CellSize cell, const TerminalGraphics& terminal,
                      const Palette& palette);
  // The bytes that remove it again, before the text screen is repainted.
  std::string (*remove)();
};

// The two drivers the program carries.
const GraphicsDriver& SixelDriver();  // "EGA/VGA"
const GraphicsDriver& KittyDriver();  // "IBM8514"

// Makes `driver` available to InitGraphics. Returns its number (0 or more),
// or a negative code, which LastGraphicsResult reports as well. Nothing is
// encoded or allocated until graphics starts.
int InstallGraphicsDriver(const GraphicsDriver& driver);
// Forgets every installed driver and the probe (tests).
void ResetGraphicsDrivers();

// The probe's answer, kept from the first chart for every later detection.
void RememberTerminalGraphics(const TerminalGraphics& graphics);
const TerminalGraphics& RememberedTerminalGraphics();
// Whether an answer has been remembered since the last reset.
bool TerminalGraphicsKnown();

// The adapter the terminal offers: IBM 8514 for kitty graphics (exact
// colours, scaled by the terminal), else VGA for sixel, else none.
GraphicsAdapter DetectGraphicsAdapter();

// Starts graphics in `mode` of `adapter` on `terminal`: the screen is
// cleared to black, drawing in white. Returns the result code; a driver
// whose encoder does not work gives kGraphicsNoMemory.
GraphicsCode InitGraphics(Terminal& terminal, GraphicsAdapter adapter, int mode);
bool GraphicsActive();
// The screen being drawn on while graphics runs.
GraphicsScreen& ActiveGraphicsScreen();
// Sends the screen as it now is to the terminal, its colours shown in
// `palette` (kGreyPalette on a monochrome display).
void ShowGraphics(const Palette& palette = kStandardPalette);
// Removes the picture and has the terminal repaint the text screen at its
// next present.
void CloseGraphics();

// The cell size the pictures are scaled for: the terminal's own answer,
// else the window's pixel size divided into cells, else 8 x 16.
CellSize TerminalCellSize(const Terminal& terminal, const TerminalGraphics& graphics);

}  // namespace clinavex::platform
