// A walk over both interaction tables for the partners of one drug.
#include "pharm/tables/recorded_partners.h"

#include <algorithm>

#include "pharm/names/drug_names.h"
#include "pharm/rules/mechanism_rules.h"
#include "pharm/tables/interaction_messages.h"

namespace clinavex {
namespace {

bool Names(const std::vector<NameTest>& tests, std::string_view canonical) {
  return std::any_of(tests.begin(), tests.end(), [&](const NameTest& t) {
    return t.field == NameField::kCanonical && t.match == NameComparison::kIs && t.text == canonical;
  });
}

void AddCanonicals(const std::vector<NameTest>& tests, std::string_view except,
                   std::vector<std::string_view>& names) {
  for (const NameTest& t : tests) {
    if (t.field != NameField::kCanonical || t.text == except) continue;
    if (std::find(names.begin(), names.end(), t.text) == names.end()) names.push_back(t.text);
  }
}

}  // namespace

std::vector<std::string_view> RecordedPartners(std::string_view canonical, std::string_view effect) {
  std::vector<std::string_view> names;
  for (const InteractionTable* table : {&InteractionTableAtoC(), &InteractionTableDtoZ()}) {
    for (const InteractionGroup& group : *table) {
      const bool key_is_drug = Names(group.key, canonical);
      for (const InteractionEntry& entry : group.entries) {
        if (entry.message.view() != effect) continue;
        if (key_is_drug) {
          AddCanonicals(entry.partner, canonical, names);
        } else if (Names(entry.partner, canonical)) {
          AddCanonicals(group.key, canonical, names);
        }
      }
    }
  }
  return names;
}

std::vector<std::string_view> DrugsRaisingTheophylline() {
  using namespace interaction_messages;
  // Cimetidine's entry names the drugs whose clearance it lowers in one
  // message (theophylline among phenytoin, procainamide and quinidine).
  static constexpr MessageText kCimetidineClearance = MessageText::Join(
      "Cimetidine ", kDown, " clearance: ", kUp, " levels and toxicity; monitor levels");
  std::vector<std::string_view> names = RecordedPartners("A THEOPHYLLINE", kTheophyllineUp.message.view());
  const auto add = [&](std::string_view name) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  };
  for (std::string_view name : RecordedPartners("A THEOPHYLLINE", kCimetidineClearance.view())) add(name);
  // The mechanism rules' partners that raise the level (CYP1A2 inhibitors,
  // macrolides), each member of the partner's class named.
  for (const MechanismRule* rule : RulesRaisingLevelsOf("theophylline")) {
    for (std::string_view member : DrugsOnSide(rule->second)) add(member);
  }
  return names;
}

}  // namespace clinavex
