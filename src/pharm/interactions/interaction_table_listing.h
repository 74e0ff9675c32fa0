// `clinavex interactions --table [--json]`: every entry of the interaction
// tables with its key group, partners, severity, message, what to do and
// source, the mechanism classes with their members and sources, and the
// drug products with their ingredients, so that a pharmacist can review
// the whole of what the checker knows. Screen-free.
#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace clinavex {

struct TableRow {
  std::string kind;  // "specific pair", "class pair", "three drugs", "older table"
  std::string family;
  std::string key;
  std::string partners;
  std::string severity;  // "contraindicated" ... "minor", or "not rated"
  std::string message;
  std::string management;
  std::string source;
};

// Every entry: the mechanism rules, then the older tables in their order.
std::vector<TableRow> InteractionTableRows();

// The bytes of a message (PC characters for arrows and beta) as the output
// shows them.
using MessageShown = std::function<std::string(std::string_view)>;

// Prints the listing as text, or as JSON.
void PrintInteractionTable(bool json, std::ostream& out, const MessageShown& shown);

}  // namespace clinavex
