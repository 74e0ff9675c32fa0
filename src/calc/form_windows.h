// What every calculator form does with its windows: a box drawn through the
// one text-screen drawer and waited on with AwaitKey, an entry window with
// its fixed text, and the fields of the form's table asked in it.
#pragma once

#include <span>
#include <string_view>

#include "base/bounded_string.h"
#include "base/field_rules.h"
#include "base/text_screen.h"
#include "entry/field_editors.h"

namespace clinavex {

inline constexpr std::string_view kQuitHelpFooter = "  Esc-quit        F1-help   ";
inline constexpr std::string_view kQuitMoreInfoFooter = "  Esc-quit    F4-more info  ";

// Draws the box, waits with AwaitKey (F1, F4 and F5 served for `context`;
// Esc leaves "Escape" in it) and closes it.
void AwaitBox(const TextScreen& box, ContextString& context);

// Opens an entry window (NormalColour, framed) with its fixed lines.
void OpenEntryWindow(WindowCorners corners, std::string_view title, std::string_view footer,
                     std::vector<ScreenLine> lines = {});

// Asks the field `key` of `table` in the open window. False after Esc: the
// window is closed then, and the form returns.
bool Ask(std::span<const FormField> table, std::string_view key, FieldAnswer& answer,
         ContextString& context);

}  // namespace clinavex
