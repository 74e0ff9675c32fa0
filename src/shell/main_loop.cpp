// Start-up, the menu bar and the main loop with its key table; Enter runs
// the item's feature from the menu table.
#include "shell/main_loop.h"

#include <array>
#include <string>
#include <vector>

#include "base/cp437_glyphs.h"
#include "base/settings.h"
#include "base/word_wrap.h"
#include "charts/graphics_start_up.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/reference_keys.h"
#include "entry/search_key.h"
#include "forms/patient_panel.h"
#include "platform/random.h"
#include "shell/feature_seams.h"
#include "shell/menu_table.h"
#include "shell/setup_screen.h"
#include "shell/shell_screens.h"

namespace clinavex {

ContextString MenuTitle;

namespace {

int g_menu = 1;
int g_item = 1;
bool g_title_lit = false;  // whether the bar's title is drawn highlighted
void (*g_menu_wait_hook)() = nullptr;

std::string_view Title(int menu) { return MenuEntry(menu, 1); }
std::string_view Item(int menu, int entry) { return MenuEntry(menu, entry); }

void WriteTitle(ColourPair colour) {
  g_title_lit = colour == HighlightColour;
  SetColour(colour);
  WriteAt(MenuColumn(g_menu), 1, Title(g_menu));
}

void WriteItem(ColourPair colour) {
  SetColour(colour);
  WriteAt(3, g_item - 1, Item(g_menu, g_item));
}

void OpenPullDown() {
  const int n = ItemCount(g_menu);
  OpenWindow(MenuColumn(g_menu) - 3, 2, MenuColumn(g_menu) + 18, n + 3, NormalColour, Framed,
             "None", "None");
  for (int i = 1; i <= n; ++i) WriteAt(3, i + 1, Item(g_menu, i + 2));
  g_item = 3;
  WriteItem(HighlightColour);
}

int Previous(int menu) { return menu == 1 ? kMenuCount : menu - 1; }
int Next(int menu) { return menu == kMenuCount ? 1 : menu + 1; }

void MoveTitle(int to) {
  WriteTitle(NormalColour);
  g_menu = to;
  WriteTitle(HighlightColour);
}

void MoveItem(int to) {
  WriteItem(NormalColour);
  g_item = to;
  WriteItem(HighlightColour);
}

// Left or Right with a pull-down open: the next menu's pull-down opens,
// and no title on the bar is highlighted while it is open.
void SwitchPullDown(int to) {
  CloseWindow();
  WriteTitle(NormalColour);
  g_menu = to;
  OpenPullDown();
}

}  // namespace

// Setup: when the screen's choice changed (colour, monochrome), the menu
// screen is drawn again, so that nothing keeps the colours of before; the
// pull-down opens again on Setup, its title on the bar lit as it was.
void RunSetup(std::string_view) {
  const bool colour = CurrentSettings().colour;
  ShowSetup();
  if (CurrentSettings().colour == colour) return;
  const int item = g_item;
  const bool lit = g_title_lit;
  CloseWindow();
  SetTextWindow(1, 1, 80, 25);
  SetColour(PageColour);
  ClearWindow();
  DrawMenuBar();
  if (lit) WriteTitle(HighlightColour);
  OpenPullDown();
  MoveItem(item);
}

namespace {

void RunItem() {
  const std::string_view item = Item(g_menu, g_item);
  ContextKey = item;
  MenuTitle = Title(g_menu);
  DispatchItem(MenuTitle, ContextKey);
  // The feature may have changed the patient (a value kept from a form, a
  // medication the checker added): the bar shows her as she is now.
  DrawMenuBarEnd();
  // A feature left with Esc hands "Escape" back in its context string; the
  // menus have seen it, and nothing later may take it for a fresh Esc.
  if (ContextKey == kEscapeContext) ContextKey = item;
  if (FormContext == kEscapeContext) FormContext = "";
}

void HandleKey(KeyCode key) {
  const bool on_bar = g_item == 1;
  const std::string_view entry = on_bar ? Title(g_menu) : Item(g_menu, g_item);
  const int last = 2 + ItemCount(g_menu);
  switch (key) {
    case kKeyF5:
      ShowBibliography(entry);
      break;
    case kKeyF1:
      ShowHelp("Keys", entry);
      break;
    case kKeyLeft:
      if (on_bar) MoveTitle(Previous(g_menu));
      else SwitchPullDown(Previous(g_menu));
      break;
    case kKeyRight:
      if (on_bar) MoveTitle(Next(g_menu));
      else SwitchPullDown(Next(g_menu));
      break;
    case kKeyDown:
      if (on_bar) OpenPullDown();
      else MoveItem(g_item == last ? 3 : g_item + 1);
      break;
    case kKeyUp:
      if (on_bar) Beep(200);
      else MoveItem(g_item == 3 ? last : g_item - 1);
      break;
    case kKeyEnter:
      if (on_bar) OpenPullDown();
      else RunItem();
      break;
    case kSearchKey:
      if (on_bar) OpenSearchBox();
      break;
    case kKeyEsc:
      if (on_bar) {
        ConfirmQuit();
      } else {
        CloseWindow();
        SetTextWindow(1, 1, platform::kScreenColumns, platform::kScreenRows);
        g_item = 1;
        WriteTitle(HighlightColour);
      }
      break;
    default:
      break;  // keys without a meaning here are ignored
  }
}

}  // namespace

MenuState CurrentMenuState() { return {g_menu, g_item}; }

void SetMenuWaitHook(void (*hook)()) { g_menu_wait_hook = hook; }

void DispatchItem(std::string_view title, std::string_view item) {
  if (const MenuItem* found = FindMenuItem(title, item); found != nullptr) found->run(item);
}

void DrawMenuBar() {
  SetColour(NormalColour);
  WriteAt(1, 1, "    File   Topics   Formulas   Tools   Pharm   Print");
  DrawMenuBarEnd();

  struct Piece {
    ColourPair colour;
    std::string_view text;
  };
  static const std::string kArrows = std::string(" ") + kArrowUp + "/" + kArrowDown + "/" +
                                     kArrowLeft + "/" + kArrowRight;
  const Piece pieces[] = {
      {AccentColour, kArrows},          {NormalColour, " -cursor \xBA"},
      {AccentColour, " Enter"},         {NormalColour, "-open menu/run \xBA"},
      {AccentColour, " F1"},            {NormalColour, "-help "},
      {PageColour, "  "},               {AccentColour, " Esc"},
      {NormalColour, "-exit "},
  };
  GotoXY(1, 25);
  for (const Piece& piece : pieces) {
    SetColour(piece.colour);
    WriteText(piece.text);
  }
  SetColour(PageColour);
}

namespace {

// The notice's line, without the program's name that starts it on the
// error output, over as many lines as it needs.
void ShowStartNotice(std::string_view notice) {
  constexpr std::string_view kName = "clinavex: ";
  if (notice.starts_with(kName)) notice.remove_prefix(kName.size());
  constexpr std::size_t kWidth = 56;
  constexpr std::size_t kMostLines = 8;
  std::vector<std::string> lines = WrapWords(std::string(notice), kWidth);
  if (lines.size() > kMostLines) lines.resize(kMostLines);
  lines.emplace_back();
  lines.emplace_back("File > Setup saves the settings anew.");
  const int count = static_cast<int>(lines.size());
  OpenWindow(10, 6, 71, 11 + count, NormalColour, Framed, "Settings", kPressAnyKey);
  for (int i = 0; i < count; ++i) WriteAt(3, 3 + i, lines[static_cast<std::size_t>(i)]);
  WaitAnyKey();
  CloseWindow();
}

}  // namespace

void RunClinavex(std::string_view start_notice) {
  InstallGraphicsDrivers();
  InstallFeatureSeams();
  platform::SeedRandomFromClock();
  g_menu = 1;
  g_item = 1;
  ConsoleInit();
  CursorOff();
  ShowTitleScreens();
  if (!start_notice.empty()) ShowStartNotice(start_notice);
  DrawMenuBar();
  WriteTitle(HighlightColour);
  for (;;) {
    if (g_menu_wait_hook != nullptr) g_menu_wait_hook();
    HandleKey(ReadCommandKey());
  }
}

}  // namespace clinavex
