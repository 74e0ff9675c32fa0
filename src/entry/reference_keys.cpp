// The dispatchers of the reference keys. Each cuts its arguments, finds the
// first row of its table that answers, and shows that row's screen; a
// context without a row returns at once, drawing nothing and reading no key.
#include "entry/reference_keys.h"

#include <algorithm>

#include "aids/bibliography.h"
#include "aids/help_screens.h"
#include "console/bounded_string.h"
#include "topics/more_info_screens.h"

namespace clinavex {
namespace {

// The context as a help screen writes it.
std::string_view Shown(std::string_view context, ContextShown shown) {
  if (shown == ContextShown::kWhole) return context;
  return context.substr(0, context.size() - std::min<std::size_t>(3, context.size()));
}

}  // namespace

void ShowHelp(std::string_view kind_text, std::string_view context_text) {
  const BoundedString<4> kind = kind_text;
  const NameString context = context_text;
  const auto& screens = HelpScreens();
  const auto found = std::find_if(screens.begin(), screens.end(), [&](const HelpScreen& screen) {
    return kind == screen.kind && screen.contexts.Answers(context);
  });
  if (found == screens.end()) return;
  ShowTextScreen(found->window, found->colour, found->title, found->lines,
                 Shown(context, found->shown));
}

void ShowMoreInfo(std::string_view context, int page) {
  ShowMoreInfoFrom(MoreInfoRows(), context, page);
}

void ShowMoreInfoFrom(const std::vector<MoreInfoRow>& rows, std::string_view context_text,
                      int page) {
  const BoundedString<255> context = context_text;
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const MoreInfoRow& row) {
    return row.pages.Holds(page) && row.contexts.Answers(context);
  });
  if (found == rows.end()) return;
  for (const MoreInfoScreen* screen : found->screens) {
    if (screen->chart != nullptr) {
      screen->chart();
    } else {
      ShowTextScreen(screen->window, AccentColour, screen->title, screen->lines, context);
    }
  }
}

void ShowBibliography(std::string_view context_text) {
  const NameString context = context_text;
  const auto& entries = Bibliographies();
  const auto found = std::find_if(entries.begin(), entries.end(), [&](const Bibliography& entry) {
    return entry.contexts.Answers(context);
  });
  if (found == entries.end()) return;
  ShowTextScreen(found->window, ReferenceColour, found->title, BibliographyLines(*found), context);
}

}  // namespace clinavex
