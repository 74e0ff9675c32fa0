// The help index's entries come from the help table itself, so a screen
// added there is listed here without a second list to keep.
#include "aids/help_index.h"

#include <algorithm>
#include <cctype>

#include "aids/help_screens.h"
#include "base/bounded_string.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/key_line.h"

namespace clinavex {
namespace {

constexpr int kLeft = 22, kTop = 3, kRight = 58, kBottom = 23;
constexpr int kRows = 15;  // entries a page
constexpr int kWidth = kRight - kLeft - 3;

std::string NameFor(std::string_view kind, std::string_view context) {
  std::string name(context);
  if (kind == "Keys") name += " - keys";
  if (kind == "Key2") name += " - list keys";
  return name;
}

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

void DrawPage(const std::vector<HelpIndexEntry>& entries, std::size_t at) {
  const std::size_t first = at / kRows * kRows;
  for (int row = 0; row < kRows; ++row) {
    const std::size_t i = first + static_cast<std::size_t>(row);
    // The bar covers the entry's characters only, as in the menus.
    SetColour(NormalColour);
    WriteAt(2, 3 + row, std::string(kWidth, ' '));
    if (i >= entries.size()) continue;
    SetColour(i == at ? HighlightColour : NormalColour);
    WriteAt(3, 3 + row, Cut(entries[i].name, static_cast<std::size_t>(kWidth - 1)));
  }
  SetColour(NormalColour);
  const std::string page = "Page " + std::to_string(first / kRows + 1) + " of " +
                           std::to_string((entries.size() + kRows - 1) / kRows) + "  ";
  WriteAt(3, 18, page);
}

}  // namespace

const std::vector<HelpIndexEntry>& HelpIndexEntries() {
  static const std::vector<HelpIndexEntry> entries = [] {
    std::vector<HelpIndexEntry> list;
    auto add = [&](std::string_view kind, std::string_view context, std::string_view suffix = "") {
      std::string name = NameFor(kind, std::string(context) + std::string(suffix));
      const bool known = std::any_of(list.begin(), list.end(),
                                     [&](const HelpIndexEntry& e) { return e.name == name; });
      if (!known) list.push_back({std::move(name), kind, std::string(context)});
    };
    for (const HelpScreen& screen : HelpScreens()) {
      for (std::string_view context : screen.contexts.exact) add(screen.kind, context);
      // A screen for every context holding a text ("APACHE II - 1" ...).
      if (!screen.contexts.containing.empty()) add(screen.kind, screen.contexts.containing, " ...");
    }
    std::stable_sort(list.begin(), list.end(), [](const HelpIndexEntry& a, const HelpIndexEntry& b) {
      return Lower(a.name) < Lower(b.name);
    });
    return list;
  }();
  return entries;
}

std::size_t NextWithLetter(const std::vector<HelpIndexEntry>& entries, std::size_t from, char letter) {
  const int wanted = std::tolower(static_cast<unsigned char>(letter));
  for (std::size_t step = 1; step <= entries.size(); ++step) {
    const std::size_t i = (from + step) % entries.size();
    if (!entries[i].name.empty() &&
        std::tolower(static_cast<unsigned char>(entries[i].name[0])) == wanted) {
      return i;
    }
  }
  return from;
}

void ShowHelpIndex() {
  const std::vector<HelpIndexEntry>& entries = HelpIndexEntries();
  if (entries.empty()) return;
  OpenWindow(kLeft, kTop, kRight, kBottom, NormalColour, true, "Help index",
             "  Esc-quit   Enter-show it  ");
  SetColour(AccentColour);
  WriteAt(3, 2, "Arrows, PgUp/PgDn or a letter");
  static constexpr KeyLineHint kKeys[] = {
      {"Up/Down/PgUp/PgDn/letter", "move"}, {"Enter", "show it"}, {"Esc", "quit"}};
  const KeyLineScope keys(kKeys);
  const std::size_t last = entries.size() - 1;
  std::size_t at = 0;
  for (;;) {
    DrawPage(entries, at);
    const KeyCode key = ReadCommandKey();
    if (key == kKeyEsc) break;
    if (key == kKeyEnter) {
      ShowHelpScreen(entries[at].kind, entries[at].context);
    } else if (key == kKeyUp) {
      at = at == 0 ? last : at - 1;
    } else if (key == kKeyDown) {
      at = at == last ? 0 : at + 1;
    } else if (key == kKeyPgDn) {
      at = std::min(last, at + kRows);
    } else if (key == kKeyPgUp) {
      at = at < kRows ? 0 : at - kRows;
    } else if (key == kKeyHome) {
      at = 0;
    } else if (key == kKeyEnd) {
      at = last;
    } else if (std::isalpha(key) != 0) {
      const std::size_t next = NextWithLetter(entries, at, static_cast<char>(key));
      if (next == at && std::tolower(static_cast<unsigned char>(entries[at].name[0])) !=
                            std::tolower(key)) {
        Beep(200);
      }
      at = next;
    } else {
      Beep(200);
    }
  }
  CloseWindow();
}

}  // namespace clinavex
