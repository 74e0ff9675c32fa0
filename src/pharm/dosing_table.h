// The drug dosing table: for each drug the adult dose, the child's dose by
// weight with its maximum where the drug is used in children, the renal
// and hepatic or age lines, the usual strengths and the label the facts
// come from. Pure data and look-ups; nothing here draws.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/search_entry.h"

namespace clinavex {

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
};

// An oral liquid, for the volume of a weight-based dose.
struct Liquid {
  double mg;
  double ml;
};

// A renal line: `below` 0 is a general statement; otherwise the line holds
// for a kidney function below `below` ml/min (the band with the smallest
// such bound that holds is the one that applies).
struct RenalLine {
  double below;
  std::string_view text;
};

struct DoseEntry {
  std::string_view generic;              // capitals: the key
  std::vector<std::string_view> brands;  // capitals
  std::string_view drug_class;
  std::vector<std::string_view> adult;   // lines of at most 74 characters
  std::vector<WeightDose> child;         // empty: not dosed by weight
  std::vector<BandDose> child_bands;
  std::vector<std::string_view> child_notes;  // ages, or "Not for children"
  std::string_view renal_basis;          // "CrCl" or "eGFR"
  std::vector<RenalLine> renal;          // never empty
  std::vector<std::string_view> limits;  // hepatic and age limits
  std::string_view strengths;
  std::vector<Liquid> liquids;
  std::string_view source;               // the label and its sections
};

// The whole table in alphabetical order of generic names, generated at
// build time from data/content/dosing/ (one file per drug).
const std::vector<DoseEntry>& DoseTable();

// A name as typed (generic or brand, any case): the table's own names
// first, then the drug name dictionary's canonical name where it is one of
// the table's generic names. nullptr when neither knows it.
const DoseEntry* FindDose(std::string_view name);

// The generic name as shown ("Amoxicillin/clavulanate").
std::string ShownName(std::string_view generic);

// A weight-based dose worked out for `kg`: "450 mg every 12 h (4.5 ml of
// 500 mg/5 ml)"; capped at the maximum, which the text then says.
std::string WeightDoseFor(const WeightDose& dose, double kg, const std::vector<Liquid>& liquids);
std::optional<double> BandDoseFor(const BandDose& dose, double kg);

// The index of the renal line that applies to a kidney function, or none
// when no band holds (or no function is given).
std::optional<std::size_t> RenalLineFor(const DoseEntry& entry, double function);

// The width of the page's lines (the scrolling window's).
inline constexpr std::size_t kDoseLineWidth = 77;

// The drug's page as text lines of at most kDoseLineWidth characters; with a weight
// the child's doses in mg, with a kidney function the band that applies
// marked.
std::vector<std::string> DoseLines(const DoseEntry& entry, std::optional<double> kg,
                                   std::optional<double> kidney);

// Every drug as an entry of a program-wide search.
std::vector<SearchEntry> DosingSearchEntries();

}  // namespace clinavex
