// The key line, row 25: the keys of what is open. The menus draw theirs;
// a field, a result box or a list puts its own there for as long as it
// waits and gives the row back as it was.
//
// A one-letter field (M/F, Y/N) also leaves a note for the help screen F1
// shows from it: the letter ends the field by itself, so an Enter typed
// after it is not needed (and goes to the next field).
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace clinavex {

// One key and what it does: "Esc", "quit" (shown "Esc-quit"); a hint that
// is a sentence of its own has no `does`.
struct KeyLineHint {
  std::string_view key;
  std::string_view does;
};

// Shows `hints` on row 25 from construction to destruction.
class KeyLineScope {
 public:
  explicit KeyLineScope(std::span<const KeyLineHint> hints, std::string_view note = {});
  ~KeyLineScope();
  KeyLineScope(const KeyLineScope&) = delete;
  KeyLineScope& operator=(const KeyLineScope&) = delete;

 private:
  std::array<std::uint8_t, 160> saved_{};
  std::string saved_note_;
};

// Draws `hints` on row 25 now.
void DrawKeyLine(std::span<const KeyLineHint> hints);

// `hints` without the reference keys (F1 help, F4 more info, F5 biblio)
// that show nothing in `context`: the key line offers only keys that work.
std::vector<KeyLineHint> OfferedKeys(std::span<const KeyLineHint> hints,
                                     std::string_view context);

// The keys of a field that takes a line of text or a number.
inline constexpr KeyLineHint kLineFieldKeys[] = {
    {"Enter", "next"}, {"Esc", "quit"}, {"F1", "help"}, {"F4", "more info"}, {"F5", "biblio"}};

// The note of the field being edited, for its F1 screen; empty for most.
std::string_view FieldNote();

// The notes of the one-letter fields.
inline constexpr std::string_view kSexNote = "M or F moves on by itself: no Enter needed.";
inline constexpr std::string_view kYesNoNote = "Y or N moves on by itself: no Enter needed.";

}  // namespace clinavex
