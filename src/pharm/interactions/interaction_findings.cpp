// The evaluator of the mechanism rules, its merge with the older tables
// into one finding per pair, and the lines a finding is shown in.
#include "pharm/interactions/interaction_findings.h"

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "pharm/tables/interaction_list.h"
#include "pharm/tables/interaction_tables.h"

namespace clinavex {
namespace {

using Tags = std::set<std::string, std::less<>>;

constexpr std::size_t kHeaderWidth = 76;
// A result line from the window's column 2 to its frame.
constexpr std::size_t kLineWidth = 76;
constexpr std::string_view kGoOnIndent = "     ";
constexpr std::string_view kManagementMark = "-> ";

bool Holds(std::string_view side, const Tags& tags) { return tags.contains(side); }

std::string EffectLine(Severity severity, std::string_view message) {
  return std::string(SeverityWord(severity)) + ": " + std::string(message);
}

Fact RuleFact(Severity severity, std::string_view family, std::string_view message,
              std::string_view management, std::string_view source) {
  return {severity, family, message, management, source, false, EffectLine(severity, message)};
}

Fact FromRule(const MechanismRule& rule) {
  return RuleFact(rule.severity, rule.family, rule.message, rule.management, rule.source);
}

Fact FromEntry(const InteractionEntry& entry) {
  const EntryRating& rating = entry.rating;
  Fact fact = RuleFact(rating.severity, {}, entry.message.view(), rating.management,
                       OlderEntrySource(rating));
  fact.older = true;
  return fact;
}

// The pair rules in one numbering: the specific pairs first, then the
// class rules, each in table order.
const MechanismRule& PairRule(std::size_t number) {
  const std::vector<MechanismRule>& specific = SpecificPairRules();
  return number < specific.size() ? specific[number] : ClassPairRules()[number - specific.size()];
}

// The numbers of the pair rules by the name of their first side, built once:
// a medication meets only the rules its own tags name.
const std::map<std::string_view, std::vector<std::size_t>, std::less<>>& PairRulesByFirstSide() {
  static const auto index = [] {
    std::map<std::string_view, std::vector<std::size_t>, std::less<>> built;
    const std::size_t count = SpecificPairRules().size() + ClassPairRules().size();
    for (std::size_t number = 0; number < count; ++number) built[PairRule(number).first].push_back(number);
    return built;
  }();
  return index;
}

// The rules of a pair, one per family: a specific pair where one holds,
// else the most severe class rule (the first among equals). `numbers` are
// the rules that hold for the pair, in the one numbering, ascending.
std::vector<Fact> PairRuleFacts(const std::vector<std::size_t>& numbers) {
  const std::size_t specific_count = SpecificPairRules().size();
  std::map<std::string_view, const MechanismRule*> chosen;
  std::vector<std::string_view> order;
  std::set<std::string_view> specific;
  for (std::size_t number : numbers) {
    const MechanismRule& rule = PairRule(number);
    if (number < specific_count) {
      if (specific.contains(rule.family)) continue;
      specific.insert(rule.family);
      chosen[rule.family] = &rule;
      order.push_back(rule.family);
      continue;
    }
    if (specific.contains(rule.family)) continue;
    const auto it = chosen.find(rule.family);
    if (it == chosen.end()) {
      chosen[rule.family] = &rule;
      order.push_back(rule.family);
    } else if (rule.severity < it->second->severity) {
      it->second = &rule;
    }
  }
  std::vector<Fact> facts;
  for (std::string_view family : order) facts.push_back(FromRule(*chosen[family]));
  return facts;
}

// For each pair of entries (i < j, as i * n + j), the numbers of the pair
// rules that hold for it, ascending; found from each entry's tags through
// the index, so the work follows the rules that hold, not every pair times
// every rule.
std::map<int, std::vector<std::size_t>> PairRulesHolding(const std::vector<Tags>& tags) {
  const int n = static_cast<int>(tags.size());
  std::map<std::string_view, std::vector<int>, std::less<>> holders;  // tag -> entries
  for (int i = 0; i < n; ++i) {
    for (const std::string& tag : tags[static_cast<std::size_t>(i)]) holders[tag].push_back(i);
  }
  const auto& by_first = PairRulesByFirstSide();
  std::map<int, std::vector<std::size_t>> holding;
  for (int i = 0; i < n; ++i) {
    for (const std::string& tag : tags[static_cast<std::size_t>(i)]) {
      const auto rules = by_first.find(tag);
      if (rules == by_first.end()) continue;
      for (std::size_t number : rules->second) {
        const auto partners = holders.find(PairRule(number).second);
        if (partners == holders.end()) continue;
        for (int j : partners->second) {
          if (j != i) holding[std::min(i, j) * n + std::max(i, j)].push_back(number);
        }
      }
    }
  }
  for (auto& [pair, numbers] : holding) {
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
  }
  return holding;
}

// Every set of entries that meets the three sides, at least two different
// entries among them (a combination product can stand for two sides), each
// once, in entry order. A set that holds a smaller one already meeting the
// rule adds nothing and is left out.
std::vector<std::vector<int>> TripleEntrySets(const TripleRule& rule, const std::vector<Tags>& tags) {
  const auto holding = [&tags](std::string_view side) {
    std::vector<int> entries;
    for (std::size_t e = 0; e < tags.size(); ++e) {
      if (Holds(side, tags[e])) entries.push_back(static_cast<int>(e));
    }
    return entries;
  };
  const std::vector<int> firsts = holding(rule.first);
  const std::vector<int> seconds = firsts.empty() ? std::vector<int>{} : holding(rule.second);
  const std::vector<int> thirds = seconds.empty() ? std::vector<int>{} : holding(rule.third);
  std::vector<std::vector<int>> sets;
  for (int i : firsts) {
    for (int j : seconds) {
      for (int k : thirds) {
        std::vector<int> entries{i, j, k};
        std::sort(entries.begin(), entries.end());
        entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
        if (entries.size() < 2) continue;
        if (std::find(sets.begin(), sets.end(), entries) == sets.end()) sets.push_back(entries);
      }
    }
  }
  const std::vector<std::vector<int>> found = sets;
  std::erase_if(sets, [&found](const std::vector<int>& set) {
    return std::any_of(found.begin(), found.end(), [&set](const std::vector<int>& smaller) {
      return smaller.size() < set.size() &&
             std::includes(set.begin(), set.end(), smaller.begin(), smaller.end());
    });
  });
  std::sort(sets.begin(), sets.end());
  return sets;
}

bool Covers(const std::vector<int>& entries, int i, int j) {
  return std::find(entries.begin(), entries.end(), i) != entries.end() &&
         std::find(entries.begin(), entries.end(), j) != entries.end();
}

std::string Header(const std::vector<int>& entries, std::span<const Medication> medications) {
  auto joined = [&](bool with_typed) {
    std::string text;
    for (std::size_t e = 0; e < entries.size(); ++e) {
      const Medication& m = medications[static_cast<std::size_t>(entries[e])];
      if (e > 0) text += e + 1 == entries.size() ? " and " : ", ";
      text += with_typed ? DrugLabel(NameString(m.typed), m.resolved.canonical).str()
                         : Cut(m.resolved.canonical, NameString::kMax);
    }
    return text + ":";
  };
  std::string header = joined(true);
  if (header.size() > kHeaderWidth) header = joined(false);
  return Cut(header, kHeaderWidth);
}

// Most severe first; of two facts with the same message only the more
// severe (the first among equals) is kept.
void SortFacts(std::vector<Fact>& facts) {
  std::stable_sort(facts.begin(), facts.end(),
                   [](const Fact& a, const Fact& b) { return a.severity < b.severity; });
  std::vector<Fact> kept;
  for (Fact& fact : facts) {
    const bool seen = std::any_of(kept.begin(), kept.end(),
                                  [&](const Fact& k) { return k.message == fact.message; });
    if (!seen) kept.push_back(std::move(fact));
  }
  facts = std::move(kept);
}

// `text` after `indent`, broken at blanks into lines of at most kLineWidth;
// a line that goes on from the one before has the longer indent.
void Wrapped(std::string_view indent, std::string_view text, std::vector<std::string>& lines) {
  std::string_view lead = indent;
  while (!text.empty()) {
    const std::size_t room = kLineWidth - lead.size();
    std::size_t cut = text.size();
    if (cut > room) {
      cut = text.rfind(' ', room);
      if (cut == std::string_view::npos || cut == 0) cut = room;
    }
    lines.push_back(std::string(lead) + std::string(text.substr(0, cut)));
    text.remove_prefix(cut);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    lead = kGoOnIndent;
  }
}

}  // namespace

std::vector<Finding> FindInteractions(std::span<const Medication> medications) {
  const int n = static_cast<int>(medications.size());
  std::vector<Tags> tags;
  for (const Medication& m : medications) tags.push_back(DrugTags(m.resolved));

  // The three-drug rules: a set of two entries joins that pair's finding,
  // a set of three is a finding of its own.
  struct TripleSet {
    std::vector<int> entries;
    Fact fact;
  };
  std::vector<TripleSet> triples;
  for (const TripleRule& rule : TripleRules()) {
    for (std::vector<int>& entries : TripleEntrySets(rule, tags)) {
      triples.push_back({std::move(entries), RuleFact(rule.severity, "kidney", rule.message,
                                                      rule.management, rule.source)});
    }
  }

  std::vector<Finding> findings;
  for (const TripleSet& t : triples) {
    if (t.entries.size() == 3) findings.push_back({t.entries, true, {}, {t.fact}});
  }
  // The older tables' key groups of each medication, looked up once: the
  // first table's, then the second's.
  const std::array<const InteractionTable*, 2> tables{&InteractionTableAtoC(), &InteractionTableDtoZ()};
  std::vector<NameString> typed, canonical;
  std::vector<std::array<std::vector<const InteractionGroup*>, 2>> key_groups;
  for (const Medication& m : medications) {
    typed.emplace_back(m.typed);
    canonical.emplace_back(m.resolved.canonical);
    key_groups.push_back({KeyGroups(*tables[0], typed.back(), canonical.back()),
                          KeyGroups(*tables[1], typed.back(), canonical.back())});
  }
  const std::map<int, std::vector<std::size_t>> pair_rules = PairRulesHolding(tags);
  const std::vector<std::size_t> no_rules;

  for (int i = 0; i + 1 < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      std::vector<Fact> facts;
      for (const TripleSet& t : triples) {
        if (t.entries.size() == 2 && Covers(t.entries, i, j)) facts.push_back(t.fact);
      }
      // A pair's rule of a family that a three-drug finding over the pair
      // already tells is left to that finding.
      const auto rules = pair_rules.find(i * n + j);
      for (Fact& fact : PairRuleFacts(rules == pair_rules.end() ? no_rules : rules->second)) {
        const bool told = std::any_of(triples.begin(), triples.end(), [&](const TripleSet& t) {
          return t.fact.family == fact.family && Covers(t.entries, i, j);
        });
        if (!told) facts.push_back(std::move(fact));
      }
      // The older tables in the checker's four calls: the first table with
      // drug i first, then drug j first, then the second table the same way.
      const auto a = static_cast<std::size_t>(i);
      const auto b = static_cast<std::size_t>(j);
      std::vector<const InteractionEntry*> entries;
      for (std::size_t t = 0; t < tables.size(); ++t) {
        MatchKeyGroups(key_groups[a][t], typed[a], canonical[a], typed[b], canonical[b], entries);
        MatchKeyGroups(key_groups[b][t], typed[b], canonical[b], typed[a], canonical[a], entries);
      }
      for (const InteractionEntry* entry : entries) facts.push_back(FromEntry(*entry));
      if (facts.empty()) continue;
      SortFacts(facts);
      findings.push_back({{i, j}, false, {}, std::move(facts)});
    }
  }
  std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
    return a.top().severity < b.top().severity;
  });
  for (Finding& f : findings) f.header = Header(f.entries, medications);
  return findings;
}

std::vector<std::string> FindingLines(const Finding& finding) {
  std::vector<std::string> lines{finding.header};
  for (std::size_t k = 0; k < finding.facts.size(); ++k) {
    const Fact& fact = finding.facts[k];
    Wrapped(kEffectIndent, fact.effect, lines);
    if (k == 0) Wrapped(kEffectIndent, std::string(kManagementMark) + std::string(fact.management), lines);
  }
  return lines;
}

std::vector<int> FillInteractionLines(const std::vector<Finding>& findings) {
  ResetInteractionLines();
  std::vector<int> counts;
  for (const Finding& f : findings) {
    const std::vector<std::string> lines = FindingLines(f);
    for (const std::string& line : lines) AddResultLine(line);
    counts.push_back(static_cast<int>(lines.size()));
  }
  return counts;
}

}  // namespace clinavex
