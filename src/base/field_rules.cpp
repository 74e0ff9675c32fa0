// The rules of the field kinds.
#include "base/field_rules.h"

#include <algorithm>
#include <charconv>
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

std::string PromptText(std::string_view text, std::string_view unit) {
  const std::optional<std::string_view> mark = UnitMark(text);
  if (!mark) return std::string(text);
  const std::size_t open = text.find('{');
  std::string shown(text.substr(0, open));
  shown.append(unit.empty() ? *mark : unit);
  shown.append(text.substr(open + mark->size() + 2));
  return shown;
}

bool PromptMarksUnit(const FormField& field) {
  return std::any_of(field.prompt.begin(), field.prompt.end(),
                     [](const PromptPiece& piece) { return UnitMark(piece.text).has_value(); });
}

FieldRule RuleInUnit(const FieldRule& rule, const Unit& unit) {
  FieldRule shown = rule;
  const double a = rule.low == 0 ? 0 : FromCalculatorUnit(unit, rule.low);
  const double b = FromCalculatorUnit(unit, rule.high);
  shown.low = std::min(a, b);
  shown.high = std::max(a, b);
  const int digits = static_cast<int>(std::to_string(static_cast<long>(shown.high)).size());
  shown.width = std::max(rule.width, digits + (rule.kind == FieldKind::kReal ? 2 : 0));
  return shown;
}

const FormField& FindField(std::span<const FormField> fields, std::string_view key) {
  static constexpr FormField kNoField{};
  for (const FormField& field : fields) {
    if (field.key == key) return field;
  }
  return kNoField;
}

}  // namespace clinavex
