// The one table of field inputs run through both paths that take answers:
// the field editor (scripted keys on the headless terminal, the form's own
// field from its table) and the command line (`clinavex calc` answers).
// Both must take or refuse each input alike and end with the same value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/field_rules.h"
#include "calc/calculator.h"
#include "calc/form_answers.h"
#include "console/console.h"
#include "entry/context.h"
#include "entry/field_editors.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

namespace keys = testing::keys;

struct InputCase {
  std::string form;  // whose field table
  std::string key;
  std::string typed;
  bool taken;
  std::string value;  // the letter or text, or the number as the shortest decimal
};

void PrintTo(const InputCase& c, std::ostream* os) {
  *os << c.form << " " << c.key << "=\"" << c.typed << "\"";
}

std::span<const FormField> Table(const std::string& form) {
  return CalculatorNamed(form)->fields;
}

bool IsNumber(const FormField& field) {
  return field.rule.kind == FieldKind::kInteger || field.rule.kind == FieldKind::kReal;
}

std::string Shown(double number) {
  std::string text = std::to_string(number);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

struct Outcome {
  bool taken = false;
  std::string value;
};

// The command line: KEY=VALUE read as `clinavex calc` reads its answers.
Outcome CommandLine(const FormField& field, std::span<const FormField> table,
                    const std::string& typed) {
  FormAnswers answers(table);
  EXPECT_TRUE(answers.Take({std::string(field.key) + "=" + typed}));
  Outcome outcome;
  switch (field.rule.kind) {
    case FieldKind::kSex:
    case FieldKind::kYesNo: outcome.value = answers.Letter(field.key); break;
    case FieldKind::kText: outcome.value = answers.Text(field.key); break;
    case FieldKind::kInteger: outcome.value = Shown(answers.Integer(field.key)); break;
    case FieldKind::kReal: outcome.value = Shown(answers.Real(field.key)); break;
  }
  outcome.taken = answers.ok();
  return outcome;
}

class BothPaths : public testing::ScreenTest, public ::testing::WithParamInterface<InputCase> {
 protected:
  // The editor: the typed keys, then Enter (a one-letter field ends on its
  // letter by itself); a field that refuses a value starts again, and Esc
  // then leaves it. Taken means: no refusal tone, every key read up to the
  // Esc, and the field shows exactly what was typed.
  Outcome Editor(const FormField& field, const std::string& typed) {
    Type(typed);
    const bool letter = field.rule.kind == FieldKind::kSex || field.rule.kind == FieldKind::kYesNo;
    if (!letter || typed.empty()) Press({keys::Enter});
    Press({keys::Esc});
    ContextString context = "Field rules";
    FieldAnswer answer;
    Run([&] { answer = AskField(field, context); });
    int beeps = 0;
    for (const platform::Tone& tone : terminal().tones()) beeps += tone.hertz == 200 ? 1 : 0;
    std::string shown = testing::RowBytes(field.row, field.column, field.rule.width);
    shown.erase(0, shown.find_first_not_of(' '));
    shown.erase(shown.find_last_not_of(" \xFF") + 1);
    Outcome outcome;
    outcome.taken = beeps == 0 && !(context == kEscapeContext) && terminal().KeysLeft() == 1 &&
                    shown == UpperCase(typed);
    outcome.value = IsNumber(field) ? Shown(answer.number) : answer.text;
    return outcome;
  }
};

TEST_P(BothPaths, TakeOrRefuseAlikeWithTheSameValue) {
  const InputCase& c = GetParam();
  const std::span<const FormField> table = Table(c.form);
  const FormField& field = FindField(table, c.key);
  ASSERT_EQ(field.key, c.key);
  const Outcome line = CommandLine(field, table, c.typed);
  const Outcome editor = Editor(field, c.typed);
  EXPECT_EQ(line.taken, c.taken) << "command line";
  EXPECT_EQ(editor.taken, c.taken) << "editor\n" << testing::ScreenDump();
  if (c.taken) {
    EXPECT_EQ(line.value, c.value) << "command line";
    EXPECT_EQ(editor.value, c.value) << "editor";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, BothPaths,
    ::testing::Values(
        // integers: digits only, the width, the bounds; Enter alone is 0
        InputCase{"crcl", "age", "40", true, "40"}, InputCase{"crcl", "age", "", true, "0"},
        InputCase{"crcl", "age", "120", true, "120"},
        InputCase{"crcl", "age", "121", false, ""}, InputCase{"crcl", "age", "4O", false, ""},
        InputCase{"crcl", "age", "40.", false, ""}, InputCase{"crcl", "age", "-4", false, ""},
        InputCase{"crcl", "age", "0121", false, ""},
        InputCase{"anion-gap", "hco3", "", false, ""},
        InputCase{"anion-gap", "na", "60", true, "60"},
        InputCase{"anion-gap", "na", "59", false, ""},
        InputCase{"cardiac-risk", "age", "", false, ""},
        InputCase{"cardiac-risk", "chol", "900", true, "900"},
        InputCase{"peds-iv", "bolus", "5000", true, "5000"},
        InputCase{"peds-iv", "bolus", "5001", false, ""},
        InputCase{"apache", "unit", "999999", true, "999999"},
        // reals: one decimal point, a lone point is 0
        InputCase{"crcl", "creatinine", "1.25", true, "1.25"},
        InputCase{"crcl", "creatinine", ".8", true, "0.8"},
        InputCase{"crcl", "creatinine", ".", true, "0"},
        InputCase{"crcl", "creatinine", "20", true, "20"},
        InputCase{"crcl", "creatinine", "20.1", false, ""},
        InputCase{"crcl", "creatinine", "1..2", false, ""},
        InputCase{"crcl", "creatinine", "1,2", false, ""},
        InputCase{"apache", "fio2", "1.0", true, "1"},
        InputCase{"apache", "fio2", "1.05", false, ""},
        InputCase{"apache", "temp", "40.95", true, "40.95"},
        // the optional height and albumin, the eGFR and PREVENT fields
        InputCase{"crcl", "height", "", true, "0"}, InputCase{"crcl", "height", "251", false, ""},
        InputCase{"anion-gap", "albumin", "2.5", true, "2.5"},
        InputCase{"anion-gap", "albumin", "10", false, ""},
        InputCase{"egfr", "creatinine", "0.05", false, ""},
        InputCase{"egfr", "creatinine", "0.1", true, "0.1"},
        InputCase{"egfr", "height", "", false, ""}, InputCase{"egfr", "height", "250", true, "250"},
        InputCase{"prevent", "bmi", "18.5", true, "18.5"},
        InputCase{"prevent", "hdl", "4", false, ""}, InputCase{"prevent", "egfr", "", true, "0"},
        InputCase{"prevent", "statin", "y", true, "Y"},
        // the one-letter fields: either case, one letter, empty allowed
        InputCase{"crcl", "sex", "m", true, "M"}, InputCase{"crcl", "sex", "F", true, "F"},
        InputCase{"crcl", "sex", "", true, ""}, InputCase{"crcl", "sex", "X", false, ""},
        InputCase{"crcl", "sex", "male", false, ""},
        InputCase{"apache", "abg", "y", true, "Y"}, InputCase{"apache", "abg", "M", false, ""},
        // the text field: capitals, digits, blanks and - / . '
        InputCase{"apache", "name", "smith-jones/a b", true, "SMITH-JONES/A B"},
        InputCase{"apache", "name", "o'brien", true, "O'BRIEN"},
        InputCase{"apache", "name", "room 12", true, "ROOM 12"},
        InputCase{"apache", "name", "smith; jones", false, ""},
        InputCase{"apache", "name", std::string(31, 'A'), false, ""}));

// A number typed with a unit, in a field asked in the calculator's unit
// (`asked` empty: the command line reads it alike) or in the unit Setup
// shows: the value in the calculator's unit, and the field showing it in
// the unit asked; a value converted to exactly a bound is that bound.
struct UnitCase {
  std::string form, key, asked, typed;
  bool taken;
  double value;       // in the calculator's unit
  std::string shown;  // what the field shows when it is done
};

void PrintTo(const UnitCase& c, std::ostream* os) {
  *os << c.form << " " << c.key << " asked in \"" << c.asked << "\": \"" << c.typed << "\"";
}

class TypedUnits : public testing::ScreenTest, public ::testing::WithParamInterface<UnitCase> {};

TEST_P(TypedUnits, ConvertToTheFieldsUnitOrAreRefused) {
  const UnitCase& c = GetParam();
  const std::span<const FormField> table = Table(c.form);
  const FormField& field = FindField(table, c.key);
  ASSERT_EQ(field.key, c.key);
  const Unit asked = c.asked.empty() ? Unit{} : *UnitNamed(field.quantity, c.asked);
  if (c.asked.empty()) {
    const Outcome line = CommandLine(field, table, c.typed);
    EXPECT_EQ(line.taken, c.taken) << "command line";
    if (c.taken) {
      EXPECT_EQ(line.value, Shown(c.value)) << "command line";
    }
  }
  Type(c.typed);
  Press({keys::Enter, keys::Esc});
  ContextString context = "Field rules";
  FieldAnswer answer;
  Run([&] { answer = AskField(field, context, asked); });
  int beeps = 0;
  for (const platform::Tone& tone : terminal().tones()) beeps += tone.hertz == 200 ? 1 : 0;
  const bool taken = beeps == 0 && !(context == kEscapeContext) && terminal().KeysLeft() == 1;
  EXPECT_EQ(taken, c.taken) << "editor\n" << testing::ScreenDump();
  if (!c.taken) return;
  EXPECT_NEAR(answer.number, c.value, 1e-9) << "editor";
  const FieldRule rule = c.asked.empty() ? field.rule : RuleInUnit(field.rule, asked);
  std::string shown = testing::RowBytes(field.row, field.column, rule.width);
  shown.erase(0, shown.find_first_not_of(' '));
  EXPECT_EQ(shown, c.shown) << testing::ScreenDump();
}

INSTANTIATE_TEST_SUITE_P(
    Units, TypedUnits,
    ::testing::Values(
        // pounds, inches, feet and inches, metres into kg and cm
        UnitCase{"bmi", "weight", "", "200lb", true, 200 * 0.45359237, "90.72"},
        UnitCase{"bmi", "weight", "", "200 LBS", true, 200 * 0.45359237, "90.72"},
        UnitCase{"bmi", "height", "", "70in", true, 177.8, "177.8"},
        UnitCase{"bmi", "height", "", "5ft10in", true, 177.8, "177.8"},
        UnitCase{"bmi", "height", "", "5ft 10 in", true, 177.8, "177.8"},
        UnitCase{"bmi", "height", "", "1.78m", true, 178, "178.0"},
        UnitCase{"bmi", "height", "", "10in5ft", false, 0, ""},
        UnitCase{"bmi", "height", "", "5ft10", false, 0, ""},
        UnitCase{"crcl", "weight", "", "154lb", true, 70, "70"},
        UnitCase{"crcl", "weight", "", "70kg", true, 70, "70"},
        // a unit the quantity lacks, letters in a field without units
        UnitCase{"bmi", "weight", "", "200st", false, 0, ""},
        UnitCase{"bmi", "weight", "", "lb", false, 0, ""},
        UnitCase{"crcl", "creatinine", "", "1mmol/l", false, 0, ""},
        UnitCase{"crcl", "age", "", "40y", false, 0, ""},
        // degrees and the laboratory's units, at and past the bounds
        UnitCase{"apache", "temp", "", "101F", true, (101 - 32) * 5.0 / 9, "38.33"},
        UnitCase{"apache", "temp", "", "122F", true, 50, "50.00"},
        UnitCase{"apache", "temp", "", "122.5F", false, 0, ""},
        UnitCase{"egfr", "creatinine", "", "8.84umol/l", true, 0.1, "0.10"},
        UnitCase{"egfr", "creatinine", "", "8.8umol/l", true, 0.1, "0.10"},
        UnitCase{"egfr", "creatinine", "", "8umol/l", false, 0, ""},
        UnitCase{"egfr", "creatinine", "", "1768umol/l", true, 1768 / 88.42, "20.0"},
        UnitCase{"egfr", "creatinine", "", "1769umol/l", false, 0, ""},
        UnitCase{"crcl", "creatinine", "", "88umol/l", true, 88 / 88.42, "1.00"},
        // asked in Setup's other unit: a number alone is in that unit, a
        // number with the calculator's unit converts to it
        UnitCase{"apache", "temp", "F", "122", true, 50, "122"},
        UnitCase{"apache", "temp", "F", "38.5C", true, 38.5, "101.3"},
        UnitCase{"crcl", "creatinine", "umol/l", "1.2mg/dl", true, 1.2, "106.10"},
        UnitCase{"cardiac-risk", "chol", "mmol/l", "5.2", true, 201, "5.2"},
        UnitCase{"blood-gas", "paco2", "kPa", "5.3", true, 40, "5.3"},
        UnitCase{"blood-gas", "paco2", "kPa", "40mmHg", true, 40, "5.33"},
        UnitCase{"apache", "pao2", "kPa", "8.5", true, 64, "8.5"},
        UnitCase{"apache", "pao2", "", "8.5kPa", true, 64, "64"},
        UnitCase{"crcl", "weight", "", "154.5lb", true, 70, "70"},
        UnitCase{"crcl", "weight", "", "70.5", false, 0, ""}));

}  // namespace
}  // namespace clinavex
