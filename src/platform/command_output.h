// What every command does at its end and at its start with the
// environment: the output flushed and a failed write told apart from a
// reader that has gone, and the NO_COLOR convention read in one place.
#pragma once

#include <iosfwd>

namespace clinavex::platform {

// The exit status once `out` is flushed: `code` when everything was
// written, and also, quietly, when the output is a pipe whose reader has
// gone (as `| head` does once it has what it wants); otherwise (a full
// disk, a device error) one line on `err` naming the reason, and 1.
int FinishCommandOutput(int code, std::ostream& out, std::ostream& err);

// NO_COLOR as its convention has it: present and not empty.
bool NoColorRequested();

}  // namespace clinavex::platform
