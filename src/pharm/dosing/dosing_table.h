// The drug dosing table: for each drug the adult dose, the child's dose by
// weight with its maximum where the drug is used in children, the renal
// and hepatic or age lines, the usual strengths, the label the facts
// come from, and a line each on pregnancy and lactation with its source. Pure data and look-ups; nothing here draws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/search_entry.h"

namespace clinavex {

// An oral liquid, for the volume of a weight-based dose.
struct Liquid {
  double mg;
  double ml;
};

// The ages a child's dose is for, in months: from `from_months` (0: no
// lower age) to under `under_months` (0: no upper age). A dose with an age
// of either kind is worked out only when the child's age is known to fit.
struct AgeRange {
  double from_months = 0;
  double under_months = 0;
  bool Restricted() const { return from_months > 0 || under_months > 0; }
  bool Holds(double months) const {
    return months >= from_months && (under_months == 0 || months < under_months);
  }
};

// A child's dose by weight: `per_kg` mg a kilogram, a day in `doses`
// doses when `per_day`, otherwise a dose, given every `every`; never more
// than `max_dose` mg a dose (and `max_day` mg a day where set).
struct WeightDose {
  std::string_view use;    // the indication or age it is for
  double per_kg;
  bool per_day;
  int doses;               // doses a day (with per_day); 0 otherwise
  std::string_view every;  // "12 h", "day"
  double max_dose;         // mg a dose, always set
  double max_day = 0;      // mg a day, 0 when the label sets none apart
  double per_kg_low = 0;   // the low end where the label gives a range
  AgeRange ages = {};
  double under_kg = 0;     // the dose is for children under this weight; 0: any
  std::vector<Liquid> liquids = {};  // its own liquids, in place of the drug's
};

// A dose by weight band, as some labels give it: up to `up_to_kg` kg,
// `mg` a dose.
struct WeightBand {
  double up_to_kg;
  double mg;
};
struct BandDose {
  std::string_view use;
  std::string_view every;
  double from_kg;                 // below it no band applies
  std::vector<WeightBand> bands;  // in rising weight
  AgeRange ages = {};
};

// A renal line with the kidney function it holds for, as the label writes
// it: under `below` ml/min (at and under it with `at_or_below`, a function
// with a decimal counting as its nearest whole number), and from `from`
// up (above it with `above`). A line with neither bound is a general
// statement, never marked; every bounded line that holds is marked.
struct RenalLine {
  std::string_view measure;  // "CrCl", "eGFR" or "GFR"
  std::string_view text;
  double below = 0;          // 0: no upper bound
  bool at_or_below = false;
  double from = 0;           // 0: no lower bound
  bool above = false;
  bool Bounded() const { return below > 0 || from > 0; }
  bool Holds(double function) const;
};

// A statement with the work it is taken from.
struct SourcedText {
  std::string_view text;    // one paragraph, at most two lines of the page
  std::string_view source;  // "US label: Zestril 8.1", "LactMed (NLM): lisinopril"
};

struct DoseEntry {
  std::string_view generic;              // capitals: the key
  std::vector<std::string_view> brands;  // capitals
  std::string_view drug_class;
  std::vector<std::string_view> adult;   // lines of at most 74 characters
  std::vector<WeightDose> child;         // empty: not dosed by weight
  std::vector<BandDose> child_bands;
  std::vector<std::string_view> child_notes;  // ages, or "Not for children"
  double youngest_months = 0;            // no child's dose under this age (0: none set)
  std::string_view renal_basis;          // "CrCl" or "eGFR": most lines' measure
  std::vector<RenalLine> renal;          // never empty
  std::vector<std::string_view> limits;  // hepatic and age limits
  std::string_view strengths;
  std::vector<Liquid> liquids;
  std::string_view source;               // the label and its sections
  SourcedText pregnancy;                 // the label's pregnancy summary
  SourcedText lactation;                 // the label's or a lactation reference's
};

// The whole table in alphabetical order of generic names, generated at
// build time from data/content/dosing/ (one file per drug).
const std::vector<DoseEntry>& DoseTable();

// A name as typed (generic or brand, any case): the table's own names
// first, then the drug name dictionary's canonical name where it is one of
// the table's generic names. nullptr when neither knows it.
const DoseEntry* FindDose(std::string_view name);

// For a name the table does not know, the table's name (generic or brand,
// in capitals) nearest to it as the interaction checker judges nearness,
// a generic name before a brand; nothing when none is that close.
std::optional<std::string> SuggestDoseName(std::string_view typed);

// The generic name as shown ("Amoxicillin/clavulanate").
std::string ShownName(std::string_view generic);

// What is known of the patient: a weight in kg, an age in months, a
// kidney function in ml/min.
struct DosePatient {
  std::optional<double> kg;
  std::optional<double> age_months;
  std::optional<double> kidney;
};

// A weight-based dose worked out for `kg`: "450 mg every 12 h (5.6 ml of
// 400 mg/5 ml)"; capped at the maximum, which the text then says. Doses
// are rounded to the nearest step (whole mg from 10 up, 0.1 mg from 1,
// 0.01 mg below) and volumes to the nearest 0.1 ml (0.01 ml below 1 ml).
std::string WeightDoseFor(const WeightDose& dose, double kg, const std::vector<Liquid>& liquids);
std::optional<double> BandDoseFor(const BandDose& dose, double kg);

// Why no dose is worked out for this patient from a child's dose (the
// age unknown or outside its range, the weight outside its range, a
// newborn's weight, under the label's youngest age), or empty when the
// dose can be worked out.
std::string WhyNoDose(const DoseEntry& entry, const AgeRange& ages, double under_kg,
                      const DosePatient& patient);

// Whether any child's dose of the drug depends on the age.
bool DependsOnAge(const DoseEntry& entry);

// The indices of the renal lines that hold for a kidney function: every
// bounded line whose bounds hold.
std::vector<std::size_t> RenalLinesFor(const DoseEntry& entry, double function);

// An age as typed, in months: "4" (years), "18m" (months), "2w" (weeks),
// each a number of 0 or more with an optional decimal, up to 120 years;
// nullopt for anything else.
std::optional<double> AgeInMonths(std::string_view typed);

// The weight as shown and worked with: to the nearest 0.1 kg.
double ShownWeight(double kg);

// The width of the page's lines (the scrolling window's text).
inline constexpr std::size_t kDoseLineWidth = 75;

// A field's lines (held as the page wraps them) as one paragraph: its
// sentences run on.
std::string Paragraph(const std::vector<std::string_view>& lines);

// The drug's page as text lines of at most kDoseLineWidth characters; with a weight
// the child's doses in mg where the age allows, with a kidney function
// every renal line that holds marked.
std::vector<std::string> DoseLines(const DoseEntry& entry, const DosePatient& patient);

// Every drug as an entry of a program-wide search.
std::vector<SearchEntry> DosingSearchEntries();

}  // namespace clinavex
