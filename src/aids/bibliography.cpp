// Placing an entry's references on its window: one line a row from row 3,
// each reference starting at the entry's first column and continuing at
// its continuation column.
#include "aids/bibliography.h"

#include <algorithm>

#include "console/text_screen_drawer.h"

namespace clinavex {

TextScreen BibliographyScreen(const Bibliography& entry) {
  TextScreen screen{entry.window, ReferenceColour, std::string(entry.title), {}};
  int row = 3;
  for (const Reference& reference : entry.references) {
    const int continuation = reference.continuation_column != 0 ? reference.continuation_column
                                                                : entry.continuation_column;
    bool first = true;
    for (std::string_view text : reference.lines) {
      screen.lines.push_back(
          {first ? entry.first_column : continuation, row++, ReferenceColour, std::string(text)});
      first = false;
    }
  }
  return screen;
}

bool HasBibliographyScreen(std::string_view context) {
  const auto& entries = Bibliographies();
  return std::any_of(entries.begin(), entries.end(),
                     [&](const Bibliography& entry) { return entry.contexts.Answers(context); });
}

void ShowBibliographyScreen(std::string_view context) {
  const auto& entries = Bibliographies();
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const Bibliography& entry) {
    return entry.contexts.Answers(context);
  });
  if (found == entries.end()) return;
  ShowTextScreen(WithContext(BibliographyScreen(*found), context));
}

}  // namespace clinavex
