// The field editors. The text and number fields share one editing line:
// an entry of at most `width` characters and the cursor index p, the
// number of characters before the cursor, always in insert mode.
#include "entry/field_editors.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "console/console.h"
#include "base/cp437_glyphs.h"
#include "entry/await_key.h"
#include "entry/context.h"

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

bool IsSmallLetter(KeyCode key) { return key >= 'a' && key <= 'z'; }
bool IsCapital(KeyCode key) { return key >= 'A' && key <= 'Z'; }
bool IsDigit(KeyCode key) { return key >= '0' && key <= '9'; }
char Capital(KeyCode key) { return static_cast<char>(IsSmallLetter(key) ? key - 'a' + 'A' : key); }

// F1, F4 or F5 inside an editor: the cursor is hidden while the reference
// window is open. False for every other key.
bool ServedInEditor(KeyCode key, const ContextString& context) {
  if (!IsReferenceKey(key)) return false;
  CursorOff();
  ServeReferenceKey(key, context);
  CursorOn();
  return true;
}

class FieldLine {
 public:
  FieldLine(int column, int row, int width)
      : column_(column), row_(row), width_(static_cast<std::size_t>(std::max(width, 0))) {}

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
  }

  // `c` becomes the (p + 1)-th character; a full field drops it silently.
  void Insert(char c) {
    if (entry_.size() >= width_) return;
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
  // the first p characters.
  void Redraw() const {
    SetColour(HighlightColour);
    WriteAt(column_, row_, entry_ + std::string(width_ - entry_.size(), ' '));
    GotoXY(column_ + static_cast<int>(p_), row_);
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
  std::string entry_;
  std::size_t p_ = 0;
};

// The one-cell field of EditSexField and EditYesNoField: `first` and
// `second` are the two capitals it accepts.
void EditLetterField(int column, int row, char first, char second, std::string& answer,
                     ContextString& context) {
  const std::uint8_t kept = TextAttribute();
  std::string entry;
  CursorOn();
  SetColour(HighlightColour);
  WriteAt(column, row, std::string(1, kFill));
  GotoXY(column, row);
  for (bool done = false; !done;) {
    const KeyCode key = ReadCommandKey();
    const char capital = Capital(key);
    if (capital == first || capital == second) {
      entry = std::string(1, capital);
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

// The value of a number entry: 0 for an empty entry or a lone "."; nothing
// when it is too large for its type (which no bounds can admit).
template <typename Number>
std::optional<Number> EntryValue(const std::string& entry) {
  Number value{};
  const char* end = entry.data() + entry.size();
  const auto [stop, error] = std::from_chars(entry.data(), end, value);
  if (error == std::errc::result_out_of_range) return std::nullopt;
  if (error != std::errc() || stop != end) return Number{};
  return value;
}

// EditRealField and EditIntegerField; `decimal_point` says whether the
// field takes one.
template <typename Number>
void EditNumberField(int column, int row, int width, Number& value, Number low, Number high,
                     ContextString& context, bool decimal_point) {
  const std::uint8_t kept = TextAttribute();
  CursorOn();
  SetColour(HighlightColour);
  FieldLine field(column, row, width);
  for (;;) {
    field.Start();
    bool escaped = false;
    for (bool done = false; !done;) {
      const KeyCode key = ReadCommandKey();
      if (IsDigit(key)) {
        field.Insert(static_cast<char>(key));
      } else if (key == '.' && decimal_point) {
        // One decimal point an entry; the entry itself says whether it
        // holds one, so a deleted point can be typed again.
        if (field.entry().find('.') != std::string::npos) {
          Beep(kRefusedTone);
        } else {
          field.Insert('.');
        }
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
    const std::optional<Number> typed = EntryValue<Number>(field.entry());
    value = typed.value_or(Number{});
    if (escaped || (typed && low <= *typed && *typed <= high)) break;
    Beep(kRefusedTone);
  }
  SetColour(PairOf(kept));
  CursorOff();
}

}  // namespace

void EditSexField(int column, int row, std::string& answer, ContextString& context) {
  EditLetterField(column, row, 'F', 'M', answer, context);
}

void EditYesNoField(int column, int row, std::string& answer, ContextString& context) {
  EditLetterField(column, row, 'Y', 'N', answer, context);
}

void EditTextField(int column, int row, int width, std::string& answer, ContextString& context) {
  const std::uint8_t kept = TextAttribute();
  CursorOn();
  FieldLine field(column, row, width);
  field.Start();
  for (bool done = false; !done;) {
    const KeyCode key = ReadCommandKey();
    if (IsCapital(key) || IsSmallLetter(key) || key == ' ' || key == '/' || key == '-') {
      field.Insert(Capital(key));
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
  EditNumberField(column, row, width, value, low, high, context, true);
}

void EditIntegerField(int column, int row, int width, std::int32_t& value, std::int32_t low,
                      std::int32_t high, ContextString& context) {
  EditNumberField(column, row, width, value, low, high, context, false);
}

}  // namespace clinavex
