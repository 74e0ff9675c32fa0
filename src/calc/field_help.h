// What F1 says of one field of a calculator's form: what is asked, what to
// type and between which bounds, in which unit and which Setup line
// chooses it, whether Enter alone leaves it out, and the calculator's own
// line on it where it has one. Written from the field's row, so that every
// field of every calculator has its help and none can fall out of step
// with the bounds the field keeps.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/field_rules.h"
#include "base/unit_conversion.h"

namespace clinavex {

// The help of `field` asked in `asked_in` (its own unit when the quantity
// has one only), with `hint`, the calculator's line on the field, last.
FieldHelp HelpOfField(const FormField& field, const Unit& asked_in, std::string_view hint = {});

}  // namespace clinavex
