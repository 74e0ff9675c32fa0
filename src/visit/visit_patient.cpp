// The record of the patient of the visit, its derived figures, the answers
// it offers a calculator's fields and the values a form gives back.
#include "visit/visit_patient.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>

#include "calc/body_measures.h"
#include "calc/clearance_dosing.h"
#include "calc/egfr.h"

namespace clinavex {
namespace {

VisitPatient g_patient;
std::vector<VisitResult> g_results;

bool IsLetter(FieldKind kind) { return kind == FieldKind::kSex || kind == FieldKind::kYesNo; }

// The record's field a calculator's field holds, by quantity first, then
// by key. Each entry reads and writes one value of the record.
enum class Slot {
  kNone, kAge, kSex, kWeight, kHeight, kCreatinine, kCholesterol, kHdl, kSystolic,
  kDiastolic, kSmokes, kPackYears, kYearsQuit, kDiabetic, kBpTreated, kPregnant, kBreastfeeding, kBmi, kEgfr,
};

Slot SlotOf(const FormField& field) {
  const std::string_view key = field.key;
  const bool letter = IsLetter(field.rule.kind);
  switch (field.quantity) {
    case Quantity::kWeight: return Slot::kWeight;
    case Quantity::kLength: return Slot::kHeight;
    case Quantity::kCreatinine: return Slot::kCreatinine;
    case Quantity::kCholesterol: return key == "hdl" ? Slot::kHdl : Slot::kCholesterol;
    case Quantity::kNone: break;
    default: return Slot::kNone;
  }
  if (field.rule.kind == FieldKind::kSex) return Slot::kSex;
  if (letter) {
    if (key == "smokes" || key == "smoker" || key == "smoking") return Slot::kSmokes;
    if (key == "diabetic" || key == "diabetes") return Slot::kDiabetic;
    if (key == "bp_meds" || key == "bp_treated") return Slot::kBpTreated;
    if (key == "pregnant") return Slot::kPregnant;
    if (key == "breastfeeding") return Slot::kBreastfeeding;
    return Slot::kNone;
  }
  if (key == "age") return Slot::kAge;
  if (key == "sbp" || key == "systolic") return Slot::kSystolic;
  if (key == "dbp" || key == "diastolic") return Slot::kDiastolic;
  if (key == "pack_years") return Slot::kPackYears;
  if (key == "years_quit") return Slot::kYearsQuit;
  if (key == "bmi") return Slot::kBmi;
  if (key == "egfr") return Slot::kEgfr;
  return Slot::kNone;
}

// The record's value for a slot: a number, or a letter.
struct SlotValue {
  double number = 0;
  std::string letter;
};

SlotValue ValueOf(const VisitPatient& p, const VisitDerived& d, Slot slot) {
  switch (slot) {
    case Slot::kAge: return {double(p.age), {}};
    case Slot::kSex: return {0, p.sex};
    case Slot::kWeight: return {p.weight, {}};
    case Slot::kHeight: return {p.height, {}};
    case Slot::kCreatinine: return {p.creatinine, {}};
    case Slot::kCholesterol: return {double(p.cholesterol), {}};
    case Slot::kHdl: return {double(p.hdl), {}};
    case Slot::kSystolic: return {double(p.systolic), {}};
    case Slot::kDiastolic: return {double(p.diastolic), {}};
    case Slot::kSmokes: return {0, p.smokes};
    case Slot::kPackYears: return {p.pack_years, {}};
    case Slot::kYearsQuit: return {double(p.years_quit), {}};
    case Slot::kDiabetic: return {0, p.diabetic};
    case Slot::kBpTreated: return {0, p.bp_treated};
    case Slot::kPregnant: return {0, p.pregnant};
    case Slot::kBreastfeeding: return {0, p.breastfeeding};
    case Slot::kBmi: return {d.bmi ? std::round(*d.bmi * 10) / 10 : 0, {}};
    case Slot::kEgfr: return {d.egfr ? std::round(*d.egfr) : 0, {}};
    case Slot::kNone: break;
  }
  return {};
}

// Writes an answer into the record; false for a slot that is derived or
// none (BMI and eGFR follow from the record, never the other way).
bool Store(VisitPatient& p, Slot slot, const FieldAnswer& a) {
  const int whole = static_cast<int>(std::lround(a.number));
  switch (slot) {
    case Slot::kAge: p.age = whole; return true;
    case Slot::kSex: p.sex = a.text; return true;
    case Slot::kWeight: p.weight = a.number; return true;
    case Slot::kHeight: p.height = a.number; return true;
    case Slot::kCreatinine: p.creatinine = a.number; return true;
    case Slot::kCholesterol: p.cholesterol = whole; return true;
    case Slot::kHdl: p.hdl = whole; return true;
    case Slot::kSystolic: p.systolic = whole; return true;
    case Slot::kDiastolic: p.diastolic = whole; return true;
    case Slot::kSmokes: p.smokes = a.text; return true;
    case Slot::kPackYears: p.pack_years = a.number; return true;
    case Slot::kYearsQuit: p.years_quit = whole; return true;
    case Slot::kDiabetic: p.diabetic = a.text; return true;
    case Slot::kBpTreated: p.bp_treated = a.text; return true;
    case Slot::kPregnant: p.pregnant = a.text; return true;
    case Slot::kBreastfeeding: p.breastfeeding = a.text; return true;
    case Slot::kBmi:
    case Slot::kEgfr:
    case Slot::kNone: break;
  }
  return false;
}

std::string Number(double value, int decimals) {
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

// A value as the summary and the question write it: up to two decimals,
// trailing zeros dropped.
std::string Shown(double value) {
  std::string text = Number(value, 2);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}

}  // namespace

VisitDerived DeriveFigures(const VisitPatient& p) {
  VisitDerived d;
  if (p.weight > 0 && p.height > 0) d.bmi = ComputeBmi(p.weight, p.height, 0).bmi;
  const bool adult = p.age >= kEgfrAdultAge;
  if (adult && !p.sex.empty() && p.creatinine > 0) {
    d.egfr = CkdEpi2021(p.sex, p.age, p.creatinine);
    d.stage = GfrCategory(*d.egfr);
    if (p.weight > 0) {
      d.clearance = EstimateClearance(p.age, p.sex, static_cast<std::int32_t>(p.weight),
                                      p.creatinine).clearance;
    }
  }
  return d;
}

bool PatientIsSet() { return !(g_patient == VisitPatient{}); }
const VisitPatient& CurrentPatient() { return g_patient; }
void SetPatient(VisitPatient patient) { g_patient = std::move(patient); }

void ClearVisit() {
  g_patient = {};
  g_results.clear();
  RecordPreventiveList({});
  RecordDose({}, {});
}

bool AddPatientMedication(std::string_view typed, const ResolvedName& resolved) {
  auto& meds = g_patient.medications;
  if (static_cast<int>(meds.size()) >= kVisitMedications) return false;
  // Two drugs of one class share the older tables' name: the typed name
  // tells them apart.
  const bool known = std::any_of(meds.begin(), meds.end(), [&](const VisitMedication& m) {
    return m.typed == typed;
  });
  if (known) return false;
  meds.push_back({std::string(typed), resolved});
  return true;
}

std::string PatientSummary(std::size_t width) {
  if (!PatientIsSet()) return {};
  const VisitPatient& p = g_patient;
  const VisitDerived d = DeriveFigures(p);
  // The pieces in order of weight; one that no longer fits is left out.
  std::string text;
  const auto add = [&text, width](const std::string& piece) {
    if (text.size() + (text.empty() ? 0 : 1) + piece.size() > width) return;
    if (!text.empty()) text += ' ';
    text += piece;
  };
  if (!p.sex.empty()) add(p.sex);
  if (p.age > 0) add(std::to_string(p.age) + "y");
  if (p.weight > 0) add(Shown(std::round(p.weight)) + "kg");
  if (d.clearance) add("CrCl " + Number(std::trunc(*d.clearance), 0));
  if (d.egfr) add("eGFR " + Number(std::round(*d.egfr), 0));
  if (p.creatinine > 0 && !d.egfr) add("Cr " + Shown(p.creatinine));
  if (!p.medications.empty()) add(std::to_string(p.medications.size()) + " meds");
  if (text.empty()) text = "patient set";
  return text.substr(0, width);
}

std::vector<std::string> PatientLines() {
  const VisitPatient& p = g_patient;
  const VisitDerived d = DeriveFigures(p);
  std::vector<std::string> lines;
  std::string who;
  if (p.age > 0) who = std::to_string(p.age) + "-year-old ";
  who += p.sex == "F" ? "woman" : p.sex == "M" ? "man" : "patient";
  if (p.pregnant == "Y") who += ", pregnant";
  if (p.breastfeeding == "Y") who += ", breastfeeding";
  lines.push_back(who);
  std::string body;
  if (p.weight > 0) body += "weight " + Shown(p.weight) + " kg  ";
  if (p.height > 0) body += "height " + Shown(p.height) + " cm  ";
  if (d.bmi) body += "BMI " + Number(*d.bmi, 1);
  if (!body.empty()) lines.push_back(body);
  if (p.creatinine > 0) {
    std::string kidney = "creatinine " + Shown(p.creatinine) + " mg/dl";
    if (d.clearance) kidney += "  CrCl " + Number(std::trunc(*d.clearance), 0) + " ml/min";
    if (d.egfr) {
      kidney += "  eGFR " + Number(std::round(*d.egfr), 0) + " (" + std::string(d.stage) + ")";
    }
    lines.push_back(kidney);
  }
  std::string risk;
  if (p.systolic > 0) {
    risk += "BP " + std::to_string(p.systolic) +
            (p.diastolic > 0 ? "/" + std::to_string(p.diastolic) : std::string()) + "  ";
  }
  if (p.bp_treated == "Y") risk += "treated  ";
  if (p.cholesterol > 0) risk += "chol " + std::to_string(p.cholesterol) + "  ";
  if (p.hdl > 0) risk += "HDL " + std::to_string(p.hdl) + "  ";
  if (p.diabetic == "Y") risk += "diabetic";
  if (!risk.empty()) lines.push_back(risk);
  if (p.smokes == "Y" || p.pack_years > 0) {
    std::string smoking = p.smokes == "Y" ? "smokes" : "former smoker";
    if (p.pack_years > 0) smoking += ", " + Shown(p.pack_years) + " pack-years";
    if (p.smokes != "Y" && p.years_quit > 0) {
      smoking += ", quit " + std::to_string(p.years_quit) + " years ago";
    }
    lines.push_back(smoking);
  } else if (p.smokes == "N") {
    lines.push_back("never smoked");
  }
  if (!p.medications.empty()) {
    std::string meds = "medications:";
    for (const VisitMedication& m : p.medications) {
      meds += (&m == &p.medications.front() ? " " : ", ") + m.typed;
    }
    lines.push_back(meds);
  }
  return lines;
}

std::vector<HandedAnswer> PatientOffers(const Calculator& calculator) {
  std::vector<HandedAnswer> offers;
  if (!PatientIsSet()) return offers;
  const VisitDerived d = DeriveFigures(g_patient);
  for (const FormField& field : calculator.fields) {
    const Slot slot = SlotOf(field);
    if (slot == Slot::kNone) continue;
    SlotValue value = ValueOf(g_patient, d, slot);
    FieldAnswer answer;
    if (IsLetter(field.rule.kind)) {
      if (value.letter.empty()) continue;
      answer.text = value.letter;
    } else {
      if (field.rule.kind == FieldKind::kInteger) value.number = std::round(value.number);
      if (value.number <= 0 || !WithinBounds(field.rule, value.number)) continue;
      answer.number = value.number;
    }
    offers.push_back({field.key, std::move(answer), true});
  }
  return offers;
}

PatientUpdate UpdateFromAnswers(const Calculator& calculator, const Answers& answers) {
  PatientUpdate update{g_patient, {}};
  const VisitDerived derived = DeriveFigures(g_patient);
  for (std::size_t i = 0; i < calculator.fields.size(); ++i) {
    const FormField& field = calculator.fields[i];
    const int at = static_cast<int>(i);
    if (!answers.AskedAt(at)) continue;
    const FieldAnswer& answer = answers.At(at);
    const Slot slot = SlotOf(field);
    if (IsLetter(field.rule.kind) ? answer.text.empty() : answer.number <= 0) continue;
    // Her own value as the field was offered it, a whole number where the
    // field takes one, is no news: weight 61.7 kept as 62 stays 61.7.
    if (!IsLetter(field.rule.kind) && slot != Slot::kNone) {
      double offered = ValueOf(g_patient, derived, slot).number;
      if (field.rule.kind == FieldKind::kInteger) offered = std::round(offered);
      if (offered > 0 && answer.number == offered) continue;
    }
    VisitPatient before = update.patient;
    if (!Store(update.patient, slot, answer)) continue;
    if (update.patient == before) continue;
    const std::string units = field.units.empty() ? "" : " " + std::string(field.units);
    update.changes.push_back(std::string(field.meaning.substr(0, field.meaning.find(" ("))) + " " +
                             (IsLetter(field.rule.kind) ? answer.text : Shown(answer.number) + units));
  }
  return update;
}

void RecordResult(const Calculator& calculator, const Answers& answers,
                  const CalculatorResult& result) {
  VisitResult r{std::string(calculator.summary), std::string(calculator.name), {}, {}, {}, result.json};
  for (std::size_t i = 0; i < calculator.fields.size(); ++i) {
    const int at = static_cast<int>(i);
    if (!answers.AskedAt(at)) continue;
    const FormField& field = calculator.fields[i];
    const FieldAnswer& a = answers.At(at);
    const bool letter = IsLetter(field.rule.kind) || field.rule.kind == FieldKind::kText;
    if (letter ? a.text.empty() : a.number == 0) continue;
    r.inputs.push_back(std::string(field.meaning) + ": " +
                       (letter ? a.text : Shown(a.number)) +
                       (field.units.empty() || letter ? "" : " " + std::string(field.units)));
  }
  for (const ResultBox& box : result.boxes) {
    // Each row of the box as one line, its pieces at their columns.
    std::map<int, std::string> rows;
    for (const ScreenLine& line : box.screen.lines) {
      std::string& row = rows[line.row];
      const std::size_t at = static_cast<std::size_t>(std::max(0, line.column - 1));
      if (row.size() < at) row.resize(at, ' ');
      row.replace(std::min(at, row.size()), line.text.size(), line.text);
    }
    // The box's rows without the indent they all share.
    std::size_t indent = std::string::npos;
    for (const auto& row : rows) {
      const std::size_t first = row.second.find_first_not_of(' ');
      if (first != std::string::npos) indent = std::min(indent, first);
    }
    for (const auto& row : rows) {
      const std::string& text = row.second;
      const std::size_t end = text.find_last_not_of(' ');
      if (end == std::string::npos) continue;
      r.lines.push_back(text.substr(indent, end + 1 - indent));
    }
  }
  r.warnings = result.warnings;
  std::erase_if(g_results, [&r](const VisitResult& old) {
    return old.name == r.name && old.inputs == r.inputs;
  });
  g_results.push_back(std::move(r));
}

std::span<const VisitResult> VisitResults() { return g_results; }

const VisitResult* LatestResult(std::string_view name) {
  for (auto it = g_results.rbegin(); it != g_results.rend(); ++it) {
    if (it->name == name) return &*it;
  }
  return nullptr;
}

std::vector<std::string> ResultText(const VisitResult& result) {
  std::vector<std::string> lines{result.calculator.empty() ? result.name : result.calculator};
  for (const std::string& input : result.inputs) lines.push_back("  " + input);
  for (const std::string& line : result.lines) lines.push_back("  " + line);
  for (const std::string& warning : result.warnings) lines.push_back("  Warning: " + warning);
  return lines;
}

}  // namespace clinavex
