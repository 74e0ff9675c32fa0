// `clinavex dose`: a drug's page as the dosing window shows it, the whole
// list, or either as --json for scripts.
#include "pharm/dosing/dose_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "base/json_schema.h"
#include "base/json_text.h"
#include "base/quoted_text.h"
#include "pharm/dosing/dosing_table.h"

namespace clinavex {
namespace {

constexpr int kBadArguments = 2;
constexpr int kNotFound = 1;
constexpr double kMinWeight = 0.5, kMaxWeight = 250, kMaxKidney = 200;

nlohmann::ordered_json Sourced(const SourcedText& line) {
  return {{"text", line.text}, {"source", line.source}};
}

// The worked-out dose of a child's row, or null with the reason none is.
void PutForWeight(nlohmann::ordered_json& c, const std::string& why, const std::string& key,
                  nlohmann::ordered_json dose) {
  if (why.empty()) {
    c[key] = std::move(dose);
  } else {
    c[key] = nullptr;
    c["no_dose"] = why;
  }
}

void PrintJson(const DoseEntry& e, const DosePatient& p, std::ostream& out) {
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
    if (d.ages.from_months > 0) c["from_months"] = d.ages.from_months;
    if (d.ages.under_months > 0) c["under_months"] = d.ages.under_months;
    if (d.under_kg > 0) c["under_kg"] = d.under_kg;
    if (p.kg) {
      PutForWeight(c, WhyNoDose(e, d.ages, d.under_kg, p), "for_weight",
                   WeightDoseFor(d, *p.kg, e.liquids));
    }
    children.push_back(c);
  }
  for (const BandDose& b : e.child_bands) {
    nlohmann::ordered_json bands = nlohmann::ordered_json::array();
    for (const WeightBand& w : b.bands) bands.push_back({{"up_to_kg", w.up_to_kg}, {"mg", w.mg}});
    nlohmann::ordered_json c{{"use", b.use}, {"every", b.every}, {"from_kg", b.from_kg},
                             {"bands", bands}};
    if (b.ages.from_months > 0) c["from_months"] = b.ages.from_months;
    if (b.ages.under_months > 0) c["under_months"] = b.ages.under_months;
    if (p.kg) {
      const std::optional<double> mg = BandDoseFor(b, *p.kg);
      PutForWeight(c, WhyNoDose(e, b.ages, 0, p), "for_weight_mg",
                   mg ? nlohmann::ordered_json(*mg) : nlohmann::ordered_json(nullptr));
    }
    children.push_back(c);
  }
  nlohmann::ordered_json renal = nlohmann::ordered_json::array();
  for (const RenalLine& line : e.renal) {
    nlohmann::ordered_json row{{"text", line.text}, {"measure", line.measure}};
    if (line.below > 0) row[line.at_or_below ? "at_or_below" : "below"] = line.below;
    if (line.from > 0) row[line.above ? "above" : "from"] = line.from;
    row["applies"] = p.kidney && line.Holds(*p.kidney);
    renal.push_back(row);
  }
  out << JsonText(nlohmann::ordered_json{{kJsonSchemaKey, kJsonSchemaVersion},
                                {"generic", ShownName(e.generic)},
                                {"brands", e.brands},
                                {"class", e.drug_class},
                                {"adult", Paragraph(e.adult)},
                                {"children", children},
                                {"children_notes", Paragraph(e.child_notes)},
                                {"youngest_months", e.youngest_months > 0
                                                        ? nlohmann::ordered_json(e.youngest_months)
                                                        : nlohmann::ordered_json(nullptr)},
                                {"renal_basis", e.renal_basis},
                                {"renal", renal},
                                {"limits", Paragraph(e.limits)},
                                {"strengths", e.strengths},
                                {"source", e.source},
                                {"pregnancy", Sourced(e.pregnancy)},
                                {"lactation", Sourced(e.lactation)}}, 2)
      << '\n';
}

// Every drug of the table with its names, as `dose NAME --json` names them.
void PrintListJson(std::ostream& out) {
  nlohmann::ordered_json drugs = nlohmann::ordered_json::array();
  for (const DoseEntry& e : DoseTable()) {
    drugs.push_back({{"generic", ShownName(e.generic)}, {"brands", e.brands}, {"class", e.drug_class}});
  }
  out << JsonText(nlohmann::ordered_json{{kJsonSchemaKey, kJsonSchemaVersion}, {"drugs", drugs}}, 2)
      << '\n';
}

}  // namespace

int RunDoseCommand(const DoseRequest& r, std::ostream& out, std::ostream& err) {
  if (r.list) {
    if (!r.name.empty()) {
      err << "clinavex: dose: give NAME or --list, not both\n";
      return kBadArguments;
    }
    if (r.json) {
      PrintListJson(out);
      return 0;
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
  std::optional<double> age;
  if (!r.age.empty()) {
    age = AgeInMonths(r.age);
    if (!age) {
      err << "clinavex: dose: --age takes years (4), months (18m) or weeks (2w), up to 120 years\n";
      return kBadArguments;
    }
  }
  const DoseEntry* entry = FindDose(r.name);
  if (entry == nullptr) {
    // A slip of a name the table holds is named, as the checker names one.
    const std::optional<std::string> near = SuggestDoseName(r.name);
    err << "clinavex: dose: " << QuotedText(r.name) << " is not in the dosing table"
        << (near ? "; did you mean " + *near + "?" : std::string(" (try clinavex dose --list)"))
        << '\n';
    return kNotFound;
  }
  const DosePatient patient{r.weight ? std::optional(ShownWeight(*r.weight)) : std::nullopt, age,
                            r.kidney};
  if (r.json) {
    PrintJson(*entry, patient, out);
    return 0;
  }
  for (const std::string& line : DoseLines(*entry, patient)) out << line << '\n';
  if (r.weight && entry->child.empty() && entry->child_bands.empty()) {
    out << "(No dose by weight on the label for " << ShownName(entry->generic) << ".)\n";
  }
  return 0;
}

}  // namespace clinavex
