// Name resolution over the two dictionaries: the older rule lists, which
// give the canonical names the older tables are keyed on, and the drug
// products of today's practice, which give the generic ingredients the
// mechanism rules match.
#include "pharm/names/drug_names.h"

#include <algorithm>
#include <map>
#include <tuple>
#include <utility>

#include "base/bounded_string.h"
#include "base/text_case.h"
#include "pharm/names/drug_dictionary.h"
#include "pharm/names/drug_dictionary_rules.h"

namespace clinavex {
namespace {

using ProductIndex = std::map<std::string, const DrugProduct*, std::less<>>;

const ProductIndex& ProductsByKey() {
  static const ProductIndex index = [] {
    ProductIndex built;
    for (const DrugProduct& product : DrugProducts()) {
      for (std::string_view name : product.names) built.emplace(DrugNameKey(name), &product);
    }
    return built;
  }();
  return index;
}

// Generic names and older canonical names to the classes that hold them.
using ClassIndex = std::multimap<std::string_view, std::string_view, std::less<>>;

const ClassIndex& ClassesByMember() {
  static const ClassIndex index = [] {
    ClassIndex built;
    for (const DrugClass& drug_class : DrugClasses()) {
      for (std::string_view member : drug_class.members) built.emplace(member, drug_class.name);
    }
    return built;
  }();
  return index;
}

const DrugProduct* FindProduct(std::string_view typed) {
  const ProductIndex& index = ProductsByKey();
  const auto it = index.find(DrugNameKey(typed));
  return it == index.end() ? nullptr : it->second;
}

std::string Joined(const std::vector<std::string_view>& parts, std::string_view between) {
  std::string text;
  for (std::string_view part : parts) {
    if (!text.empty()) text += between;
    text += part;
  }
  return text;
}

// The whole-name texts of a condition of the older rule lists.
void CollectWholeNames(const Condition& condition, std::vector<std::string>& names) {
  if (condition.test() == Condition::Test::kNot) return;
  if (condition.test() == Condition::Test::kIs) {
    for (std::string_view text : condition.texts()) names.emplace_back(text);
  }
  for (const Condition& part : condition.parts()) CollectWholeNames(part, names);
}

// Letters inserted, deleted, replaced or two neighbours swapped, counted up
// to `limit` + 1.
std::size_t EditDistance(std::string_view a, std::string_view b, std::size_t limit) {
  const std::size_t n = a.size();
  const std::size_t m = b.size();
  if ((n > m ? n - m : m - n) > limit) return limit + 1;
  std::vector<std::vector<std::size_t>> d(n + 1, std::vector<std::size_t>(m + 1));
  for (std::size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (std::size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (std::size_t i = 1; i <= n; ++i) {
    for (std::size_t j = 1; j <= m; ++j) {
      const std::size_t cost = a[i - 1] == b[j - 1] ? 0 : 1;
      d[i][j] = std::min({d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + cost});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1]) {
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
      }
    }
  }
  return d[n][m];
}

bool SideHolds(std::string_view side, const std::set<std::string, std::less<>>& tags) {
  return tags.contains(side);
}

// The whole-name aliases of the older rule lists.
const std::set<std::string, std::less<>>& OlderWholeNames() {
  static const std::set<std::string, std::less<>> names = [] {
    std::vector<std::string> all;
    for (const auto* rules : {&DrugRulesAtoL(), &DrugRulesMtoZ()}) {
      for (const DrugRule& rule : *rules) CollectWholeNames(rule.condition, all);
    }
    return std::set<std::string, std::less<>>(all.begin(), all.end());
  }();
  return names;
}

// The canonical name of a product, the same for every name it is typed
// by: the older dictionary's name for its generic name, or else for the
// first of its trade names that dictionary holds as a whole name (not one
// that only contains a word of a rule: FISH OIL is no tyramine food); a
// combination takes an older name only where that is itself a combination
// ("ACE INHIBITOR/THIAZIDE"). Failing that, the generic name: a
// combination's ingredients joined by "/", or its first name where they
// do not fit. So ZESTRIL and LISINOPRIL, FLONASE and FLUTICASONE meet the
// same entries of the older tables, whichever name was typed.
std::string ProductCanonical(const DrugProduct& product) {
  const bool combination = product.ingredients.size() > 1;
  for (std::size_t i = 0; i < product.names.size(); ++i) {
    const std::string name = UpperCase(product.names[i]);
    NameString older;
    if (i > 0 && !OlderWholeNames().contains(name)) continue;
    if (!RecogniseDrug(name, older)) continue;
    if (!combination || older.str().find('/') != std::string::npos) return older.str();
  }
  const std::string joined = Joined(product.ingredients, "/");
  if (joined.size() <= NameString::kMax) return joined;
  return Cut(UpperCase(product.names.front()), NameString::kMax);
}

using CanonicalIndex = std::map<const DrugProduct*, std::string>;

// Made for each product when it is first asked for: the older dictionary's
// look-up behind it costs about 45,000 instructions a product, so making
// all 654 at once cost a two-name check thirty million.
const std::string& CanonicalOf(const DrugProduct& product) {
  static CanonicalIndex index;
  auto it = index.find(&product);
  if (it == index.end()) it = index.emplace(&product, ProductCanonical(product)).first;
  return it->second;
}

}  // namespace

std::optional<ResolvedName> ResolveDrugName(std::string_view typed) {
  const std::string upper = UpperCase(typed);
  if (DrugNameKey(upper).empty()) return std::nullopt;
  // A product's name gives the product, whatever the older dictionary
  // makes of the words typed (ETHINYL ESTRADIOL is no broad "estrogen").
  if (const DrugProduct* product = FindProduct(upper)) {
    ResolvedName resolved{CanonicalOf(*product), {}};
    for (std::string_view ingredient : product->ingredients) {
      resolved.ingredients.emplace_back(ingredient);
    }
    return resolved;
  }
  NameString older;
  if (!RecogniseDrug(upper, older)) return std::nullopt;
  return ResolvedName{older.str(), {}};
}

const std::vector<std::string>& KnownDrugNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const DrugProduct& product : DrugProducts()) {
      for (std::string_view name : product.names) all.emplace_back(name);
    }
    for (const auto* rules : {&DrugRulesAtoL(), &DrugRulesMtoZ()}) {
      for (const DrugRule& rule : *rules) CollectWholeNames(rule.condition, all);
    }
    std::erase_if(all, [](const std::string& name) { return !ResolveDrugName(name); });
    std::sort(all.begin(), all.end());
    all.erase(std::unique(all.begin(), all.end()), all.end());
    return all;
  }();
  return names;
}

std::optional<std::string> NearestDrugName(std::string_view typed,
                                           std::span<const std::string> names,
                                           bool (*preferred)(const std::string& name)) {
  const std::string key = DrugNameKey(typed);
  if (key.empty()) return std::nullopt;
  // About one edit in four letters, at least one: two edits turn a short
  // name into another drug's (NURTEC is two from NOCTEC, OTEZLA from
  // OCELLA), while a long name misspelt twice is still itself.
  const std::size_t most_edits = std::max<std::size_t>(1, key.size() / 4);
  using Rank = std::tuple<std::size_t, bool, bool, std::size_t>;
  std::optional<std::string> best;
  Rank best_rank{most_edits + 1, true, true, 0};
  for (const std::string& name : names) {
    const std::string known = DrugNameKey(name);
    if (known.empty()) continue;
    const std::size_t distance = EditDistance(key, known, most_edits);
    if (distance > most_edits) continue;
    const std::size_t gap = known.size() > key.size() ? known.size() - key.size()
                                                      : key.size() - known.size();
    const Rank rank{distance, !preferred(name), known.front() != key.front(), gap};
    if (rank < best_rank) {
      best_rank = rank;
      best = name;
    }
  }
  return best;
}

std::optional<std::string> SuggestDrugName(std::string_view typed) {
  // A name of today's products before one only the older dictionary holds.
  return NearestDrugName(typed, KnownDrugNames(),
                         [](const std::string& name) { return FindProduct(name) != nullptr; });
}

std::set<std::string, std::less<>> DrugTags(const ResolvedName& drug) {
  // A product joins the classes of its ingredients only: the older
  // dictionary's class word (A CORTICOSTEROID for an inhaler) stands in
  // for a name the products do not hold.
  std::set<std::string, std::less<>> tags{drug.canonical};
  std::vector<std::string_view> words;
  for (const std::string& ingredient : drug.ingredients) words.emplace_back(ingredient);
  if (words.empty()) words.emplace_back(drug.canonical);
  const ClassIndex& classes = ClassesByMember();
  for (std::string_view word : words) {
    tags.emplace(word);
    const auto [first, last] = classes.equal_range(word);
    for (auto it = first; it != last; ++it) tags.emplace(it->second);
  }
  return tags;
}

std::vector<const MechanismRule*> InteractionsRecordedFor(std::string_view generic) {
  const auto tags = DrugTags({UpperCase(generic), {UpperCase(generic)}});
  std::vector<const MechanismRule*> found;
  for (const auto* rules : {&SpecificPairRules(), &ClassPairRules()}) {
    for (const MechanismRule& rule : *rules) {
      if (SideHolds(rule.first, tags) || SideHolds(rule.second, tags)) found.push_back(&rule);
    }
  }
  return found;
}

std::vector<const MechanismRule*> RulesRaisingLevelsOf(std::string_view generic) {
  const auto tags = DrugTags({UpperCase(generic), {UpperCase(generic)}});
  std::vector<const MechanismRule*> found;
  for (const MechanismRule* rule : InteractionsRecordedFor(generic)) {
    if (rule->effect == Effect::kRaisesFirst && SideHolds(rule->first, tags)) {
      found.push_back(rule);
    }
  }
  return found;
}

std::vector<std::string_view> DrugsOnSide(std::string_view side) {
  for (const DrugClass& drug_class : DrugClasses()) {
    if (drug_class.name == side) return drug_class.members;
  }
  return {side};
}

}  // namespace clinavex
