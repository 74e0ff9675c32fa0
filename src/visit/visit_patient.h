// The patient of this visit: one record in memory, entered once in the
// patient panel and read by every tool (the calculator forms as their
// offered answers, drug dosing, the checker, health maintenance), and what
// was found for them this visit (the results, the doses looked up, the
// preventive list) for the visit summary. Nothing here is ever written to
// disk; only the summary the clinician saves is.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculator.h"
#include "pharm/names/drug_names.h"

namespace clinavex {

inline constexpr int kVisitMedications = 20;

struct VisitMedication {
  std::string typed;      // as the clinician typed it, in capitals
  ResolvedName resolved;  // as the checker resolves it
  bool operator==(const VisitMedication& other) const {
    return typed == other.typed && resolved.canonical == other.resolved.canonical;
  }
};

// Values in the calculators' own units (kg, cm, mg/dl, mm Hg); 0 or an
// empty letter is not known. Letters are "M"/"F" and "Y"/"N".
struct VisitPatient {
  int age = 0;  // years
  std::string sex;
  double weight = 0;
  double height = 0;
  double creatinine = 0;
  std::string pregnant;
  std::string breastfeeding;
  std::string smokes;      // smokes now
  double pack_years = 0;   // above 0: has smoked
  int years_quit = 0;      // for a former smoker
  int systolic = 0;
  int diastolic = 0;
  std::string bp_treated;
  int cholesterol = 0;  // total, mg/dl
  int hdl = 0;          // mg/dl
  std::string diabetic;
  std::vector<VisitMedication> medications;

  bool operator==(const VisitPatient&) const = default;
};

// The figures worked out from the record, each when its inputs are known.
struct VisitDerived {
  std::optional<double> bmi;        // kg/m2
  std::optional<double> clearance;  // ml/min, Cockcroft-Gault (adults)
  std::optional<double> egfr;       // ml/min/1.73 m2, CKD-EPI 2021 (adults)
  std::string_view stage;           // the GFR category: "G3b"
};
VisitDerived DeriveFigures(const VisitPatient& patient);

// Whether a patient is set: any value or medication entered.
bool PatientIsSet();
const VisitPatient& CurrentPatient();
// Replaces the record; an empty record clears it.
void SetPatient(VisitPatient patient);
// Forgets the patient and everything found this visit.
void ClearVisit();

// Adds a medication (resolved already) unless the list has it or is full.
// False when it was not added.
bool AddPatientMedication(std::string_view typed, const ResolvedName& resolved);

// "F 78y 62kg Cr 1.4 CrCl 33 eGFR 37 G3b", at most `width` characters;
// empty when no patient is set.
std::string PatientSummary(std::size_t width);
// The record and its derived figures as lines, for the panel's neighbour
// and the summary.
std::vector<std::string> PatientLines();

// --- the calculators

// The patient's values as offered answers to the calculator's fields, by
// each field's quantity and key (weight, height, creatinine, cholesterol
// and HDL by quantity; age, sex, systolic, smoking, diabetes, blood
// pressure treatment, pregnancy, BMI and eGFR by key); only values the
// field's bounds admit. Empty when no patient is set.
std::vector<HandedAnswer> PatientOffers(const Calculator& calculator);

// The values a form's answers would give the patient that differ from the
// record: "weight 64 kg", for the question before they are kept.
struct PatientUpdate {
  VisitPatient patient;              // the record with them
  std::vector<std::string> changes;  // empty: nothing new
};
PatientUpdate UpdateFromAnswers(const Calculator& calculator, const Answers& answers);

// --- what was found this visit

struct VisitResult {
  std::string calculator;  // its summary line ("creatinine clearance by ...")
  std::string name;        // its command-line name ("crcl")
  std::vector<std::string> inputs;
  std::vector<std::string> lines;
  std::vector<std::string> warnings;
  JsonFields json;
};
// Records a result shown by a form; the latest of a calculator replaces
// an earlier one of the same answers.
void RecordResult(const Calculator& calculator, const Answers& answers,
                  const CalculatorResult& result);
std::span<const VisitResult> VisitResults();
// The latest result of the calculator of that name, or nullptr.
const VisitResult* LatestResult(std::string_view name);
// The text lines of a result: calculator, inputs, result, warnings.
std::vector<std::string> ResultText(const VisitResult& result);

// The dosing page looked up for a drug (the latest page for each drug).
void RecordDose(std::string_view drug, std::vector<std::string> lines);
// The preventive list shown by health maintenance.
void RecordPreventiveList(std::vector<std::string> lines);

// The visit summary: the patient, the results, the interactions of the
// patient's medications with severity and what to do, the doses looked
// up and the preventive list; lines of at most `width` characters.
std::vector<std::string> VisitSummaryLines(std::size_t width = 76);

}  // namespace clinavex
