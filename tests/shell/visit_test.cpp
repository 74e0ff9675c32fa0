// The patient of a visit carried through the tools on the headless
// terminal: the panel sets her, the calculator forms offer her values
// (Enter keeps them) and give new ones back, drug dosing marks the renal
// line from her clearance or eGFR without a question, the checker starts
// with her medications, health maintenance takes her answers and the
// PREVENT result, and the visit summary lists what was found.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checker/interaction_checker.h"
#include "console/window_stack.h"
#include "entry/reference_keys.h"
#include "forms/bedside_forms.h"
#include "forms/calculator_forms.h"
#include "forms/patient_panel.h"
#include "lookups/drug_dosing.h"
#include "lookups/health_maintenance.h"
#include "pharm/names/drug_names.h"
#include "platform/clipboard.h"
#include "shell/feature_seams.h"
#include "support/pharm_screen_test.h"
#include "support/screen_harness.h"
#include "visit/visit_patient.h"

namespace clinavex {
namespace {

using testing::RowText;
namespace keys = testing::keys;

std::string Screen() {
  std::string text;
  for (int row = 1; row <= 25; ++row) text += RowText(row) + "\n";
  return text;
}

bool Holds(const std::string& text, std::string_view part) {
  return text.find(part) != std::string::npos;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The patient of the done-when run: a 78-year-old woman of 62 kg, serum
// creatinine 1.4 mg/dl, on warfarin, amiodarone and ibuprofen.
VisitPatient Woman() {
  VisitPatient p;
  p.age = 78;
  p.sex = "F";
  p.weight = 62;
  p.creatinine = 1.4;
  for (const char* name : {"WARFARIN", "AMIODARONE", "IBUPROFEN"}) {
    p.medications.push_back({name, *ResolveDrugName(name)});
  }
  return p;
}

class Visit : public testing::PharmScreenTest {
 protected:
  void SetUp() override {
    PharmScreenTest::SetUp();
    ClearVisit();
  }
  void TearDown() override {
    ClearVisit();
    PharmScreenTest::TearDown();
  }
  // Runs `body` until the script runs out; the screen as it was then.
  std::string Until(void (*body)()) {
    EXPECT_TRUE(Run(body).script_exhausted);
    std::string screen = Screen();
    CloseLeftOpen();
    return screen;
  }
};

TEST_F(Visit, ThePanelSetsThePatientAndTheMenuBarShowsHer) {
  Type("E78\rF62\r\r1.4\r");
  Press({keys::Enter, keys::Enter});  // neither pregnant nor breastfeeding known
  Type("\r\r\r\r\r\r\r\r");           // smoking, pressures, lipids, diabetes left out
  Type("MWARFARIN\rAMIODARONE\rIBUPROFEN\r\r");
  Press({keys::Esc});
  Run([] { ShowPatientPanel(); });
  const VisitPatient& p = CurrentPatient();
  EXPECT_EQ(p.age, 78);
  EXPECT_EQ(p.sex, "F");
  EXPECT_DOUBLE_EQ(p.weight, 62);
  EXPECT_DOUBLE_EQ(p.creatinine, 1.4);
  ASSERT_EQ(p.medications.size(), 3u);
  EXPECT_EQ(p.medications[1].resolved.canonical, ResolveDrugName("AMIODARONE")->canonical);
  // Cockcroft-Gault (140 - 78) x 62 / (85 x 1.4) = 32.3; CKD-EPI 2021 38.5.
  EXPECT_EQ(RowText(1, 55, 26), "F 78y 62kg CrCl 32 eGFR 39") << Screen();
  const std::string record = Joined(PatientLines());
  EXPECT_TRUE(Holds(record, "78-year-old woman")) << record;
  EXPECT_TRUE(Holds(record, "CrCl 32 ml/min  eGFR 39 (G3b)")) << record;

  // C clears her with one key; the bar's own end comes back.
  Type("C");
  Press({keys::Esc});
  Run([] { ShowPatientPanel(); });
  EXPECT_FALSE(PatientIsSet());
  EXPECT_EQ(RowText(1, 53, 28), "           \u2551 Clinavex Demo  ");
}

TEST_F(Visit, CalculatorFormsOfferHerValuesAndSaySo) {
  SetPatient(Woman());
  // The clearance form's first field holds her age, and the key line says
  // Enter keeps it.
  Press({keys::Char(' ')});  // past the formula
  std::string screen = Until([] { RunBedsideForm("Cr clearance"); });
  EXPECT_TRUE(Holds(screen, "Patient's age (years):  78")) << screen;
  // F1 in the field: the key line then says Enter keeps her value.
  static std::string key_line;
  InstallReferenceDesk({[](std::string_view, std::string_view) { key_line = RowText(25); },
                        [](std::string_view, int) {}, [](std::string_view) {}});
  Press({keys::Char(' '), keys::F1});
  Until([] { RunBedsideForm("Cr clearance"); });
  InstallFeatureSeams();
  EXPECT_TRUE(Holds(key_line, "Enter-keep patient's")) << key_line;

  // Enter keeps every offer: the result is hers without a value typed.
  Press({keys::Char(' '), keys::Enter, keys::Enter, keys::Enter, keys::Enter, keys::Enter});
  screen = Until([] { RunBedsideForm("Cr clearance"); });
  EXPECT_TRUE(Holds(screen, "32")) << screen;
  const VisitResult* clearance = LatestResult("crcl");
  ASSERT_NE(clearance, nullptr);
  EXPECT_TRUE(Holds(Joined(clearance->inputs), "age: 78 years")) << Joined(clearance->inputs);

  // eGFR from its own item: sex, age and creatinine offered.
  Press({keys::Enter, keys::Enter, keys::Enter});
  screen = Until([] { RunNamedForm("eGFR"); });
  EXPECT_TRUE(Holds(screen, "39")) << screen;

  // A value typed where she had none goes back to her when kept with Y.
  Press({keys::Enter});
  Type("160\r\r");
  Press({keys::Char(' '), keys::Char('Y')});
  Run([] { RunBedsideForm("Body Mass Index"); });
  CloseLeftOpen();
  EXPECT_DOUBLE_EQ(CurrentPatient().height, 160);
  EXPECT_DOUBLE_EQ(CurrentPatient().weight, 62) << "the kept weight is hers still";
}

TEST_F(Visit, HerValueKeptAsTheFieldRoundsItIsNotOfferedBack) {
  VisitPatient woman = Woman();
  woman.weight = 61.7;  // offered to the clearance form's whole-kilogram field as 62
  SetPatient(woman);
  // Every offer kept with Enter, then Y to whatever comes: the result's
  // boxes, and a question to keep "weight 62 kg" if one were asked.
  Press({keys::Char(' '), keys::Enter, keys::Enter, keys::Enter, keys::Enter, keys::Enter,
         keys::Char('Y'), keys::Char('Y'), keys::Char('Y')});
  Run([] { RunBedsideForm("Cr clearance"); });
  CloseLeftOpen();
  EXPECT_DOUBLE_EQ(CurrentPatient().weight, 61.7);
}

TEST_F(Visit, DrugDosingMarksTheRenalLineFromHerFunctionWithoutAsking) {
  SetPatient(Woman());
  struct Case {
    const char* drug;
    const char* basis;  // the label's measure
  };
  for (const Case& c : {Case{"levofloxacin", "CrCl 32 ml/min"}, Case{"metformin", "eGFR 39 ml/min"}}) {
    Type(c.drug);
    Press({keys::Enter});
    const std::string screen = Until([] { ShowDrugDosing(); });
    EXPECT_FALSE(Holds(screen, "ml/min (Enter: none)")) << c.drug << "\n" << screen;
    EXPECT_TRUE(Holds(screen, "> ")) << c.drug << ": a renal line marked\n" << screen;
    EXPECT_TRUE(Holds(Joined(VisitSummaryLines()), c.basis)) << c.drug;
  }
}

TEST_F(Visit, TheCheckerStartsWithHerMedicationsAndAddsToThem) {
  SetPatient(Woman());
  Press({keys::Enter});
  std::string screen = Until([] { CheckInteractions(); });
  EXPECT_TRUE(Holds(screen, "Medication #4:")) << screen;
  EXPECT_TRUE(Holds(screen, "Medications 1-3 are the patient's.")) << screen;

  Press({keys::Enter});
  Type("DIGOXIN\r\rY");
  screen = Until([] { CheckInteractions(); });
  EXPECT_TRUE(Holds(screen, "WARFARIN")) << screen;
  ASSERT_EQ(CurrentPatient().medications.size(), 4u);
  EXPECT_EQ(CurrentPatient().medications[3].typed, "DIGOXIN");
}

TEST_F(Visit, HealthMaintenanceTakesHerAnswersAndThePreventRisk) {
  VisitPatient p = Woman();
  p.age = 66;
  p.height = 160;
  p.cholesterol = 210;
  p.hdl = 50;
  p.systolic = 142;
  p.bp_treated = "Y";
  p.smokes = "N";
  p.diabetic = "N";
  SetPatient(p);
  // PREVENT: everything offered but the statin.
  Type("\r\r\r\r\r\r\r\rN\r\r ");
  Press({keys::Char(' ')});
  Run([] { RunNamedForm("PREVENT"); });
  CloseLeftOpen();
  ASSERT_NE(LatestResult("prevent"), nullptr) << Screen();
  const std::string screen = Until([] { ShowHealthMaintenance(); });
  EXPECT_TRUE(Holds(screen, "10-year ASCVD risk % (PREVENT):")) << screen;
  EXPECT_TRUE(Holds(screen, "The answers above are the patient's.")) << screen;
  EXPECT_TRUE(Holds(screen, "Age (12-120):                            66")) << screen;
  EXPECT_TRUE(Holds(screen, "Sexually active (Y/N):")) << "the rest is asked\n" << screen;
}

TEST_F(Visit, TheSummaryListsWhatWasFound) {
  SetPatient(Woman());
  Press({keys::Char(' '), keys::Enter, keys::Enter, keys::Enter, keys::Enter, keys::Enter,
         keys::Char(' ')});
  Run([] { RunBedsideForm("Cr clearance"); });
  CloseLeftOpen();
  Type("levofloxacin");
  Press({keys::Enter});
  Until([] { ShowDrugDosing(); });
  const std::string summary = Joined(VisitSummaryLines());
  for (const char* part : {"PATIENT", "78-year-old woman", "RESULTS THIS VISIT",
                           "creatinine clearance", "INTERACTIONS OF THE PATIENT'S MEDICATIONS",
                           "WARFARIN", "AMIODARONE", "DOSES LOOKED UP", "Levofloxacin"}) {
    EXPECT_TRUE(Holds(summary, part)) << part << "\n" << summary;
  }
  for (const std::string& line : VisitSummaryLines()) EXPECT_LE(line.size(), 76u) << line;
}

TEST(Clipboard, TheEscapeCarriesTheTextInBase64) {
  EXPECT_EQ(platform::ClipboardEscape("CrCl 32"), "\x1B]52;c;Q3JDbCAzMg==\a");
  EXPECT_EQ(platform::ClipboardEscape(""), "\x1B]52;c;\a");
}

}  // namespace
}  // namespace clinavex
