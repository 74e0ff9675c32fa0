// The menus' entries to the calculator forms, each the one runner
// (form_runner.h) on its calculator's declaration. The clearance form
// hands its weight and clearance back to the shared patient values, which
// the dosing box that follows it reads.
#include "forms/calculator_forms.h"

#include <optional>

#include "base/context_keys.h"
#include "base/settings.h"
#include "base/text_case.h"
#include "calc/calculator.h"
#include "calc/patient_values.h"
#include "entry/context.h"
#include "forms/bedside_forms.h"
#include "forms/form_runner.h"

namespace clinavex {
namespace {

// The answers of the last clearance form read in full, for the dosing box.
std::optional<Answers> g_clearance_answers;

void RunItem(std::string_view item) {
  if (const Calculator* calculator = CalculatorOfItem(item)) RunCalculatorForm(*calculator);
}

}  // namespace

void RunBedsideForm(std::string_view item) {
  if (item == key::kCrClearance) {
    EstimateCreatinineClearance(PatientWeight, CreatinineClearance);
    return;
  }
  RunItem(item);
}

void RunFormula(std::string_view item) { RunBedsideForm(item); }

void RunNamedForm(std::string_view item) {
  if (const Calculator* calculator = CalculatorNamed(LowerCase(std::string(item)))) {
    RunCalculatorForm(*calculator);
  }
}

void ComputeApacheII() { RunItem(key::kApacheII); }

void ComputeCardiacRisk() { RunItem(key::kCardiacRisk); }

void EstimateCreatinineClearance(std::int32_t& weight, double& clearance) {
  const std::optional<FormRun> run = RunCalculatorForm(*CalculatorNamed("crcl"));
  if (!run) return;
  for (const HandedValue& value : run->result.handed_back) {
    if (value.name == "weight") weight = static_cast<std::int32_t>(value.value);
    if (value.name == "clearance") clearance = value.value;
  }
  g_clearance_answers = run->answers;
}

void ShowAminoglycosideDosing(std::int32_t, double) {
  if (FormContext == kEscapeContext || !g_clearance_answers) return;
  // The dosing calculator reads the clearance form's own answers; its first
  // box, the clearance, was shown by that form.
  const Calculator& dosing = *CalculatorNamed("gent");
  const Settings& settings = CurrentSettings();
  const CalculatorResult result = ComputeResult(dosing, *g_clearance_answers, {settings.units, settings.lab_units});
  ShowResultBoxes(dosing, *g_clearance_answers, result, 1, FormContext);
}

}  // namespace clinavex
