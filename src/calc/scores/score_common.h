// What the bedside scores share: a refused input naming its field, the
// checks that refuse a missing or impossible answer, and the texts each
// score carries beside its core (the criteria or formula F4 shows, the
// literature F5 shows, the command's keys and JSON names).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace clinavex {

// Why no result is given: the key of the field at fault and what is wrong.
struct InputRefusal {
  std::string field;
  std::string reason;  // "chf: not answered (Y or N)"
};

// A score's result, or the refusal of its inputs.
template <typename Result>
using Computed = std::variant<Result, InputRefusal>;

template <typename Result>
const InputRefusal* RefusalOf(const Computed<Result>& computed) {
  return std::get_if<InputRefusal>(&computed);
}

// `points` for a criterion answered yes, 0 otherwise (or unanswered).
inline std::int32_t Point(const std::optional<bool>& answer, std::int32_t points = 1) {
  return answer.value_or(false) ? points : 0;
}

// The first missing or impossible input met; later checks then do nothing.
class InputCheck {
 public:
  void Answered(const std::optional<bool>& answer, std::string_view key);
  // An integer or real answer, present and within [low, high] in `unit`.
  void Within(const std::optional<std::int32_t>& value, std::string_view key, std::int32_t low,
              std::int32_t high, std::string_view unit);
  void WithinReal(const std::optional<double>& value, std::string_view key, double low,
                  double high, std::string_view unit);
  // 'M' or 'F'.
  void Sex(const std::optional<char>& sex, std::string_view key);
  void Refuse(std::string_view key, std::string_view reason);

  bool Failed() const { return refusal_.has_value(); }
  const InputRefusal& Refusal() const { return *refusal_; }

 private:
  std::optional<InputRefusal> refusal_;
};

// One reference as F5 lists it, a line at most kSourceWidth characters.
struct SourceReference {
  std::vector<std::string_view> lines;
};

// The texts beside a score's core, for the menu entry, F4, F5 and `calc`.
struct ScoreTexts {
  std::string_view command;            // `calc NAME`
  std::string_view title;              // the form's and the windows' title
  std::vector<std::string_view> keys;  // the command line's KEY=VALUE keys, in order
  std::vector<std::string_view> json;  // the names of the --json output
  std::vector<std::string_view> criteria;  // F4: the criteria or formula with its bands
  std::vector<SourceReference> references;  // F5
};

// The widest line each text may hold: a result box's reading (its inner
// width at column 3), an F4 screen's line and an F5 reference's line.
inline constexpr std::size_t kReadingWidth = 50;
inline constexpr std::size_t kCriteriaWidth = 60;
inline constexpr std::size_t kSourceWidth = 60;

// Every score's texts, for the checks that hold for all of them.
std::vector<const ScoreTexts*> AllScoreTexts();

// `value` with `decimals` decimals, as the readings write figures.
std::string Figure(double value, int decimals);

}  // namespace clinavex
