// The pick list.
#include "entry/pick_list.h"

#include <algorithm>
#include <cctype>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/await_key.h"
#include "entry/context.h"
#include "entry/key_line.h"

namespace clinavex {
namespace {

constexpr int kLeft = 20, kTop = 3, kWidth = 40;
constexpr std::string_view kFooter = "  Enter-pick      Esc-quit  ";
constexpr KeyLineHint kKeys[] = {{"\x18/\x19/letter", "move"}, {"Enter", "pick"}, {"Esc", "quit"},
                                 {"F1", "help"}, {"F4", "more info"}, {"F5", "biblio"}};

void Draw(const std::vector<std::string>& names, int top, int at) {
  for (int row = 0; row < kPickRows; ++row) {
    const int i = top + row;
    std::string text = i < static_cast<int>(names.size()) ? names[i] : std::string();
    text = Cut(text, kWidth - 4);
    // The bar covers the name's characters only, as in the menus.
    SetColour(NormalColour);
    WriteAt(3, row + 2, std::string(kWidth - 4, ' '));
    SetColour(i == at ? HighlightColour : NormalColour);
    WriteAt(3, row + 2, text);
  }
  SetColour(NormalColour);
}

}  // namespace

std::optional<std::size_t> PickFromList(std::string_view title,
                                        const std::vector<std::string>& names,
                                        ContextString& context) {
  if (names.empty()) return std::nullopt;
  const int last = static_cast<int>(names.size()) - 1;
  int at = 0, top = 0;
  OpenWindow(kLeft, kTop, kLeft + kWidth - 1, kTop + kPickRows + 3, NormalColour, Framed, title,
             kFooter);
  const KeyLineScope keys(OfferedKeys(kKeys, context.str()));
  for (;;) {
    if (at < top) top = at;
    if (at >= top + kPickRows) top = at - kPickRows + 1;
    Draw(names, top, at);
    const KeyCode key = ReadCommandKey();
    if (IsReferenceKey(key)) {
      ServeReferenceKey(key, context);
      continue;
    }
    switch (key) {
      case kKeyUp: at = at == 0 ? last : at - 1; break;
      case kKeyDown: at = at == last ? 0 : at + 1; break;
      case kKeyPgUp: at = std::max(0, at - kPickRows); break;
      case kKeyPgDn: at = std::min(last, at + kPickRows); break;
      case kKeyHome: at = 0; break;
      case kKeyEnd: at = last; break;
      case kKeyEnter:
        CloseWindow();
        return static_cast<std::size_t>(at);
      case kKeyEsc:
        CloseWindow();
        context = kEscapeContext;
        return std::nullopt;
      default:
        if (std::isalpha(key) != 0) {
          // The next name after the highlight that starts with the letter.
          const char wanted = static_cast<char>(std::toupper(key));
          for (int step = 1; step <= last + 1; ++step) {
            const int i = (at + step) % (last + 1);
            if (!names[i].empty() && std::toupper(static_cast<unsigned char>(names[i][0])) == wanted) {
              at = i;
              break;
            }
          }
        }
        break;
    }
  }
}

}  // namespace clinavex
