// The review listing of the interaction tables.
#include "pharm/interactions/interaction_table_listing.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string_view>

#include "base/json_schema.h"
#include "pharm/rules/mechanism_rules.h"
#include "pharm/tables/interaction_tables.h"

namespace clinavex {
namespace {

// A name test as the tables' notation writes it: "X" equal, +"X" containing,
// typed "X" / typed +"X" on the name as typed.
std::string Notation(const NameTest& test) {
  std::string text = test.field == NameField::kTyped ? "typed " : "";
  if (test.match == NameComparison::kContains) text += "+";
  return text + "\"" + std::string(test.text) + "\"";
}

std::string Alternatives(const std::vector<NameTest>& tests, std::string_view between) {
  std::string text;
  for (const NameTest& test : tests) {
    if (!text.empty()) text += between;
    text += Notation(test);
  }
  return text;
}

bool IsClass(std::string_view side) {
  for (const DrugClass& drug_class : DrugClasses()) {
    if (drug_class.name == side) return true;
  }
  return false;
}

std::string Side(std::string_view side) {
  return (IsClass(side) ? "class: " : "") + std::string(side);
}

TableRow RuleRow(std::string_view kind, const MechanismRule& rule) {
  return {std::string(kind),          std::string(rule.family),
          Side(rule.first),           Side(rule.second),
          std::string(SeverityKey(rule.severity)), std::string(rule.message),
          std::string(rule.management), std::string(rule.source)};
}

void PrintText(std::ostream& out, const MessageShown& shown) {
  out << "Interaction tables of clinavex. The mechanism rules are from the sources named\n"
         "beside each entry and have not been reviewed by a pharmacist; the older tables'\n"
         "entries are rated on the same scale, with the label section or guideline named\n"
         "where one is known.\n";
  const std::vector<TableRow> rows = InteractionTableRows();
  out << "Older tables' entries by severity:";
  for (const Severity severity : {Severity::kContraindicated, Severity::kMajor,
                                  Severity::kModerate, Severity::kMinor}) {
    const std::string key(SeverityKey(severity));
    const auto count = std::count_if(rows.begin(), rows.end(), [&](const TableRow& row) {
      return row.kind == "older table" && row.severity == key;
    });
    out << ' ' << count << ' ' << key << (severity == Severity::kMinor ? ".\n\n" : ",");
  }
  out << "CLASSES\n";
  for (const DrugClass& drug_class : DrugClasses()) {
    out << drug_class.name << " [" << drug_class.source << "]:";
    for (std::string_view member : drug_class.members) out << ' ' << member << ';';
    out << '\n';
  }
  out << "\nDRUG PRODUCTS (names: ingredients)\n";
  for (const DrugProduct& product : DrugProducts()) {
    std::string names;
    for (std::string_view name : product.names) names += (names.empty() ? "" : ", ") + std::string(name);
    std::string ingredients;
    for (std::string_view ingredient : product.ingredients) {
      ingredients += (ingredients.empty() ? "" : " + ") + std::string(ingredient);
    }
    out << names << ": " << ingredients << '\n';
  }
  out << "\nLABELS PASSED (drug: date; label sections; by whom)\n";
  for (const LabelPass& pass : LabelPasses()) {
    out << pass.drug << ": " << pass.passed << "; " << pass.sections << "; " << pass.by << '\n';
  }
  out << "\nENTRIES\n";
  for (const TableRow& row : rows) {
    out << row.severity << " | " << row.kind << (row.family.empty() ? "" : " | " + row.family)
        << " | " << row.key << " | " << row.partners << '\n'
        << "  message: " << shown(row.message) << '\n';
    if (!row.management.empty()) out << "  what to do: " << row.management << '\n';
    out << "  source: " << row.source << '\n';
  }
}

// A JSON object of arrays written one element at a time, as the whole
// document's dump(2) would write it, so the listing is never held whole.
class JsonArrays {
 public:
  explicit JsonArrays(std::ostream& out) : out_(out) {}

  // A member that is no array (the schema version), before the arrays.
  void Member(std::string_view key, const nlohmann::ordered_json& value) {
    out_ << (first_key_ ? "{\n  " : ",\n  ") << nlohmann::ordered_json(key).dump() << ": "
         << value.dump();
    first_key_ = false;
  }
  void Begin(std::string_view key) {
    out_ << (first_key_ ? "{\n  " : ",\n  ") << nlohmann::ordered_json(key).dump() << ": [";
    first_key_ = false;
    first_element_ = true;
  }
  // An element's own dump with every line but the first indented to its
  // place (a string's line ends are escaped, so each '\n' is a line's).
  void Add(const nlohmann::ordered_json& element) {
    out_ << (first_element_ ? "\n    " : ",\n    ");
    first_element_ = false;
    for (char c : element.dump(2)) {
      out_ << c;
      if (c == '\n') out_ << "    ";
    }
  }
  void End() { out_ << (first_element_ ? "]" : "\n  ]"); }
  void Finish() { out_ << (first_key_ ? "{}\n" : "\n}\n"); }

 private:
  std::ostream& out_;
  bool first_key_ = true;
  bool first_element_ = true;
};

void PrintJson(std::ostream& out, const MessageShown& shown) {
  JsonArrays doc(out);
  doc.Member(kJsonSchemaKey, kJsonSchemaVersion);
  doc.Begin("classes");
  for (const DrugClass& drug_class : DrugClasses()) {
    nlohmann::ordered_json members = nlohmann::ordered_json::array();
    for (std::string_view member : drug_class.members) members.push_back(member);
    doc.Add({{"class", drug_class.name}, {"source", drug_class.source}, {"members", members}});
  }
  doc.End();
  doc.Begin("products");
  for (const DrugProduct& product : DrugProducts()) {
    nlohmann::ordered_json names = nlohmann::ordered_json::array();
    for (std::string_view name : product.names) names.push_back(name);
    nlohmann::ordered_json ingredients = nlohmann::ordered_json::array();
    for (std::string_view ingredient : product.ingredients) ingredients.push_back(ingredient);
    doc.Add({{"names", names}, {"ingredients", ingredients}});
  }
  doc.End();
  doc.Begin("label_pass");
  for (const LabelPass& pass : LabelPasses()) {
    doc.Add({{"drug", pass.drug}, {"passed", pass.passed}, {"sections", pass.sections}, {"by", pass.by}});
  }
  doc.End();
  doc.Begin("entries");
  for (const TableRow& row : InteractionTableRows()) {
    doc.Add({{"kind", row.kind},
             {"family", row.family},
             {"drugs", nlohmann::ordered_json::array({row.key, row.partners})},
             {"severity", row.severity},
             {"message", shown(row.message)},
             {"management", row.management},
             {"source", row.source}});
  }
  doc.End();
  doc.Finish();
}

}  // namespace

std::vector<TableRow> InteractionTableRows() {
  std::vector<TableRow> rows;
  for (const MechanismRule& rule : SpecificPairRules()) rows.push_back(RuleRow("specific pair", rule));
  for (const MechanismRule& rule : ClassPairRules()) rows.push_back(RuleRow("class pair", rule));
  for (const TripleRule& rule : TripleRules()) {
    rows.push_back({"three drugs", "kidney", Side(rule.first),
                    Side(rule.second) + " + " + Side(rule.third),
                    std::string(SeverityKey(rule.severity)), std::string(rule.message),
                    std::string(rule.management), std::string(rule.source)});
  }
  for (const auto* table : {&InteractionTableAtoC(), &InteractionTableDtoZ()}) {
    for (const InteractionGroup& group : *table) {
      for (const InteractionEntry& entry : group.entries) {
        std::string key = Alternatives(group.key, " or ");
        if (!entry.typed_as.empty()) key += " if typed as " + Alternatives(entry.typed_as, ", ");
        std::string partners = Alternatives(entry.partner, ", ");
        if (!entry.partner_unless.empty()) {
          partners += " unless " + Alternatives(entry.partner_unless, ", ");
        }
        const EntryRating& rating = entry.rating;
        rows.push_back({"older table", "", key, partners, std::string(SeverityKey(rating.severity)),
                        std::string(entry.message.view()), std::string(rating.management),
                        std::string(OlderEntrySource(rating))});
      }
    }
  }
  return rows;
}

void PrintInteractionTable(bool json, std::ostream& out, const MessageShown& shown) {
  if (json) {
    PrintJson(out, shown);
  } else {
    PrintText(out, shown);
  }
}

}  // namespace clinavex
