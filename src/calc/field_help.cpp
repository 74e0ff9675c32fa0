// A field's help from its row of the calculator's table.
#include "calc/field_help.h"

#include <cctype>
#include <cmath>

#include "calc/decimal.h"

namespace clinavex {
namespace {

std::string Capitalised(std::string_view text) {
  std::string out(text);
  if (!out.empty()) out[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(out[0])));
  return out;
}

// What the field takes, and its bounds in the unit it is asked in.
std::string WhatToType(const FormField& field, const Unit& asked_in, bool own_unit) {
  const FieldRule& rule = field.rule;
  switch (rule.kind) {
    case FieldKind::kSex: return "M or F: the letter moves on by itself, without Enter.";
    case FieldKind::kYesNo: return "Y or N: the letter moves on by itself, without Enter.";
    case FieldKind::kText:
      return "Up to " + std::to_string(rule.width) + " letters, digits or signs; Enter ends it.";
    case FieldKind::kInteger:
    case FieldKind::kReal: break;
  }
  const FieldRule shown = own_unit ? rule : RuleInUnit(rule, asked_in);
  const std::string unit = own_unit ? std::string(field.units) : std::string(asked_in.name);
  // Bounds converted to another unit are written to the field's own
  // precision: 500 kg is "1102.3 lb".
  const double step = rule.kind == FieldKind::kInteger ? 1 : 10;
  const auto bound = [&](double value) {
    return FormatShortest(own_unit ? value : std::round(value * step) / step);
  };
  std::string range = "from " + bound(shown.low) + " to " + bound(shown.high);
  if (!unit.empty()) range += " " + unit;
  return (rule.kind == FieldKind::kInteger ? "A whole number " : "A number ") + range +
         (rule.kind == FieldKind::kReal ? ", a decimal point where needed" : "") + "; Enter ends it.";
}

}  // namespace

FieldHelp HelpOfField(const FormField& field, const Unit& asked_in, std::string_view hint) {
  FieldHelp help;
  help.heading = Capitalised(field.meaning);
  const std::span<const Unit> units = UnitsOf(field.quantity);
  const bool own_unit = units.empty() || asked_in.name == units.front().name;
  help.lines.push_back(WhatToType(field, asked_in, own_unit));
  const QuantityFacts& facts = FactsOf(field.quantity);
  if (facts.chosen_by != ChosenBy::kNothing && units.size() >= 2) {
    help.lines.push_back(std::string("Asked in ") + std::string(asked_in.name) + ": Setup's " +
                         (facts.chosen_by == ChosenBy::kUnitSystem ? "Units" : "Laboratory") +
                         " line chooses " + std::string(units[0].name) + " or " +
                         std::string(units[1].name) + ".");
  }
  const bool number = field.rule.kind == FieldKind::kInteger || field.rule.kind == FieldKind::kReal;
  if (const std::vector<std::string_view> taken = UnitNamesTaken(field.quantity);
      number && taken.size() >= 2) {
    std::string list;
    for (std::size_t i = 0; i < taken.size(); ++i) {
      list += i == 0 ? "" : i + 1 == taken.size() ? " or " : ", ";
      list += taken[i];
    }
    help.lines.push_back("You may type a unit after the number: " + list + ".");
  }
  if (field.may_be_left_out) help.lines.push_back("Enter alone leaves it out.");
  if (!hint.empty()) help.lines.emplace_back(hint);
  return help;
}

}  // namespace clinavex
