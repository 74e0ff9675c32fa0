// A calculator's answers, read in one place for the form and the command
// line. A calculator's declaration (calc/calculator.h) holds its field
// table (base/field_rules.h) in the order asked, each field with the
// condition under which it is asked (`asked_when`), and an enum of its
// fields in the table's order, so that the code names a field by a key the
// compiler checks (the table's string keys serve only the command line and
// its --help). ReadAnswers walks the table through an AnswerSource: the
// form's field editors (forms/) or the command line's KEY=VALUE words
// (CommandLineAnswers below). Each source decides what a question is to it;
// the order, the windows and the conditions are the calculator's alone, and
// `clinavex calc NAME --help` describes the conditions from the same table.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/field_rules.h"
#include "calc/form_answers.h"

namespace clinavex {

// The field keys of a calculator's enum as the indices of its table.
template <typename Key>
constexpr int FieldIndex(Key key) {
  return static_cast<int>(key);
}

// The string key of the table row of `key`, for a static_assert beside the
// table that the enum and the table agree.
template <typename Key, std::size_t N>
constexpr std::string_view KeyAt(const FormField (&fields)[N], Key key) {
  return fields[FieldIndex(key)].key;
}

// The conditions of a field's table row.
template <typename Key>
constexpr AskedWhen Is(Key key, char letter) {
  return {FieldIndex(key), AskTest::kIs, 0, letter};
}
template <typename Key>
constexpr AskedWhen IsNot(Key key, char letter) {
  return {FieldIndex(key), AskTest::kIsNot, 0, letter};
}
template <typename Key>
constexpr AskedWhen Above(Key key, double number) {
  return {FieldIndex(key), AskTest::kAbove, number, 0};
}
template <typename Key>
constexpr AskedWhen NotGiven(Key key) {
  return {FieldIndex(key), AskTest::kNotGiven, 0, 0};
}
template <typename Key>
constexpr AskedWhen Below(Key key, double number) {
  return {FieldIndex(key), AskTest::kBelow, number, 0};
}
template <typename Key>
constexpr AskedWhen GivenAndAbove(Key key, double number) {
  return {FieldIndex(key), AskTest::kGivenAndAbove, number, 0};
}

// The answers of one reading: a field not asked holds Enter alone (empty,
// 0) and says so in Asked.
class Answers {
 public:
  explicit Answers(std::size_t fields) : values_(fields), asked_(fields, false) {}

  template <typename Key>
  double Number(Key key) const {
    return values_[Index(key)].number;
  }
  template <typename Key>
  std::int32_t Integer(Key key) const {
    return static_cast<std::int32_t>(values_[Index(key)].number);
  }
  template <typename Key>
  const std::string& Text(Key key) const {
    return values_[Index(key)].text;
  }
  template <typename Key>
  bool Asked(Key key) const {
    return asked_[Index(key)];
  }
  // Whether an answer was given: every field a form asks is answered by
  // its Enter, while on the command line a key left out is not given.
  template <typename Key>
  bool Given(Key key) const {
    return asked_[Index(key)] && values_[Index(key)].given;
  }

  // Filled by ReadAnswers.
  void Set(int field, FieldAnswer answer);
  const FieldAnswer& At(int field) const { return values_[static_cast<std::size_t>(field)]; }
  bool AskedAt(int field) const { return asked_[static_cast<std::size_t>(field)]; }

 private:
  template <typename Key>
  std::size_t Index(Key key) const {
    return static_cast<std::size_t>(FieldIndex(key));
  }
  std::vector<FieldAnswer> values_;
  std::vector<bool> asked_;
};

// The keys whose answers are still empty, in order: a form starts again
// while any is (the one-letter answers, which Enter alone leaves empty).
std::vector<std::string_view> EmptyAnswers(
    std::initializer_list<std::pair<std::string_view, std::string_view>> key_and_answer);

// Where the answers come from.
class AnswerSource {
 public:
  virtual ~AnswerSource() = default;
  // The window `window` (its index in the calculator's windows) opens
  // before its first field is asked, and closes after its last.
  virtual void OpenWindow(int window) = 0;
  virtual void CloseWindow(int window) = 0;
  // The answer to the field at `field`; false when the reading stops (Esc
  // in the form: its window is closed then; a refused value on the command
  // line).
  virtual bool Ask(int field, FieldAnswer& answer) = 0;
  // The field is not asked this time: its condition does not hold.
  virtual void Skip(int field) = 0;
};

// Whether the field at `field` is asked, given the answers before it.
bool IsAsked(std::span<const FormField> fields, int field, const Answers& answers);

// "abg is Y and fio2 is above 0.49"; empty for a field always asked.
std::string DescribeAskedWhen(std::span<const FormField> fields, const FormField& field);

// The command line's source: each field read from the KEY=VALUE words as
// its editor would take it; a value given for a field not asked is an
// error that says when it is asked.
class CommandLineAnswers : public AnswerSource {
 public:
  explicit CommandLineAnswers(FormAnswers& words, std::span<const FormField> fields)
      : words_(words), fields_(fields) {}
  void OpenWindow(int) override {}
  void CloseWindow(int) override {}
  bool Ask(int field, FieldAnswer& answer) override;
  void Skip(int field) override;

 private:
  FormAnswers& words_;
  std::span<const FormField> fields_;
};

}  // namespace clinavex
