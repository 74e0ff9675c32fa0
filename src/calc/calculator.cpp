// Reading a calculator's answers window by window, and its result.
#include "calc/calculator.h"

#include <cmath>

#include "calc/decimal.h"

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

namespace {

// The figure named `name`: a number of the result's JSON, else a given
// answer; nothing when neither holds one.
std::optional<double> FigureOf(std::string_view name, std::span<const FormField> fields,
                               const Answers& answers, const JsonFields& figures) {
  const std::string key(name);
  if (figures.is_object() && figures.contains(key)) {
    const JsonFields& value = figures[key];
    if (value.is_number()) return value.get<double>();
    return std::nullopt;
  }
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (fields[i].key != name) continue;
    const int field = static_cast<int>(i);
    const FieldAnswer& answer = answers.At(field);
    if (!answers.AskedAt(field) || !answer.given) return std::nullopt;
    // Enter alone in a field that may be left out reads 0: not given.
    if (fields[i].may_be_left_out && answer.number == 0) return std::nullopt;
    return answer.number;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> RangeWarnings(std::span<const PlausibleRange> table,
                                       std::span<const FormField> fields, const Answers& answers,
                                       const JsonFields& figures) {
  std::vector<std::string> warnings;
  for (const PlausibleRange& row : table) {
    if (!row.when.empty()) {
      const std::optional<double> when = FigureOf(row.when, fields, answers, figures);
      if (!when || *when < row.when_low || *when > row.when_high) continue;
    }
    const std::optional<double> value = FigureOf(row.figure, fields, answers, figures);
    if (!value || (*value >= row.low && *value <= row.high)) continue;
    const bool below = *value < row.low;
    // To one decimal, or two below 10 (an FiO2 of 0.15, a creatinine of 0.25).
    const double scale = std::abs(*value) < 10 ? 100 : 10;
    warnings.push_back(std::string(row.what) + " " +
                       FormatShortest(std::round(*value * scale) / scale) +
                       (below ? " is below " + FormatShortest(row.low)
                              : " is above " + FormatShortest(row.high)) +
                       ": " + std::string(row.reason));
  }
  return warnings;
}

}  // namespace clinavex

namespace clinavex {

std::string_view FieldHintOf(const Calculator& calculator, std::string_view key) {
  for (const FieldHint& hint : calculator.field_hints) {
    if (hint.key == key) return hint.text;
  }
  return {};
}

}  // namespace clinavex
