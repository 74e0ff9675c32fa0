// The dictionary's evaluator: the condition tests and the walk of a rule
// list. The rule lists themselves are in drug_rules_a_to_l.cpp and
// drug_rules_m_to_z.cpp. Comparisons are exact and case-sensitive: the
// checker's entry field already delivers capitals, and nothing is trimmed
// or folded here.
#include "pharm/names/drug_dictionary.h"

#include <algorithm>
#include <string>
#include <utility>

#include "pharm/names/drug_dictionary_rules.h"

namespace clinavex {

Condition::Condition(Test test, std::vector<std::string_view> texts)
    : test_(test), texts_(std::move(texts)) {}

Condition::Condition(Test test, std::vector<Condition> parts)
    : test_(test), parts_(std::move(parts)) {}

bool Condition::Holds(std::string_view name, std::string_view found_so_far) const {
  auto any_text = [this](auto&& test) { return std::any_of(texts_.begin(), texts_.end(), test); };
  switch (test_) {
    case Test::kIs:
      return any_text([name](std::string_view t) { return name == t; });
    case Test::kContains:
      return any_text(
          [name](std::string_view t) { return name.find(t) != std::string_view::npos; });
    case Test::kStartsWith:
      return any_text([name](std::string_view t) { return name.starts_with(t); });
    case Test::kFoundSoFar:
      return any_text([found_so_far](std::string_view t) { return found_so_far == t; });
    case Test::kAll:
      return std::all_of(parts_.begin(), parts_.end(),
                         [&](const Condition& c) { return c.Holds(name, found_so_far); });
    case Test::kAny:
      return std::any_of(parts_.begin(), parts_.end(),
                         [&](const Condition& c) { return c.Holds(name, found_so_far); });
    case Test::kNot:
      return !parts_.front().Holds(name, found_so_far);
  }
  return false;
}

Condition Is(std::string_view text) { return {Condition::Test::kIs, {text}}; }
Condition Is(std::initializer_list<std::string_view> texts) {
  return {Condition::Test::kIs, std::vector<std::string_view>(texts)};
}
Condition Contains(std::string_view text) { return {Condition::Test::kContains, {text}}; }
Condition Contains(std::initializer_list<std::string_view> texts) {
  return {Condition::Test::kContains, std::vector<std::string_view>(texts)};
}
Condition StartsWith(std::string_view text) { return {Condition::Test::kStartsWith, {text}}; }
Condition FoundSoFar(std::string_view canonical) {
  return {Condition::Test::kFoundSoFar, {canonical}};
}

namespace {

// `a op b` as one node, folding a chain of the same operator into one list.
Condition Join(Condition::Test op, Condition a, Condition b) {
  std::vector<Condition> parts;
  for (Condition* c : {&a, &b}) {
    if (c->test() == op) {
      parts.insert(parts.end(), c->parts().begin(), c->parts().end());
    } else {
      parts.push_back(std::move(*c));
    }
  }
  return {op, std::move(parts)};
}

}  // namespace

Condition operator&&(Condition a, Condition b) {
  return Join(Condition::Test::kAll, std::move(a), std::move(b));
}
Condition operator||(Condition a, Condition b) {
  return Join(Condition::Test::kAny, std::move(a), std::move(b));
}
Condition operator!(Condition a) {
  return {Condition::Test::kNot, std::vector<Condition>{std::move(a)}};
}

void MatchDrugRules(const std::vector<DrugRule>& rules, std::string_view name,
                    NameString& canonical, bool& found) {
  const std::string cut = Cut(name, NameString::kMax);
  found = false;
  std::string_view so_far;  // the canonical name of the last rule that held
  bool previous_held = false;
  for (const DrugRule& rule : rules) {
    if (rule.tested == Tested::kElse && previous_held) {
      previous_held = false;  // not tested, so it did not hold
      continue;
    }
    previous_held = rule.condition.Holds(cut, so_far);
    if (previous_held) so_far = rule.canonical;
  }
  if (!so_far.empty()) {
    canonical = so_far;
    found = true;
  }
}

void MatchDrugAtoL(std::string_view name, NameString& canonical, bool& found) {
  MatchDrugRules(DrugRulesAtoL(), name, canonical, found);
}

void MatchDrugMtoZ(std::string_view name, NameString& canonical, bool& found) {
  MatchDrugRules(DrugRulesMtoZ(), name, canonical, found);
}

bool RecogniseDrug(std::string_view name, NameString& canonical) {
  bool found = false;
  MatchDrugAtoL(name, canonical, found);
  if (!found) MatchDrugMtoZ(name, canonical, found);
  return found;
}

}  // namespace clinavex
