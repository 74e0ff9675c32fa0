// The dosing table's look-ups and the drug's page as text.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "base/bounded_string.h"
#include "base/text_case.h"
#include "pharm/dosing_table.h"
#include "pharm/drug_dictionary.h"

namespace clinavex {
namespace {

const DoseEntry* ByTableName(std::string_view upper) {
  for (const DoseEntry& e : DoseTable()) {
    if (e.generic == upper) return &e;
    if (std::find(e.brands.begin(), e.brands.end(), upper) != e.brands.end()) return &e;
  }
  return nullptr;
}

// A quantity truncated toward zero, as the calculators show results: whole
// units from 10 up, one decimal from 1, two below.
std::string Amount(double value) {
  char text[32];
  if (value >= 10) {
    std::snprintf(text, sizeof text, "%ld", static_cast<long>(value));
  } else if (value >= 1) {
    std::snprintf(text, sizeof text, "%.1f", std::trunc(value * 10) / 10);
  } else {
    std::snprintf(text, sizeof text, "%.2f", std::trunc(value * 100) / 100);
  }
  std::string s = text;
  if (s.find('.') != std::string::npos) {
    while (s.ends_with('0')) s.pop_back();
    if (s.ends_with('.')) s.pop_back();
  }
  return s;
}

// A volume in ml, truncated to one decimal (two below 1 ml).
std::string Millilitres(double value) {
  char text[32];
  if (value >= 1) {
    std::snprintf(text, sizeof text, "%.1f", std::trunc(value * 10) / 10);
  } else {
    std::snprintf(text, sizeof text, "%.2f", std::trunc(value * 100) / 100);
  }
  std::string s = text;
  while (s.ends_with('0')) s.pop_back();
  if (s.ends_with('.')) s.pop_back();
  return s;
}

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
  text.append(" ").append(Every(d.every)).append(", max ").append(Figure(d.max_dose)).append(" mg a dose");
  if (d.max_day > 0) text += ", " + Figure(d.max_day) + " mg a day";
  return text;
}

// A field's lines as one paragraph: its sentences run on.
std::string Paragraph(const std::vector<std::string_view>& lines) {
  std::string text;
  for (std::string_view l : lines) {
    if (!text.empty()) text += ' ';
    text += l;
  }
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

namespace {

// One end of a weight-based dose in mg a dose, capped; `capped` is set
// when the cap was applied.
double DoseAt(const WeightDose& d, double per_kg, double kg, bool& capped) {
  double mg = d.per_day ? per_kg * kg / d.doses : per_kg * kg;
  if (mg > d.max_dose) {
    mg = d.max_dose;
    capped = true;
  }
  if (d.per_day && d.max_day > 0 && mg * d.doses > d.max_day) {
    mg = d.max_day / d.doses;
    capped = true;
  }
  return mg;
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
         Volumes(low, high, liquids);
}

std::optional<double> BandDoseFor(const BandDose& dose, double kg) {
  if (kg < dose.from_kg) return std::nullopt;
  for (const WeightBand& band : dose.bands) {
    if (kg <= band.up_to_kg) return band.mg;
  }
  return std::nullopt;
}

std::optional<std::size_t> RenalLineFor(const DoseEntry& entry, double function) {
  std::optional<std::size_t> found;
  for (std::size_t i = 0; i < entry.renal.size(); ++i) {
    const RenalLine& r = entry.renal[i];
    if (r.below > 0 && function < r.below && (!found || r.below < entry.renal[*found].below)) {
      found = i;
    }
  }
  return found;
}

std::vector<std::string> DoseLines(const DoseEntry& entry, std::optional<double> kg,
                                   std::optional<double> kidney) {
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
    lines.emplace_back("Children");
    for (const WeightDose& d : entry.child) {
      Wrap(lines, std::string(d.use) + ": " + PerKgText(d), "  ", "    ");
      if (kg) Wrap(lines, Amount(*kg) + " kg: " + WeightDoseFor(d, *kg, entry.liquids), "    ", "      ");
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
      if (kg) {
        const std::optional<double> mg = BandDoseFor(b, *kg);
        Wrap(lines,
             Amount(*kg) + " kg: " +
                 (mg ? Amount(*mg) + " mg " + Every(b.every) +
                           Volumes(*mg, *mg, entry.liquids)
                     : std::string("outside the label's weight bands")),
             "    ", "      ");
      }
    }
    if (!entry.child_notes.empty()) Wrap(lines, Paragraph(entry.child_notes), "  ", "  ");
  }
  lines.push_back("Kidneys (" + std::string(entry.renal_basis) + ", ml/min)" +
                  (kidney ? ": " + Amount(*kidney) + " given" : ""));
  const std::optional<std::size_t> band = kidney ? RenalLineFor(entry, *kidney) : std::nullopt;
  for (std::size_t i = 0; i < entry.renal.size(); ++i) {
    Wrap(lines, entry.renal[i].text, band == i ? "> " : "  ", "    ");
  }
  if (!entry.limits.empty()) {
    lines.emplace_back("Liver, age and other limits");
    Wrap(lines, Paragraph(entry.limits), "  ", "  ");
  }
  lines.emplace_back("Strengths");
  Wrap(lines, entry.strengths, "  ", "    ");
  lines.emplace_back();
  Wrap(lines, "Source: " + std::string(entry.source), "", "  ");
  return lines;
}

std::vector<SearchEntry> DosingSearchEntries() {
  std::vector<SearchEntry> entries;
  for (const DoseEntry& e : DoseTable()) {
    entries.push_back({"Drug dosing: " + ShownName(e.generic), DoseLines(e, std::nullopt, std::nullopt)});
  }
  return entries;
}

}  // namespace clinavex
