// The checker's one evaluator over a list of medications: the mechanism
// rules (specific pairs, class pairs, three-drug rules) and the entries of
// the older tables, every one of them rated. What is known of one pair is
// one finding: its facts most severe first, the others beneath. A rule over
// three drugs is named for every set of medications that meets it. The
// findings come most severe first, in the checker's pair order among
// equals; the same lines serve the window and `clinavex interactions`.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bounded_string.h"
#include "pharm/names/drug_names.h"
#include "pharm/rules/mechanism_rules.h"

namespace clinavex {

// The longest medication name the checker and the command line take.
inline constexpr std::size_t kMedicationNameLength = 60;

// One medication of the list: the name as typed (in capitals) and what it
// was resolved to, once, when it was entered.
struct Medication {
  std::string typed;
  ResolvedName resolved;
};

// One thing known about the medications of a finding: a rule of the
// mechanism tables or an entry of the older tables.
struct Fact {
  Severity severity = Severity::kMinor;
  std::string_view family;  // the mechanism ("QT", "CYP3A4"); empty for the older tables
  std::string_view message;
  std::string_view management;
  std::string_view source;
  bool older = false;   // an entry of the older tables
  std::string effect;   // "MAJOR: message"
};

struct Finding {
  std::vector<int> entries;  // positions in the list, from 0: two, or three
  bool three_drugs = false;  // a rule over three medications, named for all three
  std::string header;        // "LABEL A and LABEL B:"
  std::vector<Fact> facts;   // most severe first; never empty

  const Fact& top() const { return facts.front(); }
};

// Every interaction among the medications, in entry order.
std::vector<Finding> FindInteractions(std::span<const Medication> medications);

// The display lines of one finding, each at most 76 characters: the header,
// then for the first fact its effect line and "-> " what to do, then the
// effect line of each further fact, all indented by three blanks (five on
// a line that goes on from the one before).
std::vector<std::string> FindingLines(const Finding& finding);

// The line list filled once from the findings ("None" stays when there are
// none); the number of lines of each finding, in order.
std::vector<int> FillInteractionLines(const std::vector<Finding>& findings);

}  // namespace clinavex
