// The more-information table. Text screens and the two nomograms are added
// here as their content is written; until then F4 finds no screen.
#include "topics/more_info_screens.h"

namespace clinavex {
namespace {

const std::vector<MoreInfoRow> kMoreInfoRows = {};

}  // namespace

const std::vector<MoreInfoRow>& MoreInfoRows() { return kMoreInfoRows; }

}  // namespace clinavex
