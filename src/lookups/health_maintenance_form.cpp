// The health maintenance form: age and sex, then only the questions that
// can change this patient's list (pregnancy for women, the smoking history
// for those who have smoked, the 10-year risk where a statin is in
// question, fracture and fall risk at the ages they apply).
#include "lookups/health_maintenance.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "entry/field_editors.h"
#include "lookups/scrolling_text.h"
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

bool AskYesNo(int row, std::string_view text, bool& answer) {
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

bool AskReal(int row, std::string_view text, double high, double& answer) {
  Prompt(row, text);
  EditRealField(kAnswerColumn, row, 5, answer, 0, high, FormContext);
  return !Escaped();
}

// An answer the patient of the visit gives: shown on its row, not asked.
void Taken(int row, std::string_view text, const std::string& value) {
  Prompt(row, text);
  SetColour(HighlightColour);
  WriteAt(kAnswerColumn, row, value);
  SetColour(NormalColour);
}

std::string Figure(double value) {
  std::string text = std::to_string(value);
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

// The answers the patient's record and this visit's PREVENT result give,
// each taken without asking: age and sex (both needed), pregnancy, the
// smoking history, the BMI, whether lipids, diabetes or hypertension are in
// question, and the 10-year ASCVD risk. False when the record lacks the
// age or sex; the form then asks them all.
bool TakeFromPatient(PreventionAnswers& a, int& row, bool& ascvd_known) {
  const VisitPatient& p = CurrentPatient();
  if (!PatientIsSet() || p.age < 18 || p.sex.empty()) return false;
  a.age = std::min(p.age, 110);
  Taken(row++, "Age (18-110):", std::to_string(a.age));
  a.sex = p.sex[0];
  Taken(row++, "Sex (F/M):", p.sex);
  if (a.sex == 'F' && a.age <= 55 && !p.pregnant.empty()) {
    a.pregnant = p.pregnant == "Y";
    Taken(row++, "Pregnant (Y/N):", p.pregnant);
  }
  if (const VisitDerived d = DeriveFigures(p); d.bmi) {
    a.bmi = std::round(*d.bmi * 10) / 10;
    Taken(row++, "BMI:", Figure(a.bmi));
  }
  if (p.diabetic == "Y" || p.bp_treated == "Y") {
    a.cvd_risk = true;
    Taken(row++, "Lipids, diabetes or hypertension (Y/N):", "Y");
  }
  if (const VisitResult* prevent = LatestResult("prevent");
      prevent != nullptr && prevent->json.contains("ascvd") && prevent->json["ascvd"].is_number()) {
    a.ascvd_risk = std::round(prevent->json["ascvd"].get<double>() * 10) / 10;
    Taken(row++, "10-year ASCVD risk % (PREVENT):", Figure(a.ascvd_risk));
    ascvd_known = true;
  }
  return true;
}

// The questions after age, sex and pregnancy; those the patient's record
// answered already are not asked again.
bool AskTheRest(PreventionAnswers& a, int row, bool ascvd_known, bool from_patient) {
  const VisitPatient& p = CurrentPatient();
  const bool patient = PatientIsSet() && (!p.smokes.empty() || p.pack_years > 0);
  if (patient) {
    a.smoking = p.smokes == "Y" ? Smoking::kCurrent : p.pack_years > 0 ? Smoking::kFormer
                                                                       : Smoking::kNever;
    a.pack_years = p.pack_years;
    a.quit_years = p.years_quit;
    Taken(row++, "Smoking:", a.smoking == Smoking::kCurrent  ? "now"
                             : a.smoking == Smoking::kFormer ? "former"
                                                             : "never");
  }
  if (from_patient || patient) {
    SetColour(AccentColour);
    WriteAt(3, row++, "  The answers above are the patient's.");
    SetColour(NormalColour);
  }
  if (!patient) {
    bool ever = false;
    if (!AskYesNo(row++, "Ever smoked (Y/N):", ever)) return false;
    if (ever) {
      bool now = false;
      if (!AskYesNo(row++, "Smoking now (Y/N):", now)) return false;
      a.smoking = now ? Smoking::kCurrent : Smoking::kFormer;
      if (!AskReal(row++, "Pack-years:", 300, a.pack_years)) return false;
      if (!now && !AskInteger(row++, "Years since quitting:", 0, 100, a.quit_years)) return false;
    }
  }
  if (!AskYesNo(row++, "Sexually active (Y/N):", a.sexually_active)) return false;
  if (a.bmi == 0 && !AskReal(row++, "BMI (0 if not known):", 90, a.bmi)) return false;
  if (!a.cvd_risk &&
      !AskYesNo(row++, "Lipids, diabetes or hypertension (Y/N):", a.cvd_risk)) {
    return false;
  }
  if (!ascvd_known && (a.cvd_risk || a.smoking == Smoking::kCurrent) && a.age >= 40 && a.age <= 75 &&
      !AskReal(row++, "10-year CVD risk % (0 if not known):", 100, a.ascvd_risk)) {
    return false;
  }
  if (!AskYesNo(row++, "Risk of HIV, STI, hepatitis or TB (Y/N):", a.infection_risk)) return false;
  if (a.sex == 'F') {
    if (!AskYesNo(row++, "Breast/ovarian cancer in family (Y/N):", a.brca_history)) return false;
    if (a.age < 65 &&
        !AskYesNo(row++, "Postmenopausal, fracture risk (Y/N):", a.fracture_risk)) {
      return false;
    }
  }
  if (a.age >= 65 && !AskYesNo(row++, "At increased risk of falls (Y/N):", a.fall_risk)) {
    return false;
  }
  return true;
}

// The answers, or false when the user left with Esc.
bool AskAnswers(PreventionAnswers& a) {
  int row = 2;
  bool ascvd_known = false;
  const bool from_patient = TakeFromPatient(a, row, ascvd_known);
  if (from_patient) return AskTheRest(a, row, ascvd_known, true);
  // Age and sex are needed; an empty answer is asked again.
  do {
    if (!AskInteger(row, "Age (18-110):", 0, 110, a.age)) return false;
    if (a.age < 18) Beep(200);
  } while (a.age < 18);
  ++row;
  std::string sex;
  do {
    Prompt(row, "Sex (F/M):");
    EditSexField(kAnswerColumn, row, sex, FormContext);
    if (Escaped()) return false;
  } while (sex.empty());
  a.sex = sex[0];
  ++row;
  if (a.sex == 'F' && a.age <= 55 && !AskYesNo(row++, "Pregnant (Y/N):", a.pregnant)) return false;
  return AskTheRest(a, row, false, false);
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
  std::vector<std::string> lines{
      std::to_string(answers.age) + "-year-old " + (answers.sex == 'F' ? "woman" : "man") +
          (answers.pregnant ? ", pregnant" : "") + ": " + std::string(kPreventionAsOf),
      ""};
  for (std::string& line : PreventionLines(answers)) lines.push_back(std::move(line));
  RecordPreventiveList(lines);
  ShowScrollingText("Health maintenance", lines, FormContext);
  CloseWindow();
}

}  // namespace clinavex
