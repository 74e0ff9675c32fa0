// The bibliographies F5 shows: the literature behind each topic and
// calculator, one window an entry. A reference starts at the entry's first
// column and its continuation lines two columns further in, one reference
// after another from row 3 with no empty row between them.
#pragma once

#include <string_view>
#include <vector>

#include "base/text_screen_model.h"

namespace clinavex {

struct Reference {
  std::vector<std::string_view> lines;
  int continuation_column = 0;  // 0: the entry's
};

struct Bibliography {
  ContextKeys contexts;
  WindowCorners window;
  std::string_view title;  // may name the context with kContextMark
  std::vector<Reference> references;
  int first_column = 3;
  int continuation_column = 5;
};

// At most one entry answers to a context.
const std::vector<Bibliography>& Bibliographies();

// Entries whose literature is kept beside a calculator's core, added
// after the table's own; one whose context an entry already answers is
// left out, so adding them again adds nothing. `make` is given at start-up
// and called when the table is first used, so that a start needs none of it.
void AddBibliographies(std::vector<Bibliography> (*make)());

// The entry's window, in ReferenceColour, with its lines as they stand there.
TextScreen BibliographyScreen(const Bibliography& entry);

// The F5 table's look-up: shows the entry that answers to `context`, or
// nothing.
void ShowBibliographyScreen(std::string_view context);
// Whether ShowBibliographyScreen would show a screen for it.
bool HasBibliographyScreen(std::string_view context);

}  // namespace clinavex
