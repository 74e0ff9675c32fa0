// Dispatchers of the reference keys. Their tables are still empty: every
// context shows nothing.
#include "entry/reference_keys.h"

namespace clinavex {

void ShowHelp(std::string_view, std::string_view) {}
void ShowMoreInfo(std::string_view, int) {}
void ShowBibliography(std::string_view) {}

}  // namespace clinavex
