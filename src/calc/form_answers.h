// A calculator form's answers given on the command line as KEY=VALUE words.
// Each value is taken exactly when the form's field would take it as typed,
// by the field rules the editors use (base/field_rules.h): the characters
// the field accepts, no more than its width, and (for the number fields)
// within its bounds. A key left out is Enter alone in that field: an empty
// letter or text, or 0 for a number field.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/field_rules.h"
#include "base/unit_conversion.h"

namespace clinavex {


// "a whole number from 60 to 250, up to 3 digits", "M or F", ...
std::string DescribeField(const FieldRule& rule);

// The answers of one form. The first value the form would refuse is kept as
// the error; later reads still return a harmless value (0, empty).
class FormAnswers {
 public:
  explicit FormAnswers(std::span<const FormField> fields) : fields_(fields) {}

  // Takes the KEY=VALUE words; false when a word is not KEY=VALUE, names no
  // field of the form, or names one twice.
  bool Take(const std::vector<std::string>& words);

  std::int32_t Integer(std::string_view key);
  double Real(std::string_view key);
  // The letter in capitals, as the sex and yes/no fields store it, or empty.
  std::string Letter(std::string_view key);
  // The text in capitals, as the text field stores it.
  std::string Text(std::string_view key);

  // Whether the key was given at all (a number field left out reads 0).
  bool Given(std::string_view key) const { return given_.find(key) != given_.end(); }

  // A value given for a question the form does not ask here is an error
  // that says when the form asks it (`asked_when`, described).
  void NotAsked(std::string_view key, std::string_view asked_when);

  // The form starts again when an answer is missing: an error naming them.
  void Unanswered(const std::vector<std::string_view>& keys);

  // A refusal of the answers as a whole (the first error is kept).
  void Refuse(std::string_view reason) {
    if (error_.empty()) error_ = reason;
  }

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  // The text typed in the field, empty when the key was left out.
  std::string Typed(std::string_view key) const;
  void Refuse(const FormField& field);
  double Number(std::string_view key);
  // The typed text in capitals when the field holds it, else refused.
  std::string Characters(std::string_view key);

  std::span<const FormField> fields_;
  std::map<std::string, std::string, std::less<>> given_;
  std::string error_;
};

}  // namespace clinavex
