// The drug interaction checker behind Pharm > "Drug interactions": up to
// twenty medications typed one at a time, each recognised at once by the
// drug name dictionary (a name it does not know is refused and asked for
// again, a near name taken with Y), the list shown with the canonical
// names, every pair run through the interaction tables, and one finding
// per pair shown in pages of at most 14 lines (severity, message and what
// to do; F4 gives mechanism and source), or a notice that none was found.
#pragma once

namespace clinavex {

// Runs the checker from its introduction to the last result page, or until
// Esc, and returns with every window it opened closed. Uses FormContext as
// its context string ("Interactions").
void CheckInteractions();

}  // namespace clinavex
