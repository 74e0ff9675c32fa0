// Reading a calculator's answers through its field table.
#include "calc/calculator_answers.h"

#include "calc/decimal.h"

namespace clinavex {

void Answers::Set(int field, FieldAnswer answer) {
  values_[static_cast<std::size_t>(field)] = std::move(answer);
  asked_[static_cast<std::size_t>(field)] = true;
}

namespace {

bool Holds(const AskedWhen& when, const Answers& answers) {
  if (when.field < 0) return true;
  if (!answers.AskedAt(when.field)) return false;
  const FieldAnswer& answer = answers.At(when.field);
  switch (when.test) {
    case AskTest::kIs: return answer.text == std::string(1, when.letter);
    case AskTest::kIsNot: return answer.text != std::string(1, when.letter);
    case AskTest::kAbove: return answer.number > when.number;
    case AskTest::kGivenAndAbove: return answer.number != 0 && answer.number > when.number;
    case AskTest::kBelow: return answer.number < when.number;
    case AskTest::kNotGiven: return answer.number == 0;
  }
  return true;
}

std::string Describe(std::span<const FormField> fields, const AskedWhen& when) {
  const std::string key(fields[static_cast<std::size_t>(when.field)].key);
  switch (when.test) {
    case AskTest::kIs: return key + " is " + std::string(1, when.letter);
    case AskTest::kIsNot: return key + " is not " + std::string(1, when.letter);
    case AskTest::kAbove: return key + " is above " + FormatShortest(when.number);
    case AskTest::kGivenAndAbove:
      return key + " is given and above " + FormatShortest(when.number);
    case AskTest::kBelow: return key + " is below " + FormatShortest(when.number);
    case AskTest::kNotGiven: return key + " is not given";
  }
  return key;
}

}  // namespace

std::vector<std::string_view> EmptyAnswers(
    std::initializer_list<std::pair<std::string_view, std::string_view>> key_and_answer) {
  std::vector<std::string_view> missing;
  for (const auto& [key, answer] : key_and_answer) {
    if (answer.empty()) missing.push_back(key);
  }
  return missing;
}

bool IsAsked(std::span<const FormField> fields, int field, const Answers& answers) {
  for (const AskedWhen& when : fields[static_cast<std::size_t>(field)].asked_when) {
    if (!Holds(when, answers)) return false;
  }
  return true;
}

std::string DescribeAskedWhen(std::span<const FormField> fields, const FormField& field) {
  std::string text;
  for (const AskedWhen& when : field.asked_when) {
    if (when.field < 0) continue;
    text += (text.empty() ? "" : " and ") + Describe(fields, when);
  }
  return text;
}

bool CommandLineAnswers::Ask(int field, FieldAnswer& answer) {
  const FormField& row = fields_[static_cast<std::size_t>(field)];
  switch (row.rule.kind) {
    case FieldKind::kSex:
    case FieldKind::kYesNo: answer.text = words_.Letter(row.key); break;
    case FieldKind::kText: answer.text = words_.Text(row.key); break;
    case FieldKind::kInteger: answer.number = words_.Integer(row.key); break;
    case FieldKind::kReal: answer.number = words_.Real(row.key); break;
  }
  answer.given = words_.Given(row.key);
  // The words are read to the end so that the first refusal is the one
  // reported, as the form would meet it.
  return true;
}

void CommandLineAnswers::Skip(int field) {
  const FormField& row = fields_[static_cast<std::size_t>(field)];
  words_.NotAsked(row.key, DescribeAskedWhen(fields_, row));
}

}  // namespace clinavex
