// A framed list of names with a highlight: arrows, PgUp/PgDn, Home/End
// move it, a letter jumps to the next name starting with it, Enter picks,
// Esc leaves; F1, F4 and F5 are served for the context given.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/bounded_string.h"

namespace clinavex {

// The index of the name picked, or nullopt on Esc (with "Escape" in the
// context). Returns with its window closed.
std::optional<std::size_t> PickFromList(std::string_view title,
                                        const std::vector<std::string>& names,
                                        ContextString& context);

// The rows the list shows at once.
inline constexpr int kPickRows = 17;

}  // namespace clinavex
