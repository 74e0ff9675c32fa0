// Upper case as the program has always done it: only a to z change, every
// other byte (digits, punctuation, PC bytes above 127) stays as it is.
// Header-only, so the libraries without a console use the same rule.
#pragma once

#include <string>
#include <string_view>

namespace clinavex {

// a to z in `s`, from `from` on, turned into A to Z where it is; every other
// byte unchanged.
inline void ToUpperCase(std::string& s, std::size_t from = 0) {
  for (std::size_t i = from; i < s.size(); ++i) {
    if (s[i] >= 'a' && s[i] <= 'z') s[i] = static_cast<char>(s[i] - 'a' + 'A');
  }
}

// A copy of `s` with a to z turned into A to Z; every other byte unchanged.
inline std::string UpperCase(std::string_view s) {
  std::string out(s);
  ToUpperCase(out);
  return out;
}

// A to Z in `s` turned into a to z where it is; every other byte unchanged.
inline void ToLowerCase(std::string& s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
}

// A copy of `s` with A to Z turned into a to z; every other byte unchanged.
inline std::string LowerCase(std::string_view s) {
  std::string out(s);
  ToLowerCase(out);
  return out;
}

}  // namespace clinavex
