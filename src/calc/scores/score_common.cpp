// The input checks shared by the bedside scores.
#include "calc/scores/score_common.h"

#include "calc/decimal.h"

namespace clinavex {
namespace {

std::string Written(double value) { return FormatShortest(value); }

}  // namespace

void InputCheck::Refuse(std::string_view key, std::string_view reason) {
  if (refusal_) return;
  refusal_ = InputRefusal{std::string(key), std::string(key) + ": " + std::string(reason)};
}

void InputCheck::Answered(const std::optional<bool>& answer, std::string_view key) {
  if (!answer) Refuse(key, "not answered (Y or N)");
}

void InputCheck::Within(const std::optional<std::int32_t>& value, std::string_view key,
                        std::int32_t low, std::int32_t high, std::string_view unit) {
  if (!value) {
    WithinReal(std::optional<double>{}, key, low, high, unit);
  } else {
    WithinReal(std::optional<double>{static_cast<double>(*value)}, key, low, high, unit);
  }
}

void InputCheck::WithinReal(const std::optional<double>& value, std::string_view key,
                            double low, double high, std::string_view unit) {
  const std::string range = Written(low) + " to " + Written(high) +
                            (unit.empty() ? "" : " " + std::string(unit));
  if (!value) {
    Refuse(key, "not given (" + range + ")");
  } else if (!(*value >= low && *value <= high)) {
    Refuse(key, Written(*value) + " is outside " + range);
  }
}

void InputCheck::Sex(const std::optional<char>& sex, std::string_view key) {
  if (!sex) {
    Refuse(key, "not answered (M or F)");
  } else if (*sex != 'M' && *sex != 'F') {
    Refuse(key, "answer M or F");
  }
}

std::string Figure(double value, int decimals) { return FormatFixed(value, decimals); }

}  // namespace clinavex
