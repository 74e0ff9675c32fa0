// The more-information table. Text screens and the two nomograms are added
// here as their content is written; until then F4 finds no screen.
#include "topics/more_info_screens.h"

#include <algorithm>

#include "console/text_screens.h"
#include "topics/nomograms.h"

namespace clinavex {
namespace {

// The two graphics charts draw, wait and restore the screen themselves.
const MoreInfoScreen kAcidBaseNomogram{ShowAcidBaseNomogram, {}};
const MoreInfoScreen kAcetaminophenNomogram{ShowAcetaminophenNomogram, {}};

const std::vector<MoreInfoRow> kMoreInfoRows = {
    {{{"Acid-base"}}, AnyPage(), {&kAcidBaseNomogram}},
    {{{"Tylenol OD"}}, AnyPage(), {&kAcetaminophenNomogram}},
};

}  // namespace

const std::vector<MoreInfoRow>& MoreInfoRows() { return kMoreInfoRows; }

void ShowMoreInfoScreens(std::string_view context, int page) {
  ShowMoreInfoFrom(kMoreInfoRows, context, page);
}

void ShowMoreInfoFrom(const std::vector<MoreInfoRow>& rows, std::string_view context, int page) {
  const auto found = std::find_if(rows.begin(), rows.end(), [&](const MoreInfoRow& row) {
    return row.pages.Holds(page) && row.contexts.Answers(context);
  });
  if (found == rows.end()) return;
  for (const MoreInfoScreen* screen : found->screens) {
    if (screen->chart != nullptr) {
      screen->chart();
    } else {
      ShowTextScreen(WithContext(screen->screen, context));
    }
  }
}

}  // namespace clinavex
