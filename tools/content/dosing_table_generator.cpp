// The drug dosing table from data/content/dosing/, one file per drug:
// `clinavex_dosing_table OUTPUT.cpp FILE...` reads each drug's names, adult
// dose, child's doses by weight or weight band, kidney lines, limits and
// strengths, and from pregnancy_lactation.toml among the inputs each drug's
// pregnancy and lactation lines; checks them, and writes the C++ source that
// defines DoseTable() in alphabetical order of generic names.
//
// Besides the checks of every content file, it checks what a wrong entry
// would do to a page or a dose worked out: a file not named after its
// drug, a name in small letters or given to two drugs, a source that names
// no label, a dose, maximum or strength of zero or past what any label
// gives, a per-day dose without its number of doses, a range whose low end
// is not below its high end, weight bands out of order, kidney bounds out
// of order or past what the program takes, a word too wide for the page,
// and a drug without its pregnancy and lactation lines (or lines for a drug
// the table does not hold).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/content_file.h"
#include "tools/content/cpp_output.h"
#include "tools/content/generators.h"
#include "tools/content/paragraph.h"
#include "tools/content/pregnancy_lactation_lines.h"

namespace clinavex::content {
namespace {

// The adult dose, the notes for children and the limits are kept as lines
// of this width (what --json gives); the page joins and wraps them again.
constexpr std::size_t kLineWidth = 74;
// The page's lines: the heading (the name and its first three brands) and
// the class two columns in are shown as they are, not wrapped.
constexpr std::size_t kPageWidth = 75, kClassWidth = kPageWidth - 2;
constexpr std::size_t kBrandsInHeading = 3;

// What any label gives at most, past which a figure is a typing slip: a
// dose in mg/kg, a single dose, a day's dose and a band's dose in mg, a
// child's weight in kg (the heaviest the program takes), a kidney function
// in ml/min (the highest the program takes), a liquid's strength in mg and
// its volume in ml, doses a day.
constexpr double kMaxPerKg = 100, kMaxDoseMg = 5000, kMaxDayMg = 10000, kMaxKg = 250,
                 kMaxKidney = 200, kMaxLiquidMg = 1000, kMaxLiquidMl = 100;
// A child's age in months: up to 18 years.
constexpr double kMaxMonths = 216;
constexpr std::int64_t kMaxDosesADay = 12;

// The ages a child's dose is for, in months (0: no bound).
struct Ages {
  double from = 0, under = 0;
};

struct WeightRow {
  std::string use, every;
  double per_kg = 0, max_dose = 0, max_day = 0, per_kg_low = 0, under_kg = 0;
  bool per_day = false;
  std::int64_t doses = 0;
  Ages ages;
  std::vector<std::pair<double, double>> liquids;  // mg, ml
};

struct BandRow {
  std::string use, every;
  double from_kg = 0;
  std::vector<std::pair<double, double>> bands;  // up to kg, mg
  Ages ages;
};

struct KidneyRow {
  std::string measure, text;
  double below = 0, from = 0;
  bool at_or_below = false, above = false;
};

struct Drug {
  std::string generic, drug_class, renal_basis, strengths, source;
  std::vector<std::string> brands, adult, notes, limits;
  std::vector<WeightRow> child;
  std::vector<BandRow> child_bands;
  std::vector<KidneyRow> renal;
  std::vector<std::pair<double, double>> liquids;  // mg, ml
  double youngest_months = 0;
  PregnancyLactation pregnancy_lactation;
  std::string file;  // where the generic name is written
  std::size_t line = 0;
};

std::string Figure(double value) {
  std::string text = CppNumber(value);
  if (text.ends_with(".0")) text.resize(text.size() - 2);
  return text;
}

// A number greater than 0 and at most `most`; nullopt (and an error) past
// either end. A figure of 0 would print a dose of 0 mg.
std::optional<double> Positive(Record& record, std::string_view key, double most,
                               std::string_view unit, bool required = true) {
  const std::optional<double> value =
      required ? std::optional<double>(record.Number(key)) : record.OptionalNumber(key);
  if (!value || !record.Has(key)) return std::nullopt;
  if (!(*value > 0) || *value > most) {
    record.Error(key, "field '" + std::string(key) + "' is " + Figure(*value) +
                          "; it must be more than 0 and at most " + Figure(most) + " " +
                          std::string(unit));
    return std::nullopt;
  }
  return value;
}

// The name of the file that holds a drug: its generic name in small
// letters, each other character an underscore ("amoxicillin_clavulanate").
std::string FileNameOf(std::string_view generic) {
  std::string name;
  for (const char c : generic) {
    name += std::isalnum(static_cast<unsigned char>(c))
                ? static_cast<char>(std::tolower(static_cast<unsigned char>(c)))
                : '_';
  }
  return name + ".toml";
}

bool HasSmallLetters(std::string_view name) {
  return std::any_of(name.begin(), name.end(),
                     [](char c) { return std::islower(static_cast<unsigned char>(c)); });
}

class Generator {
 public:
  explicit Generator(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

  void Read(const std::string& path) {
    if (PregnancyLactationLines::IsTheFile(path)) return pregnancy_lactation_.Read(path);
    Document document(path, diagnostics_);
    if (!document.parsed()) return;
    Record root = document.Root();
    Drug drug;
    drug.file = path;
    drug.line = root.LineOf("generic");
    ReadNames(root, path, drug);
    drug.drug_class = root.Text("class", kClassWidth);
    drug.source = root.Text("source");
    if (!drug.source.empty() && drug.source.find("label") == std::string::npos) {
      root.Error("source",
                 "field 'source' must name the label the doses come from ('US label: ...')");
    }
    if (std::optional<Record> adult = Section(root, "adult", "the adult dose")) {
      drug.adult = Paragraph(*adult, "text", kLineWidth);
      adult->Finish();
    }
    if (std::optional<Record> children = root.Table("children")) ReadChildren(*children, drug);
    if (std::optional<Record> kidneys = Section(root, "kidneys", "the kidney lines")) {
      ReadKidneys(*kidneys, drug);
    }
    if (std::optional<Record> limits = root.Table("limits")) {
      drug.limits = Paragraph(*limits, "text", kLineWidth);
      limits->Finish();
    }
    if (std::optional<Record> strengths = Section(root, "strengths", "the strengths")) {
      drug.strengths = strengths->Text("text");
      drug.liquids = Liquids(*strengths);
      strengths->Finish();
    }
    root.Finish();
    drugs_.push_back(std::move(drug));
  }

  std::string Source() {
    for (Drug& d : drugs_) {
      if (!d.generic.empty()) {
        d.pregnancy_lactation = pregnancy_lactation_.For(d.generic, d.file, d.line);
      }
    }
    pregnancy_lactation_.ReportUnused();
    std::sort(drugs_.begin(), drugs_.end(),
              [](const Drug& a, const Drug& b) { return a.generic < b.generic; });
    std::string out = GeneratedNotice("The drug dosing table", "data/content/dosing/");
    out +=
        "#include \"pharm/dosing/dosing_table.h\"\n\nnamespace clinavex {\n\n"
        "// clang-format off\nconst std::vector<DoseEntry>& DoseTable() {\n"
        "  static const std::vector<DoseEntry> table = {\n";
    for (const Drug& d : drugs_) out += Entry(d);
    out += "  };\n  return table;\n}\n// clang-format on\n\n}  // namespace clinavex\n";
    return out;
  }

 private:
  // The oral liquids of a record's `liquids`, each { mg = ..., ml = ... }.
  static std::vector<std::pair<double, double>> Liquids(Record& record) {
    std::vector<std::pair<double, double>> liquids;
    for (Record& liquid : record.Tables("liquids")) {
      const auto mg = Positive(liquid, "mg", kMaxLiquidMg, "mg");
      const auto ml = Positive(liquid, "ml", kMaxLiquidMl, "ml");
      liquid.Finish();
      if (mg && ml) liquids.emplace_back(*mg, *ml);
    }
    return liquids;
  }

  static std::string Pairs(const std::vector<std::pair<double, double>>& pairs) {
    std::string out = "{";
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      out += std::string(i ? ", " : "") + "{" + CppNumber(pairs[i].first) + ", " +
             CppNumber(pairs[i].second) + "}";
    }
    return out + "}";
  }

  static std::string AgesOf(const Ages& ages) {
    return "{" + CppNumber(ages.from) + ", " + CppNumber(ages.under) + "}";
  }

  // The ages of a child's dose, `from_months` and `under_months`, each
  // within a child's years, the first below the second.
  static Ages ReadAges(Record& row) {
    Ages ages;
    ages.from = Positive(row, "from_months", kMaxMonths, "months", false).value_or(0);
    ages.under = Positive(row, "under_months", kMaxMonths, "months", false).value_or(0);
    row.ExpectRising({"from_months", "under_months"});
    return ages;
  }

  static std::string Texts(const std::vector<std::string>& texts) {
    std::string out = "{";
    for (std::size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + CppString(texts[i]);
    return out + "}";
  }

  static std::string Entry(const Drug& d) {
    std::string out = "      {" + CppString(d.generic) + ", " + Texts(d.brands) + ", " +
                      CppString(d.drug_class) + ",\n       " + Texts(d.adult) + ",\n       {";
    for (std::size_t i = 0; i < d.child.size(); ++i) {
      const WeightRow& w = d.child[i];
      out += std::string(i ? ", " : "") + "{" + CppString(w.use) + ", " + CppNumber(w.per_kg) +
             ", " + (w.per_day ? "true" : "false") + ", " + std::to_string(w.doses) + ", " +
             CppString(w.every) + ", " + CppNumber(w.max_dose) + ", " + CppNumber(w.max_day) +
             ", " + CppNumber(w.per_kg_low) + ", " + AgesOf(w.ages) + ", " +
             CppNumber(w.under_kg) + ", " + Pairs(w.liquids) + "}";
    }
    out += "},\n       {";
    for (std::size_t i = 0; i < d.child_bands.size(); ++i) {
      const BandRow& b = d.child_bands[i];
      out += std::string(i ? ", " : "") + "{" + CppString(b.use) + ", " + CppString(b.every) +
             ", " + CppNumber(b.from_kg) + ", " + Pairs(b.bands) + ", " + AgesOf(b.ages) + "}";
    }
    out += "},\n       " + Texts(d.notes) + ", " + CppNumber(d.youngest_months) + ",\n       " +
           CppString(d.renal_basis) + ", {";
    for (std::size_t i = 0; i < d.renal.size(); ++i) {
      const KidneyRow& k = d.renal[i];
      out += std::string(i ? ",\n        " : "") + "{" + CppString(k.measure) + ", " +
             CppString(k.text) + ", " + CppNumber(k.below) + ", " +
             (k.at_or_below ? "true" : "false") + ", " + CppNumber(k.from) + ", " +
             (k.above ? "true" : "false") + "}";
    }
    out += "},\n       " + Texts(d.limits) + ",\n       " + CppString(d.strengths) + ", " +
           Pairs(d.liquids);
    const PregnancyLactation& p = d.pregnancy_lactation;
    return out + ",\n       " + CppString(d.source) + ",\n       {" + CppString(p.pregnancy.text) +
           ", " + CppString(p.pregnancy.source) + "}, {" + CppString(p.lactation.text) + ", " +
           CppString(p.lactation.source) + "}},\n";
  }

  // A section every drug has: its absence is an error at the file's start.
  static std::optional<Record> Section(Record& root, std::string_view key, std::string_view what) {
    if (!root.Has(key)) {
      root.Error("missing section [" + std::string(key) + "] (" + std::string(what) + ")");
      return std::nullopt;
    }
    return root.Table(key);
  }

  void ReadNames(Record& root, const std::string& path, Drug& drug) {
    drug.generic = root.Text("generic");
    if (!drug.generic.empty()) {
      const std::string expected = FileNameOf(drug.generic);
      if (std::filesystem::path(path).filename() != expected) {
        root.Error("generic", "the file of '" + drug.generic + "' is named " + expected);
      }
    }
    drug.brands = root.OptionalTextList("brands").value_or(std::vector<std::string>{});
    std::vector<std::pair<std::string, std::string_view>> names = {{drug.generic, "generic"}};
    for (const std::string& brand : drug.brands) names.emplace_back(brand, "brands");
    for (const auto& [name, key] : names) {
      if (name.empty()) continue;
      if (HasSmallLetters(name)) {
        root.Error(key, "drug name '" + name + "' must be written in capitals");
      }
      names_.Add(name, path, root.LineOf(key), diagnostics_);
    }
    std::string heading = drug.generic;
    for (std::size_t i = 0; i < drug.brands.size() && i < kBrandsInHeading; ++i) {
      heading += (i == 0 ? " (" : ", ") + drug.brands[i];
    }
    if (!drug.brands.empty()) heading += ")";
    if (DisplayWidth(heading) > kPageWidth) {
      root.Error("brands", "the page's heading '" + heading + "' is " +
                               std::to_string(DisplayWidth(heading)) + " characters, more than the " +
                               std::to_string(kPageWidth) + " of its line");
    }
  }

  void ReadChildren(Record& children, Drug& drug) {
    if (auto notes = OptionalParagraph(children, "text", kLineWidth)) drug.notes = *notes;
    drug.youngest_months =
        Positive(children, "youngest_months", kMaxMonths, "months", false).value_or(0);
    for (Record& row : children.Tables("by_weight")) {
      WeightRow w;
      w.use = row.Text("use");
      w.per_kg = Positive(row, "mg_per_kg", kMaxPerKg, "mg/kg").value_or(0);
      w.per_kg_low = Positive(row, "mg_per_kg_low", kMaxPerKg, "mg/kg", false).value_or(0);
      row.ExpectRising({"mg_per_kg_low", "mg_per_kg"});
      w.per_day = row.OneOf("per", {"day", "dose"}) == "day";
      if (w.per_day) {
        w.doses = row.Integer("doses_a_day");
        if (row.Has("doses_a_day") && (w.doses < 1 || w.doses > kMaxDosesADay)) {
          row.Error("doses_a_day", "field 'doses_a_day' is " + std::to_string(w.doses) +
                                       "; it must be 1 to " + std::to_string(kMaxDosesADay));
        }
      } else if (row.Has("doses_a_day")) {
        row.Error("doses_a_day", "field 'doses_a_day' belongs to a dose per = \"day\"");
      }
      w.every = row.Text("every");
      w.max_dose = Positive(row, "max_mg_per_dose", kMaxDoseMg, "mg").value_or(0);
      w.max_day = Positive(row, "max_mg_per_day", kMaxDayMg, "mg", false).value_or(0);
      row.ExpectRising({"max_mg_per_dose", "max_mg_per_day"}, true);
      w.ages = ReadAges(row);
      w.under_kg = Positive(row, "under_kg", kMaxKg, "kg", false).value_or(0);
      w.liquids = Liquids(row);
      row.Finish();
      drug.child.push_back(std::move(w));
    }
    for (Record& row : children.Tables("by_band")) {
      BandRow b;
      b.use = row.Text("use");
      b.every = row.Text("every");
      b.from_kg = row.Number("from_kg");
      if (b.from_kg < 0 || b.from_kg >= kMaxKg) {
        row.Error("from_kg", "field 'from_kg' is " + Figure(b.from_kg) +
                                 "; it must be 0 to below " + Figure(kMaxKg) + " kg");
      }
      std::vector<Record> bands = row.Tables("bands");
      if (!row.Has("bands")) {
        row.Error("missing field 'bands' (a list of { up_to_kg = ..., mg = ... })");
      } else if (bands.empty()) {
        row.Error("bands", "field 'bands' is an empty list");
      }
      double last = b.from_kg;
      for (Record& band : bands) {
        const auto up_to = Positive(band, "up_to_kg", kMaxKg, "kg");
        const auto mg = Positive(band, "mg", kMaxDoseMg, "mg");
        band.Finish();
        if (up_to && *up_to <= last) {
          band.Error("up_to_kg", "band up to " + Figure(*up_to) + " kg must end above " +
                                     Figure(last) +
                                     " kg, where the band before it (or from_kg) ends");
        }
        if (up_to) last = *up_to;
        if (up_to && mg) b.bands.emplace_back(*up_to, *mg);
      }
      b.ages = ReadAges(row);
      row.Finish();
      drug.child_bands.push_back(std::move(b));
    }
    children.Finish();
  }

  // A line holds below its bound (`below = 30`: under 30 ml/min) or at and
  // below it (`at_or_below = 30`: 30 or less as a whole number, so below
  // 30.5), and from a lower bound up (`from = 30`: 30 or more) or above it
  // (`above = 30`: 31 or more as a whole number, so from 30.5); a line with
  // no bound is a general statement, never marked. Every line that holds
  // is marked, so the upper bounds only keep the page's order: from the
  // highest down.
  void ReadKidneys(Record& kidneys, Drug& drug) {
    drug.renal_basis = kidneys.OneOf("measure", {"CrCl", "eGFR", "GFR"});
    std::vector<Record> lines = kidneys.Tables("line");
    if (lines.empty()) {
      kidneys.Error(
          "no [[kidneys.line]]: every drug says what the kidneys change, or 'No adjustment.'");
    }
    double last = 0;
    std::string last_written;
    for (Record& line : lines) {
      KidneyRow row;
      row.measure =
          line.OptionalOneOf("measure", {"CrCl", "eGFR", "GFR"}).value_or(drug.renal_basis);
      const auto upper = Bound(line, "below", "at_or_below");
      const auto lower = Bound(line, "from", "above");
      row.text = line.Text("text");
      std::string written;
      if (upper) {
        row.below = upper->first;
        row.at_or_below = upper->second;
        written = std::string(row.at_or_below ? "at_or_below = " : "below = ") + Figure(row.below);
        // As compared: an at_or_below bound holds below it and a half.
        const double compared = row.below + (row.at_or_below ? 0.5 : 0);
        if (last > 0 && compared > last) {
          line.Error(row.at_or_below ? "at_or_below" : "below",
                     "'" + written + "' follows '" + last_written +
                         "': the bounded lines go from the highest bound down");
        }
        last = compared;
        last_written = written;
      }
      if (lower) {
        row.from = lower->first;
        row.above = lower->second;
        const double low = row.from + (row.above ? 0.5 : 0);
        if (upper && low >= last) {
          line.Error(row.above ? "above" : "from",
                     "the line's lower bound (" + Figure(row.from) + ") must be below its '" +
                         written + "'");
        }
      }
      line.Finish();
      drug.renal.push_back(std::move(row));
    }
    kidneys.Finish();
  }

  // One bound of a kidney line, given as `first` or `second` (not both),
  // more than 0 and at most what the program takes: the figure, and true
  // when it was given as `second` (at_or_below, above).
  static std::optional<std::pair<double, bool>> Bound(Record& line, std::string_view first,
                                                      std::string_view second) {
    if (line.Has(first) && line.Has(second)) {
      line.Error(second, "give '" + std::string(first) + "' or '" + std::string(second) +
                             "', not both");
      return std::nullopt;
    }
    const bool as_second = line.Has(second);
    if (!as_second && !line.Has(first)) return std::nullopt;
    const auto value = Positive(line, as_second ? second : first, kMaxKidney, "ml/min");
    if (!value) return std::nullopt;
    return std::pair{*value, as_second};
  }

  Diagnostics& diagnostics_;
  UniqueKeys names_{"drug name"};
  PregnancyLactationLines pregnancy_lactation_{diagnostics_};
  std::vector<Drug> drugs_;
};

}  // namespace
}  // namespace clinavex::content

std::string clinavex::content::DosingTableSource(const std::vector<std::string>& inputs,
                                                 Diagnostics& diagnostics) {
  return GeneratedSource<Generator>(inputs, diagnostics);
}
