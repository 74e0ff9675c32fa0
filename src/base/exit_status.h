// The exit status of every command, the same whichever command it is.
#pragma once

namespace clinavex {

// What was asked for was found and shown (also: a medication list whose
// names are all known, whatever interactions it has).
inline constexpr int kExitFound = 0;
// A name or words that were looked for and are not there (a medication,
// drug, topic, sheet, body system, calculator, chart, phrase or search
// words), nothing to show, or a thing that could not be done (a risk table
// that cannot be read, a printer that refuses, output that cannot be
// written, no usable terminal).
inline constexpr int kExitNotFound = 1;
inline constexpr int kExitFailed = 1;
// The command line itself is wrong: an unknown command or option, an
// argument missing or malformed, a value the form would refuse, a name
// that fits several, a page the topic does not have.
inline constexpr int kExitUsage = 2;

}  // namespace clinavex
