// Loose name matching: whole name, then name start, then word start.
#include "base/name_match.h"

#include <algorithm>

#include "base/text_case.h"

namespace clinavex {
namespace {

std::string_view Trimmed(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

char Upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

// `name` upper-cased against `typed` (upper case already), without a copy.
bool SameUpper(std::string_view name, std::string_view typed) {
  return name.size() == typed.size() &&
         std::equal(name.begin(), name.end(), typed.begin(), [](char n, char t) { return Upper(n) == t; });
}

bool StartsUpper(std::string_view name, std::string_view typed) {
  return name.size() >= typed.size() && SameUpper(name.substr(0, typed.size()), typed);
}

bool WordStart(std::string_view name, std::size_t at) {
  if (at == 0) return true;
  const char before = name[at - 1];
  return before == ' ' || before == '(' || before == '/' || before == '-';
}

bool StartsAWord(std::string_view name, std::string_view typed) {
  if (name.size() < typed.size()) return false;
  for (std::size_t at = 0; at + typed.size() <= name.size(); ++at) {
    if (WordStart(name, at) && SameUpper(name.substr(at, typed.size()), typed)) return true;
  }
  return false;
}

}  // namespace

// The names are compared in upper case a character at a time rather than
// copied in upper case first: a list of thousands (the user's own topics)
// is looked through without a string made for each.
NameMatch MatchName(std::string_view typed_text, std::span<const std::string_view> names) {
  NameMatch match;
  const std::string typed = UpperCase(Trimmed(typed_text));
  if (typed.empty()) return match;

  using Test = bool (*)(std::string_view, std::string_view);
  const Test steps[] = {SameUpper, StartsUpper, StartsAWord};
  for (Test test : steps) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      if (test(names[i], typed)) match.candidates.push_back(i);
    }
    if (match.candidates.empty()) continue;
    if (match.candidates.size() == 1) {
      match.kind = NameMatch::kFound;
      match.index = match.candidates.front();
    } else {
      match.kind = NameMatch::kAmbiguous;
    }
    return match;
  }
  return match;
}

std::string CandidateList(const NameMatch& match, std::span<const std::string_view> names) {
  std::string list;
  for (std::size_t i : match.candidates) {
    if (!list.empty()) list += ", ";
    list += names[i];
  }
  return list;
}

}  // namespace clinavex
