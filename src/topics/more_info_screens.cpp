// The more-information table. Text screens and the two nomograms are added
// here as their content is written; until then F4 finds no screen.
#include "topics/more_info_screens.h"

#include "topics/nomograms.h"

namespace clinavex {
namespace {

// The two graphics charts draw, wait and restore the screen themselves.
const MoreInfoScreen kAcidBaseNomogram{ShowAcidBaseNomogram, {}, {}, {}};
const MoreInfoScreen kAcetaminophenNomogram{ShowAcetaminophenNomogram, {}, {}, {}};

const std::vector<MoreInfoRow> kMoreInfoRows = {
    {{{"Acid-base"}}, AnyPage(), {&kAcidBaseNomogram}},
    {{{"Tylenol OD"}}, AnyPage(), {&kAcetaminophenNomogram}},
};

}  // namespace

const std::vector<MoreInfoRow>& MoreInfoRows() { return kMoreInfoRows; }

}  // namespace clinavex
