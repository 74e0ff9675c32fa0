// The dosing table's look-ups and the drug's page as text.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "base/bounded_string.h"
#include "base/text_case.h"
#include "pharm/dosing/dosing_table.h"
#include "pharm/names/drug_dictionary.h"
#include "pharm/names/drug_names.h"

namespace clinavex {
namespace {

const DoseEntry* ByTableName(std::string_view upper) {
  for (const DoseEntry& e : DoseTable()) {
    if (e.generic == upper) return &e;
    if (std::find(e.brands.begin(), e.brands.end(), upper) != e.brands.end()) return &e;
  }
  return nullptr;
}

// A number to `decimals` places, rounded to the nearest (half up), with
// no trailing zeros.
std::string Rounded(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  char text[32];
  std::snprintf(text, sizeof text, "%.*f", decimals, std::floor(value * scale + 0.5) / scale);
  std::string s = text;
  if (s.find('.') != std::string::npos) {
    while (s.ends_with('0')) s.pop_back();
    if (s.ends_with('.')) s.pop_back();
  }
  return s;
}

// The step a dose in mg is rounded to: whole mg from 10 up, 0.1 mg from 1,
// 0.01 mg below.
int MgDecimals(double mg) { return mg >= 10 ? 0 : mg >= 1 ? 1 : 2; }

// A dose in mg to its step, never above `most` (a maximum is exact).
double RoundedMg(double mg, double most) {
  const double scale = std::pow(10.0, MgDecimals(mg));
  return std::min(std::floor(mg * scale + 0.5) / scale, most);
}

std::string Amount(double mg) { return Rounded(mg, MgDecimals(mg)); }

// A volume in ml to the nearest 0.1 ml (0.01 ml below 1 ml).
std::string Millilitres(double value) { return Rounded(value, value >= 1 ? 1 : 2); }

// A label's figure as it stands (0.07, 4.4, 187.5).
std::string Figure(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string Strength(const Liquid& l) { return Figure(l.mg) + " mg/" + Figure(l.ml) + " ml"; }

// The volumes of each liquid for a dose of `low` to `high` mg.
std::string Volumes(double low, double high, const std::vector<Liquid>& liquids) {
  std::string text;
  for (const Liquid& l : liquids) {
    if (!text.empty()) text += "; ";
    const std::string from = Millilitres(low * l.ml / l.mg), to = Millilitres(high * l.ml / l.mg);
    text += (from == to ? to : from + "-" + to) + " ml of " + Strength(l);
  }
  return text.empty() ? text : " (" + text + ")";
}

// "every 12 h", "every day"; a single dose ("once", "first dose") as it is.
std::string Every(std::string_view when) {
  if (when.starts_with("once") || when.starts_with("first")) return std::string(when);
  return "every " + std::string(when);
}

std::string PerKgText(const WeightDose& d) {
  std::string text = (d.per_kg_low > 0 ? Figure(d.per_kg_low) + "-" : std::string()) +
                     Figure(d.per_kg) + " mg/kg";
  if (d.per_day) {
    text += "/day in " + std::to_string(d.doses) + (d.doses == 1 ? " dose" : " doses");
  }
  // Appended piece by piece: GCC 12 reports a false -Wrestrict for
  // "literal" + string.
  text.append(" ").append(Every(d.every));
  // A dose for children under a weight shows no maximum it cannot reach
  // below that weight (the maximum then only closes the table's range).
  const double at_limit = d.per_day ? d.per_kg * d.under_kg / d.doses : d.per_kg * d.under_kg;
  if (d.under_kg == 0 || d.max_dose < at_limit) {
    text.append(", max ").append(Figure(d.max_dose)).append(" mg a dose");
  }
  if (d.max_day > 0) text += ", " + Figure(d.max_day) + " mg a day";
  return text;
}


// `text` wrapped at `width` onto lines, the first after `first`, the rest
// after `rest`.
void Wrap(std::vector<std::string>& out, std::string_view text, std::string_view first,
          std::string_view rest, std::size_t width = kDoseLineWidth) {
  std::string line(first);
  std::size_t start = 0;
  bool at_start = true;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    if (!at_start && line.size() + 1 + word.size() > width) {
      out.push_back(line);
      line = std::string(rest);
      at_start = true;
    }
    if (!at_start) line += ' ';
    line += word;
    at_start = false;
    start = end + 1;
  }
  out.push_back(line);
}

}  // namespace

std::string Paragraph(const std::vector<std::string_view>& lines) {
  std::string text;
  for (std::string_view l : lines) {
    if (!text.empty()) text += ' ';
    text += l;
  }
  return text;
}

// Each word with its first letter in capitals and the rest small, except
// words of three characters or fewer, which stay in capitals (Augmentin XR,
// Bactrim DS, Penicillin V, TMP-SMX).
std::string ShownName(std::string_view name) {
  std::string shown(name);
  std::size_t start = 0;
  while (start < shown.size()) {
    std::size_t end = shown.find_first_of(" /-", start);
    if (end == std::string::npos) end = shown.size();
    if (end - start > 3) {
      for (std::size_t i = start + 1; i < end; ++i) {
        shown[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(shown[i])));
      }
    }
    start = end + 1;
  }
  return shown;
}

const DoseEntry* FindDose(std::string_view name) {
  std::string upper = UpperCase(name);
  while (!upper.empty() && upper.back() == ' ') upper.pop_back();
  while (!upper.empty() && upper.front() == ' ') upper.erase(upper.begin());
  if (upper.empty()) return nullptr;
  if (const DoseEntry* e = ByTableName(upper)) return e;
  NameString canonical;
  if (RecogniseDrug(upper, canonical)) {
    if (const DoseEntry* e = ByTableName(canonical.str())) return e;
  }
  // A combination typed with a hyphen ("amoxicillin-clavulanate") is the
  // table's name with a slash; tried last, as some brands hold a hyphen.
  if (upper.find('-') != std::string::npos) {
    std::string slashed = upper;
    std::replace(slashed.begin(), slashed.end(), '-', '/');
    return ByTableName(slashed);
  }
  return nullptr;
}

std::optional<std::string> SuggestDoseName(std::string_view typed) {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const DoseEntry& e : DoseTable()) {
      all.emplace_back(e.generic);
      for (std::string_view brand : e.brands) all.emplace_back(brand);
    }
    return all;
  }();
  return NearestDrugName(typed, names, [](const std::string& name) {
    return std::any_of(DoseTable().begin(), DoseTable().end(),
                       [&name](const DoseEntry& e) { return e.generic == name; });
  });
}

namespace {

// One end of a weight-based dose in mg a dose, capped; `capped` is set
// when the cap was applied.
// The dose is rounded to its step after the caps, and never past them.
double DoseAt(const WeightDose& d, double per_kg, double kg, bool& capped) {
  double mg = d.per_day ? per_kg * kg / d.doses : per_kg * kg;
  double most = d.max_dose;
  if (d.per_day && d.max_day > 0) most = std::min(most, d.max_day / d.doses);
  if (mg > most) {
    mg = most;
    capped = true;
  }
  return RoundedMg(mg, most);
}

}  // namespace

std::string WeightDoseFor(const WeightDose& d, double kg, const std::vector<Liquid>& liquids) {
  bool capped = false;
  const double high = DoseAt(d, d.per_kg, kg, capped);
  std::string amount = Amount(high);
  double low = high;
  if (d.per_kg_low > 0) {
    bool low_capped = false;
    low = DoseAt(d, d.per_kg_low, kg, low_capped);
    if (Amount(low) != amount) amount = Amount(low) + "-" + amount;
  }
  return amount + " mg " + Every(d.every) + (capped ? " (the maximum)" : "") +
         Volumes(low, high, d.liquids.empty() ? liquids : d.liquids);
}

std::optional<double> BandDoseFor(const BandDose& dose, double kg) {
  if (kg < dose.from_kg) return std::nullopt;
  for (const WeightBand& band : dose.bands) {
    if (kg <= band.up_to_kg) return band.mg;
  }
  return std::nullopt;
}

bool RenalLine::Holds(double function) const {
  if (!Bounded()) return false;
  // An inclusive bound counts a function with a decimal as its nearest
  // whole number: at or below 30 holds below 30.5, above 30 from 30.5.
  if (below > 0 && !(function < below + (at_or_below ? 0.5 : 0))) return false;
  if (from > 0 && !(function >= from + (above ? 0.5 : 0))) return false;
  return true;
}

std::vector<std::size_t> RenalLinesFor(const DoseEntry& entry, double function) {
  std::vector<std::size_t> found;
  for (std::size_t i = 0; i < entry.renal.size(); ++i) {
    if (entry.renal[i].Holds(function)) found.push_back(i);
  }
  return found;
}

namespace {
constexpr double kMaxAgeMonths = 1440;  // 120 years
}  // namespace

std::optional<double> AgeInMonths(std::string_view typed) {
  double per_unit = 12;  // years
  if (typed.ends_with('m')) {
    per_unit = 1;
    typed.remove_suffix(1);
  } else if (typed.ends_with('w')) {
    per_unit = 12.0 / 52;
    typed.remove_suffix(1);
  }
  double value = 0;
  const auto [end, error] = std::from_chars(typed.data(), typed.data() + typed.size(), value);
  if (typed.empty() || error != std::errc() || end != typed.data() + typed.size() ||
      !(value >= 0) || value * per_unit > kMaxAgeMonths) {
    return std::nullopt;
  }
  return value * per_unit;
}

double ShownWeight(double kg) { return std::floor(kg * 10 + 0.5) / 10; }

bool DependsOnAge(const DoseEntry& entry) {
  return entry.youngest_months > 0 ||
         std::any_of(entry.child.begin(), entry.child.end(),
                     [](const WeightDose& d) { return d.ages.Restricted(); }) ||
         std::any_of(entry.child_bands.begin(), entry.child_bands.end(),
                     [](const BandDose& b) { return b.ages.Restricted(); });
}

namespace {

// Below this weight no child's dose is worked out: a preterm or
// low-birth-weight infant's, for whom the children's doses are not meant.
constexpr double kLowBirthWeightKg = 2.5;
// Below this weight, without an age, the child may be a newborn.
constexpr double kNewbornKg = 4;
// Heavier than this, a child is over a year old: the WHO Child Growth
// Standards' weight-for-age at 12 months, +3 SD (boys), is 13.3 kg.
constexpr double kOverOneYearKg = 13.3;
constexpr double kOneYearMonths = 12, kOneMonth = 1;

std::string AgeText(double months) {
  if (months < kOneMonth) {
    const std::string weeks = Rounded(months * 30.4 / 7, 0);  // 30.4 days a month
    return weeks + (weeks == "1" ? " week" : " weeks");
  }
  if (months < 24) return Rounded(months, 0) + (months < 1.5 ? " month" : " months");
  return Rounded(months / 12, 1) + " years";
}

}  // namespace

std::string WhyNoDose(const DoseEntry& entry, const AgeRange& ages, double under_kg,
                      const DosePatient& patient) {
  if (!patient.kg) return "no weight given";
  const double kg = *patient.kg;
  if (kg < kLowBirthWeightKg) {
    return "under 2.5 kg, a preterm or low-birth-weight infant's weight: no dose worked out "
           "(use a neonatal reference)";
  }
  const std::optional<double>& age = patient.age_months;
  if (age && entry.youngest_months > 0 && *age < entry.youngest_months) {
    return "under " + AgeText(entry.youngest_months) + ": younger than any child's dose on the label";
  }
  if (under_kg > 0 && kg >= under_kg) {
    return "this dose is for children under " + Figure(under_kg) + " kg";
  }
  if (!age && kg < kNewbornKg) {
    return "under 4 kg without an age, possibly a newborn: give the age" +
           (entry.youngest_months > 0
                ? " (no child's dose under " + AgeText(entry.youngest_months) + ")"
                : std::string());
  }
  if (ages.Restricted()) {
    if (age) {
      if (!ages.Holds(*age)) return "not for a child of " + AgeText(*age);
    } else if (ages.under_months > 0 && ages.under_months <= kOneYearMonths &&
               kg > kOverOneYearKg) {
      return "for infants; " + Figure(kg) + " kg is a child over 1 year";
    } else if (ages.under_months > 0 || ages.from_months > kOneYearMonths || kg <= kOverOneYearKg) {
      return "the dose depends on the age: give the age";
    }
  }
  if (age && *age < kOneMonth && !ages.Restricted()) {
    return "a newborn: this dose names no age from birth, no dose worked out";
  }
  return "";
}

std::vector<std::string> DoseLines(const DoseEntry& entry, const DosePatient& given) {
  DosePatient patient = given;
  if (patient.kg) patient.kg = ShownWeight(*patient.kg);
  const std::string weight = patient.kg ? Figure(*patient.kg) + " kg: " : std::string();
  std::vector<std::string> lines;
  std::string head = ShownName(entry.generic);
  if (!entry.brands.empty()) {
    head += " (";
    for (std::size_t i = 0; i < entry.brands.size() && i < 3; ++i) {
      head += (i ? ", " : "") + ShownName(entry.brands[i]);
    }
    head += ")";
  }
  lines.push_back(Cut(head, kDoseLineWidth));
  lines.push_back("  " + std::string(entry.drug_class));
  lines.emplace_back();
  lines.emplace_back("Adult");
  Wrap(lines, Paragraph(entry.adult), "  ", "  ");
  if (!entry.child.empty() || !entry.child_bands.empty() || !entry.child_notes.empty()) {
    lines.emplace_back(patient.age_months ? "Children (age " + AgeText(*patient.age_months) + ")"
                                          : std::string("Children"));
    for (const WeightDose& d : entry.child) {
      Wrap(lines, std::string(d.use) + ": " + PerKgText(d), "  ", "    ");
      if (!patient.kg) continue;
      const std::string why = WhyNoDose(entry, d.ages, d.under_kg, patient);
      Wrap(lines,
           weight + (why.empty() ? WeightDoseFor(d, *patient.kg, entry.liquids) : "no dose: " + why),
           "    ", "      ");
    }
    for (const BandDose& b : entry.child_bands) {
      std::string text = std::string(b.use) + ", " + Every(b.every) + ":";
      double from = b.from_kg;
      for (std::size_t i = 0; i < b.bands.size(); ++i) {
        const WeightBand& band = b.bands[i];
        const bool last = i + 1 == b.bands.size() && band.up_to_kg >= 150;
        text += ' ';
        if (last) {
          text.append(Figure(from)).append(" kg or more");
        } else {
          text.append(from == 0 ? "up to " : Figure(from) + "-").append(Figure(band.up_to_kg)).append(" kg");
        }
        text.append(" ").append(Figure(band.mg)).append(" mg;");
        from = band.up_to_kg;
      }
      text.back() = '.';
      Wrap(lines, text, "  ", "    ");
      if (!patient.kg) continue;
      const std::string why = WhyNoDose(entry, b.ages, 0, patient);
      const std::optional<double> mg = BandDoseFor(b, *patient.kg);
      std::string shown = "no dose: " + why;
      if (why.empty()) {
        shown = mg ? Amount(*mg) + " mg " + Every(b.every) + Volumes(*mg, *mg, entry.liquids)
                   : std::string("outside the label's weight bands");
      }
      Wrap(lines, weight + shown, "    ", "      ");
    }
    if (!entry.child_notes.empty()) Wrap(lines, Paragraph(entry.child_notes), "  ", "  ");
  }
  const std::vector<std::size_t> holding =
      patient.kidney ? RenalLinesFor(entry, *patient.kidney) : std::vector<std::size_t>{};
  lines.push_back("Kidneys (" + std::string(entry.renal_basis) + ", ml/min)" +
                  (patient.kidney ? ": " + Rounded(*patient.kidney, 1) + " given" : ""));
  for (std::size_t i = 0; i < entry.renal.size(); ++i) {
    const bool marked = std::find(holding.begin(), holding.end(), i) != holding.end();
    Wrap(lines, entry.renal[i].text, marked ? "> " : "  ", "    ");
  }
  if (!entry.limits.empty()) {
    lines.emplace_back("Liver, age and other limits");
    Wrap(lines, Paragraph(entry.limits), "  ", "  ");
  }
  lines.emplace_back("Strengths");
  Wrap(lines, entry.strengths, "  ", "    ");
  for (const auto& [title, line] : {std::pair{"Pregnancy", entry.pregnancy},
                                    std::pair{"Lactation", entry.lactation}}) {
    lines.emplace_back(title);
    Wrap(lines, line.text, "  ", "  ");
    Wrap(lines, "Source: " + std::string(line.source), "  ", "    ");
  }
  lines.emplace_back();
  Wrap(lines, "Source: " + std::string(entry.source), "", "  ");
  return lines;
}

std::vector<SearchEntry> DosingSearchEntries() {
  std::vector<SearchEntry> entries;
  for (const DoseEntry& e : DoseTable()) {
    entries.push_back({"Drug dosing: " + ShownName(e.generic), DoseLines(e, {})});
  }
  return entries;
}

}  // namespace clinavex
