// The rules of the field kinds.
#include "base/field_rules.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

namespace clinavex {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
char Capital(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

template <typename Number>
std::optional<Number> EntryValue(std::string_view entry) {
  Number value{};
  const char* end = entry.data() + entry.size();
  const auto [stop, error] = std::from_chars(entry.data(), end, value);
  if (error == std::errc::result_out_of_range) return std::nullopt;
  if (entry.empty() || entry == ".") return Number{};
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace

std::optional<char> LetterTaken(FieldKind kind, char c) {
  const std::string_view letters = kind == FieldKind::kSex ? "FM" : "YN";
  const char capital = Capital(c);
  if (letters.find(capital) == std::string_view::npos) return std::nullopt;
  return capital;
}

std::optional<char> TextCharacterTaken(char c) {
  const char capital = Capital(c);
  // Names as written on the box: "ST. JOHN'S WORT", "THEO-24", "K-DUR".
  if ((capital >= 'A' && capital <= 'Z') || (c >= '0' && c <= '9') || c == ' ' || c == '/' ||
      c == '-' || c == '.' || c == '\'') {
    return capital;
  }
  return std::nullopt;
}

bool HasRoom(const FieldRule& rule, std::string_view entry) {
  return entry.size() < static_cast<std::size_t>(std::max(rule.width, 0));
}

KeyVerdict NumberKey(const FieldRule& rule, std::string_view entry, char c) {
  if (IsDigit(c)) return HasRoom(rule, entry) ? KeyVerdict::kTake : KeyVerdict::kDrop;
  if (c == '.' && rule.kind == FieldKind::kReal) {
    // One decimal point an entry; the entry itself says whether it holds
    // one, so a deleted point can be typed again.
    if (entry.find('.') != std::string_view::npos) return KeyVerdict::kRefuse;
    return HasRoom(rule, entry) ? KeyVerdict::kTake : KeyVerdict::kDrop;
  }
  return KeyVerdict::kRefuse;
}

bool IsUnitLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '/'; }

KeyVerdict UnitNumberKey(const FieldRule& rule, std::string_view entry, char c) {
  const bool unit_begun = entry.find_first_not_of("0123456789.") != std::string_view::npos;
  const bool room = entry.size() < kUnitEntryLength;
  // The number itself as the field takes it, its width and all; a
  // whole-number field takes one point too, for a number a unit may
  // follow ("8.5kPa"; without a unit the entry is then refused).
  if (!unit_begun && (IsDigit(c) || c == '.')) {
    return NumberKey({FieldKind::kReal, rule.width, rule.low, rule.high}, entry, c);
  }
  if (IsUnitLetter(c) || c == ' ') {
    const bool digit_stands = entry.find_first_of("0123456789") != std::string_view::npos;
    if (!digit_stands || (c == ' ' && entry.back() == ' ')) return KeyVerdict::kRefuse;
    return room ? KeyVerdict::kTake : KeyVerdict::kDrop;
  }
  if (unit_begun && (IsDigit(c) || c == '.')) return room ? KeyVerdict::kTake : KeyVerdict::kDrop;
  return KeyVerdict::kRefuse;
}

std::optional<double> RealEntryValue(std::string_view entry) { return EntryValue<double>(entry); }

std::optional<std::int32_t> IntegerEntryValue(std::string_view entry) {
  return EntryValue<std::int32_t>(entry);
}

bool WithinBounds(const FieldRule& rule, double value) {
  return rule.low <= value && value <= rule.high;
}

bool FieldHoldsTyped(const FieldRule& rule, std::string_view typed) {
  switch (rule.kind) {
    case FieldKind::kSex:
    case FieldKind::kYesNo:
      return typed.empty() || (typed.size() == 1 && LetterTaken(rule.kind, typed[0]));
    case FieldKind::kText:
      return typed.size() <= static_cast<std::size_t>(std::max(rule.width, 0)) &&
             std::all_of(typed.begin(), typed.end(),
                         [](char c) { return TextCharacterTaken(c).has_value(); });
    case FieldKind::kInteger:
    case FieldKind::kReal:
      for (std::size_t i = 0; i < typed.size(); ++i) {
        if (NumberKey(rule, typed.substr(0, i), typed[i]) != KeyVerdict::kTake) return false;
      }
      return true;
  }
  return false;
}

std::optional<double> NumberFieldValue(const FieldRule& rule, std::string_view typed) {
  std::optional<double> value;
  if (rule.kind == FieldKind::kInteger) {
    if (const auto whole = IntegerEntryValue(typed)) value = *whole;
  } else {
    value = RealEntryValue(typed);
  }
  if (!value || !WithinBounds(rule, *value)) return std::nullopt;
  return value;
}

std::optional<std::string_view> UnitMark(std::string_view text) {
  const std::size_t open = text.find('{');
  const std::size_t close = text.find('}', open);
  if (open == std::string_view::npos || close == std::string_view::npos) return std::nullopt;
  return text.substr(open + 1, close - open - 1);
}

std::string PromptText(std::string_view text, std::string_view unit, std::string_view label) {
  std::string named(text);
  const std::size_t open_name = named.find('[');
  const std::size_t close_name = named.find(']', open_name);
  if (open_name != std::string::npos && close_name != std::string::npos) {
    const std::string own = named.substr(open_name + 1, close_name - open_name - 1);
    named.replace(open_name, close_name - open_name + 1, label.empty() ? own : std::string(label));
  }
  const std::string_view shown_text = named;
  const std::optional<std::string_view> mark = UnitMark(shown_text);
  if (!mark) return named;
  const std::size_t open = shown_text.find('{');
  std::string shown(shown_text.substr(0, open));
  shown.append(unit.empty() ? *mark : unit);
  shown.append(shown_text.substr(open + mark->size() + 2));
  return shown;
}

bool PromptMarksUnit(const FormField& field) {
  return std::any_of(field.prompt.begin(), field.prompt.end(),
                     [](const PromptPiece& piece) { return UnitMark(piece.text).has_value(); });
}

FieldRule RuleInUnit(const FieldRule& rule, const Unit& unit) {
  FieldRule shown = rule;
  if (rule.kind == FieldKind::kInteger && unit.factor > 1) shown.kind = FieldKind::kReal;
  const double a = rule.low == 0 ? 0 : FromCalculatorUnit(unit, rule.low);
  const double b = FromCalculatorUnit(unit, rule.high);
  shown.low = std::min(a, b);
  shown.high = std::max(a, b);
  const int digits = static_cast<int>(std::to_string(static_cast<long>(shown.high)).size());
  shown.width = std::max(rule.width, digits + (shown.kind == FieldKind::kReal ? 2 : 0));
  return shown;
}

namespace {

constexpr std::string_view kNumberCharacters = "0123456789.";

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The digits typed after the point.
int Decimals(std::string_view number) {
  const std::size_t point = number.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(number.size() - point - 1);
}

// A number typed in `unit`, in the calculator's unit and held to the
// rule's bounds. Outside a bound but equal to it at the decimals typed
// (8.84 umol/l for 0.1 mg/dl, 8.842 umol/l), it is the bound: the bound as
// a laboratory or a thermometer writes it in that unit.
NumberReading InCalculatorUnit(const FieldRule& rule, const Unit& unit, double number,
                               int decimals, NumberReading reading) {
  double value = ToCalculatorUnit(unit, number);
  const double scale = std::pow(10.0, decimals);
  const auto written_as = [&](double bound) {
    return std::llround(FromCalculatorUnit(unit, bound) * scale) == std::llround(number * scale);
  };
  if (value < rule.low && written_as(rule.low)) value = rule.low;
  if (value > rule.high && written_as(rule.high)) value = rule.high;
  if (rule.kind == FieldKind::kInteger) value = std::round(value);
  if (!WithinBounds(rule, value)) {
    reading.problem = NumberReading::Problem::kOutOfBounds;
    return reading;
  }
  reading.value = value;
  return reading;
}

}  // namespace

NumberReading ReadNumber(const FieldRule& rule, Quantity quantity, std::string_view typed) {
  return ReadNumber(rule, quantity, {}, typed);
}

NumberReading ReadNumber(const FieldRule& rule, Quantity quantity, const Unit& asked,
                         std::string_view typed) {
  using Problem = NumberReading::Problem;
  NumberReading reading;
  const std::span<const Unit> units = UnitsOf(quantity);
  const bool own = units.empty() || asked.name.empty() || asked.name == units.front().name;
  // A unit is written after the number: an entry that ends in a digit or
  // a point is a number alone (or no number: "1e1").
  const bool unit_last = !typed.empty() && kNumberCharacters.find(typed.back()) == std::string_view::npos;
  if (units.empty() || !unit_last) {
    // A number alone, in the unit asked.
    const FieldRule asked_rule = own ? rule : RuleInUnit(rule, asked);
    if (!FieldHoldsTyped(asked_rule, typed)) {
      reading.problem = Problem::kNotANumber;
      return reading;
    }
    if (own) {
      const std::optional<double> value = NumberFieldValue(rule, typed);
      if (!value) reading.problem = Problem::kOutOfBounds;
      reading.value = value.value_or(0);
      return reading;
    }
    return InCalculatorUnit(rule, asked, RealEntryValue(typed).value_or(0), Decimals(typed),
                            reading);
  }
  // A number and its unit, once or (feet, then inches) more: each part's
  // unit smaller than the one before it, none with an offset.
  std::string_view rest = typed;
  double total = 0;
  std::optional<Unit> previous;
  double last_number = 0;
  std::string_view last_digits;
  int parts = 0;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find_first_not_of(kNumberCharacters), rest.size());
    const std::string_view digits = rest.substr(0, end);
    rest.remove_prefix(end);
    const bool one_point = digits.find('.') == digits.rfind('.');
    const std::optional<double> number =
        digits.empty() || digits == "." || !one_point ? std::nullopt : RealEntryValue(digits);
    // The unit: all that follows ("mg/100 ml"), or up to the next number.
    std::string_view unit_text = Trimmed(rest);
    std::optional<Unit> unit = UnitNamed(quantity, unit_text);
    std::size_t used = rest.size();
    if (!unit) {
      used = std::min(rest.find_first_of("0123456789"), rest.size());
      unit_text = Trimmed(rest.substr(0, used));
      unit = UnitNamed(quantity, unit_text);
    }
    if (!number || unit_text.empty()) {
      reading.problem = Problem::kNotANumber;
      return reading;
    }
    if (!unit) {
      reading.problem = Problem::kUnknownUnit;
      reading.unknown_unit = std::string(unit_text);
      return reading;
    }
    if (previous && (unit->offset != 0 || previous->offset != 0 || unit->factor >= previous->factor)) {
      reading.problem = Problem::kNotANumber;
      return reading;
    }
    if (unit->name != (own ? units.front().name : asked.name) || parts > 0) reading.converted = true;
    total += ToCalculatorUnit(*unit, *number);
    previous = unit;
    last_number = *number;
    last_digits = digits;
    ++parts;
    rest = Trimmed(rest.substr(used));
  }
  if (parts == 1) return InCalculatorUnit(rule, *previous, last_number, Decimals(last_digits), reading);
  if (rule.kind == FieldKind::kInteger) total = std::round(total);
  if (!WithinBounds(rule, total)) reading.problem = Problem::kOutOfBounds;
  else reading.value = total;
  return reading;
}

std::string UnitList(Quantity quantity) {
  std::string list;
  for (const Unit& unit : UnitsOf(quantity)) list += (list.empty() ? "" : " or ") + std::string(unit.name);
  return list;
}

std::string ShownNumber(double value, const FieldRule& rule) {
  if (rule.kind == FieldKind::kInteger) return std::to_string(std::llround(value));
  char text[32];
  for (int decimals = std::abs(value) < 1 ? 3 : 2;; --decimals) {
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    if (decimals == 0 || std::string_view(text).size() <= static_cast<std::size_t>(rule.width)) break;
  }
  return text;
}

const FormField& FindField(std::span<const FormField> fields, std::string_view key) {
  static constexpr FormField kNoField{};
  for (const FormField& field : fields) {
    if (field.key == key) return field;
  }
  return kNoField;
}

}  // namespace clinavex
