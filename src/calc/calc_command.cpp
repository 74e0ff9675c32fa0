// `clinavex calc NAME KEY=VALUE... [--json]`: one runner for every
// calculator's declaration (calculator.h). The words are read as the form's
// fields would take them (see form_answers.h), in the form's order and
// conditions; a missing or refused answer is a one-line error, and the
// result boxes' lines or a JSON object are printed.
#include "calc/calc_command.h"

#include <algorithm>
#include <ostream>
#include <span>

#include "base/exit_status.h"
#include "base/help_layout.h"
#include "base/json_schema.h"
#include "base/json_text.h"
#include "base/name_match.h"
#include "base/quoted_text.h"
#include "calc/calculator.h"
#include "calc/calculator_answers.h"
#include "calc/form_answers.h"
#include "calc/result_boxes.h"

namespace clinavex {
namespace {

// Reads the calculator's fields from the words as its form asks them and
// checks them as a whole; false when a word or the answers are refused
// (the error is in `words`).
bool Read(const Calculator& calculator, FormAnswers& words, Answers& answers) {
  CommandLineAnswers source(words, calculator.fields);
  ReadAnswers(calculator, source, answers);
  if (!words.ok()) return false;
  if (calculator.unanswered != nullptr) words.Unanswered(calculator.unanswered(answers));
  if (!words.ok()) return false;
  if (calculator.refusal != nullptr) {
    if (const auto reason = calculator.refusal(answers)) words.Refuse(*reason);
  }
  return words.ok();
}

// The boxes' lines, one a line, a blank line between two boxes; a title
// that names what its box holds comes first.
void PrintBoxes(const std::vector<ResultBox>& boxes, std::ostream& out) {
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    if (i > 0) out << '\n';
    if (boxes[i].heading) out << boxes[i].screen.title << '\n';
    for (const std::string& line : BoxLines(boxes[i])) out << line << '\n';
  }
}

// The calculator `name` stands for: in any case, by its start or a word's
// ("card" for cardiac-risk).
const Calculator* FindCalculator(std::string_view name) {
  const NameMatch match = MatchName(name, CalculatorNameList());
  return match.kind == NameMatch::kFound ? Calculators()[match.index] : nullptr;
}

std::string CalculatorNames() {
  std::string names;
  for (const Calculator* c : Calculators()) names += (names.empty() ? "" : ", ") + std::string(c->name);
  return names;
}

int UnknownCalculator(std::string_view name, std::ostream& err) {
  const std::vector<std::string_view> names = CalculatorNameList();
  const NameMatch match = MatchName(name, names);
  if (match.kind == NameMatch::kAmbiguous) {
    err << "clinavex: calc: " << QuotedText(name) << " matches more than one calculator: "
        << CandidateList(match, names) << '\n';
    return 2;
  }
  err << "clinavex: calc: no calculator " << QuotedText(name) << " (try " << CalculatorNames()
      << ")\n";
  return kExitNotFound;
}

// One key of `clinavex calc NAME --help`: its meaning and units, what the
// field takes, whether it may be left out, and when the form asks it.
std::string DescribeKey(std::span<const FormField> fields, const FormField& field) {
  std::string text(field.meaning);
  if (!field.units.empty()) text += " (" + std::string(field.units) + ")";
  text += ": " + DescribeField(field.rule);
  text += field.may_be_left_out ? "; may be left out" : "; required";
  if (const std::string when = DescribeAskedWhen(fields, field); !when.empty()) {
    text += "; asked only when " + when;
  }
  return text;
}

std::string Usage(std::string_view name) {
  std::string usage = "clinavex calc ";
  usage += name;
  usage += " [--json] KEY=VALUE...";
  return HelpUsage(usage);
}

}  // namespace

std::vector<std::string_view> CalculatorNameList() {
  std::vector<std::string_view> names;
  for (const Calculator* c : Calculators()) names.push_back(c->name);
  return names;
}

int RunCalcHelp(const std::string& name, std::ostream& out, std::ostream& err) {
  if (name.empty()) {
    out << "Calculators:\n";
    for (const Calculator* c : Calculators()) out << HelpRow(c->name, c->summary);
    return 0;
  }
  const Calculator* calculator = FindCalculator(name);
  if (calculator == nullptr) return UnknownCalculator(name, err);
  const std::span<const FormField> fields = calculator->fields;
  std::string command = "clinavex calc ";
  command += calculator->name;
  out << WrapHelpText(command + ": " + std::string(calculator->summary), 0, 2)
      << Usage(calculator->name) << HelpSectionTitle("Keys");
  for (const FormField& field : fields) out << HelpRow(field.key, DescribeKey(fields, field));
  out << HelpSectionTitle("Example") << "  "
      << WrapHelpText(command + ' ' + std::string(calculator->example), 2, 4);
  return 0;
}

int RunCalcCommand(const std::string& name, const std::vector<std::string>& assignments, bool json,
                   std::ostream& out, std::ostream& err) {
  const Calculator* calculator = FindCalculator(name);
  if (calculator == nullptr) return UnknownCalculator(name, err);
  FormAnswers words(calculator->fields);
  Answers answers(calculator->fields.size());
  if (!words.Take(assignments) || !Read(*calculator, words, answers)) {
    err << "clinavex: calc " << name << ": " << words.error() << '\n';
    return 2;
  }
  CalculatorResult result = ComputeResult(*calculator, answers, UnitChoice{});
  if (result.data_error) {
    err << "clinavex: calc " << name << ": " << result.data_error->Message() << '\n';
    return 1;
  }
  if (json) {
    JsonFields doc{{kJsonSchemaKey, kJsonSchemaVersion}};
    doc.update(result.json);
    if (!result.units.empty()) doc["units"] = result.units;
    doc["warnings"] = result.warnings;
    out << JsonText(doc) << '\n';
  } else {
    PrintBoxes(result.boxes, out);
    if (!result.notes.empty()) out << '\n';
    for (const std::string& note : result.notes) out << note << '\n';
  }
  return 0;
}

}  // namespace clinavex
