// The visit summary's lines, and the doses and preventive list recorded
// for it.
#include <algorithm>
#include <utility>

#include "base/cp437.h"
#include "base/word_wrap.h"
#include "pharm/interactions/interaction_findings.h"
#include "visit/visit_patient.h"

namespace clinavex {
namespace {

struct DosePage {
  std::string drug;
  std::vector<std::string> lines;
};
std::vector<DosePage> g_doses;
std::vector<std::string> g_preventive;

void AddWrapped(std::vector<std::string>& out, std::string_view line, std::size_t width) {
  if (line.size() <= width) {
    out.emplace_back(line);
    return;
  }
  const std::size_t indent = line.find_first_not_of(' ');
  const std::string lead(indent == std::string_view::npos ? 0 : indent, ' ');
  bool first = true;
  for (const std::string& piece : WrapWords(line.substr(lead.size()), width - lead.size() - 2)) {
    out.push_back(lead + (first ? "" : "  ") + piece);
    first = false;
  }
}

void Heading(std::vector<std::string>& out, std::string_view text) {
  if (!out.empty()) out.emplace_back();
  out.emplace_back(text);
}

}  // namespace

void RecordDose(std::string_view drug, std::vector<std::string> lines) {
  if (drug.empty()) {
    g_doses.clear();
    return;
  }
  std::erase_if(g_doses, [drug](const DosePage& page) { return page.drug == drug; });
  g_doses.push_back({std::string(drug), std::move(lines)});
}

void RecordPreventiveList(std::vector<std::string> lines) { g_preventive = std::move(lines); }

std::vector<std::string> VisitSummaryLines(std::size_t width) {
  std::vector<std::string> out;
  const auto add = [&out, width](std::string_view line) { AddWrapped(out, line, width); };
  Heading(out, "PATIENT");
  if (PatientIsSet()) {
    for (const std::string& line : PatientLines()) add("  " + line);
  } else {
    add("  No patient was entered.");
  }
  Heading(out, "RESULTS THIS VISIT");
  if (VisitResults().empty()) add("  None.");
  // The boxes' and the checker's lines are the screen's PC characters; the
  // summary is UTF-8, as every printed item is.
  for (const VisitResult& result : VisitResults()) {
    for (const std::string& line : ResultText(result)) add("  " + platform::Cp437ToUtf8(line));
  }
  const auto& meds = CurrentPatient().medications;
  if (!meds.empty()) {
    Heading(out, "INTERACTIONS OF THE PATIENT'S MEDICATIONS");
    std::vector<Medication> list;
    for (const VisitMedication& m : meds) list.push_back({m.typed, m.resolved});
    const std::vector<Finding> findings = FindInteractions(list);
    if (meds.size() < 2) add("  Fewer than two medications.");
    else if (findings.empty()) add("  No interactions noted in the tables.");
    for (const Finding& finding : findings) {
      for (const std::string& line : FindingLines(finding)) add(platform::Cp437ToUtf8(line));
    }
  }
  if (!g_doses.empty()) {
    Heading(out, "DOSES LOOKED UP");
    for (const DosePage& page : g_doses) {
      add("  " + page.drug);
      for (const std::string& line : page.lines) add("    " + line);
    }
  }
  if (!g_preventive.empty()) {
    Heading(out, "PREVENTIVE CARE");
    for (const std::string& line : g_preventive) add("  " + line);
  }
  return out;
}

}  // namespace clinavex
