// The drug dosing window: the name field (Enter on it empty opens the
// list), a refusal for a name the table does not know, the weight, the age
// and the kidney function asked only of drugs whose dose they change, and the page
// in the scrolling window. After the page the name field is ready for the
// next drug.
#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/await_key.h"
#include "entry/context.h"
#include "entry/field_editors.h"
#include "lookups/drug_dosing.h"
#include "lookups/lookup_prompts.h"
#include "lookups/pick_list.h"
#include "lookups/scrolling_text.h"
#include "pharm/dosing_table.h"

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
    WriteAt(3, row, "Child's weight, kg (Enter: none):");
    double value = 0;
    EditRealField(38, row++, 5, value, 0, 250, FormContext);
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

}  // namespace

void ShowDrugDosing() {
  static constexpr WordPrompt kPrompt{{15, 5, 65, 12}, "Drug dosing",
                                      "Generic or brand name; <Enter> alone for",
                                      "the list of drugs.", "Drug:", kNameWidth};
  for (;;) {
    FormContext = kDrugDosingContext;
    const std::optional<std::string> typed = AskWords(kPrompt);
    if (!typed) return;
    const DoseEntry* entry = typed->empty() ? PickDrug() : FindDose(*typed);
    if (entry == nullptr) {
      if (!typed->empty()) ShowRefusal(*typed, "not found...check spelling");
      continue;
    }
    DosePatient patient;
    if (!AskForDrug(*entry, patient)) continue;
    ShowScrollingText(ShownName(entry->generic), DoseLines(*entry, patient), FormContext);
  }
}

}  // namespace clinavex
