// `clinavex interactions NAME...`: each name taken as the checker's
// medication field would take it, resolved through the drug names, then
// the list run through the checker's evaluator. Text output shows the lines
// the result pages show, with what to do under each rated finding; --json
// gives the same content with severity, management and source for scripts.
// A name not in the tables is reported (with a near name when one is within
// two edits) and the names that are known are still checked; the exit code
// is then 1. PC bytes (arrows, beta) are printed as their Unicode
// characters. `--table` lists every entry of the tables for review.
#include "pharm/interactions_command.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

#include "base/bounded_string.h"
#include "base/cp437_glyphs.h"
#include "base/field_rules.h"
#include "base/quoted_text.h"
#include "base/text_case.h"
#include "pharm/drug_names.h"
#include "pharm/interaction_findings.h"
#include "pharm/interaction_list.h"
#include "base/cp437.h"
#include "pharm/interaction_table_listing.h"
#include "pharm/interaction_tables.h"

namespace clinavex {
namespace {

constexpr std::size_t kMaxMedications = 30;
// The checker's medication field.
constexpr FieldRule kMedicationField{FieldKind::kText, 22};
constexpr int kBadArguments = 2;
constexpr int kNotFound = 1;

// The name as the medication field would hold it: letters in capitals;
// letters, digits, blanks and - / . ' only; at most 22 characters. Writes a
// one-line error and returns false otherwise.
bool TakeAsField(std::string_view value, std::string& name, std::ostream& err) {
  name = UpperCase(value);
  if (name.empty()) {
    err << "clinavex: an empty medication name (give one to " << kMaxMedications << " names)\n";
    return false;
  }
  for (const char c : value) {
    if (!TextCharacterTaken(c)) {
      err << "clinavex: medication name " << QuotedText(value)
          << " may hold only letters, digits, blanks and - / . '\n";
      return false;
    }
  }
  if (!FieldHoldsTyped(kMedicationField, value)) {
    err << "clinavex: medication name " << QuotedText(value) << " is longer than "
        << kMedicationField.width << " characters\n";
    return false;
  }
  return true;
}

// The lines as Unicode (byte 225 prints as beta, 24 and 25 as arrows).
std::string Unicode(std::string_view bytes) { return platform::Cp437ToUtf8(bytes); }

void PrintText(const std::vector<NameString>& names, const std::vector<NameString>& canonicals,
               const std::vector<Finding>& findings, std::ostream& out) {
  for (std::size_t i = 0; i < names.size(); ++i) {
    out << names[i].str();
    if (!(canonicals[i] == names[i].str())) out << " (" << canonicals[i].str() << ")";
    out << '\n';
  }
  out << '\n';
  if (names.size() < 2) {
    out << "Less than two medications entered...\n";
  } else if (findings.empty()) {
    // No line is not an all-clear: a drug newer than the tables, or a pair
    // they do not hold, is not checked.
    out << "No interactions noted...\n" << kTablesOnlyNote << '\n';
  } else {
    for (const Finding& f : findings) {
      out << Unicode(f.header) << '\n' << kEffectIndent << Unicode(f.effect) << '\n';
      if (f.rated) out << kEffectIndent << "-> " << f.management << '\n';
    }
  }
}

void PrintJson(const std::vector<NameString>& names, const std::vector<NameString>& canonicals,
               const std::vector<Finding>& findings, const nlohmann::ordered_json& unknown,
               std::ostream& out) {
  nlohmann::ordered_json medications = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < names.size(); ++i) {
    medications.push_back({{"name", names[i].str()}, {"canonical", canonicals[i].str()}});
  }
  nlohmann::ordered_json interactions = nlohmann::ordered_json::array();
  for (const Finding& f : findings) {
    interactions.push_back(
        {{"header", Unicode(f.header)},
         {"effect", Unicode(f.effect)},
         {"severity", f.rated ? std::string(SeverityKey(f.severity)) : "not rated"},
         {"management", std::string(f.management)},
         {"source", std::string(f.source)}});
  }
  nlohmann::ordered_json doc{{"medications", medications}};
  if (!unknown.empty()) doc["not_in_tables"] = unknown;
  doc["interactions"] = interactions;
  out << doc.dump(2) << '\n';
}

}  // namespace

int RunInteractionTableCommand(bool json, std::ostream& out) {
  PrintInteractionTable(json, out, Unicode);
  return 0;
}

int RunInteractionsCommand(const std::vector<std::string>& names, bool json, std::ostream& out,
                           std::ostream& err) {
  if (names.empty() || names.size() > kMaxMedications) {
    err << "clinavex: interactions takes one to " << kMaxMedications
        << " medication names, not " << names.size() << '\n';
    return kBadArguments;
  }
  std::vector<std::string> taken;
  for (const std::string& value : names) {
    std::string name;
    if (!TakeAsField(value, name, err)) return kBadArguments;
    taken.push_back(std::move(name));
  }

  std::vector<NameString> entered;
  std::vector<NameString> canonicals;
  nlohmann::ordered_json unknown = nlohmann::ordered_json::array();
  for (const std::string& name : taken) {
    if (const auto resolved = ResolveDrugName(name)) {
      entered.emplace_back(name);
      canonicals.emplace_back(resolved->canonical);
      continue;
    }
    const auto suggestion = SuggestDrugName(name);
    err << "clinavex: " << name << " is not in the tables";
    if (suggestion) err << "; did you mean " << *suggestion << "?";
    err << '\n';
    unknown.push_back({{"name", name}, {"did_you_mean", suggestion ? *suggestion : ""}});
  }
  const int code = unknown.empty() ? 0 : kNotFound;
  // Nothing known to list: the report on stderr is the whole answer.
  if (entered.empty()) return code;

  const std::vector<Finding> findings =
      entered.size() < 2 ? std::vector<Finding>{} : FindInteractions(entered, canonicals);
  if (json) {
    PrintJson(entered, canonicals, findings, unknown, out);
  } else {
    PrintText(entered, canonicals, findings, out);
  }
  return code;
}

}  // namespace clinavex
