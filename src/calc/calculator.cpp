// Reading a calculator's answers window by window, and its result.
#include "calc/calculator.h"

namespace clinavex {

bool ReadWindow(const Calculator& calculator, int window, AnswerSource& source,
                Answers& answers) {
  const int count = static_cast<int>(calculator.fields.size());
  const int windows = static_cast<int>(calculator.windows.size());
  const int first = calculator.windows[static_cast<std::size_t>(window)].first_field;
  const int end = window + 1 < windows
                      ? calculator.windows[static_cast<std::size_t>(window) + 1].first_field
                      : count;
  source.OpenWindow(window);
  for (int field = first; field < end; ++field) {
    if (!IsAsked(calculator.fields, field, answers)) {
      source.Skip(field);
      continue;
    }
    FieldAnswer answer;
    if (!source.Ask(field, answer)) return false;
    answers.Set(field, std::move(answer));
  }
  source.CloseWindow(window);
  return true;
}

bool ReadAnswers(const Calculator& calculator, AnswerSource& source, Answers& answers) {
  const int windows = static_cast<int>(calculator.windows.size());
  for (int window = 0; window < windows; ++window) {
    if (!ReadWindow(calculator, window, source, answers)) return false;
  }
  return true;
}

CalculatorResult ComputeResult(const Calculator& calculator, const Answers& answers,
                               const UnitChoice& shown) {
  CalculatorResult result = calculator.compute(answers, shown);
  if (calculator.plausibility != nullptr) {
    const std::vector<std::string> warnings = calculator.plausibility(answers, result);
    result.warnings.insert(result.warnings.end(), warnings.begin(), warnings.end());
    if (!result.boxes.empty()) AddWarnings(result.boxes.front(), warnings);
  }
  return result;
}

}  // namespace clinavex
