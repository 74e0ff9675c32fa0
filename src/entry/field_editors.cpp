// The field editors. The text and number fields share one editing line:
// an entry of at most `width` characters and the cursor index p, the
// number of characters before the cursor, always in insert mode.
#include "entry/field_editors.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "base/cp437_glyphs.h"
#include "base/field_rules.h"
#include "entry/await_key.h"
#include "entry/context.h"
#include "entry/key_line.h"

namespace clinavex {
namespace {

constexpr unsigned kRefusedTone = 200;

// The colour pair that gives `attribute` back, so that an editor can put
// the caller's colours back as it found them.
ColourPair PairOf(std::uint8_t attribute) {
  const unsigned background = (attribute >> 4) & 7;
  const unsigned foreground = (attribute & 15) | ((attribute & 0x80) != 0 ? 0x10 : 0);
  return static_cast<ColourPair>(foreground << 8 | background);
}

// A key that is a character a field could take (command codes are below
// the blank).
std::optional<char> Character(KeyCode key) {
  if (key < ' ' || key > '~') return std::nullopt;
  return static_cast<char>(key);
}

// F1, F4 or F5 inside an editor: the cursor is hidden while the reference
// window is open. False for every other key.
bool ServedInEditor(KeyCode key, const ContextString& context) {
  if (!IsReferenceKey(key)) return false;
  CursorOff();
  ServeReferenceKey(key, context);
  CursorOn();
  return true;
}

// A field of `width` cells that holds up to `length` characters: a longer
// entry scrolls so that the cursor stays inside the cells.
class FieldLine {
 public:
  FieldLine(int column, int row, int width)
      : FieldLine(column, row, width, static_cast<std::size_t>(std::max(width, 0))) {}
  FieldLine(int column, int row, int width, std::size_t length)
      : column_(column), row_(row), width_(static_cast<std::size_t>(std::max(width, 0))),
        length_(std::max(length, width_)) {}

  // An empty entry on a highlighted bar of fill characters, the cursor at
  // its start.
  void Start() {
    Clear();
    SetColour(HighlightColour);
    WriteAt(column_, row_, std::string(width_, kFill));
    GotoXY(column_, row_);
  }

  // An offered value stands in the field, right-aligned, until the first
  // key: Enter keeps it, anything typed replaces it.
  void ShowOffer(std::string_view offered) {
    const std::string shown(offered.substr(0, width_));
    SetColour(HighlightColour);
    WriteAt(column_, row_, std::string(width_ - shown.size(), kFill) + shown);
    GotoXY(column_, row_);
  }

  void Clear() {
    entry_.clear();
    p_ = 0;
    first_ = 0;
  }

  // `c` becomes the (p + 1)-th character; a full field drops it silently.
  void Insert(char c) {
    if (entry_.size() >= length_) return;
    entry_.insert(p_, 1, c);
    ++p_;
  }

  // The cursor and deletion keys; false for any other key.
  bool Move(KeyCode key) {
    switch (key) {
      case kKeyLeft:
        if (p_ > 0) --p_;
        return true;
      case kKeyRight:
        if (p_ < entry_.size()) ++p_;
        return true;
      case kKeyHome:
        p_ = 0;
        return true;
      case kKeyEnd:
        p_ = entry_.size();
        return true;
      case kKeyBackspace:
        if (p_ > 0) entry_.erase(--p_, 1);
        return true;
      case kKeyDel:
        if (p_ < entry_.size()) entry_.erase(p_, 1);
        return true;
      default:
        return false;
    }
  }

  // The entry followed by blanks to the field's width, the cursor after
  // the first p characters. An entry longer than the cells shows the part
  // around the cursor (the cursor may stand after the last character).
  void Redraw() {
    if (p_ < first_) first_ = p_;
    if (p_ >= first_ + width_) first_ = p_ + 1 - width_;
    if (entry_.size() <= width_) first_ = 0;
    const std::string shown = entry_.substr(std::min(first_, entry_.size()), width_);
    SetColour(HighlightColour);
    WriteAt(column_, row_, shown + std::string(width_ - shown.size(), ' '));
    GotoXY(column_ + static_cast<int>(p_ - first_), row_);
  }

  // The entry right-aligned in the cells; one longer than the cells shows
  // its start.
  void ShowRightAligned() const { ShowValue(entry_); }

  void ShowValue(std::string_view text) const {
    const std::string shown(text.substr(0, width_));
    SetColour(HighlightColour);
    WriteAt(column_, row_, std::string(width_ - shown.size(), ' ') + shown);
  }

  const std::string& entry() const { return entry_; }

 private:
  int column_;
  int row_;
  std::size_t width_;
  std::size_t length_;
  std::string entry_;
  std::size_t p_ = 0;
  std::size_t first_ = 0;  // the first character shown
};

// The one-cell field of EditSexField and EditYesNoField. The letter ends
// it at once, which the key line and the F1 screen say, since an Enter
// typed after the letter would answer the next field.
void EditLetterField(int column, int row, FieldKind kind, std::string& answer,
                     ContextString& context, bool help_only = false,
                     std::string_view offered = {}) {
  const bool sex = kind == FieldKind::kSex;
  const KeyLineHint hints[] = {{sex ? "M/F: one key, no Enter" : "Y/N: one key, no Enter", ""},
                           {"Esc", "quit"},
                           {"F1", "help"},
                           {"F4", "more info"},
                           {"F5", "biblio"}};
  const KeyLineHint offer_hints[] = {{"Enter", kKeepsPatientValue},
                                     {sex ? "M/F" : "Y/N", "other"},
                                     {"Esc", "quit"},
                                     {"F1", "help"}};
  const std::span<const KeyLineHint> shown =
      offered.empty() ? std::span<const KeyLineHint>(hints, help_only ? 3 : 5)
                      : std::span<const KeyLineHint>(offer_hints);
  const KeyLineScope keys(OfferedKeys(shown, context.str()), sex ? kSexNote : kYesNoNote);
  const std::uint8_t kept = TextAttribute();
  std::string entry;
  CursorOn();
  SetColour(HighlightColour);
  WriteAt(column, row, offered.empty() ? std::string(1, kFill) : std::string(offered.substr(0, 1)));
  GotoXY(column, row);
  for (bool done = false; !done;) {
    const KeyCode key = ReadCommandKey();
    const std::optional<char> c = Character(key);
    if (const std::optional<char> letter = c ? LetterTaken(kind, *c) : std::nullopt) {
      entry = std::string(1, *letter);
      done = true;
    } else if (key == kKeyEnter || key == kKeyF2) {
      done = true;
    } else if (key == kKeyEsc) {
      entry.clear();
      context = kEscapeContext;
      done = true;
    } else if (!ServedInEditor(key, context)) {
      Beep(kRefusedTone);
    }
    SetColour(HighlightColour);
    WriteAt(column, row, entry);
    GotoXY(column, row);
  }
  WriteAt(column, row, entry);
  answer = entry;
  SetColour(PairOf(kept));
  CursorOff();
}

// What a number field asks: its rule in the calculator's unit, the
// quantity it holds and the unit it is asked in (empty: the calculator's
// own), and whether Enter alone (0) answers it whatever its bounds (an
// offered value, a field that may be left out).
struct NumberAsked {
  FieldRule rule;
  Quantity quantity = Quantity::kNone;
  Unit unit = {};
  bool zero_answers = false;
};

// The field's message while it starts again: a unit it does not know.
std::string UnknownUnitMessage(const NumberReading& reading, Quantity quantity) {
  return "\"" + reading.unknown_unit.substr(0, 12) + "\" is not a unit of " +
         std::string(FactsOf(quantity).name) + ": " + UnitList(quantity);
}

// EditRealField and EditIntegerField: the rule says which characters the
// field takes and which values it keeps; a field of a quantity with units
// also takes a unit after the number ("200lb") and shows the value
// converted to the unit it is asked in. Returns the value in the
// calculator's unit (0 after Esc).
double EditNumberField(int column, int row, const NumberAsked& asked, ContextString& context,
                       std::string_view offered = {}) {
  static constexpr KeyLineHint kOfferKeys[] = {
      {"Enter", kKeepsPatientValue}, {"Esc", "quit"}, {"F1", "help"}, {"F4", "more info"}};
  const std::vector<KeyLineHint> hints =
      OfferedKeys(offered.empty() ? std::span<const KeyLineHint>(kLineFieldKeys)
                                  : std::span<const KeyLineHint>(kOfferKeys),
                  context.str());
  const KeyLineScope keys(hints);
  const bool takes_units = !UnitsOf(asked.quantity).empty();
  const bool own_unit = !takes_units || asked.unit.name.empty() ||
                        asked.unit.name == UnitsOf(asked.quantity).front().name;
  // The keys as the unit asked takes them: its width, its decimals.
  const FieldRule typed_rule = own_unit ? asked.rule : RuleInUnit(asked.rule, asked.unit);
  const Unit shown_unit = own_unit ? (takes_units ? UnitsOf(asked.quantity).front() : Unit{})
                                   : asked.unit;
  const std::uint8_t kept = TextAttribute();
  CursorOn();
  SetColour(HighlightColour);
  FieldLine field(column, row, typed_rule.width,
                  takes_units ? kUnitEntryLength : static_cast<std::size_t>(typed_rule.width));
  double value = 0;
  std::string message;  // why the field starts again, until the next key
  for (;;) {
    field.Start();
    if (!offered.empty()) field.ShowOffer(offered);
    bool escaped = false;
    for (bool done = false; !done;) {
      const KeyCode key = ReadCommandKey();
      if (!message.empty()) {
        DrawKeyLine(hints);
        message.clear();
      }
      if (!offered.empty() && key != kKeyEnter && key != kKeyF2 && !IsReferenceKey(key)) {
        field.Start();  // the offer gives way to what is typed
        offered = {};
      }
      const std::optional<char> c = Character(key);
      const KeyVerdict verdict = !c           ? KeyVerdict::kRefuse
                                 : takes_units ? UnitNumberKey(typed_rule, field.entry(), *c)
                                               : NumberKey(typed_rule, field.entry(), *c);
      if (verdict == KeyVerdict::kTake) {
        field.Insert(*c);
      } else if (verdict == KeyVerdict::kDrop) {
        // a full field drops the character without a sound
      } else if (field.Move(key) || ServedInEditor(key, context)) {
        // the cursor moved, or a reference window came and went
      } else if (key == kKeyEsc) {
        field.Clear();
        context = kEscapeContext;
        escaped = done = true;
      } else if (key == kKeyEnter || key == kKeyF2) {
        done = true;
      } else {
        Beep(kRefusedTone);
      }
      field.Redraw();
    }
    if (escaped) {
      field.ShowRightAligned();
      break;
    }
    if (asked.zero_answers && RealEntryValue(field.entry()) == 0.0) {
      field.ShowRightAligned();
      value = 0;
      break;
    }
    const NumberReading reading =
        ReadNumber(asked.rule, asked.quantity, asked.unit, field.entry());
    if (reading.problem == NumberReading::Problem::kNone) {
      value = reading.value;
      // A value typed with a unit shows as the field's unit holds it.
      const bool unit_typed = field.entry().find_first_not_of("0123456789.") != std::string::npos;
      if (reading.converted || unit_typed) {
        field.ShowValue(ShownNumber(FromCalculatorUnit(shown_unit, value), typed_rule));
      } else {
        field.ShowRightAligned();
      }
      break;
    }
    field.ShowRightAligned();
    if (reading.problem == NumberReading::Problem::kUnknownUnit) {
      message = UnknownUnitMessage(reading, asked.quantity);
      const KeyLineHint said[] = {{message, ""}};
      DrawKeyLine(said);
    }
    Beep(kRefusedTone);
  }
  SetColour(PairOf(kept));
  CursorOff();
  return value;
}

}  // namespace

void EditSexField(int column, int row, std::string& answer, ContextString& context) {
  EditLetterField(column, row, FieldKind::kSex, answer, context);
}

void EditYesNoField(int column, int row, std::string& answer, ContextString& context,
                    bool help_only) {
  EditLetterField(column, row, FieldKind::kYesNo, answer, context, help_only);
}

void EditYesNoField(int column, int row, std::string& answer, ContextString& context) {
  EditLetterField(column, row, FieldKind::kYesNo, answer, context);
}

void EditTextField(int column, int row, int width, std::string& answer, ContextString& context) {
  EditTextField(column, row, width, static_cast<std::size_t>(std::max(width, 0)), kLineFieldKeys,
                answer, context);
}

void EditTextField(int column, int row, int width, std::size_t length,
                   std::span<const KeyLineHint> hints, std::string& answer,
                   ContextString& context) {
  const KeyLineScope keys(OfferedKeys(hints, context.str()));
  const std::uint8_t kept = TextAttribute();
  CursorOn();
  FieldLine field(column, row, width, length);
  field.Start();
  for (bool done = false; !done;) {
    const KeyCode key = ReadCommandKey();
    const std::optional<char> c = Character(key);
    if (const std::optional<char> taken = c ? TextCharacterTaken(*c) : std::nullopt) {
      field.Insert(*taken);
    } else if (field.Move(key) || ServedInEditor(key, context)) {
      // the cursor moved, or a reference window came and went
    } else if (key == kKeyEsc) {
      field.Clear();
      context = kEscapeContext;
      done = true;
    } else if (key == kKeyF2) {
      context = kCalcContext;
      done = true;
    } else if (key == kKeyEnter) {
      done = true;
    } else {
      Beep(kRefusedTone);
    }
    field.Redraw();
  }
  answer = field.entry();
  SetColour(PairOf(kept));
  CursorOff();
}

void EditRealField(int column, int row, int width, double& value, double low, double high,
                   ContextString& context) {
  value = EditNumberField(column, row, {{FieldKind::kReal, width, low, high}}, context);
}

void EditIntegerField(int column, int row, int width, std::int32_t& value, std::int32_t low,
                      std::int32_t high, ContextString& context) {
  value = static_cast<std::int32_t>(
      EditNumberField(column, row, {{FieldKind::kInteger, width, double(low), double(high)}},
                      context));
}

FieldAnswer AskField(const FormField& field, ContextString& context, const Unit& unit,
                     std::string_view offered) {
  for (const PromptPiece& piece : field.prompt) {
    if (piece.text.empty()) continue;
    SetColour(piece.colour);
    WriteAt(piece.column, piece.row, PromptText(piece.text, unit.name, unit.label));
  }
  SetColour(NormalColour);
  FieldAnswer answer;
  const FieldRule& rule = field.rule;
  switch (rule.kind) {
    case FieldKind::kSex:
      EditLetterField(field.column, field.row, FieldKind::kSex, answer.text, context, false,
                      offered);
      break;
    case FieldKind::kYesNo:
      EditLetterField(field.column, field.row, FieldKind::kYesNo, answer.text, context, false,
                      offered);
      break;
    case FieldKind::kText:
      EditTextField(field.column, field.row, rule.width, answer.text, context);
      break;
    case FieldKind::kInteger:
    case FieldKind::kReal:
      answer.number = EditNumberField(
          field.column, field.row,
          {rule, field.quantity, unit, field.may_be_left_out || !offered.empty()}, context,
          offered);
      break;
  }
  return answer;
}

}  // namespace clinavex
