// Drug names as the checker takes them, for the checker and for every
// feature that looks a drug up in its tables (drug dosing, the aminophylline
// calculator): a typed name resolved to its canonical name and its generic
// ingredients, a near name offered for a misspelling, the names known, and
// the interaction rules recorded for one drug. Screen-free.
#pragma once

#include <optional>
#include <span>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "pharm/rules/mechanism_rules.h"

namespace clinavex {

struct ResolvedName {
  // The name shown in brackets behind the typed one and the key of the
  // older tables: for a product, the older dictionary's canonical name of
  // its generic or trade names where it knows one, else the generic name
  // (ingredients joined by "/" for a combination product); for any other
  // name, the older dictionary's canonical name.
  std::string canonical;
  // The generic ingredients; empty for a name only the older dictionary
  // knows (a class word such as "BETA BLOCKER", a food).
  std::vector<std::string> ingredients;
};

// The name compared without regard to case, full stops, apostrophes,
// hyphens, slashes and repeated blanks ("St. John's wort" and
// "ST JOHNS WORT" are one name).
std::string DrugNameKey(std::string_view typed);

// A typed name (any case) as the checker knows it, or nothing. Every name
// of one product gives the same canonical name and ingredients.
std::optional<ResolvedName> ResolveDrugName(std::string_view typed);

// The known name nearest to a name that is not known, in capitals: within
// one edit (a letter inserted, deleted, replaced, or two swapped) for every
// four letters typed, at least one; among equally near names one of
// today's products first. Nothing when no known name is that close.
std::optional<std::string> SuggestDrugName(std::string_view typed);

// The same nearness among `names`, for a list of its own (the dosing
// table's): among equally near names one for which `preferred` holds
// first, then one that starts with the letter typed first, then the one
// nearest in length. Nothing when no name is that close.
std::optional<std::string> NearestDrugName(std::string_view typed,
                                           std::span<const std::string> names,
                                           bool (*preferred)(const std::string& name));

// Every name the checker takes, in capitals, sorted, each once.
const std::vector<std::string>& KnownDrugNames();

// The words the rules match for a resolved drug: its canonical name, its
// ingredients and every class that holds one of them; the classes of the
// canonical name only for a drug without ingredients (a name only the older
// dictionary knows).
std::set<std::string, std::less<>> DrugTags(const ResolvedName& drug);

// The rules of the mechanism tables that apply to `generic` (a generic
// name, any case) with some partner: those whose either side is the drug
// or one of its classes.
std::vector<const MechanismRule*> InteractionsRecordedFor(std::string_view generic);

// The rules whose partner raises the levels of `generic` (e.g. all that
// raise theophylline).
std::vector<const MechanismRule*> RulesRaisingLevelsOf(std::string_view generic);

// The drugs a side of a rule stands for: a class's members, or the one drug
// a side names.
std::vector<std::string_view> DrugsOnSide(std::string_view side);

}  // namespace clinavex
