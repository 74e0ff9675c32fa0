// `clinavex interactions NAME...`: each name taken as the checker's
// medication field would take it, resolved once through the drug names,
// then the list run through the checker's evaluator. Text output shows the
// lines the result pages show (each finding with its severity, message and
// what to do); --json gives the same content with every fact's severity,
// management and source for scripts. A name not in the tables is reported,
// on stdout and stderr (with a near known name when there is one), and
// the names that are known are still checked; the exit code is then 1. PC
// bytes (arrows, beta) are printed as their Unicode characters. `--table`
// lists every entry of the tables, with its rating, for review.
#include "pharm/interactions/interactions_command.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string_view>

#include "base/bounded_string.h"
#include "base/cp437.h"
#include "base/cp437_glyphs.h"
#include "base/field_rules.h"
#include "base/json_schema.h"
#include "base/json_text.h"
#include "base/quoted_text.h"
#include "base/text_case.h"
#include "pharm/interactions/interaction_findings.h"
#include "pharm/interactions/interaction_table_listing.h"
#include "pharm/names/drug_names.h"
#include "pharm/tables/interaction_list.h"
#include "pharm/tables/interaction_tables.h"

namespace clinavex {
namespace {

constexpr std::size_t kMaxMedications = 30;
// The checker's medication field, which scrolls past its 22 cells.
constexpr FieldRule kMedicationField{FieldKind::kText, static_cast<int>(kMedicationNameLength)};
constexpr int kBadArguments = 2;
constexpr int kNotFound = 1;

// The name as the medication field would hold it: letters in capitals;
// letters, digits, blanks and - / . ' only; at most 60 characters. Writes a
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

// "NAME is not in the tables; did you mean NEAR?"
std::string NotInTables(std::string_view name, const std::optional<std::string>& suggestion) {
  std::string line = std::string(name) + " is not in the tables";
  if (suggestion) line += "; did you mean " + *suggestion + "?";
  return line;
}

void PrintText(const std::vector<Medication>& medications, const std::vector<std::string>& unknown,
               const std::vector<Finding>& findings, std::ostream& out) {
  for (const Medication& m : medications) {
    out << m.typed;
    if (m.resolved.canonical != m.typed) out << " (" << m.resolved.canonical << ")";
    out << '\n';
  }
  for (const std::string& line : unknown) out << line << '\n';
  out << '\n';
  if (medications.size() < 2) {
    out << "Less than two medications entered...\n";
    return;
  }
  if (findings.empty()) out << "No interactions noted...\n";
  for (const Finding& f : findings) {
    for (const std::string& line : FindingLines(f)) out << Unicode(line) << '\n';
  }
  // No line is not an all-clear: a drug newer than the tables, or a pair
  // they do not hold, is not checked.
  out << kTablesOnlyNote << '\n';
}

// One fact: its severity and its message apart (the screen shows them as
// one line, "MAJOR: message").
nlohmann::ordered_json FactJson(const Fact& fact) {
  return {{"severity", std::string(SeverityKey(fact.severity))},
          {"message", Unicode(fact.message)},
          {"management", std::string(fact.management)},
          {"source", std::string(fact.source)}};
}

void PrintJson(const std::vector<Medication>& medications, const std::vector<Finding>& findings,
               const nlohmann::ordered_json& unknown, std::ostream& out) {
  nlohmann::ordered_json listed = nlohmann::ordered_json::array();
  for (const Medication& m : medications) {
    listed.push_back({{"name", m.typed}, {"canonical", m.resolved.canonical}});
  }
  nlohmann::ordered_json interactions = nlohmann::ordered_json::array();
  for (const Finding& f : findings) {
    nlohmann::ordered_json drugs = nlohmann::ordered_json::array();
    for (const int e : f.entries) {
      drugs.push_back(medications[static_cast<std::size_t>(e)].typed);
    }
    nlohmann::ordered_json finding = {{"drugs", drugs}};
    finding.update(FactJson(f.top()));
    nlohmann::ordered_json also = nlohmann::ordered_json::array();
    for (std::size_t k = 1; k < f.facts.size(); ++k) also.push_back(FactJson(f.facts[k]));
    finding["also"] = also;
    interactions.push_back(finding);
  }
  nlohmann::ordered_json doc{{kJsonSchemaKey, kJsonSchemaVersion}, {"medications", listed}};
  if (!unknown.empty()) doc["not_in_tables"] = unknown;
  doc["interactions"] = interactions;
  out << JsonText(doc, 2) << '\n';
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

  std::vector<Medication> medications;
  std::vector<std::string> unknown_lines;
  nlohmann::ordered_json unknown = nlohmann::ordered_json::array();
  for (std::string& name : taken) {
    if (auto resolved = ResolveDrugName(name)) {
      medications.push_back({std::move(name), std::move(*resolved)});
      continue;
    }
    const auto suggestion = SuggestDrugName(name);
    unknown_lines.push_back(NotInTables(name, suggestion));
    err << "clinavex: " << unknown_lines.back() << '\n';
    unknown.push_back({{"name", name}, {"did_you_mean", suggestion ? *suggestion : ""}});
  }
  const int code = unknown.empty() ? 0 : kNotFound;

  const std::vector<Finding> findings =
      medications.size() < 2 ? std::vector<Finding>{} : FindInteractions(medications);
  if (json) {
    PrintJson(medications, findings, unknown, out);
  } else {
    PrintText(medications, unknown_lines, findings, out);
  }
  return code;
}

}  // namespace clinavex
