// The drug dosing window: the name field (Enter on it empty opens the
// list), a refusal for a name the table does not know, the weight, the age
// and the kidney function asked only of drugs whose dose they change, and the page
// in the scrolling window. After the page the name field is ready for the
// next drug.
#include <algorithm>
#include <cmath>
#include <string>

#include "base/opened_names.h"
#include "base/settings.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/await_key.h"
#include "entry/context.h"
#include "entry/field_editors.h"
#include "entry/lookup_prompts.h"
#include "entry/pick_list.h"
#include "entry/scrolling_text.h"
#include "lookups/drug_dosing.h"
#include "pharm/dosing/dosing_table.h"
#include "visit/visit_patient.h"

namespace clinavex {
namespace {

constexpr std::string_view kFooter = "  Esc-quit        F1-help   ";
// Wide enough for the longest generic name, a combination with its slash
// ("trimethoprim/sulfamethoxazole").
constexpr int kNameWidth = 32;

bool Escaped() { return FormContext == kEscapeContext; }

bool HasRenalBands(const DoseEntry& e) {
  return std::any_of(e.renal.begin(), e.renal.end(),
                     [](const RenalLine& r) { return r.Bounded(); });
}

const DoseEntry* PickDrug() {
  std::vector<std::string> names;
  for (const DoseEntry& e : DoseTable()) names.push_back(ShownName(e.generic));
  const auto picked = PickFromList("Drug dosing", names, FormContext);
  if (!picked) {
    FormContext = kDrugDosingContext;  // Esc in the list goes back to the name
    return nullptr;
  }
  return &DoseTable()[*picked];
}

// Weight, age (where a dose depends on it) and kidney function for the
// drug, or false on Esc.
bool AskForDrug(const DoseEntry& e, DosePatient& patient) {
  OpenWindow(15, 9, 65, 16, NormalColour, Framed, ShownName(e.generic), kFooter);
  int row = 2;
  if (!e.child.empty() || !e.child_bands.empty()) {
    // Asked in the unit Setup chooses (lb under English units), or with a
    // unit typed after the number; the page gives the kg it used.
    FormField weight{"weight", "child's weight", "kg", Quantity::kWeight,
                     {FieldKind::kReal, 5, 0, 250}, 38, row,
                     {{{3, row, NormalColour, "Child's weight, {kg} (Enter: none):"}}}, true};
    const Settings& settings = CurrentSettings();
    const Unit unit = ShownUnit(Quantity::kWeight, settings.units, settings.lab_units);
    const double value = AskField(weight, FormContext, unit.name == "kg" ? Unit{} : unit).number;
    ++row;
    if (Escaped()) return CloseWindow(), false;
    if (value > 0) patient.kg = value;
  }
  if (patient.kg && DependsOnAge(e)) {
    // Years, or months or weeks with m or w ("18m", "2w"); asked again
    // until it reads as an age or is left empty.
    WriteAt(3, row, "Age: 4, 18m, 2w (Enter: none):");
    for (;;) {
      std::string typed;
      EditTextField(38, row, 6, typed, FormContext);
      if (Escaped()) return CloseWindow(), false;
      if (typed.empty()) break;
      patient.age_months = AgeInMonths(typed);
      if (patient.age_months) break;
    }
    ++row;
  }
  if (HasRenalBands(e)) {
    WriteAt(3, row, std::string(e.renal_basis) + ", ml/min (Enter: none):");
    double value = 0;
    EditRealField(38, row++, 5, value, 0, 200, FormContext);
    if (Escaped()) return CloseWindow(), false;
    if (value > 0) patient.kidney = value;
  }
  CloseWindow();
  return true;
}

// What the visit summary keeps of a page: the adult dose and the renal
// line that applies (marked on the page), or the page's first lines.
std::vector<std::string> DoseSummary(const DoseEntry& e, const std::vector<std::string>& lines,
                                     std::optional<double> kidney) {
  std::vector<std::string> kept(e.adult.begin(), e.adult.end());
  if (kidney) {
    const std::string function = std::string(e.renal_basis) + " " +
                                 std::to_string(std::lround(*kidney)) + " ml/min: ";
    for (const std::size_t line : RenalLinesFor(e, *kidney)) {
      kept.push_back(function + std::string(e.renal[line].text));
    }
  }
  if (kept.empty()) kept.assign(lines.begin(), lines.begin() + std::min<std::ptrdiff_t>(6, std::ssize(lines)));
  return kept;
}

// With a patient set, nothing is asked: a child's weight and age are the
// patient's under 18 years, and the kidney function is the patient's
// creatinine clearance or eGFR, whichever the drug's label uses.
DosePatient FromPatient(const DoseEntry& e) {
  const VisitPatient& patient = CurrentPatient();
  const VisitDerived derived = DeriveFigures(patient);
  DosePatient dose;
  if (patient.age > 0 && patient.age < 18 && patient.weight > 0) {
    dose.kg = patient.weight;
    dose.age_months = patient.age * 12.0;
  }
  if (!HasRenalBands(e)) return dose;
  // Each as the patient panel shows it: the eGFR to the whole number, the
  // clearance cut to it, as the clearance form's box does.
  const bool by_gfr = e.renal_basis == "eGFR" || e.renal_basis == "GFR";
  if (by_gfr && derived.egfr) dose.kidney = std::round(*derived.egfr);
  if (!by_gfr && derived.clearance) dose.kidney = std::trunc(*derived.clearance);
  return dose;
}

// The drug's page: for the patient of the visit, or for the weight, age
// and kidney function asked.
void ShowPage(const DoseEntry& entry) {
  DosePatient patient;
  if (PatientIsSet()) patient = FromPatient(entry);
  else if (!AskForDrug(entry, patient)) return;
  const std::vector<std::string> lines = DoseLines(entry, patient);
  NoteOpened(OpenedKind::kDrug, {}, ShownName(entry.generic));
  RecordDose(ShownName(entry.generic), DoseSummary(entry, lines, patient.kidney));
  ShowScrollingText(ShownName(entry.generic), lines, FormContext);
}

}  // namespace

void ShowDosingPageOf(std::string_view name) {
  const ContextString kept = FormContext;
  FormContext = kDrugDosingContext;
  if (const DoseEntry* entry = FindDose(name)) ShowPage(*entry);
  FormContext = kept;
}

void ShowDrugDosing() {
  static constexpr WordPrompt kPrompt{{15, 5, 65, 12}, "Drug dosing",
                                      "Generic or brand name; <Enter> alone for",
                                      "the list of drugs.", "Drug:", kNameWidth};
  for (;;) {
    FormContext = kDrugDosingContext;
    const std::optional<std::string> typed = AskWords(kPrompt);
    if (!typed) return;
    const DoseEntry* entry = typed->empty() ? PickDrug() : FindDose(*typed);
    if (entry == nullptr && !typed->empty()) {
      // A name within a slip of one the table holds is offered, as the
      // interaction checker offers it; Y takes it.
      const std::optional<std::string> near = SuggestDoseName(*typed);
      if (!near) {
        ShowRefusal(*typed, "not found...check spelling");
      } else if (OfferNearestName(*typed, "not found...check spelling", ShownName(*near))) {
        entry = FindDose(*near);
      }
    }
    if (entry == nullptr) continue;
    ShowPage(*entry);
  }
}

}  // namespace clinavex
