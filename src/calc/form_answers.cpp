// Reading KEY=VALUE answers as the form's field editors would take them.
#include "calc/form_answers.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "calc/decimal.h"
#include "base/quoted_text.h"
#include "base/text_case.h"

namespace clinavex {
namespace {

bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// Whether a number field takes `typed` key by key: digits (and, in the real
// field, one decimal point), no more than the field's width.
bool NumberFieldTakes(const FieldSpec& field, std::string_view typed) {
  if (typed.size() > static_cast<std::size_t>(field.width)) return false;
  const auto points = std::count(typed.begin(), typed.end(), '.');
  if (field.kind == FieldKind::kReal && points > 1) return false;
  if (field.kind == FieldKind::kInteger && points > 0) return false;
  return std::all_of(typed.begin(), typed.end(), [](char c) { return IsDigit(c) || c == '.'; });
}

// The standard decimal conversion of what was typed; an entry that does not
// convert (empty, a lone ".") gives 0.
double Convert(std::string_view typed) {
  double value = 0;
  const auto [ptr, ec] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
  return ec == std::errc() && ptr == typed.data() + typed.size() ? value : 0;
}

std::string_view LettersTaken(FieldKind kind) { return kind == FieldKind::kSex ? "FM" : "YN"; }

}  // namespace

std::string DescribeField(const FieldSpec& field) {
  const std::string range =
      "from " + FormatShortest(field.low) + " to " + FormatShortest(field.high);
  const std::string width = std::to_string(field.width);
  switch (field.kind) {
    case FieldKind::kInteger:
      return "a whole number " + range + ", up to " + width +
             (field.width == 1 ? " digit" : " digits");
    case FieldKind::kReal:
      return "a number " + range + ", up to " + width +
             " characters (digits and one decimal point)";
    case FieldKind::kSex: return "M or F";
    case FieldKind::kYesNo: return "Y or N";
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
    const std::string key = word.substr(0, equals);
    if (Field(key).key != key) {
      std::string keys;
      for (const FieldSpec& field : fields_) {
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

const FieldSpec& FormAnswers::Field(std::string_view key) const {
  static constexpr FieldSpec kNoField{"", FieldKind::kInteger, 0, 0, 0};
  for (const FieldSpec& field : fields_) {
    if (field.key == key) return field;
  }
  return kNoField;
}

std::string FormAnswers::Typed(std::string_view key) const {
  const auto it = given_.find(key);
  return it == given_.end() ? std::string() : it->second;
}

void FormAnswers::Refuse(const FieldSpec& field) {
  if (!error_.empty()) return;
  const auto it = given_.find(field.key);
  const std::string answer = it == given_.end()
                                 ? std::string(field.key) + " is missing"
                                 : std::string(field.key) + "=" + ShownText(it->second);
  error_ = answer + ": the field takes " + DescribeField(field);
}

double FormAnswers::Number(std::string_view key) {
  const FieldSpec& field = Field(key);
  const std::string typed = Typed(key);
  const bool takes = NumberFieldTakes(field, typed);
  const double value = takes ? Convert(typed) : 0;
  if (!takes || value < field.low || value > field.high) {
    Refuse(field);
    return 0;
  }
  return value;
}

std::int32_t FormAnswers::Integer(std::string_view key) {
  return static_cast<std::int32_t>(Number(key));
}

double FormAnswers::Real(std::string_view key) { return Number(key); }

std::string FormAnswers::Letter(std::string_view key) {
  const FieldSpec& field = Field(key);
  const std::string typed = Typed(key);
  if (typed.empty()) return typed;
  const char letter = UpperCase(typed)[0];
  if (typed.size() != 1 || LettersTaken(field.kind).find(letter) == std::string_view::npos) {
    Refuse(field);
    return "";
  }
  return std::string(1, letter);
}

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
