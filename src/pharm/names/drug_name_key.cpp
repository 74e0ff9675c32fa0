// The form in which drug names are compared: shared by the checker's name
// look-up and the build-time check of the drug products.
#include <string>

#include "base/text_case.h"
#include "pharm/names/drug_names.h"

namespace clinavex {

std::string DrugNameKey(std::string_view typed) {
  std::string key;
  for (const char c : UpperCase(typed)) {
    if (c == '.' || c == '\'') continue;
    const bool gap = c == ' ' || c == '-' || c == '/' || c == '+' || c == ',';
    if (gap) {
      if (!key.empty() && key.back() != ' ') key += ' ';
    } else {
      key += c;
    }
  }
  if (!key.empty() && key.back() == ' ') key.pop_back();
  return key;
}

}  // namespace clinavex
