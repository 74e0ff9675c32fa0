// The driver table, the two terminal drivers and the graphics session.
#include "platform/graphics/graphics_drivers.h"

#include <sys/ioctl.h>

#include <array>
#include <memory>

#include "platform/graphics/image_encoders.h"
#include "platform/graphics/indexed_image.h"

namespace clinavex::platform {
namespace {

// Before the picture: the screen cleared in the chart's background colour,
// so that nothing of the text screen shows beside or below it, and the
// attributes back to plain, as the console's output leaves them.
std::string ClearForPicture(const GraphicsScreen& screen, const Palette& palette) {
  // PC colour numbers 0 to 7 as ANSI colours; 8 to 15 are their bright kin.
  static constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  const int background = screen.background();
  int sgr = kPcToAnsi[background & 7] + (background >= 8 ? 100 : 40);
  if (palette != kStandardPalette) {
    // A grey picture: the ANSI grey nearest the paper's (black, dark grey,
    // light grey, white).
    const int grey = palette[static_cast<std::size_t>(background & 15)].g;
    sgr = grey >= 213 ? 107 : grey >= 128 ? 47 : grey >= 43 ? 100 : 40;
  }
  return "\x1b[0;" + std::to_string(sgr) + "m\x1b[H\x1b[2J\x1b[0m";
}
// The kitty image's id, for deleting it again.
constexpr unsigned kKittyImageId = 640;
// Assumed when the terminal reports no pixel sizes: the VGA text cell.
constexpr CellSize kDefaultCell = {8, 16};

// The VGA driver on a sixel terminal. The picture covers 80 columns by 24
// rows: a sixel image that reaches into the last row makes xterm scroll
// the screen (or drop the image's bottom band when scrolling is off).
std::string ShowSixel(const GraphicsScreen& screen, CellSize cell, const TerminalGraphics& terminal,
                      const Palette& palette) {
  int width = kScreenColumns * cell.width;
  int height = (kScreenRows - 1) * cell.height;
  if (terminal.sixel_max_width > 0 && width > terminal.sixel_max_width) {
    height = height * terminal.sixel_max_width / width;
    width = terminal.sixel_max_width;
  }
  if (terminal.sixel_max_height > 0 && height > terminal.sixel_max_height) {
    width = width * terminal.sixel_max_height / height;
    height = terminal.sixel_max_height;
  }
  const IndexedImage picture = Resampled(Letterboxed(screen, width, height), width, height,
                                         static_cast<std::uint8_t>(screen.background()));
  return ClearForPicture(screen, palette) + EncodeSixel(picture, palette);
}

// The IBM 8514 driver on a kitty terminal: the PNG of the screen,
// letterboxed to the proportions of the 80 x 25 text area, which the
// terminal scales to fill it exactly.
std::string ShowKitty(const GraphicsScreen& screen, CellSize cell, const TerminalGraphics&,
                      const Palette& palette) {
  const IndexedImage picture =
      Letterboxed(screen, kScreenColumns * cell.width, kScreenRows * cell.height);
  return ClearForPicture(screen, palette) +
         KittyShowSequence(EncodePng(picture, palette), kKittyImageId, kScreenColumns, kScreenRows);
}

// A repaint of every cell removes a sixel image.
std::string RemoveSixel() { return {}; }
std::string RemoveKitty() { return KittyDeleteSequence(kKittyImageId); }

// Both encoders need only memory; a one-pixel image proves they run.
bool SixelReady() {
  return !EncodeSixel(IndexedImage{1, 1, {0}}).empty();
}
bool KittyReady() { return !EncodePng(IndexedImage{1, 1, {0}}).empty(); }

constexpr GraphicsDriver kSixelDriver = {"EGA/VGA", GraphicsAdapter::kVga, kVgaHighMode,
                                         SixelReady, ShowSixel, RemoveSixel};
constexpr GraphicsDriver kKittyDriver = {"IBM8514", GraphicsAdapter::kIbm8514, kIbm8514HighMode,
                                         KittyReady, ShowKitty, RemoveKitty};

struct Message {
  GraphicsCode code;
  std::string_view text;
};
constexpr Message kMessages[] = {
    {kGraphicsOk, "no error"},
    {kGraphicsNotDetected, "no terminal graphics (sixel or kitty) detected"},
    {kGraphicsNoDriver, "no graphics driver installed for this adapter"},
    {kGraphicsInvalidDriver, "graphics driver is invalid"},
    {kGraphicsNoMemory, "not enough memory for the graphics driver"},
    {kGraphicsInvalidMode, "graphics mode not supported by the driver"},
    {kGraphicsTooManyDrivers, "graphics driver table is full"},
};

constexpr std::size_t kMaxDrivers = 10;

struct Session {
  std::array<const GraphicsDriver*, kMaxDrivers> drivers{};
  std::array<bool, kMaxDrivers> proven{};  // its encoder has worked here
  std::size_t driver_count = 0;
  TerminalGraphics probe;
  bool probed = false;
  GraphicsCode last = kGraphicsOk;
  bool active = false;
  Terminal* terminal = nullptr;
  const GraphicsDriver* driver = nullptr;
  // 300 KB, made when graphics first starts.
  std::unique_ptr<GraphicsScreen> screen;
};

Session& State() {
  static Session session;
  return session;
}

GraphicsCode Result(GraphicsCode code) {
  State().last = code;
  return code;
}

}  // namespace

const GraphicsDriver& SixelDriver() { return kSixelDriver; }
const GraphicsDriver& KittyDriver() { return kKittyDriver; }

GraphicsCode LastGraphicsResult() { return State().last; }

std::string_view GraphicsErrorMessage(GraphicsCode code) {
  for (const Message& m : kMessages) {
    if (m.code == code) return m.text;
  }
  return "graphics error";
}

int InstallGraphicsDriver(const GraphicsDriver& driver) {
  Session& s = State();
  for (std::size_t i = 0; i < s.driver_count; ++i) {
    if (s.drivers[i] == &driver) {
      Result(kGraphicsOk);
      return static_cast<int>(i);
    }
  }
  if (driver.name.empty() || driver.ready == nullptr || driver.show == nullptr ||
      driver.remove == nullptr) {
    return Result(kGraphicsInvalidDriver);
  }
  if (s.driver_count == kMaxDrivers) return Result(kGraphicsTooManyDrivers);
  s.drivers[s.driver_count] = &driver;
  Result(kGraphicsOk);
  return static_cast<int>(s.driver_count++);
}

void ResetGraphicsDrivers() { State() = Session{}; }

void RememberTerminalGraphics(const TerminalGraphics& graphics) {
  State().probe = graphics;
  State().probed = true;
}
const TerminalGraphics& RememberedTerminalGraphics() { return State().probe; }
bool TerminalGraphicsKnown() { return State().probed; }

GraphicsAdapter DetectGraphicsAdapter() {
  const TerminalGraphics& probe = State().probe;
  if (probe.kitty) return GraphicsAdapter::kIbm8514;
  if (probe.sixel) return GraphicsAdapter::kVga;
  return GraphicsAdapter::kNone;
}

GraphicsCode InitGraphics(Terminal& terminal, GraphicsAdapter adapter, int mode) {
  Session& s = State();
  if (adapter == GraphicsAdapter::kNone) return Result(kGraphicsNotDetected);
  std::size_t index = s.driver_count;
  for (std::size_t i = 0; i < s.driver_count; ++i) {
    if (s.drivers[i]->adapter == adapter) index = i;
  }
  if (index == s.driver_count) return Result(kGraphicsNoDriver);
  const GraphicsDriver* driver = s.drivers[index];
  if (mode != driver->mode) return Result(kGraphicsInvalidMode);
  if (!s.proven[index]) {
    if (!driver->ready()) return Result(kGraphicsNoMemory);
    s.proven[index] = true;
  }
  if (s.screen) {
    *s.screen = GraphicsScreen{};
  } else {
    s.screen = std::make_unique<GraphicsScreen>();
  }
  s.terminal = &terminal;
  s.driver = driver;
  s.active = true;
  return Result(kGraphicsOk);
}

bool GraphicsActive() { return State().active; }

GraphicsScreen& ActiveGraphicsScreen() { return *State().screen; }

void ShowGraphics(const Palette& palette) {
  Session& s = State();
  if (!s.active) return;
  const auto picture = [palette] {
    const Session& shown = State();
    return shown.driver->show(*shown.screen, TerminalCellSize(*shown.terminal, shown.probe), shown.probe,
                              palette);
  };
  s.terminal->SetPicture(picture);
  s.terminal->WriteRaw(picture());
}

void CloseGraphics() {
  Session& s = State();
  if (!s.active) return;
  s.active = false;
  s.terminal->SetPicture({});
  s.terminal->WriteRaw(s.driver->remove());
  s.terminal->Invalidate();
}

CellSize TerminalCellSize(const Terminal& terminal, const TerminalGraphics& graphics) {
  if (graphics.cell_width > 0 && graphics.cell_height > 0) {
    return {graphics.cell_width, graphics.cell_height};
  }
  winsize ws{};
  const int fd = terminal.Descriptor();
  if (fd >= 0 && ioctl(fd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0 &&
      ws.ws_xpixel >= ws.ws_col && ws.ws_ypixel >= ws.ws_row) {
    // xterm counts its borders in: the whole-cell quotient drops them.
    return {ws.ws_xpixel / ws.ws_col, ws.ws_ypixel / ws.ws_row};
  }
  return kDefaultCell;
}

}  // namespace clinavex::platform
