// The drugs the interaction tables record with one effect on one drug: the
// aminophylline form lists those that raise theophylline levels.
#pragma once

#include <string_view>
#include <vector>

#include "pharm/tables/interaction_tables.h"

namespace clinavex {

// The canonical names (in table order, each once) recorded with `effect`
// against `canonical`, whether `canonical` is the key drug of the group or
// the partner of the entry. Tests on typed names are left out.
std::vector<std::string_view> RecordedPartners(std::string_view canonical, std::string_view effect);

// RecordedPartners("A THEOPHYLLINE", the "may raise theophylline levels" effect).
std::vector<std::string_view> DrugsRaisingTheophylline();

}  // namespace clinavex
