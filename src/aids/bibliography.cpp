// Placing an entry's references on its window: one line a row from row 3,
// each reference starting at the entry's first column and continuing at
// its continuation column.
#include "aids/bibliography.h"

namespace clinavex {

std::vector<ScreenLine> BibliographyLines(const Bibliography& entry) {
  std::vector<ScreenLine> lines;
  int row = 3;
  for (const Reference& reference : entry.references) {
    const int continuation = reference.continuation_column != 0 ? reference.continuation_column
                                                                : entry.continuation_column;
    bool first = true;
    for (std::string_view text : reference.lines) {
      lines.push_back({first ? entry.first_column : continuation, row++, ReferenceColour, text});
      first = false;
    }
  }
  return lines;
}

}  // namespace clinavex
