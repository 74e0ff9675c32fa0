// Upper case as the program has always done it: only a to z change, every
// other byte (digits, punctuation, PC bytes above 127) stays as it is.
// Header-only, so the libraries without a console use the same rule.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace clinavex {

// A copy of `s` with a to z turned into A to Z; every other byte unchanged.
inline std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// `value` in double quotes for a one-line error, with bytes that could
// steer a terminal (controls, bytes above 126) written as \xNN.
inline std::string QuotedValue(std::string_view value) {
  std::string quoted = "\"";
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte >= 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\x%02X", byte);
      quoted += escape;
    } else {
      quoted += c;
    }
  }
  return quoted + "\"";
}

}  // namespace clinavex
