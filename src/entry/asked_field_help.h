// The help of the form field being asked, for F1 there: a form sets it
// around each field it asks, and the help screens show it in place of the
// form's own screen while the context is the one the field was asked in
// (a window opened over the field, the calculator say, has a context of
// its own and its own help).
#pragma once

#include <string_view>

#include "base/bounded_string.h"
#include "base/field_rules.h"

namespace clinavex {

class AskedFieldHelpScope {
 public:
  AskedFieldHelpScope(std::string_view context, FieldHelp help);
  ~AskedFieldHelpScope();
  AskedFieldHelpScope(const AskedFieldHelpScope&) = delete;
  AskedFieldHelpScope& operator=(const AskedFieldHelpScope&) = delete;

 private:
  const AskedFieldHelpScope* outer_;
  NameString context_;
  FieldHelp help_;
  friend const FieldHelp* AskedFieldHelpIn(std::string_view context);
};

// The help of the field asked in `context` (cut as F1 cuts it), or none.
const FieldHelp* AskedFieldHelpIn(std::string_view context);

}  // namespace clinavex
