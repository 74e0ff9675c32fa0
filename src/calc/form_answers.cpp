// Reading KEY=VALUE answers as the form's field editors would take them.
#include "calc/form_answers.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "base/input_keys.h"
#include "base/quoted_text.h"
#include "base/text_case.h"
#include "calc/decimal.h"

namespace clinavex {
namespace {

std::string_view Digits(int width) { return width == 1 ? " digit" : " digits"; }

}  // namespace

std::string DescribeField(const FieldRule& rule) {
  const std::string range = "from " + FormatShortest(rule.low) + " to " + FormatShortest(rule.high);
  const std::string width = std::to_string(rule.width);
  switch (rule.kind) {
    case FieldKind::kInteger:
      return "a whole number " + range + ", up to " + width + std::string(Digits(rule.width));
    case FieldKind::kReal:
      return "a number " + range + ", up to " + width +
             " characters (digits and one decimal point)";
    case FieldKind::kSex: return "M or F";
    case FieldKind::kYesNo: return "Y or N";
    case FieldKind::kText:
      return "up to " + width + " letters, blanks, \"/\" and \"-\"";
  }
  return "";
}

bool FormAnswers::Take(const std::vector<std::string>& words) {
  for (const std::string& word : words) {
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos || equals == 0) {
      error_ = QuotedText(word) + " is not KEY=VALUE";
      return false;
    }
    const std::string key(CanonicalKey(std::string_view(word).substr(0, equals)));
    if (FindField(fields_, key).key != key) {
      std::string keys;
      for (const FormField& field : fields_) {
        if (!keys.empty()) keys += ' ';
        keys += field.key;
      }
      error_ = "no field " + QuotedText(key) + " in this form (its fields: " + keys + ")";
      return false;
    }
    if (!given_.emplace(key, word.substr(equals + 1)).second) {
      error_ = key + " is given twice";
      return false;
    }
  }
  return true;
}

std::string FormAnswers::Typed(std::string_view key) const {
  const auto it = given_.find(key);
  return it == given_.end() ? std::string() : it->second;
}

void FormAnswers::Refuse(const FormField& field) {
  if (!error_.empty()) return;
  const auto it = given_.find(field.key);
  const std::string answer = it == given_.end()
                                 ? std::string(field.key) + " is missing"
                                 : std::string(field.key) + "=" + ShownText(it->second);
  error_ = answer + ": the field takes " + DescribeField(field.rule);
}

// A value written with a unit ("154lb", "5.2 mmol/l"): the number and the
// unit's text; nothing when the value ends in a digit or a point.
std::optional<std::pair<std::string, std::string>> SplitUnit(const std::string& typed) {
  const std::size_t end = typed.find_last_of("0123456789.");
  if (end == std::string::npos || end + 1 == typed.size()) return std::nullopt;
  std::string number = typed.substr(0, end + 1);
  std::string unit = typed.substr(end + 1);
  unit.erase(0, unit.find_first_not_of(' '));
  return std::make_pair(std::move(number), std::move(unit));
}

double FormAnswers::Number(std::string_view key) {
  const FormField& field = FindField(fields_, key);
  const std::string typed = Typed(key);
  // Only a field of a quantity with units takes a unit; for the others the
  // letters are what the field refuses.
  const Quantity quantity = field.quantity;
  if (const auto split = SplitUnit(typed); split && quantity != Quantity::kNone) {
    return WithUnit(field, quantity, split->first, UnitNamed(quantity, split->second));
  }
  const std::optional<double> value =
      FieldHoldsTyped(field.rule, typed) ? NumberFieldValue(field.rule, typed) : std::nullopt;
  if (!value) {
    Refuse(field);
    return 0;
  }
  return *value;
}

double FormAnswers::WithUnit(const FormField& field, Quantity quantity, const std::string& number,
                             const std::optional<Unit>& unit) {
  // The number as a real entry (digits, one point), converted exactly, then
  // held to the field's bounds in its own unit; a whole-number field takes
  // the nearest whole number.
  const bool digits = !number.empty() && number.find_first_not_of("0123456789.") == std::string::npos &&
                      number.find('.') == number.rfind('.');
  const std::optional<double> entered = digits ? RealEntryValue(number) : std::nullopt;
  if (unit && !entered) {
    Refuse(field);
    return 0;
  }
  if (!unit) {
    if (error_.empty()) {
      std::string units;
      for (const Unit& u : UnitsOf(quantity)) units += (units.empty() ? "" : " or ") + std::string(u.name);
      error_ = std::string(field.key) + "=" + ShownText(Typed(field.key)) +
               ": the units it takes are " + units;
    }
    return 0;
  }
  double value = ToCalculatorUnit(*unit, *entered);
  if (field.rule.kind == FieldKind::kInteger) value = std::round(value);
  if (!WithinBounds(field.rule, value)) {
    Refuse(field);
    return 0;
  }
  return value;
}

std::int32_t FormAnswers::Integer(std::string_view key) {
  return static_cast<std::int32_t>(Number(key));
}

double FormAnswers::Real(std::string_view key) { return Number(key); }

std::string FormAnswers::Characters(std::string_view key) {
  const FormField& field = FindField(fields_, key);
  const std::string typed = Typed(key);
  if (!FieldHoldsTyped(field.rule, typed)) {
    Refuse(field);
    return "";
  }
  return UpperCase(typed);
}

std::string FormAnswers::Letter(std::string_view key) { return Characters(key); }

std::string FormAnswers::Text(std::string_view key) { return Characters(key); }

void FormAnswers::NotAsked(std::string_view key, std::string_view asked_when) {
  const auto it = given_.find(key);
  if (!error_.empty() || it == given_.end()) return;
  error_ = it->first + "=" + ShownText(it->second) + ": the form asks this only when " +
           std::string(asked_when);
}

void FormAnswers::Unanswered(const std::vector<std::string_view>& keys) {
  if (!error_.empty() || keys.empty()) return;
  std::string names;
  for (std::string_view key : keys) names += (names.empty() ? "" : ", ") + std::string(key);
  error_ = "all questions must be answered; no answer for " + names;
}

}  // namespace clinavex
