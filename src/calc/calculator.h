// One declaration per calculator, the one table that drives its form in
// the menus (forms/form_runner.h), `clinavex calc NAME`, its --help and its
// --json (calc/calc_command.h): the fields with their rules, conditions and
// quantities, the entry windows, the function from the answers to the
// result (its boxes, JSON fields and warnings), the help and bibliography
// keys, and the few hooks of forms that do more than ask and show.
//
// A new calculator (a body mass index, say) is one file, bmi_calculator.cpp:
//
//   enum class Field { kWeight, kHeight };  // the table's rows, in order
//   constexpr FormField kFields[] = {
//       {"weight", "weight", "kg", Quantity::kWeight, {FieldKind::kReal, 5, 1, 500}, 30, 6,
//        {{{3, 6, NormalColour, "Weight ({kg}): "}}}},
//       {"height", "height", "cm", Quantity::kLength, {FieldKind::kReal, 5, 30, 250}, 30, 8,
//        {{{3, 8, NormalColour, "Height ({cm}): "}}}},
//   };
//   static_assert(KeyAt(kFields, Field::kHeight) == "height");
//   constexpr EntryWindowLook kWindows[] = {
//       {.corners = {12, 5, 68, 17}, .footer = kQuitHelpFooter}};
//   CalculatorResult Compute(const Answers& a, const UnitChoice& shown) {
//     const BodyMassIndex bmi = ComputeBmi(a.Number(Field::kWeight), a.Number(Field::kHeight), 0);
//     return {.boxes = {BmiBox(bmi, ShownUnit(Quantity::kWeight, shown))},
//             .json = {{"bmi", bmi.bmi}}};
//   }
//   extern const Calculator kBmiCalculator{
//       .name = "bmi", .summary = "body mass index", .example = "weight=80 height=175",
//       .fields = kFields, .windows = kWindows, .compute = Compute,
//       .item = key::kBodyMassIndex, .context = key::kBodyMassIndex,
//       .help = key::kBodyMassIndex, .bibliography = key::kBodyMassIndex};
//
// and one line in calculator_list.cpp. The values reach Compute in the
// calculator's own units (kg, cm, mg/dl), whatever Setup shows; a field
// asked only under a condition names it in its row, e.g.
// {..., true, {{Is(Field::kPregnant, 'Y')}}}, and both paths then ask it,
// skip it and explain it alike. Outside calc/ a new calculator appears in
// its menu item (its key in base/context_keys.h, its row in the menu table
// bound to RunBedsideForm, forms/bedside_forms.h), its F1
// and F5 entries (aids/), its lines in the manual and the bash completion
// (doc/) and its test; tests/calc/calculator_list_test.cpp fails while the
// help, bibliography, manual or completion is missing.
#pragma once

#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/field_rules.h"
#include "base/text_screen_model.h"
#include "base/unit_conversion.h"
#include "calc/calculator_answers.h"
#include "calc/result_boxes.h"

namespace clinavex {

using JsonFields = nlohmann::ordered_json;

inline constexpr std::string_view kQuitHelpFooter = "  Esc-quit        F1-help   ";
inline constexpr std::string_view kQuitMoreInfoFooter = "  Esc-quit    F4-more info  ";

// The look of one entry window, and the fields it asks: from its first
// field up to the next window's first.
struct EntryWindowLook {
  int first_field = 0;
  // Names the window for F1, F4 and F5 and in its title; empty: the form's
  // context stays.
  std::string_view context = {};
  WindowCorners corners = {};
  std::string_view footer = {};
  std::span<const PromptPiece> lines = {};  // its fixed texts
  // "  All questions must be answered..." heads the window, and a pass
  // asked again names the first answer that was missing.
  bool all_must_be_answered = false;
  // The fixed texts under SI units, where they differ (a formula in
  // mmol/l); empty: `lines` serve both.
  std::span<const PromptPiece> si_lines = {};
};

// A box the form shows before its entry windows, titled with its context
// and waited on with AwaitKey (Esc leaves the form).
struct IntroductionBox {
  WindowCorners corners = {};
  std::span<const PromptPiece> lines = {};
  std::span<const PromptPiece> si_lines = {};  // under SI units, where they differ
};

// The context string the form's F1, F4 and F5 are given.
enum class FormContextString {
  kOwn,          // one of the form's own, which leaves the shared ones alone
  kFormContext,  // the shared FormContext, left as the form ends ("Escape" after Esc)
  kContextKey,   // the main loop's ContextKey
};

// An answer a form is handed before it asks: by the form it follows, or (to
// come) by the record of the patient of the visit.
struct HandedAnswer {
  std::string_view key = {};  // the field's key in the calculator's table
  FieldAnswer answer = {};
  // false: taken as the answer without asking. true: offered: the field is
  // asked, and Enter alone keeps the offer while anything typed replaces it
  // (the editors do not show the offered value yet).
  bool offered = false;
};

// A figure of an accepted result that a form hands back to whoever ran it
// (the clearance and the weight it used, for the dosing that follows).
struct HandedValue {
  std::string_view name = {};
  double value = 0;
};

// A key on a result box that goes on to another calculator's form, handing
// it the answers this one already has.
struct FollowOn {
  int box = 0;   // the box that offers it; -1: the last one
  char key = 0;  // a capital; the small letter works too
  std::string_view footer = {};      // the box's footer, saying so
  std::string_view calculator = {};  // the name of the calculator it goes on to
  std::vector<HandedAnswer> (*answers)(const Answers& answers) = nullptr;
};

// A data file the calculator reads that could not be used.
struct DataFileError {
  std::string file = {};     // its name, or its path when it was found
  std::string problem = {};  // "holds only 12 of the 686 numbers", ...
  std::string Message() const { return file + ": " + problem; }
};

struct CalculatorResult {
  std::vector<ResultBox> boxes = {};             // in the order shown, warnings in them
  JsonFields json = JsonFields::object();        // `--json` adds "warnings" after these
  std::vector<std::string> warnings = {};        // where the method does not fit
  std::vector<std::string> notes = {};           // printed after the boxes' lines
  std::optional<DataFileError> data_error = {};  // then nothing else is shown
  // pH and pCO2, which the form marks on the acid-base chart first.
  std::optional<std::pair<double, double>> acid_base_point = {};
  std::vector<HandedValue> handed_back = {};
  // `--json`: the unit of each number field that has one, by field name.
  JsonFields units = JsonFields::object();
};

// The calculator's own line on one of its fields, which F1 on the field
// shows after what the field's row says of it (calc/field_help.h).
struct FieldHint {
  std::string_view key = {};
  std::string_view text = {};
};

struct Calculator {
  // --- `clinavex calc NAME`
  std::string_view name = {};
  std::string_view summary = {};  // one line for `clinavex calc --help`
  std::string_view example = {};  // the answers of one example run

  // --- the answers, read alike by the form and the command line
  std::span<const FormField> fields = {};
  std::span<const EntryWindowLook> windows = {};
  // The keys of the answers still missing: the form asks every window
  // again while any is, the command line refuses them ("all questions must
  // be answered"). nullptr: any answers will do.
  std::vector<std::string_view> (*unanswered)(const Answers& answers) = nullptr;
  // Why the answers cannot be used as a whole: the command line's error.
  // The form asks window_again again while there is a reason, or (without
  // one) shows the boxes Compute makes of refused answers.
  std::optional<std::string> (*refusal)(const Answers& answers) = nullptr;
  // The result of answers the checks above let through, values in the
  // calculator's own units; `shown` is the user's choice of units, for a
  // figure the boxes give in them as well.
  CalculatorResult (*compute)(const Answers& answers, const UnitChoice& shown) = nullptr;
  // Warnings of inputs or a result outside the method's range or beyond
  // what is likely typed right (a table of PlausibleRange rows, below),
  // added to the result's warnings and its first box by both runners.
  // Each figure is stated in the unit it was asked in (`shown`).
  std::vector<std::string> (*plausibility)(const Answers& answers, const CalculatorResult& result,
                                           const UnitChoice& shown) = nullptr;

  // --- the form in the menus
  std::string_view item = {};          // the menu item that runs it; empty: reached from a form
  std::string_view context = {};       // what F1, F4 and F5 are given while it waits
  FormContextString context_string = FormContextString::kOwn;
  std::string_view help = {};          // the key of its F1 "Info" screen
  std::string_view bibliography = {};  // the key of its F5 entry; empty: it has none
  const IntroductionBox* introduction = nullptr;
  int window_again = -1;  // the window asked again while the answers are refused
  PromptPiece window_again_line = {};  // added to it then, saying why
  // The result takes a while (files are read): a busy box stands meanwhile
  // and the keys typed then are discarded.
  bool slow = false;
  // Esc in a result box closes it like any other key and the next follows.
  bool boxes_go_on_after_esc = false;
  const FollowOn* follow_on = nullptr;
  std::span<const FieldHint> field_hints = {};
};

// The calculator's line on the field `key`, or empty.
std::string_view FieldHintOf(const Calculator& calculator, std::string_view key);

// One row of a calculator's table of plausible figures: an answer or a
// result figure, the range in which the method holds or the value is
// likely typed right, and why a figure outside it is suspect. A row can
// hold only while another figure lies in a range (a child's age, say).
inline constexpr double kNoLowerBound = std::numeric_limits<double>::lowest();
inline constexpr double kNoUpperBound = std::numeric_limits<double>::max();
//
// The bounds are in the calculator's own units. A figure of a quantity
// with several units (an answer's, from its field's row, or the row's own
// `quantity`) is named with the unit it was asked in, and its value and
// bounds are given in that unit: "Creatinine (umol/l) 22 is below 26.5".
struct PlausibleRange {
  std::string_view figure = {};  // a field of the result's JSON, else an answer's key
  // Its name in the warning: "BMI", "Albumin (g/dl)"; a figure of a
  // quantity has its unit added: "Weight" reads "Weight (lb)".
  std::string_view what = {};
  double low = kNoLowerBound;    // plausible from low to high, both included
  double high = kNoUpperBound;
  std::string_view reason = {};  // after "BMI 314.3 is above 80: "
  std::string_view when = {};    // empty, or the figure that must lie in [when_low, when_high]
  double when_low = kNoLowerBound;
  double when_high = kNoUpperBound;
  // The quantity of a result figure that has one (an answer's is its
  // field's); kNone: a figure in its one unit.
  Quantity quantity = Quantity::kNone;
  // The reason where the unit it speaks of is not the calculator's own
  // (Setup's English or SI units); empty: `reason` serves both. The unit
  // is that of `reason_by`, else of the figure's quantity.
  std::string_view other_reason = {};
  Quantity reason_by = Quantity::kNone;
};

// The reason of a figure that is rarely real in either unit.
inline constexpr std::string_view kCheckValueAndUnits = "rarely real: check the value and its units.";

// The row of the calculators that ask a total cholesterol (field "chol"):
// outside 100-500 mg/dl most often a value in the other unit.
inline constexpr PlausibleRange kTotalCholesterolRange{
    .figure = "chol",
    .what = "Total cholesterol",
    .low = 100,
    .high = 500,
    .reason = "rarely real: check the value and its units (mmol/l x 38.67 = mg/dl).",
    .other_reason = "rarely real: check the value and its units (mg/dl / 38.67 = mmol/l)."};

// The warnings of the rows whose figure lies outside its range, in table
// order; a figure not given (an answer left out, a JSON null) warns of
// nothing. `figures` are the result's JSON (with any figure worked out for
// the checks alone); `fields` the calculator's, to find an answer by key;
// `shown` the units the answers were asked in.
std::vector<std::string> RangeWarnings(std::span<const PlausibleRange> table,
                                       std::span<const FormField> fields, const Answers& answers,
                                       const JsonFields& figures, const UnitChoice& shown);

// Every calculator, in the order `clinavex calc --help` lists them.
std::span<const Calculator* const> Calculators();
// The calculator of that exact name, or of that menu item; nullptr when none.
const Calculator* CalculatorNamed(std::string_view name);
const Calculator* CalculatorOfItem(std::string_view item);

// Asks the calculator's fields in order, window by window, skipping those
// whose condition does not hold. False when the source stops.
bool ReadAnswers(const Calculator& calculator, AnswerSource& source, Answers& answers);
// The same for one window only (to ask it again); earlier answers are kept.
bool ReadWindow(const Calculator& calculator, int window, AnswerSource& source,
                Answers& answers);

// The result of answers read in full, with the plausibility warnings added.
CalculatorResult ComputeResult(const Calculator& calculator, const Answers& answers,
                               const UnitChoice& shown);

// A JSON value or null.
inline JsonFields OrNull(const std::optional<double>& value) {
  return value ? JsonFields(*value) : JsonFields(nullptr);
}

}  // namespace clinavex
