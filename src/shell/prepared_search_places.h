// The search's places of the program's own texts, prepared when the
// program is built (the source is written by clinavex_search_corpus into
// the build tree and compiled into the program alone).
#pragma once

#include "shell/search_corpus.h"

namespace clinavex {

PreparedSearchPlaces ProgramSearchPlaces();

}  // namespace clinavex
