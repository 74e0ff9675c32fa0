// The dictionary's rules as data. A rule pairs a condition on the typed
// name with a canonical name; the two lists are walked in order and the last
// rule that holds gives the canonical name. Conditions are small trees of
// four tests joined by and/or:
//   Is({...})         the whole name is one of the texts
//   Contains({...})   the name contains one of the texts anywhere
//   StartsWith(...)   the name begins with the text
//   FoundSoFar(...)   an earlier rule of this call gave this canonical name
// `a && b` and `a || b` join them, with C++'s usual precedence, so a rule
// reads like the sentence that describes it. `!a` keeps a containment test
// from catching names of other drugs that happen to contain its text
// (NITROFURANTOIN is not a nitrate, COD LIVER OIL not a tyramine food).
#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "base/bounded_string.h"

namespace clinavex {

class Condition {
 public:
  enum class Test { kIs, kContains, kStartsWith, kFoundSoFar, kAll, kAny, kNot };

  Condition(Test test, std::vector<std::string_view> texts);
  Condition(Test test, std::vector<Condition> parts);

  // `found_so_far` is the canonical name set by earlier rules of this call,
  // empty while none has held.
  bool Holds(std::string_view name, std::string_view found_so_far) const;

  Test test() const { return test_; }
  const std::vector<std::string_view>& texts() const { return texts_; }
  const std::vector<Condition>& parts() const { return parts_; }

 private:
  Test test_;
  std::vector<std::string_view> texts_;  // the leaf tests
  std::vector<Condition> parts_;         // kAll, kAny and kNot
};

Condition Is(std::string_view text);
Condition Is(std::initializer_list<std::string_view> texts);
Condition Contains(std::string_view text);
Condition Contains(std::initializer_list<std::string_view> texts);
Condition StartsWith(std::string_view text);
Condition FoundSoFar(std::string_view canonical);
Condition operator&&(Condition a, Condition b);
Condition operator||(Condition a, Condition b);
Condition operator!(Condition a);

// An "else" rule is tested only when the rule just before it did not hold.
enum class Tested { kAlways, kElse };
inline constexpr Tested kElse = Tested::kElse;

struct DrugRule {
  std::string_view canonical;
  Condition condition;
  Tested tested = Tested::kAlways;
};

const std::vector<DrugRule>& DrugRulesAtoL();
const std::vector<DrugRule>& DrugRulesMtoZ();

// Walks one list: `found` false on entry, the name cut to 35 characters,
// `canonical` set only when some rule holds.
void MatchDrugRules(const std::vector<DrugRule>& rules, std::string_view name,
                    NameString& canonical, bool& found);

}  // namespace clinavex
