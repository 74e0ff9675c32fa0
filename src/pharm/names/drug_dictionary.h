// The drug name dictionary: a medication as typed (trade name, generic
// name, spelling variant or class word, upper case) to its canonical name,
// the key of the interaction tables.
#pragma once

#include <string_view>

#include "base/bounded_string.h"

namespace clinavex {

// The first list, canonical names "AN ACE INHIBITOR" to "LOVASTATIN".
// `found` is set false on entry; `canonical` changes only when a rule holds.
void MatchDrugAtoL(std::string_view name, NameString& canonical, bool& found);
// The second list, "MAGNESIUM SULFATE" to "ZINC"; the same contract.
void MatchDrugMtoZ(std::string_view name, NameString& canonical, bool& found);

// A medication as the checker and `clinavex interactions` recognise it: the
// first list, then the second only when the first finds nothing. True when
// either knows the name; `canonical` changes only then.
bool RecogniseDrug(std::string_view name, NameString& canonical);

}  // namespace clinavex
