// The health maintenance form: age and sex, then only the questions that
// can change this patient's list (pregnancy and the Rh(D) status for women,
// the smoking history for those who have smoked where a row waits for it,
// the 10-year risk where a
// statin is in question, fracture and fall risk at the ages they apply,
// mpox risk of the sexually active). What is left unknown (a BMI of 0) is
// listed below the list with the rows that wait for it.
#include "lookups/health_maintenance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/field_editors.h"
#include "entry/scrolling_text.h"
#include "prevention/prevention_rules.h"
#include "visit/visit_patient.h"

namespace clinavex {
namespace {

constexpr std::string_view kFooter = "  Esc-quit        F1-help   ";
constexpr int kAnswerColumn = 44;

bool Escaped() { return FormContext == kEscapeContext; }

// A question on its row: the prompt, then its field.
void Prompt(int row, std::string_view text) {
  SetColour(NormalColour);
  WriteAt(3, row, text);
}

// An empty Y/N answer counts as N.
bool AskYesNo(int row, std::string_view text, std::optional<bool>& answer) {
  Prompt(row, text);
  std::string typed;
  EditYesNoField(kAnswerColumn, row, typed, FormContext);
  answer = typed == "Y";
  return !Escaped();
}

bool AskInteger(int row, std::string_view text, int low, int high, int& answer) {
  Prompt(row, text);
  std::int32_t value = 0;
  EditIntegerField(kAnswerColumn, row, 3, value, low, high, FormContext);
  answer = value;
  return !Escaped();
}

bool AskInteger(int row, std::string_view text, int low, int high, std::optional<int>& answer) {
  int value = 0;
  if (!AskInteger(row, text, low, high, value)) return false;
  answer = value;
  return true;
}

// Enter alone (0) leaves the answer not known, except where `zero_known`.
bool AskReal(int row, std::string_view text, double high, std::optional<double>& answer,
             bool zero_known = false) {
  Prompt(row, text);
  double value = 0;
  EditRealField(kAnswerColumn, row, 5, value, 0, high, FormContext);
  if (value > 0 || zero_known) answer = value;
  return !Escaped();
}

// An answer the patient of the visit gives: shown on its row, not asked.
void Taken(int& row, std::string_view text, const std::string& value) {
  Prompt(row, text);
  SetColour(HighlightColour);
  WriteAt(kAnswerColumn, row++, value);
  SetColour(NormalColour);
}

std::string Figure(double value) {
  std::string text = std::to_string(std::round(value * 10) / 10);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// The answers the record of the patient of the visit and this visit's
// PREVENT result give, each taken without asking: age and sex (both
// needed, or nothing is taken), pregnancy, the smoking history, the BMI,
// diabetes or treated hypertension, and the 10-year ASCVD risk. The form
// asks the rest.
void TakeFromPatient(PreventionAnswers& a, int& row) {
  const VisitPatient& p = CurrentPatient();
  if (!PatientIsSet() || p.age < kYoungestPatient || p.sex.empty()) return;
  a.age = std::min(p.age, kOldestPatient);
  Taken(row, "Age (12-120):", std::to_string(a.age));
  a.sex = p.sex[0];
  Taken(row, "Sex (F/M):", p.sex);
  if (a.sex == 'F' && a.age <= kPregnancyAskedUpTo && !p.pregnant.empty()) {
    a.pregnant = p.pregnant == "Y";
    Taken(row, "Pregnant (Y/N):", p.pregnant);
  }
  if (!p.smokes.empty() || p.pack_years > 0) {
    a.smoking = p.smokes == "Y" ? Smoking::kCurrent
                : p.pack_years > 0 ? Smoking::kFormer
                                   : Smoking::kNever;
    if (p.pack_years > 0) a.pack_years = p.pack_years;
    if (a.smoking == Smoking::kFormer && p.years_quit > 0) a.quit_years = p.years_quit;
    Taken(row, "Smoking:", a.smoking == Smoking::kCurrent  ? "now"
                           : a.smoking == Smoking::kFormer ? "former"
                                                           : "never");
  }
  if (const VisitDerived d = DeriveFigures(p); d.bmi) {
    a.bmi = std::round(*d.bmi * 10) / 10;
    Taken(row, "BMI:", Figure(*a.bmi));
  }
  if (p.diabetic == "Y" || p.bp_treated == "Y") {
    a.cvd_risk = true;
    Taken(row, "Lipids, diabetes or hypertension (Y/N):", "Y");
  }
  if (const VisitResult* prevent = LatestResult("prevent");
      prevent != nullptr && prevent->json.contains("ascvd") && prevent->json["ascvd"].is_number()) {
    a.ascvd_risk = std::round(prevent->json["ascvd"].get<double>() * 10) / 10;
    Taken(row, "10-year ASCVD risk % (PREVENT):", Figure(*a.ascvd_risk));
  }
  SetColour(AccentColour);
  WriteAt(3, row++, "  The answers above are the patient's.");
  SetColour(NormalColour);
}

// The answers, or false when the user left with Esc.
bool AskAnswers(PreventionAnswers& a) {
  int row = 2;
  TakeFromPatient(a, row);
  const bool taken = a.age > 0;
  // Age and sex are needed; an empty answer is asked again.
  while (!taken && a.age < kYoungestPatient) {
    if (!AskInteger(row, "Age (12-120):", 0, kOldestPatient, a.age)) return false;
    if (a.age < kYoungestPatient) Beep(200);
  }
  if (!taken) ++row;
  std::string sex;
  while (!taken && sex.empty()) {
    Prompt(row, "Sex (F/M):");
    EditSexField(kAnswerColumn, row, sex, FormContext);
    if (Escaped()) return false;
  }
  if (!taken) {
    a.sex = sex[0];
    ++row;
  }
  if (a.sex == 'F' && a.age <= kPregnancyAskedUpTo && !a.pregnant &&
      !AskYesNo(row++, "Pregnant (Y/N):", a.pregnant)) {
    return false;
  }
  const bool pregnant = a.pregnant == true;
  if (pregnant && !AskYesNo(row++, "Rh(D)-negative, not sensitised (Y/N):", a.rh_negative)) {
    return false;
  }
  std::optional<bool> ever;
  if (!a.smoking && !AskYesNo(row++, "Ever smoked (Y/N):", ever)) return false;
  if (!a.smoking) a.smoking = Smoking::kNever;
  if (ever == true) {
    std::optional<bool> now;
    if (!AskYesNo(row++, "Smoking now (Y/N):", now)) return false;
    a.smoking = now == true ? Smoking::kCurrent : Smoking::kFormer;
    // Pack-years and the years since quitting only where a row waits for
    // them (lung cancer screening's ages).
    if ((MissingQuestions(a) & kAskPackYears) != 0 &&
        !AskReal(row++, "Pack-years:", 300, a.pack_years, true)) {
      return false;
    }
    if ((MissingQuestions(a) & kAskQuitYears) != 0 &&
        !AskInteger(row++, "Years since quitting:", 0, 100, a.quit_years)) {
      return false;
    }
  }
  // A pregnancy answers sexual activity; mpox risk is by sexual exposure.
  if (!pregnant && !AskYesNo(row++, "Sexually active (Y/N):", a.sexually_active)) return false;
  a.mpox_risk = false;
  if ((pregnant || a.sexually_active == true) && a.age >= 18 &&
      !AskYesNo(row++, "At risk of mpox (Y/N):", a.mpox_risk)) {
    return false;
  }
  if (!a.bmi && !AskReal(row++, "BMI (Enter: none):", 90, a.bmi)) return false;
  if (!a.cvd_risk && !AskYesNo(row++, "Lipids, diabetes or hypertension (Y/N):", a.cvd_risk)) {
    return false;
  }
  if (!a.ascvd_risk && (a.cvd_risk == true || a.smoking == Smoking::kCurrent) && a.age >= 40 &&
      a.age <= 75 &&
      !AskReal(row++, "10-year CVD risk % (Enter: none):", 100, a.ascvd_risk)) {
    return false;
  }
  if (!AskYesNo(row++, "Risk of HIV, STI, hepatitis or TB (Y/N):", a.infection_risk)) return false;
  if (a.sex == 'F') {
    if (!AskYesNo(row++, "Breast/ovarian cancer in family (Y/N):", a.brca_history)) return false;
    if (a.age >= 35 &&
        !AskYesNo(row++, "Increased breast cancer risk (Y/N):", a.breast_cancer_risk)) {
      return false;
    }
    a.fracture_risk = false;  // not postmenopausal while pregnant
    if (a.age < 65 && !pregnant &&
        !AskYesNo(row++, "Postmenopausal, fracture risk (Y/N):", a.fracture_risk)) {
      return false;
    }
  }
  if (a.age >= 65 && !AskYesNo(row++, "At increased risk of falls (Y/N):", a.fall_risk)) {
    return false;
  }
  if (a.age >= 19 && a.age <= 49 &&
      !AskYesNo(row++, "Immunocompromised (Y/N):", a.immunocompromised)) {
    return false;
  }
  return true;
}

}  // namespace

void ShowHealthMaintenance() {
  FormContext = kHealthMaintenanceContext;
  OpenWindow(14, 3, 66, 22, NormalColour, Framed, "Health maintenance", kFooter);
  PreventionAnswers answers;
  if (!AskAnswers(answers)) {
    CloseWindow();
    return;
  }
  std::vector<std::string> lines{PatientWords(answers) + ": " + std::string(kPreventionAsOf), ""};
  for (std::string& line : PreventionLines(answers)) lines.push_back(std::move(line));
  RecordPreventiveList(lines);
  ShowScrollingText("Health maintenance", lines, FormContext);
  CloseWindow();
}

}  // namespace clinavex
