// The severity words of the mechanism tables. The tables themselves (the
// drug products, the classes and the rules) are kept in
// data/content/interactions/ and compiled in from the source the build
// generates from them (tools/content/interaction_tables_generator.cpp).
#include "pharm/rules/mechanism_rules.h"

namespace clinavex {

std::string_view SeverityWord(Severity severity) {
  switch (severity) {
    case Severity::kContraindicated: return "CONTRAINDICATED";
    case Severity::kMajor: return "MAJOR";
    case Severity::kModerate: return "MODERATE";
    case Severity::kMinor: return "MINOR";
  }
  return "";
}

std::string_view SeverityKey(Severity severity) {
  switch (severity) {
    case Severity::kContraindicated: return "contraindicated";
    case Severity::kMajor: return "major";
    case Severity::kModerate: return "moderate";
    case Severity::kMinor: return "minor";
  }
  return "";
}

}  // namespace clinavex
