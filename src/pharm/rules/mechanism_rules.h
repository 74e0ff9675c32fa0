// The mechanism tables of the interaction checker: the drugs of today's
// practice with their trade names and combination products, the classes
// that carry an interaction mechanism (QT prolongation, CYP3A4 inhibition,
// serotonergic effect ...) with their members, and the rules that pair two
// classes or two drugs, each with a severity, a message, what to do and the
// source of the fact. A drug joins every rule of its classes by being
// listed as a member; a rule names classes or single drugs by the same
// words, so the tables read as a reviewable list. Screen-free.
#pragma once

#include <string_view>
#include <vector>

namespace clinavex {

enum class Severity { kContraindicated, kMajor, kModerate, kMinor };

// "CONTRAINDICATED", "MAJOR", "MODERATE", "MINOR".
std::string_view SeverityWord(Severity severity);
// "contraindicated", "major", "moderate", "minor".
std::string_view SeverityKey(Severity severity);

// A product as it is typed: its names (generic and trade, as written on the
// box: apostrophes, full stops, digits and hyphens included) and the
// generic ingredients it holds. A single drug lists its own generic name.
struct DrugProduct {
  std::vector<std::string_view> names;
  std::vector<std::string_view> ingredients;
};

// A class that carries one mechanism: its members are generic names, or
// the canonical class names of the older dictionary ("A BENZODIAZEPINE").
struct DrugClass {
  std::string_view name;
  std::string_view source;  // of the membership
  std::vector<std::string_view> members;
};

// What a rule does to the drug of its first side: adds effects, or raises
// or lowers its levels (the second side being the inhibitor or inducer).
enum class Effect { kAdditive, kRaisesFirst, kLowersFirst };

// A rule between two sides, each a class name or a generic name. Rules of
// one family describe one mechanism: for a pair of medications only one
// rule of a family is shown, the specific pair if one holds, else the most
// severe. `message` follows the severity word on the result line.
struct MechanismRule {
  std::string_view family;
  std::string_view first;
  std::string_view second;
  Severity severity;
  std::string_view message;
  std::string_view management;
  std::string_view source;
  Effect effect = Effect::kAdditive;
};

// A rule that needs three medications, one from each side (a renin-
// angiotensin blocker, a diuretic and an NSAID).
struct TripleRule {
  std::string_view first;
  std::string_view second;
  std::string_view third;
  Severity severity;
  std::string_view message;
  std::string_view management;
  std::string_view source;
};

// That a drug's US label (its contraindications, boxed warning, warnings
// and drug interactions) was gone through for the rules, when and by whom.
struct LabelPass {
  std::string_view drug;      // a generic name of the products
  std::string_view passed;    // "YYYY-MM-DD"
  std::string_view sections;  // of the label, e.g. "4, 5, 7"
  std::string_view by;
};

const std::vector<DrugProduct>& DrugProducts();
const std::vector<DrugClass>& DrugClasses();
// Rules between two named drugs, tested before the class rules.
const std::vector<MechanismRule>& SpecificPairRules();
// Rules between classes (or a class and a drug).
const std::vector<MechanismRule>& ClassPairRules();
const std::vector<TripleRule>& TripleRules();
// In the order of label_pass.toml.
const std::vector<LabelPass>& LabelPasses();

// Where the entries of the older tables come from, for their listing.
inline constexpr std::string_view kOlderTablesSource =
    "older tables, sources in the F5 bibliography (revised 2026-12, not yet reviewed)";

// The result line's message rule: severity word, ": ", message.
inline constexpr std::size_t kMessageWidth = 70;

}  // namespace clinavex
