// The scrolling text window.
#include "entry/scrolling_text.h"

#include <algorithm>
#include <optional>

#include "base/cp437.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/await_key.h"
#include "entry/context.h"
#include "entry/key_line.h"
#include "entry/list_keys.h"

namespace clinavex {
namespace {

constexpr std::string_view kFooter = "Esc-quit  PgUp/PgDn  F1-help";
constexpr int kWidth = kScrollingWidth;
constexpr KeyLineHint kKeys[] = {{"Up/Down/PgUp/PgDn", "scroll"}, {"Esc", "close"},
                                 {"F1", "help"}, {"F4", "more info"}, {"F5", "biblio"}};

void DrawRows(const std::vector<std::string>& shown, int top) {
  SetColour(NormalColour);
  for (int row = 0; row < kScrollingRows; ++row) {
    const int at = top + row;
    std::string text = at < static_cast<int>(shown.size()) ? shown[at] : std::string();
    text.resize(kWidth, ' ');
    WriteAt(3, row + 2, text);
  }
  // Where the view is: a mark on the frame when more lies above or below.
  const bool above = top > 0;
  const bool below = top + kScrollingRows < static_cast<int>(shown.size());
  SetColour(above ? AccentColour : NormalColour);
  WriteAt(76, 1, above ? " \x18 " : "\xCD\xCD\xCD");
  SetColour(below ? AccentColour : NormalColour);
  WriteAt(76, kScrollingRows + 2, below ? " \x19 " : "\xC4\xC4\xC4");
  SetColour(NormalColour);
}

}  // namespace

std::string Utf8ToPcText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    if (static_cast<unsigned char>(text[i]) < 0x80) {  // ASCII, itself in both
      out += text[i++];
      continue;
    }
    const std::optional<char32_t> c = platform::DecodeUtf8(text, i);
    if (!c) {
      out += '?';  // a malformed byte
      ++i;
    } else if (*c < 0x80) {
      out += static_cast<char>(*c);
    } else {
      out += platform::Transliterated(*c);
    }
  }
  return out;
}

void ShowScrollingText(std::string_view title, const std::vector<std::string>& lines,
                       ContextString& context) {
  std::vector<std::string> shown;
  shown.reserve(lines.size());
  for (const std::string& line : lines) shown.push_back(Cut(Utf8ToPcText(line), kWidth));
  const int last_top = std::max(0, static_cast<int>(shown.size()) - kScrollingRows);
  int top = 0;
  OpenWindow(1, 2, 80, kScrollingRows + 5, NormalColour, Framed, title, kFooter);
  const KeyLineScope keys(OfferedKeys(kKeys, context.str()));
  for (;;) {
    DrawRows(shown, top);
    const KeyCode key = ReadCommandKey();
    if (IsReferenceKey(key)) {
      ServeReferenceKey(key, context);
      continue;
    }
    if (ScrollInView(key, top, last_top, kScrollingRows)) continue;
    if (key == kKeyEsc || key == kKeyEnter) {
      CloseWindow();
      return;
    }
  }
}

}  // namespace clinavex
