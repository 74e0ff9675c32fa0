// The field editors. The text and number fields share one editing line:
// an entry of at most `width` characters and the cursor index p, the
// number of characters before the cursor, always in insert mode.
#include "entry/field_editors.h"

#include <algorithm>
#include <optional>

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

  void ShowRightAligned() const {
    SetColour(HighlightColour);
    WriteAt(column_, row_, std::string(width_ - entry_.size(), ' ') + entry_);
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
                     ContextString& context, bool help_only = false) {
  const bool sex = kind == FieldKind::kSex;
  const KeyLineHint hints[] = {{sex ? "M/F: one key, no Enter" : "Y/N: one key, no Enter", ""},
                           {"Esc", "quit"},
                           {"F1", "help"},
                           {"F4", "more info"},
                           {"F5", "biblio"}};
  const std::span<const KeyLineHint> shown(hints, help_only ? 3 : 5);
  const KeyLineScope keys(OfferedKeys(shown, context.str()), sex ? kSexNote : kYesNoNote);
  const std::uint8_t kept = TextAttribute();
  std::string entry;
  CursorOn();
  SetColour(HighlightColour);
  WriteAt(column, row, std::string(1, kFill));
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

// EditRealField and EditIntegerField: the rule says which characters the
// field takes and which values it keeps. Returns the value (0 after Esc).
double EditNumberField(int column, int row, const FieldRule& rule, ContextString& context) {
  const KeyLineScope keys(OfferedKeys(kLineFieldKeys, context.str()));
  const std::uint8_t kept = TextAttribute();
  CursorOn();
  SetColour(HighlightColour);
  FieldLine field(column, row, rule.width);
  double value = 0;
  for (;;) {
    field.Start();
    bool escaped = false;
    for (bool done = false; !done;) {
      const KeyCode key = ReadCommandKey();
      const std::optional<char> c = Character(key);
      const KeyVerdict verdict = c ? NumberKey(rule, field.entry(), *c) : KeyVerdict::kRefuse;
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
    field.ShowRightAligned();
    if (escaped) break;
    if (const std::optional<double> taken = NumberFieldValue(rule, field.entry())) {
      value = *taken;
      break;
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
  value = EditNumberField(column, row, {FieldKind::kReal, width, low, high}, context);
}

void EditIntegerField(int column, int row, int width, std::int32_t& value, std::int32_t low,
                      std::int32_t high, ContextString& context) {
  value = static_cast<std::int32_t>(
      EditNumberField(column, row, {FieldKind::kInteger, width, double(low), double(high)}, context));
}

FieldAnswer AskField(const FormField& field, ContextString& context, std::string_view unit) {
  for (const PromptPiece& piece : field.prompt) {
    if (piece.text.empty()) continue;
    SetColour(piece.colour);
    WriteAt(piece.column, piece.row, PromptText(piece.text, unit));
  }
  SetColour(NormalColour);
  FieldAnswer answer;
  const FieldRule& rule = field.rule;
  switch (rule.kind) {
    case FieldKind::kSex: EditSexField(field.column, field.row, answer.text, context); break;
    case FieldKind::kYesNo: EditYesNoField(field.column, field.row, answer.text, context); break;
    case FieldKind::kText:
      EditTextField(field.column, field.row, rule.width, answer.text, context);
      break;
    case FieldKind::kInteger:
    case FieldKind::kReal:
      answer.number = EditNumberField(field.column, field.row, rule, context);
      break;
  }
  return answer;
}

}  // namespace clinavex
