// The charts' frame on the text screen, driven through the headless
// terminal: the picture goes to the terminal before the key is read, the
// key ends it, the text screen comes back exactly and the cursor stays
// hidden; without an accepted adapter the chart is drawn in the text
// screen, or where even that cannot show, the "Error" window, and the page
// under it is untouched.
#include <gtest/gtest.h>

#include "base/cp437.h"
#include "base/settings.h"
#include "charts/graphics_start_up.h"
#include "charts/nomograms.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/reference_keys.h"
#include "platform/graphics/graphics_drivers.h"
#include "platform/graphics/palette.h"
#include "support/screen_harness.h"
#include "platform/graphics_test_images.h"

namespace clinavex {
namespace {

using testing::AttrAt;
using testing::CharAt;
using testing::RowText;
using testing::ScreenDump;
using testing::Snapshot;
namespace keys = testing::keys;

enum class Terminal { kSixel, kKitty, kNeither };

class NomogramScreenTest : public testing::ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    platform::ResetGraphicsDrivers();
    platform::InstallGraphicsDriver(platform::SixelDriver());
    platform::InstallGraphicsDriver(platform::KittyDriver());
    // A page under the chart: a window with text, the cursor on.
    SetColour(PageColour);
    ClearWindow();
    OpenWindow(10, 3, 70, 20, PopupColour, Framed, "Acid-base", "Esc-quit");
    WriteAt(3, 3, "Metabolic Acidosis");
    CursorOn();
    page_ = Snapshot();
  }
  void TearDown() override {
    platform::CloseGraphics();
    platform::ResetGraphicsDrivers();
    ScreenTest::TearDown();
  }
  void Offer(Terminal kind) {
    platform::TerminalGraphics g;
    g.answered = true;
    g.sixel = kind == Terminal::kSixel;
    g.kitty = kind == Terminal::kKitty;
    platform::RememberTerminalGraphics(g);
  }
  std::string page_;
};

struct ChartCase {
  std::string_view name;
  void (*show)();
  Terminal terminal;
  std::string_view picture;  // what the picture starts with
  std::string_view removal;  // what ends the terminal output
};

std::ostream& operator<<(std::ostream& os, const ChartCase& c) { return os << c.name; }

TEST_F(NomogramScreenTest, ChartShowsUntilAKeyThenTheTextScreenIsBack) {
  const ChartCase cases[] = {
      {"acid-base, sixel", ShowAcidBaseNomogram, Terminal::kSixel, "\x1b[0;106m\x1b[H\x1b[2J\x1b[0m\x1bP", "\x1b\\"},
      {"acid-base, kitty", ShowAcidBaseNomogram, Terminal::kKitty, "\x1b[0;106m\x1b[H\x1b[2J\x1b[0m\x1b_Ga=T,f=100",
       "\x1b_Ga=d,d=I,i=640,q=2\x1b\\"},
      {"acetaminophen, sixel", ShowAcetaminophenNomogram, Terminal::kSixel, "\x1b[0;106m\x1b[H\x1b[2J\x1b[0m\x1bP", "\x1b\\"},
      {"acetaminophen, kitty", ShowAcetaminophenNomogram, Terminal::kKitty,
       "\x1b[0;106m\x1b[H\x1b[2J\x1b[0m\x1b_Ga=T,f=100", "\x1b_Ga=d,d=I,i=640,q=2\x1b\\"},
  };
  for (const ChartCase& c : cases) {
    Offer(c.terminal);
    const std::size_t sent_before = terminal().raw_output().size();
    const int invalidations = terminal().invalidations();
    // No key yet: the chart waits, its picture already sent.
    EXPECT_TRUE(Run(c.show).script_exhausted) << c;
    const std::string sent = terminal().raw_output().substr(sent_before);
    EXPECT_TRUE(sent.starts_with(c.picture)) << c;
    EXPECT_TRUE(platform::GraphicsActive()) << c;
    EXPECT_FALSE(terminal().last_cursor().visible) << c << ": the cursor would show on the chart";
    platform::CloseGraphics();
    // With a key (an extended one: both bytes are read).
    CursorOn();
    Press({keys::F4, keys::Char('x')});
    EXPECT_FALSE(Run(c.show).script_exhausted) << c;
    EXPECT_EQ(terminal().KeysLeft(), 1u) << c;
    terminal().ClearScript();
    EXPECT_TRUE(terminal().raw_output().ends_with(c.removal)) << c;
    EXPECT_EQ(terminal().invalidations(), invalidations + 2) << c << ": the text screen is repainted";
    EXPECT_FALSE(platform::GraphicsActive()) << c;
    EXPECT_EQ(Snapshot(), page_) << c << "\n" << ScreenDump();
    EXPECT_FALSE(CursorVisible()) << c;
    EXPECT_EQ(WindowDepth(), 1) << c;
    CursorOn();
  }
}

// A terminal in plain ASCII can show neither a picture nor the chart in
// text: the "Error" window says what would show it.
TEST_F(NomogramScreenTest, WithoutPicturesOrUnicodeTheErrorWindowShowsOverThePage) {
  platform::SetUnicodeShown(false);
  const std::pair<void (*)(), std::string_view> charts[] = {
      {ShowAcidBaseNomogram, "clinavex chart acid-base --png FILE"},
      {ShowAcetaminophenNomogram, "clinavex chart acetaminophen --png FILE"}};
  for (const auto& [show, command] : charts) {
    Offer(Terminal::kNeither);
    EXPECT_TRUE(Run(show).script_exhausted);
    EXPECT_NE(RowText(5, 14, 52).find("Error"), std::string::npos) << ScreenDump();
    EXPECT_EQ(RowText(7, 16, 27), "  A VGA or IBM8514 graphics") << ScreenDump();
    EXPECT_EQ(RowText(8, 16, 24), "card is not installed...");
    EXPECT_EQ(RowText(10, 16, 40), "The chart needs a terminal with sixel or");
    EXPECT_EQ(RowText(11, 16, 41), "kitty graphics, or write it as a picture:");
    EXPECT_EQ(RowText(12, 16, static_cast<int>(command.size())), command);
    EXPECT_EQ(AttrAt(24, 7), testing::ColourAttr(AccentColour));
    EXPECT_EQ(AttrAt(16, 12), testing::ColourAttr(AccentColour));
    EXPECT_EQ(CharAt(20, 13), 0xC4) << "the footer's rule, under the last line";
    EXPECT_NE(RowText(14, 14, 52).find("Press any key to continue..."), std::string::npos);
    EXPECT_TRUE(terminal().raw_output().empty()) << "no picture is sent";
    CloseWindow();
    // The key closes the window; the page is as it was.
    Press({keys::Esc});
    EXPECT_FALSE(Run(show).script_exhausted);
    EXPECT_EQ(Snapshot(), page_) << ScreenDump();
    EXPECT_EQ(WindowDepth(), 1);
  }
  platform::SetUnicodeShown(std::nullopt);
}

// Without pictures but with Unicode, the chart is drawn in the text screen:
// a few known cells of each (the scales, a region's colour, the normal
// box, the key), then the key press brings the page back.
TEST_F(NomogramScreenTest, WithoutPicturesTheChartIsDrawnInText) {
  platform::SetUnicodeShown(true);
  Offer(Terminal::kNeither);
  auto foreground = [](int column, int row) { return AttrAt(column, row) & 0x0F; };
  auto background = [](int column, int row) { return AttrAt(column, row) >> 4; };

  EXPECT_TRUE(Run(ShowAcidBaseNomogram).script_exhausted);
  EXPECT_TRUE(terminal().raw_output().empty()) << "no picture is sent";
  EXPECT_EQ(RowText(2, 10, 5), "0    ") << ScreenDump();
  EXPECT_EQ(RowText(2).substr(RowText(2).find_last_not_of(' ') - 2, 3), "100") << ScreenDump();
  EXPECT_EQ(RowText(14, 6, 3), "7.4");
  EXPECT_EQ(RowText(13, 3, 2), "pH");
  EXPECT_NE(RowText(23).find("pCO2 (mm Hg)"), std::string::npos);
  EXPECT_EQ(RowText(3, 11, 2), "╔═") << "the frame";
  EXPECT_EQ(RowText(21, 73, 1), "╝");
  // Metabolic acidosis at pCO2 20, pH 7.2: light red.
  EXPECT_EQ(CharAt(24, 9), 0xDB);
  EXPECT_EQ(foreground(24, 9), 12);
  // The normal box at pCO2 37 to 43 and pH 7.37 to 7.43: green halves over
  // the cross-hair's row and under it, the cross-hair stopping beside it.
  for (int column = 34; column <= 37; ++column) {
    EXPECT_EQ(CharAt(column, 13), 0xDC) << column << "\n" << ScreenDump();
    EXPECT_EQ(foreground(column, 13), 2) << column;
    EXPECT_EQ(background(column, 14), 2) << column;
  }
  EXPECT_EQ(CharAt(33, 14), 0xC4) << "the cross-hair, red on the region";
  EXPECT_EQ(CharAt(36, 12), 0xB3) << "the cross-hair above the box";
  EXPECT_EQ(RowText(25, 2, 10), "█ acidosis");
  EXPECT_EQ(foreground(2, 25), 12);
  EXPECT_NE(RowText(25).find("░ mixed disorder"), std::string::npos) << RowText(25);
  EXPECT_FALSE(CursorVisible());
  RestoreTextScreen();
  Press({keys::Char('x')});
  EXPECT_FALSE(Run(ShowAcidBaseNomogram).script_exhausted);
  EXPECT_EQ(Snapshot(), page_) << ScreenDump();
  EXPECT_EQ(WindowDepth(), 1);

  EXPECT_TRUE(Run(ShowAcetaminophenNomogram).script_exhausted);
  EXPECT_EQ(RowText(3, 16, 22), "Acetaminophen Overdose") << ScreenDump();
  EXPECT_EQ(RowText(5, 14, 1), "╔");
  EXPECT_NE(RowText(20).find("24"), std::string::npos) << "the hours";
  // The band, red, crossing the 50 ug/ml grid line at about 8 hours.
  int red = 0;
  for (int column = 14; column <= 58; ++column) red += foreground(column, 11) == 4 ? 1 : 0;
  EXPECT_GE(red, 3) << ScreenDump();
  RestoreTextScreen();
  Press({keys::Esc});
  EXPECT_FALSE(Run(ShowAcetaminophenNomogram).script_exhausted);
  EXPECT_EQ(Snapshot(), page_) << ScreenDump();
  platform::SetUnicodeShown(std::nullopt);
}

// On a monochrome display the regions differ by shade, the key alike; Setup's
// Monochrome draws the chart exactly as a monochrome display (--mono,
// NO_COLOR) does.
TEST_F(NomogramScreenTest, InMonochromeTheRegionsAreShades) {
  platform::SetUnicodeShown(true);
  Offer(Terminal::kNeither);
  struct Way {
    const char* name;
    bool display;  // else Setup's choice
  };
  std::string drawn[2];
  for (const Way& way : {Way{"the display", true}, Way{"Setup", false}}) {
    SCOPED_TRACE(way.name);
    terminal().SetMonochrome(way.display);
    Settings settings;
    settings.colour = way.display;
    SetCurrentSettings(settings);
    EXPECT_TRUE(Run(ShowAcidBaseNomogram).script_exhausted);
    struct Case {
      int column, row;
      std::uint8_t glyph;
    };
    const Case cases[] = {
        {24, 9, 0xB2},   // metabolic acidosis: dark shade
        {19, 17, 0xB1},  // respiratory alkalosis: medium shade
        {40, 5, 0xB0},   // mixed: light shade
        {35, 14, 0xDB},  // normal: full block
        {2, 25, 0xB2}, {14, 25, 0xB1}, {27, 25, 0xB0}, {45, 25, 0xDB},  // the key
    };
    for (const Case& c : cases) {
      EXPECT_EQ(CharAt(c.column, c.row), c.glyph) << c.column << "," << c.row << "\n" << ScreenDump();
      EXPECT_EQ(AttrAt(c.column, c.row), 0x07) << c.column << "," << c.row;
    }
    drawn[way.display ? 0 : 1] = Snapshot();
    RestoreTextScreen();
  }
  EXPECT_EQ(drawn[0], drawn[1]);
  terminal().SetMonochrome(false);
  SetCurrentSettings(Settings{});
  platform::SetUnicodeShown(std::nullopt);
}

// The picture on a monochrome display, or under Setup's Monochrome, is in
// greys: the paper white, every colour of the chart a grey of its own.
TEST_F(NomogramScreenTest, InMonochromeThePictureIsGrey) {
  Offer(Terminal::kSixel);
  Settings settings;
  settings.colour = false;
  SetCurrentSettings(settings);
  const std::size_t sent_before = terminal().raw_output().size();
  EXPECT_TRUE(Run(ShowAcidBaseNomogram).script_exhausted);
  const std::string sent = terminal().raw_output().substr(sent_before);
  platform::CloseGraphics();
  SetCurrentSettings(Settings{});
  ASSERT_TRUE(sent.starts_with("\x1b[0;107m\x1b[H\x1b[2J\x1b[0m\x1bP")) << "cleared in white";
  const testing::RgbImage image = testing::DecodeSixel(sent.substr(sent.find("\x1bP")));
  ASSERT_GT(image.width, 0);
  int off_grey = 0;
  for (const platform::Rgb& pixel : image.pixels) off_grey += pixel.r != pixel.g || pixel.g != pixel.b;
  EXPECT_EQ(off_grey, 0);
  for (std::size_t i = 0; i < platform::kGreyPalette.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(platform::kGreyPalette[i], platform::kGreyPalette[j]) << i << " and " << j;
    }
  }
}

// A blood gas plotted on the acid-base chart: its place on the scales, the
// disc in the picture and the square in the text drawing; a point outside
// the frame is not plotted.
TEST_F(NomogramScreenTest, ABloodGasPointIsPlottedInBothDrawings) {
  struct Case {
    double ph, pco2;
    std::optional<platform::Point> at;
  };
  const Case cases[] = {
      {7.4, 40, platform::Point{280, 250}}, {7.2, 60, platform::Point{380, 170}},
      {7.45, 40, platform::Point{280, 266}}, {8.0, 30, platform::Point{230, 356}},
      {6.8, 40, std::nullopt},  {7.4, 0, std::nullopt}, {7.4, 120, std::nullopt},
  };
  for (const Case& c : cases) {
    const auto at = AcidBasePosition(c.ph, c.pco2);
    ASSERT_EQ(at.has_value(), c.at.has_value()) << c.ph << " " << c.pco2;
    if (at) {
      EXPECT_EQ(at->x, c.at->x) << c.ph;
      EXPECT_EQ(at->y, c.at->y) << c.ph;
    }
  }
  platform::GraphicsScreen chart;
  DrawAcidBaseNomogram(chart);
  EXPECT_TRUE(MarkAcidBasePoint(chart, 7.2, 60));
  EXPECT_FALSE(MarkAcidBasePoint(chart, 6.5, 60));
  EXPECT_EQ(chart.Shown(380, 170), platform::kBlue);
  EXPECT_EQ(chart.Shown(385, 170), platform::kWhite);

  platform::SetUnicodeShown(true);
  Offer(Terminal::kNeither);
  EXPECT_TRUE(Run([] { ShowAcidBaseNomogramAt({7.2, 60}); }).script_exhausted);
  EXPECT_EQ(CharAt(48, 9), 0xFE) << ScreenDump();
  RestoreTextScreen();
  platform::SetUnicodeShown(std::nullopt);
}

// A terminal that offers an adapter whose driver failed to start is a
// failure to start graphics as well: the "Error" window, with the code.
TEST_F(NomogramScreenTest, StartGraphicsResults) {
  std::int16_t result = 99;
  Offer(Terminal::kNeither);
  StartGraphics(result);
  EXPECT_EQ(result, -2);
  Offer(Terminal::kSixel);
  StartGraphics(result);
  EXPECT_EQ(result, 0);
  platform::CloseGraphics();
  platform::ResetGraphicsDrivers();
  Offer(Terminal::kKitty);
  StartGraphics(result);
  EXPECT_EQ(result, platform::kGraphicsNoDriver);
  Press({keys::Enter});
  EXPECT_FALSE(Run(ShowAcidBaseNomogram).script_exhausted);
  EXPECT_EQ(Snapshot(), page_);
}

// Start-up installs both drivers and asks the terminal nothing; the first
// chart asks once, and its answer serves every later chart. A driver that
// cannot be installed ends the program with its name and the library's
// message.
TEST_F(NomogramScreenTest, DriversAtStartUpTheTerminalAskedAtTheFirstChart) {
  platform::ResetGraphicsDrivers();
  InstallGraphicsDrivers();
  EXPECT_FALSE(platform::TerminalGraphicsKnown());
  EXPECT_TRUE(terminal().queries().empty());
  EXPECT_EQ(platform::InitGraphics(terminal(), platform::GraphicsAdapter::kVga, platform::kVgaHighMode), 0);
  platform::CloseGraphics();
  EXPECT_EQ(platform::InitGraphics(terminal(), platform::GraphicsAdapter::kIbm8514, platform::kIbm8514HighMode), 0);
  platform::CloseGraphics();

  // A kitty terminal's answers: the chart shows, and the second chart does
  // not ask again.
  terminal().SetReplies("\x1b_Gi=31;OK\x1b\\\x1b[?62;c");
  Press({keys::Esc, keys::Esc});
  const std::size_t sent_before = terminal().raw_output().size();
  EXPECT_FALSE(Run(ShowAcidBaseNomogram).script_exhausted);
  EXPECT_EQ(terminal().queries(), platform::GraphicsQueries());
  EXPECT_EQ(platform::DetectGraphicsAdapter(), platform::GraphicsAdapter::kIbm8514);
  EXPECT_NE(terminal().raw_output().find("\x1b_Ga=T,f=100", sent_before), std::string::npos);
  EXPECT_FALSE(Run(ShowAcetaminophenNomogram).script_exhausted);
  EXPECT_EQ(terminal().queries(), platform::GraphicsQueries()) << "asked once";
  EXPECT_EQ(Snapshot(), page_);

  platform::GraphicsDriver failing = platform::KittyDriver();
  failing.ready = [] { return false; };
  platform::ResetGraphicsDrivers();
  platform::InstallGraphicsDriver(failing);
  EXPECT_EQ(platform::InitGraphics(terminal(), platform::GraphicsAdapter::kIbm8514, platform::kIbm8514HighMode),
            platform::kGraphicsNoMemory);
  ::testing::internal::CaptureStderr();
  const testing::RunResult run = Run([] { AbortGraphics("IBM8514"); });
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "clinavex: IBM8514: not enough memory for the graphics driver\n");
  EXPECT_EQ(run.exit_code, 1);
}

// F4 in the two topics reaches the charts from any page; the context is
// compared exactly.
TEST_F(NomogramScreenTest, MoreInformationShowsTheChartsOfTheirTopics) {
  struct Case {
    std::string_view context;
    int page;
    bool chart;
  };
  const Case cases[] = {
      {"Acid-base", 1, true}, {"Acid-base", 6, true}, {"Tylenol OD", 2, true},
      {"acid-base", 1, false}, {"Tylenol OD ", 1, false}, {"Acid-base page", 1, false},
  };
  Offer(Terminal::kSixel);
  for (const Case& c : cases) {
    const std::size_t sent_before = terminal().raw_output().size();
    Press({keys::Enter});
    Run([&c] { ShowMoreInfo(c.context, c.page); });
    const bool shown = terminal().raw_output().size() > sent_before;
    EXPECT_EQ(shown, c.chart) << '"' << c.context << "\" page " << c.page;
    EXPECT_EQ(terminal().KeysLeft(), c.chart ? 0u : 1u) << c.context;
    terminal().ClearScript();
    EXPECT_EQ(Snapshot(), page_) << c.context;
  }
}

}  // namespace
}  // namespace clinavex
