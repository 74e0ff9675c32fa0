// What the declarations of the bedside scores (calc/scores/) share: their
// answers read as the cores take them (a Y/N or sex field left empty, or a
// key left out, is no answer), the check that every required question is
// answered, the core's refusal as the command line's error, and the one
// result box of a score: its figures, the core's reading and warnings.
#pragma once

#include <array>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "calc/calculator.h"
#include "calc/scores/score_common.h"

namespace clinavex {

// A score's declaration: its chooser entry (base/context_keys.h) is also
// its menu item, its form's context and the key of its F1 and F5 screens.
struct ScoreDeclaration {
  std::string_view name = {};
  std::string_view summary = {};
  std::string_view example = {};
  std::span<const FormField> fields = {};
  std::span<const EntryWindowLook> windows = {};
  std::vector<std::string_view> (*unanswered)(const Answers& answers) = nullptr;
  std::optional<std::string> (*refusal)(const Answers& answers) = nullptr;
  CalculatorResult (*compute)(const Answers& answers, const UnitChoice& shown) = nullptr;
  std::vector<std::string> (*plausibility)(const Answers& answers, const CalculatorResult& result,
                                           const UnitChoice& shown) = nullptr;
  std::string_view entry = {};
};

constexpr Calculator ScoreCalculator(const ScoreDeclaration& d) {
  return {.name = d.name,
          .summary = d.summary,
          .example = d.example,
          .fields = d.fields,
          .windows = d.windows,
          .unanswered = d.unanswered,
          .refusal = d.refusal,
          .compute = d.compute,
          .plausibility = d.plausibility,
          .item = d.entry,
          .context = d.entry,
          .help = d.entry,
          .bibliography = d.entry};
}

inline constexpr FieldRule kYesNoRule{FieldKind::kYesNo, 1, 0, 0};
inline constexpr FieldRule kSexRule{FieldKind::kSex, 1, 0, 0};

// A Y/N answer: true for Y; nothing when it was not given.
template <typename Key>
std::optional<bool> YesNo(const Answers& a, Key key) {
  if (!a.Given(key) || a.Text(key).empty()) return std::nullopt;
  return a.Text(key) == "Y";
}

// A one-letter answer ('M', 'F'); nothing when it was not given.
template <typename Key>
std::optional<char> Letter(const Answers& a, Key key) {
  if (!a.Given(key) || a.Text(key).empty()) return std::nullopt;
  return a.Text(key).front();
}

// A number answer; nothing when its key was left out.
template <typename Key>
std::optional<std::int32_t> Whole(const Answers& a, Key key) {
  if (!a.Given(key)) return std::nullopt;
  return a.Integer(key);
}
template <typename Key>
std::optional<double> Real(const Answers& a, Key key) {
  if (!a.Given(key)) return std::nullopt;
  return a.Number(key);
}
// A number answer that may be left out: nothing for Enter alone (0) too.
template <typename Key>
std::optional<double> RealIfGiven(const Answers& a, Key key) {
  if (!a.Given(key) || a.Number(key) == 0) return std::nullopt;
  return a.Number(key);
}

// The keys of the required fields asked without an answer: a letter or
// text left empty, a number left out, or Enter alone (0) in a number field
// that does not take 0. The form asks again while any is.
std::vector<std::string_view> MissingAnswers(std::span<const FormField> fields,
                                             const Answers& answers);
template <const auto& kFields>
std::vector<std::string_view> AllAnswered(const Answers& answers) {
  return MissingAnswers(kFields, answers);
}

// The plausibility warnings of a table of PlausibleRange rows.
template <const auto& kTable, const auto& kFields>
std::vector<std::string> PlausibleBy(const Answers& answers, const CalculatorResult& result,
                                     const UnitChoice& shown) {
  return RangeWarnings(kTable, kFields, answers, result.json, shown);
}

// The reason the core refused the answers, as the command line's error.
template <typename Result>
std::optional<std::string> ReasonOf(const Computed<Result>& computed) {
  if (const InputRefusal* refusal = RefusalOf(computed)) return refusal->reason;
  return std::nullopt;
}

// A figure of a score's box: its label and its value, in accent.
struct ScoreFigure {
  std::string label;
  std::string value;
};

// What a score's declaration makes of its core's result: the figures its
// box leads with and its --json fields.
struct ScoreShown {
  std::vector<ScoreFigure> figures;
  JsonFields json;
};

// The box titled `title`: the figures, the reading after a blank row, the
// warnings; the JSON fields and the warnings beside it.
CalculatorResult ScoreResult(std::string_view title, ScoreShown shown,
                             const std::vector<std::string>& reading,
                             const std::vector<std::string>& warnings);
// A box saying why the answers were not scored (the form's answers the
// core refuses as a whole, such as a diastolic above the systolic).
CalculatorResult RefusedResult(std::string_view title, const InputRefusal& refusal);

// The result of a core's Computed: `show` gives the figures and JSON of
// its result.
template <typename Result, typename Show>
CalculatorResult Scored(std::string_view title, const Computed<Result>& computed, Show show) {
  if (const InputRefusal* refusal = RefusalOf(computed)) return RefusedResult(title, *refusal);
  const Result& result = std::get<Result>(computed);
  return ScoreResult(title, show(result), result.reading, result.warnings);
}

// `value` rounded to `decimals` decimals, as the boxes show it, for --json.
double Rounded(double value, int decimals);

// The name among `names` that a text answer is, or alone starts, in any
// case ("methyl" for methylprednisolone); the answer in small letters when
// it names none or several, for the core to refuse.
std::string NameAnswered(std::string_view answer, std::span<const std::string_view> names);

// --- the questionnaires, asked item by item

// Where an item's answer field stands in its window, and the window's
// corners: the item's text from row 3, its answers below it.
inline constexpr int kItemColumn = 40;
inline constexpr int kItemRow = 15;
inline constexpr WindowCorners kItemWindow = {4, 3, 76, 21};

// An item's field, answered 0 to `top` (3 or 4), Enter alone 0.
constexpr FormField ItemField(std::string_view key, std::string_view meaning, int top) {
  return {key,
          meaning,
          "",
          Quantity::kNone,
          {FieldKind::kInteger, 1, 0, static_cast<double>(top)},
          kItemColumn,
          kItemRow,
          {{{3, kItemRow, NormalColour,
             top == 3 ? "  Answer (0-3, Enter alone 0):" : "  Answer (0-4, Enter alone 0):"}}}};
}

// The items' answers from the field at `first` on; nothing for a key left
// out.
template <std::size_t N>
std::array<std::optional<std::int32_t>, N> ItemAnswers(const Answers& a, int first = 0) {
  std::array<std::optional<std::int32_t>, N> items;
  for (std::size_t i = 0; i < N; ++i) items[i] = Whole(a, first + static_cast<int>(i));
  return items;
}

// One item as its window shows it: the question, and the answers from 0.
struct QuestionnaireItem {
  std::string_view question;
  std::vector<std::string_view> answers;
};

// Items that share their answers (the PHQ-9's and GAD-7's four).
std::vector<QuestionnaireItem> ItemsAnswered(std::span<const std::string_view> questions,
                                             std::span<const std::string_view> answers);

// The windows of a questionnaire, one an item, the first asking the field
// at `first_field`; they own the texts they show.
class ItemWindows {
 public:
  // `lead` stands above each item ("Over the last 2 weeks, how often...");
  // `before` are windows of the fields before the first item's, kept first.
  ItemWindows(std::string_view lead, const std::vector<QuestionnaireItem>& items, int first_field,
              std::vector<EntryWindowLook> before = {});
  std::span<const EntryWindowLook> windows() const { return windows_; }

 private:
  std::deque<std::string> texts_;
  std::deque<std::vector<PromptPiece>> lines_;
  std::vector<EntryWindowLook> windows_;
};

}  // namespace clinavex
