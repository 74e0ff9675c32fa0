// The antibiotic screens printed from the same screen data the program
// draws: each screen's title, then its rows at their places (blank rows
// kept), PC bytes as Unicode, a blank line between two screens. The system
// is matched loosely, so `clinavex antibiotics lung` and `antibiotics std` work.
#include "pharm/antibiotics/antibiotics_command.h"

#include <nlohmann/json.hpp>
#include <ostream>
#include <string>

#include "base/cp437.h"
#include "base/exit_status.h"
#include "base/json_schema.h"
#include "base/json_text.h"
#include "base/name_match.h"
#include "base/quoted_text.h"
#include "pharm/antibiotics/drug_of_choice.h"

namespace clinavex {

int RunAntibioticsCommand(std::string_view system, std::ostream& out, std::ostream& err,
                          bool json) {
  const std::vector<std::string_view>& systems = DrugOfChoiceSystems();
  const NameMatch match = MatchName(system, systems);
  if (match.kind == NameMatch::kAmbiguous) {
    err << "clinavex: antibiotics: " << QuotedText(system) << " matches more than one body system: "
        << CandidateList(match, systems) << '\n';
    return 2;
  }
  const std::vector<TextScreen>* screens =
      match.kind == NameMatch::kFound ? DrugOfChoiceScreens(systems[match.index]) : nullptr;
  if (screens == nullptr) {
    std::string names;
    for (const std::string_view name : systems) names += (names.empty() ? "" : ", ") + std::string(name);
    err << "clinavex: antibiotics: no body system " << QuotedText(system) << " (try " << names
        << ")\n";
    return kExitNotFound;
  }
  if (json) {
    // The rows are the screen's laid-out table, one row a line as drawn.
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const TextScreen& screen : *screens) {
      nlohmann::ordered_json rows = nlohmann::ordered_json::array();
      for (const std::string& row : ScreenRows(screen, true)) rows.push_back(platform::Cp437ToUtf8(row));
      list.push_back({{"title", platform::Cp437ToUtf8(screen.title)}, {"rows", rows}});
    }
    out << JsonText(nlohmann::ordered_json{{kJsonSchemaKey, kJsonSchemaVersion},
                                  {"system", systems[match.index]},
                                  {"screens", list}}, 2)
        << '\n';
    return 0;
  }
  for (std::size_t i = 0; i < screens->size(); ++i) {
    const TextScreen& screen = (*screens)[i];
    if (i > 0) out << '\n';
    out << platform::Cp437ToUtf8(screen.title) << "\n\n";
    for (const std::string& row : ScreenRows(screen, true)) {
      out << platform::Cp437ToUtf8(row) << '\n';
    }
  }
  return 0;
}

}  // namespace clinavex
