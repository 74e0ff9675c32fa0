// The patient panel: a form over the record's own field table, read by the
// one form runner, so that every value the record holds is offered back
// and the units follow Setup; then the medication list.
#include "forms/patient_panel.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/context_keys.h"
#include "base/cp437_glyphs.h"
#include "base/text_case.h"
#include "console/console.h"
#include "console/text_screen_drawer.h"
#include "console/window_stack.h"
#include "entry/await_key.h"
#include "entry/context.h"
#include "entry/field_editors.h"
#include "entry/key_line.h"
#include "forms/form_runner.h"
#include "pharm/names/drug_names.h"
#include "visit/visit_patient.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field {
  kAge, kSex, kWeight, kHeight, kCreatinine, kPregnant, kBreastfeeding, kSmokes, kPackYears,
  kYearsQuit, kSbp, kDbp, kBpMeds, kChol, kHdl, kDiabetic,
};
using F = Field;

// Every answer may be left out: the record holds what is known.
constexpr FormField kFields[] = {
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 0, 120}, 14, 3,
     {{{3, 3, N, "Age, years:"}}}, true},
    {"sex", "sex", "", Quantity::kNone, {kSex}, 44, 3, {{{30, 3, N, "Sex (M/F):"}}}, true},
    {"weight", "weight", "kg", Quantity::kWeight, {kReal, 5, 1, 400}, 20, 5,
     {{{3, 5, N, "Weight ({kg}):"}}}, true},
    {"height", "height", "cm", Quantity::kLength, {kReal, 5, 30, 250}, 44, 5,
     {{{30, 5, N, "Height ({cm}):"}}}, true},
    {"creatinine", "serum creatinine", "mg/dl", Quantity::kCreatinine, {kReal, 5, 0.1, 25}, 29, 7,
     {{{3, 7, N, "Creatinine ({mg/dl}):"}}}, true},
    {"pregnant", "pregnant", "", Quantity::kNone, {kYesNo}, 20, 9,
     {{{3, 9, N, "Pregnant (Y/N):"}}}, true, {{Is(F::kSex, 'F')}}},
    {"breastfeeding", "breastfeeding", "", Quantity::kNone, {kYesNo}, 52, 9,
     {{{30, 9, N, "Breastfeeding (Y/N):"}}}, true, {{Is(F::kSex, 'F')}}},
    {"smokes", "smokes now", "", Quantity::kNone, {kYesNo}, 20, 11,
     {{{3, 11, N, "Smokes (Y/N):"}}}, true},
    {"pack_years", "pack-years (0: never smoked)", "", Quantity::kNone, {kReal, 5, 0, 300}, 44,
     11, {{{30, 11, N, "Pack-years:"}}}, true},
    {"years_quit", "years since quitting", "years", Quantity::kNone, {kInteger, 3, 0, 100}, 64,
     11, {{{52, 11, N, "Quit, years:"}}}, true,
     {{IsNot(F::kSmokes, 'Y'), GivenAndAbove(F::kPackYears, 0)}}},
    {"sbp", "systolic blood pressure", "mm Hg", Quantity::kNone, {kInteger, 3, 50, 300}, 20, 13,
     {{{3, 13, N, "Systolic BP:"}}}, true},
    {"dbp", "diastolic blood pressure", "mm Hg", Quantity::kNone, {kInteger, 3, 20, 200}, 44, 13,
     {{{30, 13, N, "Diastolic BP:"}}}, true},
    {"bp_meds", "on blood pressure treatment", "", Quantity::kNone, {kYesNo}, 20, 15,
     {{{3, 15, N, "BP treated (Y/N):"}}}, true},
    {"chol", "total cholesterol", "mg/dl", Quantity::kCholesterol, {kInteger, 3, 30, 900}, 20, 17,
     {{{3, 17, N, "Cholesterol:"}}}, true},
    {"hdl", "HDL cholesterol", "mg/dl", Quantity::kCholesterol, {kInteger, 3, 5, 300}, 44, 17,
     {{{30, 17, N, "HDL:"}}}, true},
    {"diabetic", "diabetic", "", Quantity::kNone, {kYesNo}, 20, 19,
     {{{3, 19, N, "Diabetic (Y/N):"}}}, true},
};
static_assert(KeyAt(kFields, F::kDiabetic) == "diabetic");
static_assert(std::size(kFields) == FieldIndex(F::kDiabetic) + 1);

constexpr std::string_view kTitle = key::kPatientPanel;
constexpr EntryWindowLook kWindows[] = {
    {.corners = {5, 2, 75, 23}, .footer = "  Esc-quit   Enter-keep   F1-help  "}};

CalculatorResult NoResult(const Answers&, const UnitChoice&) { return {}; }

// Not in the calculators' list: the command line has no patient, and an
// empty name keeps the form's run out of the visit's results.
const Calculator kPatientForm{
    .fields = kFields, .windows = kWindows, .compute = NoResult,
    .context = kTitle, .help = kTitle};

constexpr int kPanelLeft = 5, kPanelTop = 3, kPanelRight = 76;

// The medication list: each name added is resolved as the checker
// resolves it; Enter alone ends.
void EditMedications() {
  for (;;) {
    const auto& meds = CurrentPatient().medications;
    OpenWindow(10, 4, 70, 21, NormalColour, Framed, "Patient's medications", "None");
    int row = 2;
    for (std::size_t i = 0; i < meds.size() && row < 14; ++i, ++row) {
      WriteAt(3, row, (std::to_string(i + 1) + ". " + meds[i].typed + " (" +
                       meds[i].resolved.canonical + ")").substr(0, 56));
    }
    if (meds.size() >= static_cast<std::size_t>(kVisitMedications)) {
      WriteAt(3, 15, "The list holds twenty names.");
      AwaitAnyKey(FormContext);
      CloseWindow();
      return;
    }
    WriteAt(3, 15, "Add (Enter alone: done):");
    static constexpr KeyLineHint kKeys[] = {{"Enter", "add/done"}, {"Esc", "quit"}};
    std::string typed;
    EditTextField(28, 15, 28, 60, kKeys, typed, FormContext);
    CloseWindow();
    if (FormContext == kEscapeContext || typed.empty()) return;
    const std::optional<ResolvedName> resolved = ResolveDrugName(typed);
    if (!resolved) {
      OpenWindow(15, 8, 65, 12, AccentColour, Framed, kTitle, kPressAnyKey);
      WriteAt(3, 2, (typed + " is not in the tables").substr(0, 46));
      AwaitAnyKey(FormContext);
      CloseWindow();
      continue;
    }
    AddPatientMedication(UpperCase(typed), *resolved);
  }
}

// The record and its derived figures, with the panel's keys.
KeyCode ShowRecord() {
  std::vector<std::string> lines = PatientLines();
  if (!PatientIsSet()) lines = {"No patient is set."};
  const int bottom = kPanelTop + 6 + static_cast<int>(std::min<std::size_t>(lines.size(), 12));
  OpenWindow(kPanelLeft, kPanelTop, kPanelRight, bottom, NormalColour, Framed, kTitle, "None");
  for (std::size_t i = 0; i < lines.size() && i < 12; ++i) {
    WriteAt(3, static_cast<int>(i) + 2, lines[i].substr(0, 66));
  }
  SetColour(AccentColour);
  WriteAt(3, bottom - kPanelTop - 2, "E-edit  M-medications  C-clear  Esc-close");
  SetColour(NormalColour);
  static constexpr KeyLineHint kKeys[] = {
      {"E", "edit"}, {"M", "medications"}, {"C", "clear"}, {"Esc", "close"}, {"F1", "help"}};
  const KeyCode key = AwaitAnyKey(FormContext, kKeys);
  CloseWindow();
  return key;
}

}  // namespace

void DrawMenuBarEnd() {
  const TextWindow kept = CurrentTextWindow();
  SetTextWindow(1, 1, 80, 25);
  const std::string summary = PatientSummary(26);
  if (summary.empty()) {
    SetColour(NormalColour);
    WriteAt(53, 1, "           \xBA");
    SetColour(AccentColour);
    WriteAt(65, 1, " Clinavex Demo  ");
  } else {
    SetColour(NormalColour);
    WriteAt(53, 1, "  ");
    SetColour(AccentColour);
    WriteAt(55, 1, std::string(26 - summary.size(), ' ') + summary);
  }
  SetTextWindow(kept.left, kept.top, kept.right, kept.bottom);
}

void ShowPatientPanel() {
  const ContextString kept_context = FormContext;
  FormContext = kTitle;
  for (bool open = true; open;) {
    const KeyCode key = ShowRecord();
    switch (key) {
      case 'E': case 'e': case kKeyEnter: {
        if (const std::optional<FormRun> run = RunCalculatorForm(kPatientForm)) {
          SetPatient(UpdateFromAnswers(kPatientForm, run->answers).patient);
        }
        break;
      }
      case 'M': case 'm': EditMedications(); break;
      case 'C': case 'c': ClearVisit(); break;
      default: open = false; break;
    }
    FormContext = kTitle;
    DrawMenuBarEnd();
  }
  FormContext = kept_context;
}

}  // namespace clinavex
