// The bedside scores' shared answers check and result box.
#include "calc/score_calculator.h"

#include <cctype>
#include <cmath>

#include "base/word_wrap.h"

namespace clinavex {
namespace {

// The box's place: wide enough for a reading line (kReadingWidth) at
// column 3; it grows downwards with its lines.
constexpr WindowCorners kScoreBox = {12, 3, 68, 6};

}  // namespace

std::vector<std::string_view> MissingAnswers(std::span<const FormField> fields,
                                             const Answers& answers) {
  std::vector<std::string_view> missing;
  for (int index = 0; index < static_cast<int>(fields.size()); ++index) {
    const FormField& field = fields[static_cast<std::size_t>(index)];
    if (field.may_be_left_out || !answers.AskedAt(index)) continue;
    const FieldAnswer& answer = answers.At(index);
    bool empty = !answer.given;
    switch (field.rule.kind) {
      case FieldKind::kInteger:
      case FieldKind::kReal: empty = empty || (answer.number == 0 && field.rule.low > 0); break;
      default: empty = empty || answer.text.empty(); break;
    }
    if (empty) missing.push_back(field.key);
  }
  return missing;
}

CalculatorResult ScoreResult(std::string_view title, ScoreShown shown,
                             const std::vector<std::string>& reading,
                             const std::vector<std::string>& warnings) {
  std::vector<ScreenLine> lines;
  int row = 3;
  for (ScoreFigure& figure : shown.figures) {
    const std::string label = "  " + figure.label + ": ";
    lines.push_back({3, row, NormalColour, label});
    lines.push_back(
        {3 + static_cast<int>(label.size()), row, AccentColour, std::move(figure.value)});
    ++row;
  }
  ResultBox box{{kScoreBox, NormalColour, std::string(title), std::move(lines)}};
  AddLines(box, reading, NormalColour);
  AddWarnings(box, warnings);
  CalculatorResult result;
  result.boxes.push_back(std::move(box));
  result.json = std::move(shown.json);
  result.warnings = warnings;
  return result;
}

CalculatorResult RefusedResult(std::string_view title, const InputRefusal& refusal) {
  ResultBox box{{kScoreBox, NormalColour, std::string(title), {}}};
  // The reason starts with the field's key, as the command line names it.
  AddLines(box, {"Not scored: " + refusal.reason + "."}, AccentColour);
  CalculatorResult result;
  result.boxes.push_back(std::move(box));
  return result;
}

double Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::round(value * scale) / scale;
}

std::string NameAnswered(std::string_view answer, std::span<const std::string_view> names) {
  std::string typed(answer);
  for (char& c : typed) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  std::string_view found;
  int count = 0;
  for (std::string_view name : names) {
    if (name == typed) return typed;
    if (!typed.empty() && name.starts_with(typed)) {
      found = name;
      ++count;
    }
  }
  return count == 1 ? std::string(found) : typed;
}

std::vector<QuestionnaireItem> ItemsAnswered(std::span<const std::string_view> questions,
                                             std::span<const std::string_view> answers) {
  std::vector<QuestionnaireItem> items;
  for (std::string_view question : questions) {
    items.push_back({question, {answers.begin(), answers.end()}});
  }
  return items;
}

ItemWindows::ItemWindows(std::string_view lead, const std::vector<QuestionnaireItem>& items,
                         int first_field, std::vector<EntryWindowLook> before)
    : windows_(std::move(before)) {
  const auto width = static_cast<std::size_t>(kItemWindow.right - kItemWindow.left - 6);
  const int count = static_cast<int>(items.size());
  for (int i = 0; i < count; ++i) {
    const QuestionnaireItem& item = items[static_cast<std::size_t>(i)];
    std::vector<PromptPiece>& lines = lines_.emplace_back();
    const auto add = [&](int row, ColourPair colour, std::string text) {
      lines.push_back({3, row, colour, texts_.emplace_back(std::move(text))});
    };
    int row = 3;
    add(row++, AccentColour, "  Item " + std::to_string(i + 1) + " of " + std::to_string(count));
    for (std::string& line : WrapWords(lead, width)) add(row++, NormalColour, std::move(line));
    for (std::string& line : WrapWords(item.question, width)) add(row++, AccentColour, "  " + line);
    ++row;
    for (std::size_t answer = 0; answer < item.answers.size(); ++answer) {
      add(row++, NormalColour,
          "    " + std::to_string(answer) + "  " + std::string(item.answers[answer]));
    }
    windows_.push_back({.first_field = first_field + i,
                        .corners = kItemWindow,
                        .footer = kQuitMoreInfoFooter,
                        .lines = lines});
  }
}

}  // namespace clinavex
