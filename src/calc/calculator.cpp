// Reading a calculator's answers window by window, and its result.
#include "calc/calculator.h"

#include <algorithm>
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
    const std::vector<std::string> warnings = calculator.plausibility(answers, result, shown);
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

// To one decimal, or two below 10 (an FiO2 of 0.15, a creatinine of 0.25).
double Rounded(double value, int extra_decimals = 0) {
  double scale = std::abs(value) < 10 ? 100 : 10;
  for (int i = 0; i < extra_decimals; ++i) scale *= 10;
  return std::round(value * scale) / scale;
}

// A figure or bound in the unit the figure was asked in; an open end
// stays open.
double InUnitAsked(const Unit& unit, bool own, double value) {
  if (own || value == kNoLowerBound || value == kNoUpperBound) return value;
  return FromCalculatorUnit(unit, value);
}

}  // namespace

std::vector<std::string> RangeWarnings(std::span<const PlausibleRange> table,
                                       std::span<const FormField> fields, const Answers& answers,
                                       const JsonFields& figures, const UnitChoice& shown) {
  std::vector<std::string> warnings;
  for (const PlausibleRange& row : table) {
    if (!row.when.empty()) {
      const std::optional<double> when = FigureOf(row.when, fields, answers, figures);
      if (!when || *when < row.when_low || *when > row.when_high) continue;
    }
    const std::optional<double> figure = FigureOf(row.figure, fields, answers, figures);
    if (!figure) continue;
    const Quantity quantity =
        row.quantity != Quantity::kNone ? row.quantity : FindField(fields, row.figure).quantity;
    const std::span<const Unit> units = UnitsOf(quantity);
    const Unit unit = ShownUnit(quantity, shown);
    const bool own = units.empty() || unit.name == units.front().name;
    // Compared in the calculator's unit, so that the bounds are the same
    // whatever the unit asked; a value typed in another unit and converted
    // may differ from the bound it was typed as in its last binary digits,
    // which is not outside.
    const double slack = own ? 0 : 1e-9 * std::max(1.0, std::abs(*figure));
    const bool below = *figure < row.low - slack;
    if (!below && *figure <= row.high + slack) continue;
    // Shown in the unit asked (0.3 mg/dl of creatinine is 26.5 umol/l),
    // to more decimals where the rounded figure would not lie beyond the
    // rounded bound ("26.5 is below 26.53").
    const double value = InUnitAsked(unit, own, *figure);
    const double bound = InUnitAsked(unit, own, below ? row.low : row.high);
    int extra = 0;
    const auto beyond = [&] {
      const double v = Rounded(value, extra), b = Rounded(bound, extra);
      return below ? v < b : v > b;
    };
    while (extra < 3 && !beyond()) ++extra;
    std::string what(row.what);
    if (!units.empty()) what += " (" + std::string(unit.name) + ")";
    const Quantity reason_by = row.reason_by != Quantity::kNone ? row.reason_by : quantity;
    const std::span<const Unit> reason_units = UnitsOf(reason_by);
    const bool other_unit = !reason_units.empty() &&
                            ShownUnit(reason_by, shown).name != reason_units.front().name;
    const std::string_view reason =
        other_unit && !row.other_reason.empty() ? row.other_reason : row.reason;
    warnings.push_back(what + " " + FormatShortest(Rounded(value, extra)) +
                       (below ? " is below " : " is above ") +
                       FormatShortest(Rounded(bound, extra)) + ": " +
                       std::string(reason));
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
