// Placeholder until the rule lists land: nothing is recognised.
#include "pharm/drug_dictionary.h"

namespace clinavex {

void MatchDrugAtoL(std::string_view, NameString&, bool& found) { found = false; }
void MatchDrugMtoZ(std::string_view, NameString&, bool& found) { found = false; }

}  // namespace clinavex
