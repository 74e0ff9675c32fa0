// The calculators' form runner.
#include "forms/form_runner.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/opened_names.h"
#include "base/quoted_text.h"
#include "base/settings.h"
#include "base/text_case.h"
#include "console/console.h"
#include "console/text_screen_drawer.h"
#include "console/window_stack.h"
#include "entry/await_key.h"
#include "entry/asked_field_help.h"
#include "entry/context.h"
#include "entry/field_editors.h"
#include "forms/bedside_forms.h"
#include "calc/decimal.h"
#include "calc/field_help.h"
#include "entry/key_line.h"
#include "entry/list_keys.h"
#include "base/cp437.h"
#include "platform/clipboard.h"
#include "visit/visit_patient.h"

namespace clinavex {
namespace {

void (*g_plot_acid_base)(double, double) = nullptr;

constexpr std::string_view kAllMustBeAnswered = "  All questions must be answered...";

UnitChoice SetupUnits() {
  const Settings& settings = CurrentSettings();
  return {settings.units, settings.lab_units};
}

ContextString& ContextOf(const Calculator& calculator, ContextString& own) {
  switch (calculator.context_string) {
    case FormContextString::kFormContext: return FormContext;
    case FormContextString::kContextKey: return ContextKey;
    case FormContextString::kOwn: break;
  }
  return own;
}

std::vector<ScreenLine> Lines(std::span<const PromptPiece> pieces) {
  std::vector<ScreenLine> lines;
  for (const PromptPiece& piece : pieces) {
    lines.push_back({piece.column, piece.row, piece.colour, std::string(piece.text)});
  }
  return lines;
}

// A window's fixed texts in the units Setup shows.
std::span<const PromptPiece> InSetupUnits(std::span<const PromptPiece> lines,
                                          std::span<const PromptPiece> si_lines) {
  return SetupUnits().lab == LabUnits::kSi && !si_lines.empty() ? si_lines : lines;
}

// A required answer left as Enter alone gives it.
bool Unanswered(const FormField& field, const FieldAnswer& answer) {
  if (field.may_be_left_out) return false;
  switch (field.rule.kind) {
    case FieldKind::kInteger:
    case FieldKind::kReal: return answer.number == 0;
    default: return answer.text.empty();
  }
}

bool EnterAlone(const FieldAnswer& answer) { return answer.text.empty() && answer.number == 0; }

// The form's source of a calculator's answers (calc/calculator_answers.h):
// each window opened with its look before its first field asked (a window
// whose fields are all handed in is not shown), each field asked by its
// editor in the unit Setup chooses, with `context`, which names the window
// in use.
class FormAnswerSource : public AnswerSource {
 public:
  FormAnswerSource(const Calculator& calculator, ContextString& context,
                   std::span<const HandedAnswer> handed, std::string missing_before)
      : calculator_(calculator),
        context_(context),
        handed_(handed),
        missing_before_(std::move(missing_before)) {}

  void OpenWindow(int window) override { pending_ = window; }
  void CloseWindow(int) override {
    if (open_) clinavex::CloseWindow();
    open_ = false;
    pending_ = -1;
  }
  bool Ask(int field, FieldAnswer& answer) override;
  void Skip(int) override {}

  // The window asked again while the answers are refused shows why.
  void SayWhyAgain(bool again) { again_ = again; }
  // The first required field left without an answer in this pass: the
  // pass that follows names it.
  const std::string& first_missing() const { return first_missing_; }

 private:
  void Open();
  FieldAnswer AskInUnit(const FormField& field, const HandedAnswer* offer);
  const HandedAnswer* HandedFor(const FormField& field) const {
    for (const HandedAnswer& handed : handed_) {
      if (handed.key == field.key) return &handed;
    }
    return nullptr;
  }

  const Calculator& calculator_;
  ContextString& context_;
  std::span<const HandedAnswer> handed_;
  std::string missing_before_;
  std::string first_missing_;
  int pending_ = -1;
  bool open_ = false;
  bool again_ = false;
};

void FormAnswerSource::Open() {
  const EntryWindowLook& look = calculator_.windows[static_cast<std::size_t>(pending_)];
  if (!look.context.empty()) context_ = look.context;
  std::vector<ScreenLine> lines;
  if (look.all_must_be_answered) {
    lines.push_back({3, 3, AccentColour, std::string(kAllMustBeAnswered)});
  }
  for (ScreenLine& line : Lines(InSetupUnits(look.lines, look.si_lines))) {
    lines.push_back(std::move(line));
  }
  if (again_ && pending_ == calculator_.window_again) {
    const PromptPiece& why = calculator_.window_again_line;
    lines.push_back({why.column, why.row, why.colour, std::string(why.text)});
  }
  // A pass asked again names, under its first line, what was missing.
  if (look.all_must_be_answered && !missing_before_.empty()) {
    const WindowCorners& c = look.corners;
    const std::size_t room = static_cast<std::size_t>(std::max(0, c.right - c.left - 4));
    lines.push_back({3, 4, AccentColour, ("  Missing: " + missing_before_).substr(0, room)});
  }
  missing_before_.clear();
  DrawTextScreen({look.corners, NormalColour, std::string(context_.str()), std::move(lines),
                  std::string(look.footer)});
  open_ = true;
}

// An offered answer as its field shows it, in the unit the field is asked in.
std::string OfferText(const FormField& field, const FieldAnswer& offer, const Unit& unit,
                      bool own_unit) {
  if (field.rule.kind == FieldKind::kSex || field.rule.kind == FieldKind::kYesNo ||
      field.rule.kind == FieldKind::kText) {
    return offer.text;
  }
  const double value = own_unit ? offer.number : FromCalculatorUnit(unit, offer.number);
  const int decimals = field.rule.kind == FieldKind::kInteger ? 0 : value < 10 ? 2 : 1;
  std::string text = FormatFixed(value, decimals);
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text;
}

FieldAnswer FormAnswerSource::AskInUnit(const FormField& field, const HandedAnswer* offer) {
  // A field with an offered answer takes Enter alone (0) too, whatever its
  // lower bound, as does one that may be left out; any other value keeps to
  // the field's own bounds, in the calculator's unit.
  const Unit unit = ShownUnit(field.quantity, SetupUnits());
  const bool own_unit =
      field.quantity == Quantity::kNone || unit.name == UnitsOf(field.quantity).front().name;
  // F1 on the field tells of the field itself.
  const AskedFieldHelpScope help(context_.str(),
                                 HelpOfField(field, unit, FieldHintOf(calculator_, field.key)));
  const std::string offered =
      offer != nullptr ? OfferText(field, offer->answer, unit, own_unit) : std::string();
  if (own_unit) return AskField(field, context_, {}, offered);
  if (!PromptMarksUnit(field)) {
    SetColour(NormalColour);
    WriteAt(field.column + RuleInUnit(field.rule, unit).width + 1, field.row, unit.name);
  }
  return AskField(field, context_, unit, offered);
}

bool FormAnswerSource::Ask(int index, FieldAnswer& answer) {
  const FormField& field = calculator_.fields[static_cast<std::size_t>(index)];
  const HandedAnswer* handed = HandedFor(field);
  if (handed != nullptr && !handed->offered) {
    answer = handed->answer;
    return true;
  }
  if (!open_ && pending_ >= 0) Open();
  answer = AskInUnit(field, handed);
  if (context_ == kEscapeContext) {
    CloseWindow(pending_);
    return false;
  }
  if (handed != nullptr && EnterAlone(answer)) {
    answer = handed->answer;
    // The kept offer stays in the field, marked as the patient's where it
    // came from the record.
    const Unit unit = ShownUnit(field.quantity, SetupUnits());
    const bool own_unit =
        field.quantity == Quantity::kNone || unit.name == UnitsOf(field.quantity).front().name;
    const std::string text = OfferText(field, answer, unit, own_unit);
    const int width = field.rule.kind == FieldKind::kSex || field.rule.kind == FieldKind::kYesNo
                          ? 1
                          : std::max(field.rule.width, static_cast<int>(text.size()));
    SetColour(HighlightColour);
    WriteAt(field.column, field.row,
            std::string(static_cast<std::size_t>(width) - std::min(text.size(), std::size_t(width)), ' ') + text);
    SetColour(NormalColour);
  }
  if (first_missing_.empty() && Unanswered(field, answer)) {
    // "body weight (ideal body weight if obese)" is named "body weight".
    first_missing_ = field.meaning.substr(0, field.meaning.find(" ("));
  }
  return true;
}

// One pass over the windows; the window asked again while the answers
// are refused. False after Esc.
bool ReadPass(const Calculator& calculator, FormAnswerSource& source, Answers& answers) {
  for (int window = 0; window < static_cast<int>(calculator.windows.size()); ++window) {
    if (!ReadWindow(calculator, window, source, answers)) return false;
    while (window == calculator.window_again && calculator.refusal != nullptr &&
           calculator.refusal(answers)) {
      source.SayWhyAgain(true);
      const bool read = ReadWindow(calculator, window, source, answers);
      source.SayWhyAgain(false);
      if (!read) return false;
    }
  }
  return true;
}

// `text` in lines of at most kErrorTextWidth characters from `row` on, at
// most three of them: a longer text keeps its end (a path's file name).
constexpr std::size_t kErrorTextWidth = 66;
void AddWrapped(std::string_view text, int& row, std::vector<ScreenLine>& lines) {
  constexpr std::size_t kMost = 3 * kErrorTextWidth;
  std::string shown = ShownText(text, std::string::npos);
  if (shown.size() > kMost) shown = "..." + shown.substr(shown.size() - (kMost - 3));
  for (std::size_t at = 0; at < shown.size(); at += kErrorTextWidth) {
    lines.push_back({3, row++, AccentColour, shown.substr(at, kErrorTextWidth)});
  }
}

// The file and what is wrong with it; the figures are not shown.
TextScreen DataErrorScreen(std::string_view title, const DataFileError& error) {
  std::vector<ScreenLine> lines{{3, 3, NormalColour, "  The risk table file cannot be used, so no"},
                                {3, 4, NormalColour, "risk is shown:"}};
  int row = 6;
  AddWrapped(error.file, row, lines);
  AddWrapped(error.problem, row, lines);
  // `row` is now the first free row: the footer's rule goes there and its
  // bar below it, then the frame.
  return {{5, 6, 75, 7 + row}, NormalColour, std::string(title), std::move(lines)};
}

bool Offers(const FollowOn* follow_on, std::size_t box, std::size_t boxes) {
  if (follow_on == nullptr) return false;
  return follow_on->box < 0 ? box + 1 == boxes : box == static_cast<std::size_t>(follow_on->box);
}

// The box's text, as the clipboard gets it: its title, then its rows.
std::string BoxText(const TextScreen& screen) {
  std::string text = screen.title == "None" ? std::string() : screen.title + "\n";
  std::vector<std::pair<int, std::string>> rows;
  for (const ScreenLine& line : screen.lines) {
    auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.first == line.row; });
    if (at == rows.end()) at = rows.insert(std::upper_bound(rows.begin(), rows.end(), std::make_pair(line.row, std::string())), {line.row, {}});
    const std::size_t column = static_cast<std::size_t>(std::max(0, line.column - 1));
    if (at->second.size() < column) at->second.resize(column, ' ');
    at->second.replace(std::min(column, at->second.size()), line.text.size(), line.text);
  }
  for (const auto& row : rows) text += row.second + "\n";
  return text;
}

// For a box with more lines than its window, a scroll key moves them
// (true); any other key, or a box that fits, is left to the caller.
bool ScrollBox(const TextScreen& screen, KeyCode key, int& scrolled) {
  const int below = RowsBelowWindow(screen);
  if (below == 0 || !ScrollInView(key, scrolled, below, LastTextRow(screen) - 1)) return false;
  DrawScrolledLines(screen, scrolled);
  return true;
}

// A result box's key: C (unless the box goes on by C) puts the box's text
// on the terminal's clipboard and the box stays; the key line says so
// while a patient is set. A box with more lines than its window scrolls
// them with the arrows, PgUp/PgDn, Home and End, which the key line then
// offers first; any other key goes on.
KeyCode AwaitBoxKey(const TextScreen& screen, char follow_on, ContextString& context) {
  static constexpr KeyLineHint kCopyKeys[] = {
      {"any key", "next"}, {"C", "copy"}, {"Esc", "quit"}, {"F1", "help"}};
  // Scrolling, the key line has no room for "any key": the footer says it.
  static constexpr KeyLineHint kScrollKeys[] = {{"\x18\x19/PgUp/PgDn", "scroll"},
                                                {"Esc", "quit"},
                                                {"F1", "help"},
                                                {"F4", "more info"},
                                                {"F5", "biblio"}};
  static constexpr KeyLineHint kScrollCopyKeys[] = {
      {"\x18\x19/PgUp/PgDn", "scroll"}, {"C", "copy"}, {"Esc", "quit"}, {"F1", "help"}};
  const bool scrolls = RowsBelowWindow(screen) > 0;
  int scrolled = 0;
  for (;;) {
    const bool copies = PatientIsSet();
    const std::span<const KeyLineHint> hints =
        scrolls ? (copies ? std::span<const KeyLineHint>(kScrollCopyKeys) : kScrollKeys)
                : (copies ? std::span<const KeyLineHint>(kCopyKeys) : kAwaitKeyHints);
    const KeyCode key = AwaitAnyKey(context, hints);
    if (ScrollBox(screen, key, scrolled)) continue;
    if ((key != 'C' && key != 'c') || follow_on == 'C') return key;
    platform::CopyToClipboard(platform::Cp437ToUtf8(BoxText(screen)));
  }
}

}  // namespace

void InstallBloodGasPlot(void (*plot)(double ph, double paco2)) { g_plot_acid_base = plot; }

void ShowResultBoxes(const Calculator& calculator, const Answers& answers,
                     const CalculatorResult& result, std::size_t first, ContextString& context) {
  for (std::size_t i = first; i < result.boxes.size(); ++i) {
    const ResultBox& box = result.boxes[i];
    context = box.context.empty() ? calculator.context : box.context;
    if (box.closes_on_any_key) {
      TextScreen screen = box.screen;
      KeepOnScreen(screen);
      if (RowsBelowWindow(screen) == 0) {
        ShowTextScreen(screen);
        continue;
      }
      // Any key but one that scrolls it closes the box.
      DrawTextScreen(screen);
      for (int scrolled = 0; ScrollBox(screen, ReadCommandKey(), scrolled);) {
      }
      CloseWindow();
      continue;
    }
    const bool offers = Offers(calculator.follow_on, i, result.boxes.size());
    TextScreen screen = box.screen;
    KeepOnScreen(screen);
    if (offers) screen.footer = calculator.follow_on->footer;
    DrawTextScreen(screen);
    const KeyCode key = AwaitBoxKey(screen, offers ? calculator.follow_on->key : 0, context);
    CloseWindow();
    if (offers && UpperCase(std::string(1, static_cast<char>(key)))[0] == calculator.follow_on->key) {
      if (const Calculator* next = CalculatorNamed(calculator.follow_on->calculator)) {
        const std::vector<HandedAnswer> handed = calculator.follow_on->answers(answers);
        RunCalculatorForm(*next, handed);
      }
    }
    if (context == kEscapeContext && !calculator.boxes_go_on_after_esc) return;
  }
}

namespace {

// The answers a form is given: those handed to it first, then the
// patient's values for the fields left.
std::vector<HandedAnswer> WithPatientOffers(const Calculator& calculator,
                                            std::span<const HandedAnswer> handed) {
  std::vector<HandedAnswer> all(handed.begin(), handed.end());
  for (HandedAnswer& offer : PatientOffers(calculator)) {
    const bool given = std::any_of(all.begin(), all.end(),
                                   [&offer](const HandedAnswer& h) { return h.key == offer.key; });
    if (!given) all.push_back(std::move(offer));
  }
  return all;
}

// With a patient set, the values the answers give that the record lacks
// or holds otherwise are offered to it: Y keeps them.
void OfferBackToPatient(const Calculator& calculator, const Answers& answers) {
  if (!PatientIsSet() || calculator.name.empty()) return;
  PatientUpdate update = UpdateFromAnswers(calculator, answers);
  if (update.changes.empty()) return;
  const int shown = std::min(static_cast<int>(update.changes.size()), 8);
  std::vector<ScreenLine> lines{{3, 2, NormalColour, "Keep for the patient of this visit:"}};
  for (int i = 0; i < shown; ++i) {
    lines.push_back({5, 3 + i, AccentColour,
                     update.changes[static_cast<std::size_t>(i)].substr(0, 50)});
  }
  lines.push_back({3, 4 + shown, NormalColour, "Y keeps them; any other key leaves the record."});
  DrawTextScreen({{12, 6, 68, 11 + shown}, NormalColour, "Patient", std::move(lines), "None"});
  ContextString context = calculator.context;
  const KeyCode key = AwaitAnyKey(context);
  CloseWindow();
  if (key == 'Y' || key == 'y') SetPatient(std::move(update.patient));
}

}  // namespace

std::optional<FormRun> RunCalculatorForm(const Calculator& calculator,
                                         std::span<const HandedAnswer> given) {
  NoteOpened(OpenedKind::kCalculator, {}, calculator.name);
  const std::vector<HandedAnswer> all = WithPatientOffers(calculator, given);
  const std::span<const HandedAnswer> handed(all);
  ContextString own;
  ContextString& context = ContextOf(calculator, own);
  context = calculator.context;
  if (const IntroductionBox* intro = calculator.introduction) {
    DrawTextScreen({intro->corners, NormalColour, std::string(context.str()),
                    Lines(InSetupUnits(intro->lines, intro->si_lines))});
    AwaitKey(context);
    CloseWindow();
    if (context == kEscapeContext) return std::nullopt;
  }
  Answers answers(calculator.fields.size());
  std::string missing;
  for (;;) {
    answers = Answers(calculator.fields.size());
    FormAnswerSource source(calculator, context, handed, missing);
    if (!ReadPass(calculator, source, answers)) return std::nullopt;
    missing = source.first_missing();
    if (calculator.unanswered == nullptr || calculator.unanswered(answers).empty()) break;
  }
  if (calculator.slow) {
    DrawTextScreen(
        {{5, 3, 24, 5}, BusyColour, "None", {{4, 2, BusyColour, "Calculating..."}}, "None"});
    // The busy box reaches the terminal before the work, however short.
    PresentScreen();
  }
  CalculatorResult result = ComputeResult(calculator, answers, SetupUnits());
  if (calculator.slow) {
    FlushKeyboard();
    CloseWindow();
  }
  if (result.data_error) {
    ShowTextScreen(DataErrorScreen(calculator.context, *result.data_error));
    return std::nullopt;
  }
  if (result.acid_base_point && g_plot_acid_base != nullptr) {
    g_plot_acid_base(result.acid_base_point->first, result.acid_base_point->second);
  }
  if (!calculator.name.empty()) RecordResult(calculator, answers, result);
  ShowResultBoxes(calculator, answers, result, 0, context);
  if (context != kEscapeContext) OfferBackToPatient(calculator, answers);
  return FormRun{std::move(answers), std::move(result)};
}

}  // namespace clinavex
