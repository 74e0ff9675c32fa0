// The older spellings of command-line keys, each taken as the one name the
// program now uses for that answer, so a script written for either runs.
#pragma once

#include <string_view>

namespace clinavex {

struct KeyAlias {
  std::string_view alias;
  std::string_view canonical;
};

inline constexpr KeyAlias kKeyAliases[] = {
    {"smoker", "smokes"},      // prevention's former name
    {"creat", "creatinine"},   // the APACHE II form's former name
};

// The name `key` stands for: its canonical name when it is an alias,
// otherwise `key` itself.
constexpr std::string_view CanonicalKey(std::string_view key) {
  for (const KeyAlias& a : kKeyAliases) {
    if (a.alias == key) return a.canonical;
  }
  return key;
}

}  // namespace clinavex
