// Connects the reference keys (entry/) to the tables behind them in the
// feature folders: help and bibliographies (aids/), more information
// (topics/). Start-up calls it before the first key is read.
#pragma once

namespace clinavex {

void InstallReferenceTables();

}  // namespace clinavex
