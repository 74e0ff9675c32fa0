// `clinavex dose`: a drug's page as the dosing window shows it, the whole
// list, or --json for scripts.
#include "pharm/dose_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "base/quoted_text.h"
#include "pharm/dosing_table.h"

namespace clinavex {
namespace {

constexpr int kBadArguments = 2;
constexpr int kNotFound = 1;
constexpr double kMinWeight = 0.5, kMaxWeight = 250, kMaxKidney = 200;

nlohmann::ordered_json Sourced(const SourcedText& line) {
  return {{"text", line.text}, {"source", line.source}};
}

void PrintJson(const DoseEntry& e, const DoseRequest& r, std::ostream& out) {
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (const WeightDose& d : e.child) {
    nlohmann::ordered_json c{{"use", d.use},
                             {"mg_per_kg", d.per_kg},
                             {"per", d.per_day ? "day" : "dose"},
                             {"every", d.every},
                             {"max_mg_dose", d.max_dose}};
    if (d.per_kg_low > 0) c["mg_per_kg_low"] = d.per_kg_low;
    if (d.per_day) c["doses_a_day"] = d.doses;
    if (d.max_day > 0) c["max_mg_day"] = d.max_day;
    if (r.weight) c["for_weight"] = WeightDoseFor(d, *r.weight, e.liquids);
    children.push_back(c);
  }
  for (const BandDose& b : e.child_bands) {
    nlohmann::ordered_json bands = nlohmann::ordered_json::array();
    for (const WeightBand& w : b.bands) bands.push_back({{"up_to_kg", w.up_to_kg}, {"mg", w.mg}});
    nlohmann::ordered_json c{{"use", b.use}, {"every", b.every}, {"from_kg", b.from_kg},
                             {"bands", bands}};
    if (r.weight) {
      const std::optional<double> mg = BandDoseFor(b, *r.weight);
      c["for_weight_mg"] = mg ? nlohmann::ordered_json(*mg) : nlohmann::ordered_json(nullptr);
    }
    children.push_back(c);
  }
  const std::optional<std::size_t> band = r.kidney ? RenalLineFor(e, *r.kidney) : std::nullopt;
  nlohmann::ordered_json renal = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < e.renal.size(); ++i) {
    renal.push_back({{"text", e.renal[i].text}, {"applies", band == i}});
  }
  out << nlohmann::ordered_json{{"generic", ShownName(e.generic)},
                                {"brands", e.brands},
                                {"class", e.drug_class},
                                {"adult", e.adult},
                                {"children", children},
                                {"children_notes", e.child_notes},
                                {"renal_basis", e.renal_basis},
                                {"renal", renal},
                                {"limits", e.limits},
                                {"strengths", e.strengths},
                                {"source", e.source},
                                {"pregnancy", Sourced(e.pregnancy)},
                                {"lactation", Sourced(e.lactation)}}
             .dump(2)
      << '\n';
}

}  // namespace

int RunDoseCommand(const DoseRequest& r, std::ostream& out, std::ostream& err) {
  if (r.list) {
    if (!r.name.empty()) {
      err << "clinavex: dose: give NAME or --list, not both\n";
      return kBadArguments;
    }
    for (const DoseEntry& e : DoseTable()) {
      out << ShownName(e.generic);
      for (std::size_t i = 0; i < e.brands.size(); ++i) {
        out << (i == 0 ? " (" : ", ") << ShownName(e.brands[i]);
      }
      out << (e.brands.empty() ? "" : ")") << '\n';
    }
    return 0;
  }
  if (r.name.empty()) {
    err << "clinavex: dose: NAME is required (or --list)\n";
    return kBadArguments;
  }
  if (r.weight && !(*r.weight >= kMinWeight && *r.weight <= kMaxWeight)) {
    err << "clinavex: dose: --weight takes " << kMinWeight << " to " << kMaxWeight << " kg\n";
    return kBadArguments;
  }
  if (r.kidney && !(*r.kidney >= 0 && *r.kidney <= kMaxKidney)) {
    err << "clinavex: dose: --egfr takes 0 to " << kMaxKidney << " ml/min\n";
    return kBadArguments;
  }
  const DoseEntry* entry = FindDose(r.name);
  if (entry == nullptr) {
    err << "clinavex: dose: " << QuotedText(r.name)
        << " is not in the dosing table (try clinavex dose --list)\n";
    return kNotFound;
  }
  if (r.json) {
    PrintJson(*entry, r, out);
    return 0;
  }
  for (const std::string& line : DoseLines(*entry, r.weight, r.kidney)) out << line << '\n';
  if (r.weight && entry->child.empty() && entry->child_bands.empty()) {
    out << "(No dose by weight on the label for " << ShownName(entry->generic) << ".)\n";
  }
  return 0;
}

}  // namespace clinavex
