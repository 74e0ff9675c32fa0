// What each kind of form field takes, written once for the field editors
// (entry/) and the command line (calc, interactions): the one-letter sex and
// yes/no fields, the text field (capitals, blanks, "/" and "-"), and the
// integer and real fields (digits, one decimal point in the real field, at
// most `width` characters, a value within [low, high]).
//
// A form's field table row (FormField) adds where the field stands, its
// prompt, what it means, its units and the quantity it holds; the tables
// live in the calculators' declarations (calc/calculator.h) and serve both
// the forms and `clinavex calc`.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/colour_roles.h"
#include "base/unit_conversion.h"

namespace clinavex {

enum class FieldKind { kSex, kYesNo, kText, kInteger, kReal };

struct FieldRule {
  FieldKind kind = FieldKind::kInteger;
  int width = 1;
  double low = 0;  // number fields only
  double high = 0;
};

// --- key by key, as the editors read them

// The capital a one-letter field stores for `c` (f, m, y and n are taken as
// capitals), or nothing when the field refuses it.
std::optional<char> LetterTaken(FieldKind kind, char c);

// The character a text field stores for `c` (small letters become
// capitals), or nothing when it refuses it.
std::optional<char> TextCharacterTaken(char c);

// What a number field does with the character `c` typed into `entry`.
enum class KeyVerdict {
  kTake,     // inserted at the cursor
  kDrop,     // the field is full: dropped without a sound
  kRefuse,   // not a character this field takes: the refusal tone
};
KeyVerdict NumberKey(const FieldRule& rule, std::string_view entry, char c);

// The same for a number field that takes a unit after its number (a field
// of a quantity with units: "200lb", "38.5 C", "5ft10in"): the number's
// digits and one point as in a real field (a whole-number field refuses
// the point at the end when no unit follows it), then a blank, letters and
// "/" once a digit stands, and
// after the unit's first letter digits and points too, up to
// kUnitEntryLength characters in all.
inline constexpr std::size_t kUnitEntryLength = 16;
KeyVerdict UnitNumberKey(const FieldRule& rule, std::string_view entry, char c);

// Whether a text field of `width` has room for one more character.
bool HasRoom(const FieldRule& rule, std::string_view entry);

// --- a whole entry

// The standard decimal conversion of a number entry: 0 for an empty entry
// or a lone "."; nothing when the entry does not convert or is too large
// for its type (which no bounds admit).
std::optional<double> RealEntryValue(std::string_view entry);
std::optional<std::int32_t> IntegerEntryValue(std::string_view entry);

// Whether `value` lies within the rule's bounds (both inclusive).
bool WithinBounds(const FieldRule& rule, double value);

// Whether the field would hold `typed` when it is typed key by key: every
// character taken and none dropped for want of room. For a one-letter
// field: empty or one letter it takes, in either case.
bool FieldHoldsTyped(const FieldRule& rule, std::string_view typed);

// The value a number field ends with for `typed` (which it holds): the
// conversion within the bounds, or nothing when the field refuses it and
// starts again.
std::optional<double> NumberFieldValue(const FieldRule& rule, std::string_view typed);

// --- a number typed with a unit

// What a number field of `quantity` makes of `typed`: a number alone,
// taken in `asked` (the unit the field is asked in, whose rule `asked_rule`
// is, width and all), or a number followed by a unit of the quantity
// ("154lb", "38.5 C", "88 umol/l"), or feet and then inches ("5ft10in").
// The value comes back in the calculator's unit and within `rule`, the
// field's own bounds there: a whole-number field takes the nearest whole
// number, and a value typed in another unit that rounds to a bound at the
// decimals it was typed with is that bound (122 F is 50 C).
struct NumberReading {
  enum class Problem { kNone, kNotANumber, kUnknownUnit, kOutOfBounds };
  Problem problem = Problem::kNone;
  double value = 0;         // in the calculator's unit
  bool converted = false;   // typed in a unit other than the one asked
  std::string unknown_unit; // the unit's text as typed, when none is known by it
};
NumberReading ReadNumber(const FieldRule& rule, Quantity quantity, const Unit& asked,
                         std::string_view typed);
// The same for a field asked in the calculator's own unit.
NumberReading ReadNumber(const FieldRule& rule, Quantity quantity, std::string_view typed);

// "kg or lb": the units `quantity` is shown in, for a message.
std::string UnitList(Quantity quantity);

// `value` as a number field of `rule` shows it: a whole number, or a real
// one with two decimals (three below 1) or as many as fit the width.
std::string ShownNumber(double value, const FieldRule& rule);

// --- a form's field table

// A piece of a field's prompt: window column and row, colour, text.
struct PromptPiece {
  int column = 0;
  int row = 0;
  ColourPair colour = NormalColour;
  std::string_view text;
};

// When a field is asked: a test of the answer to an earlier field of the
// same table (its index there). A field with no condition is always asked.
enum class AskTest {
  kIs,             // the letter answer is `letter`
  kIsNot,          // the letter answer is anything but `letter`
  kAbove,          // the number answer is above `number`
  kGivenAndAbove,  // the number answer is given (not 0) and above `number`
  kBelow,          // the number answer is below `number`
  kNotGiven,       // the number answer is not given (Enter alone, 0)
};
struct AskedWhen {
  int field = -1;  // -1: no condition
  AskTest test = AskTest::kIs;
  double number = 0;
  char letter = 0;
};

// A field's answer as its editor leaves it: the letter or text in capitals,
// or the number (0 for Enter alone).
struct FieldAnswer {
  std::string text;
  double number = 0;
  bool given = true;  // false: a key the command line left out
};

// One row of a form's field table. The rule's bounds and the units are
// the calculator's own; a field of a quantity with other units
// (base/unit_conversion.h) is asked in the unit Setup chooses, its bounds
// converted. Its prompt marks where that unit is written by braces around
// the calculator's own unit as the prompt writes it ("Weight ({kg}): ");
// a prompt without the mark has the other unit written beside the field.
struct FormField {
  std::string_view key;      // the command line's name of the answer
  std::string_view meaning;  // what is asked, for `clinavex calc NAME --help`
  std::string_view units;    // "years", "mm Hg", as --help names them; empty when there are none
  Quantity quantity = Quantity::kNone;  // what the value is: its units and their conversion
  FieldRule rule;
  int column = 0;  // where the field stands in its window
  int row = 0;
  std::array<PromptPiece, 6> prompt{};  // written before the field, empty pieces skipped
  bool may_be_left_out = false;         // Enter alone counts as an answer
  std::array<AskedWhen, 2> asked_when{};  // asked only when both hold
};

// What F1 on a form's field says of it (written by calc/field_help.h, shown
// by the help of the field being asked).
struct FieldHelp {
  std::string heading;             // what is asked
  std::vector<std::string> lines;  // sentences, unwrapped
};

// A prompt's text as shown when its field is asked in the unit named
// `unit`: the unit mark's braces and text give way to that name; with an
// empty `unit`, only the braces go (the calculator's own unit, as the
// prompt writes it). A name in square brackets ("[BUN] ({mg/dl})") gives
// way to `label`, the analyte's name in that unit, when there is one.
std::string PromptText(std::string_view text, std::string_view unit = {},
                       std::string_view label = {});
// The text inside a prompt's unit mark ("kg" in "Weight ({kg}): "), or
// nothing when it has none.
std::optional<std::string_view> UnitMark(std::string_view text);
// Whether any piece of the field's prompt holds the unit mark.
bool PromptMarksUnit(const FormField& field);

// The rule of a number field asked in `unit`: its bounds converted (0
// stays the empty field's value where the field allows it) and its width
// room for the largest value. A whole-number field asked in a unit larger
// than its own (mmol/l of cholesterol, kPa) takes decimals there.
FieldRule RuleInUnit(const FieldRule& rule, const Unit& unit);

// The row of `fields` with `key`; a row with an empty key when none has it.
const FormField& FindField(std::span<const FormField> fields, std::string_view key);

}  // namespace clinavex
