// A calculator form's answers given on the command line as KEY=VALUE words.
// Each value is taken exactly when the form's field would take it as typed:
// the characters the field accepts, no more than its width, and (for the
// number fields) within its bounds. A key left out is Enter alone in that
// field: an empty letter, or 0 for a number field.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace clinavex {

enum class FieldKind { kInteger, kReal, kSex, kYesNo };

struct FieldSpec {
  std::string_view key;
  FieldKind kind;
  int width = 1;
  double low = 0;  // number fields only
  double high = 0;
};

// "a whole number from 60 to 250, up to 3 digits", "M or F", ...
std::string DescribeField(const FieldSpec& field);

// The answers of one form. The first value the form would refuse is kept as
// the error; later reads still return a harmless value (0, empty).
class FormAnswers {
 public:
  explicit FormAnswers(std::span<const FieldSpec> fields) : fields_(fields) {}

  // Takes the KEY=VALUE words; false when a word is not KEY=VALUE, names no
  // field of the form, or names one twice.
  bool Take(const std::vector<std::string>& words);

  std::int32_t Integer(std::string_view key);
  double Real(std::string_view key);
  // The letter in capitals, as the sex and yes/no fields store it, or empty.
  std::string Letter(std::string_view key);

  // A value given for a question the form does not ask here is an error;
  // `asked_when` says when the form asks it.
  void NotAsked(std::string_view key, std::string_view asked_when);

  // The form starts again when an answer is missing: an error naming them.
  void Unanswered(const std::vector<std::string_view>& keys);

  bool ok() const { return error_.empty(); }
  const std::string& error() const { return error_; }

 private:
  const FieldSpec& Field(std::string_view key) const;
  // The text typed in the field, empty when the key was left out.
  std::string Typed(std::string_view key) const;
  void Refuse(const FieldSpec& field);
  double Number(std::string_view key);

  std::span<const FieldSpec> fields_;
  std::map<std::string, std::string, std::less<>> given_;
  std::string error_;
};

}  // namespace clinavex
