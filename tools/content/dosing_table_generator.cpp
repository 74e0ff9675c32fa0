// The drug dosing table from data/content/dosing/, one file per drug:
// `clinavex_dosing_table OUTPUT.cpp FILE...` reads each drug's names, adult
// dose, child's doses by weight or weight band, kidney lines, limits and
// strengths, checks them, and writes the C++ source that defines
// DoseTable() in alphabetical order of generic names.
//
// Besides the checks of every content file, it checks what a wrong entry
// would do to a page or a dose worked out: a file not named after its
// drug, a name in small letters or given to two drugs, a source that names
// no label, a dose, maximum or strength of zero or past what any label
// gives, a per-day dose without its number of doses, a range whose low end
// is not below its high end, weight bands out of order, kidney bounds out
// of order or past what the program takes, and a word too wide for the
// page.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/content_file.h"
#include "tools/content/cpp_output.h"
#include "tools/content/paragraph.h"

namespace clinavex::content {
namespace {

// The adult dose, the notes for children and the limits are kept as lines
// of this width (what --json gives); the page joins and wraps them again.
constexpr std::size_t kLineWidth = 74;
// The page's lines: the heading (the name and its first three brands) and
// the class two columns in are shown as they are, not wrapped.
constexpr std::size_t kPageWidth = 77, kClassWidth = kPageWidth - 2;
constexpr std::size_t kBrandsInHeading = 3;

// What any label gives at most, past which a figure is a typing slip: a
// dose in mg/kg, a single dose, a day's dose and a band's dose in mg, a
// child's weight in kg (the heaviest the program takes), a kidney function
// in ml/min (the highest the program takes), a liquid's strength in mg and
// its volume in ml, doses a day.
constexpr double kMaxPerKg = 100, kMaxDoseMg = 5000, kMaxDayMg = 10000, kMaxKg = 250,
                 kMaxKidney = 200, kMaxLiquidMg = 1000, kMaxLiquidMl = 100;
constexpr std::int64_t kMaxDosesADay = 12;

struct WeightRow {
  std::string use, every;
  double per_kg = 0, max_dose = 0, max_day = 0, per_kg_low = 0;
  bool per_day = false;
  std::int64_t doses = 0;
};

struct BandRow {
  std::string use, every;
  double from_kg = 0;
  std::vector<std::pair<double, double>> bands;  // up to kg, mg
};

struct Drug {
  std::string generic, drug_class, renal_basis, strengths, source;
  std::vector<std::string> brands, adult, notes, limits;
  std::vector<WeightRow> child;
  std::vector<BandRow> child_bands;
  std::vector<std::pair<double, std::string>> renal;  // below, text
  std::vector<std::pair<double, double>> liquids;     // mg, ml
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
    Document document(path, diagnostics_);
    if (!document.parsed()) return;
    Record root = document.Root();
    Drug drug;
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
      for (Record& liquid : strengths->Tables("liquids")) {
        const auto mg = Positive(liquid, "mg", kMaxLiquidMg, "mg");
        const auto ml = Positive(liquid, "ml", kMaxLiquidMl, "ml");
        liquid.Finish();
        if (mg && ml) drug.liquids.emplace_back(*mg, *ml);
      }
      strengths->Finish();
    }
    root.Finish();
    drugs_.push_back(std::move(drug));
  }

  std::string Source() {
    std::sort(drugs_.begin(), drugs_.end(),
              [](const Drug& a, const Drug& b) { return a.generic < b.generic; });
    std::string out = GeneratedNotice("The drug dosing table", "data/content/dosing/");
    out +=
        "#include \"pharm/dosing_table.h\"\n\nnamespace clinavex {\n\n"
        "// clang-format off\nconst std::vector<DoseEntry>& DoseTable() {\n"
        "  static const std::vector<DoseEntry> table = {\n";
    for (const Drug& d : drugs_) out += Entry(d);
    out += "  };\n  return table;\n}\n// clang-format on\n\n}  // namespace clinavex\n";
    return out;
  }

 private:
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
             ", " + CppNumber(w.per_kg_low) + "}";
    }
    out += "},\n       {";
    for (std::size_t i = 0; i < d.child_bands.size(); ++i) {
      const BandRow& b = d.child_bands[i];
      out += std::string(i ? ", " : "") + "{" + CppString(b.use) + ", " + CppString(b.every) +
             ", " + CppNumber(b.from_kg) + ", {";
      for (std::size_t j = 0; j < b.bands.size(); ++j) {
        out += std::string(j ? ", " : "") + "{" + CppNumber(b.bands[j].first) + ", " +
               CppNumber(b.bands[j].second) + "}";
      }
      out += "}}";
    }
    out += "},\n       " + Texts(d.notes) + ",\n       " + CppString(d.renal_basis) + ", {";
    for (std::size_t i = 0; i < d.renal.size(); ++i) {
      out += std::string(i ? ", " : "") + "{" + CppNumber(d.renal[i].first) + ", " +
             CppString(d.renal[i].second) + "}";
    }
    out += "},\n       " + Texts(d.limits) + ",\n       " + CppString(d.strengths) + ", {";
    for (std::size_t i = 0; i < d.liquids.size(); ++i) {
      out += std::string(i ? ", " : "") + "{" + CppNumber(d.liquids[i].first) + ", " +
             CppNumber(d.liquids[i].second) + "}";
    }
    return out + "},\n       " + CppString(d.source) + "},\n";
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
      row.Finish();
      drug.child_bands.push_back(std::move(b));
    }
    children.Finish();
  }

  // A line holds below its bound (`below = 30`: under 30 ml/min) or at and
  // below it (`at_or_below = 30`: 30 or less as a whole number, so below
  // 30.5); a line without either is a general statement, never marked.
  // Bounded lines go from the highest bound down.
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
      double below = 0;
      std::string written;
      if (line.Has("below") && line.Has("at_or_below")) {
        line.Error("at_or_below", "give 'below' or 'at_or_below', not both");
      } else if (line.Has("below")) {
        below = Positive(line, "below", kMaxKidney, "ml/min").value_or(0);
        written = "below = " + Figure(below);
      } else if (line.Has("at_or_below")) {
        const double bound = Positive(line, "at_or_below", kMaxKidney, "ml/min").value_or(0);
        if (bound > 0) below = bound + 0.5;
        written = "at_or_below = " + Figure(bound);
      }
      const std::string text = line.Text("text");
      if (below > 0) {
        if (last > 0 && below >= last) {
          line.Error(line.Has("below") ? "below" : "at_or_below",
                     "'" + written + "' follows '" + last_written +
                         "': the bounded lines go from the highest bound down");
        }
        last = below;
        last_written = written;
      }
      line.Finish();
      drug.renal.emplace_back(below, text);
    }
    kidneys.Finish();
  }

  Diagnostics& diagnostics_;
  UniqueKeys names_{"drug name"};
  std::vector<Drug> drugs_;
};

}  // namespace
}  // namespace clinavex::content

int main(int argc, char** argv) {
  return clinavex::content::GeneratorMainOf<clinavex::content::Generator>(argc, argv);
}
