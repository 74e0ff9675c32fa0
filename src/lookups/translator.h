// Pharm > "Translator": English and Spanish phrases of a visit, found by
// any word in either language or listed whole.
#pragma once

#include "base/context_keys.h"
namespace clinavex {

inline constexpr std::string_view kTranslatorContext = key::kTranslator;

// Runs until Esc on the word field; returns with every window closed.
void ShowTranslator();

}  // namespace clinavex
