// The five field editors every form reads its answers through. Each draws
// a highlighted field at (column, row) of the current window, shows the
// text cursor while it waits for a key, serves F1, F4 and F5 for `context`
// mid-edit, and leaves the colours as it found them and the cursor hidden.
// Esc ends any of them at once with an empty answer (0 for a number) and
// "Escape" in `context`; the caller tests for it after every field.
// A refused key or value sounds a 200 Hz beep; a character typed into a
// full field is dropped without a sound.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "base/bounded_string.h"
#include "base/field_rules.h"
#include "entry/key_line.h"

namespace clinavex {

// One cell: F or M (f and m are taken as capitals) ends the field at once;
// Enter or F2 ends it with what is there (empty when nothing was typed).
void EditSexField(int column, int row, std::string& answer, ContextString& context);
// The same with Y and N.
void EditYesNoField(int column, int row, std::string& answer, ContextString& context);
// The same; with `help_only` the key line offers F1 alone of the reference
// keys, for a context that has no more information or bibliography.
void EditYesNoField(int column, int row, std::string& answer, ContextString& context,
                    bool help_only);

// Capitals, blanks, "/" and "-" (small letters are taken as capitals), at
// most `width` of them, edited in insert mode. Enter ends the field; F2
// ends it too and leaves "Calc" in `context`.
void EditTextField(int column, int row, int width, std::string& answer, ContextString& context);
// The same for up to `length` characters in `width` cells, the entry
// scrolling past the cells' end, with `hints` on the key line.
void EditTextField(int column, int row, int width, std::size_t length,
                   std::span<const KeyLineHint> hints, std::string& answer,
                   ContextString& context);

// Digits and at most one decimal point, at most `width` characters; shown
// right-aligned when done. A value outside [low, high] is refused and the
// field starts again empty. An empty entry (or a lone ".") is 0.
void EditRealField(int column, int row, int width, double& value, double low, double high,
                   ContextString& context);
// Digits only, at most `width`; otherwise as the real field.
void EditIntegerField(int column, int row, int width, std::int32_t& value, std::int32_t low,
                      std::int32_t high, ContextString& context);

// A field of a form's table: its prompt pieces, each in its colour, then
// its editor at its place with its width and bounds. The letter and text
// fields answer in `text`, the number fields in `number`, in the
// calculator's unit. A number field is asked in `unit` (empty: the
// calculator's own unit), which the prompt's unit mark writes; a field of
// a quantity with units also takes a number typed with a unit ("200lb",
// "5ft10in"), shows it converted to the unit asked, and names the units
// on the key line when the one typed is not known. Enter alone (0)
// answers a field that may be left out or has an offer, whatever its
// bounds.
// An `offered` value (the patient's) stands in the field until the first
// key, and the key line says Enter keeps it; Enter alone still answers
// empty (0), which the caller takes as the offer.
inline constexpr std::string_view kKeepsPatientValue = "keep patient's";
FieldAnswer AskField(const FormField& field, ContextString& context, const Unit& unit = {},
                     std::string_view offered = {});

}  // namespace clinavex
