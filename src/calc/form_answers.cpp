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

double FormAnswers::Number(std::string_view key) {
  const FormField& field = FindField(fields_, key);
  const std::string typed = Typed(key);
  // A field of a quantity with units also takes a number written with one
  // of them (weight=154lb), read as the form's field reads it; for the
  // others the letters are what the field refuses.
  const NumberReading reading = ReadNumber(field.rule, field.quantity, typed);
  using Problem = NumberReading::Problem;
  if (reading.problem == Problem::kUnknownUnit) {
    if (error_.empty()) {
      error_ = std::string(field.key) + "=" + ShownText(typed) + ": the units it takes are " +
               UnitList(field.quantity);
    }
    return 0;
  }
  if (reading.problem != Problem::kNone) {
    Refuse(field);
    return 0;
  }
  return reading.value;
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
