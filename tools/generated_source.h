// What the generators of the program's constant data (the search's places,
// the charts' PNG files) share: bytes as a string literal, and the source
// written out.
#pragma once

#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

namespace clinavex {

// A string literal holding `bytes` byte for byte: printable ASCII as it is,
// every other byte as a three-digit octal escape (which no following digit
// can lengthen).
inline std::string ByteLiteral(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    }
  }
  return out + "\"";
}

// `bytes` as literals of 64 bytes a line, each line indented by four.
inline std::string ByteLiteralLines(std::string_view bytes) {
  std::string out;
  for (std::size_t at = 0; at < bytes.size(); at += 64) {
    out += "    " + ByteLiteral(bytes.substr(at, 64)) + "\n";
  }
  return out;
}

// Writes `text` to `path`; 0, or 1 with the reason on standard error.
inline int WriteGeneratedSource(const char* program, const char* path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  if (!file) {
    std::fprintf(stderr, "%s: cannot write %s\n", program, path);
    return 1;
  }
  return 0;
}

}  // namespace clinavex
