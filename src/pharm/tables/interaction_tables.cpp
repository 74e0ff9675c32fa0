// The evaluator of the interaction tables, and the pairing of the entered
// medications that runs them.
#include "pharm/tables/interaction_tables.h"

#include "pharm/tables/interaction_list.h"

namespace clinavex {
namespace {

struct Drug {
  NameString typed;
  NameString canonical;
};

bool Holds(const NameTest& test, const Drug& drug) {
  const std::string_view name = test.field == NameField::kTyped ? drug.typed : drug.canonical;
  if (test.match == NameComparison::kIs) return name == test.text;
  return name.find(test.text) != std::string_view::npos;
}

bool AnyHolds(const std::vector<NameTest>& tests, const Drug& drug) {
  for (const NameTest& test : tests) {
    if (Holds(test, drug)) return true;
  }
  return false;
}

}  // namespace

std::vector<const InteractionGroup*> KeyGroups(const InteractionTable& table, std::string_view name_a,
                                               std::string_view canonical_a) {
  const Drug a{name_a, canonical_a};
  std::vector<const InteractionGroup*> groups;
  for (const InteractionGroup& group : table) {
    if (AnyHolds(group.key, a)) groups.push_back(&group);
  }
  return groups;
}

void MatchKeyGroups(std::span<const InteractionGroup* const> groups, std::string_view name_a,
                    std::string_view canonical_a, std::string_view name_b, std::string_view canonical_b,
                    std::vector<const InteractionEntry*>& matches) {
  const Drug a{name_a, canonical_a};
  const Drug b{name_b, canonical_b};
  for (const InteractionGroup* group : groups) {
    for (const InteractionEntry& entry : group->entries) {
      const bool typed_as_holds = entry.typed_as.empty() || AnyHolds(entry.typed_as, a);
      if (typed_as_holds && AnyHolds(entry.partner, b) && !AnyHolds(entry.partner_unless, b)) {
        matches.push_back(&entry);
      }
    }
  }
}

std::vector<const InteractionEntry*> MatchInteractionTable(const InteractionTable& table,
                                                           std::string_view name_a,
                                                           std::string_view canonical_a,
                                                           std::string_view name_b,
                                                           std::string_view canonical_b) {
  const Drug a{name_a, canonical_a};
  const Drug b{name_b, canonical_b};
  std::vector<const InteractionEntry*> matches;
  MatchKeyGroups(KeyGroups(table, a.typed, a.canonical), a.typed, a.canonical, b.typed, b.canonical,
                 matches);
  return matches;
}

std::vector<const InteractionEntry*> MatchInteractionPair(std::string_view name_1,
                                                          std::string_view canonical_1,
                                                          std::string_view name_2,
                                                          std::string_view canonical_2) {
  std::vector<const InteractionEntry*> matches;
  const auto add = [&matches](std::vector<const InteractionEntry*> more) {
    matches.insert(matches.end(), more.begin(), more.end());
  };
  for (const InteractionTable* table : {&InteractionTableAtoC(), &InteractionTableDtoZ()}) {
    add(MatchInteractionTable(*table, name_1, canonical_1, name_2, canonical_2));
    add(MatchInteractionTable(*table, name_2, canonical_2, name_1, canonical_1));
  }
  return matches;
}

void EvaluateInteractionTable(const InteractionTable& table, std::string_view name_a,
                              std::string_view canonical_a, std::string_view name_b,
                              std::string_view canonical_b) {
  const Drug a{name_a, canonical_a};
  const Drug b{name_b, canonical_b};
  for (const InteractionEntry* entry :
       MatchInteractionTable(table, a.typed, a.canonical, b.typed, b.canonical)) {
    AddInteraction(a.typed, a.canonical, b.typed, b.canonical, entry->message.view());
  }
}

void InteractionsAtoC(std::string_view name_a, std::string_view canonical_a,
                      std::string_view name_b, std::string_view canonical_b) {
  EvaluateInteractionTable(InteractionTableAtoC(), name_a, canonical_a, name_b, canonical_b);
}

void InteractionsDtoZ(std::string_view name_a, std::string_view canonical_a,
                      std::string_view name_b, std::string_view canonical_b) {
  EvaluateInteractionTable(InteractionTableDtoZ(), name_a, canonical_a, name_b, canonical_b);
}

void RunInteractionPairs(std::span<const NameString> names, std::span<const NameString> canonicals) {
  const std::size_t count = names.size() < canonicals.size() ? names.size() : canonicals.size();
  for (std::size_t i = 0; i + 1 < count; ++i) {
    for (std::size_t j = i + 1; j < count; ++j) {
      InteractionsAtoC(names[i], canonicals[i], names[j], canonicals[j]);
      InteractionsAtoC(names[j], canonicals[j], names[i], canonicals[i]);
      InteractionsDtoZ(names[i], canonicals[i], names[j], canonicals[j]);
      InteractionsDtoZ(names[j], canonicals[j], names[i], canonicals[i]);
    }
  }
}

}  // namespace clinavex
