// The patient education sheets: four handouts printed from the "Patient
// educ..." list. Each is a fixed text of lines under the common header and
// ends with a form feed, so that the next sheet starts on a new page.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "print/print_item.h"

namespace clinavex {

// The sheets' names, in the list's order.
std::span<const std::string_view> EducationSheetNames();

// The sheet's lines as printed: the header, the body and, last, the line
// holding the form feed. Empty when there is no sheet of that name.
std::vector<std::string_view> EducationSheetLines(std::string_view name);

// The sheet as the printer receives it (every line ended with CR LF), or
// as text (LF).
std::string EducationSheetDocument(std::string_view name, std::string_view line_end = "\r\n");

// The sheet as a printed item, for the preview, the printer and its files.
PrintItem EducationSheetItem(std::string_view name);

// The "Patient educ..." list's Enter: asks whether to print, then shows
// the sheet's preview, from which it prints or is saved. Leaves "Escape"
// in FormContext after Esc at the question.
void PrintEducationSheet(std::string_view sheet);

}  // namespace clinavex
