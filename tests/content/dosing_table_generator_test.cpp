// The dosing table's generator on small drug files, each breaking one rule:
// the build-time error names the file and line, the exit code is not zero
// and nothing is written; the sound files generate the table, kidney
// bounds as the look-up compares them. The drugs' pregnancy and lactation
// lines come from a file of their own, which must hold one record for each
// drug and none for a drug the table lacks.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "generator_run.h"

namespace clinavex::testing {
namespace {

const std::string kDrug = R"(generic = "AMOXICILLIN"
brands = ["AMOXIL"]
class = "Penicillin"
source = "US label: Amoxil section 2."

[adult]
text = "500 mg every 12 h or 250 mg every 8 h; severe: 875 mg every 12 h."

[children]
text = "Under 3 months: up to 30 mg/kg/day."

[[children.by_weight]]
use = "3 months and older"
mg_per_kg = 25
per = "day"
doses_a_day = 2
every = "12 h"
max_mg_per_dose = 500

[[children.by_band]]
use = "By weight"
every = "4 h"
from_kg = 10
bands = [
  { up_to_kg = 15, mg = 160 },
  { up_to_kg = 21, mg = 240 },
]

[kidneys]
measure = "GFR"

[[kidneys.line]]
text = "GFR below 30: not the 875 mg tablet."

[[kidneys.line]]
at_or_below = 30
text = "GFR 10-30: every 12 h."

[[kidneys.line]]
below = 10
text = "GFR below 10: every 24 h."

[limits]
text = "None."

[strengths]
text = "Suspension 400 mg/5 ml."
liquids = [{ mg = 400, ml = 5 }]
)";

const std::string kOther = R"(generic = "CEFDINIR"
class = "Cephalosporin"
source = "US label: cefdinir section 2."
[adult]
text = "300 mg every 12 h."
[kidneys]
measure = "CrCl"
[[kidneys.line]]
text = "No adjustment."
[strengths]
text = "Capsules 300 mg."
)";

const std::string kLines = R"(# lines
[[drug]]
generic = "AMOXICILLIN"
pregnancy = "Widely used in pregnancy."
pregnancy_source = "US label: Amoxil 8.1"
lactation = "Compatible: small amounts in milk."
lactation_source = "LactMed (NLM): amoxicillin"

[[drug]]
generic = "CEFDINIR"
pregnancy = "Widely used."
pregnancy_source = "US label: Omnicef 8.1"
lactation = "Compatible."
lactation_source = "LactMed (NLM): cefdinir"
)";

const std::string kFile = "amoxicillin.toml";
const std::string kLinesFile = "pregnancy_lactation.toml";

GeneratorRun Generate(const std::string& drug, const std::string& other = kOther,
                      const std::string& lines = kLines) {
  return RunGenerator({{kFile, drug}, {kLinesFile, lines}, {"cefdinir.toml", other}});
}

TEST(DosingTableGenerator, TheSoundFilesGenerateTheTable) {
  const GeneratorRun run = Generate(kDrug);
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  for (const char* expected :
       {"{\"AMOXICILLIN\", {\"AMOXIL\"}, \"Penicillin\",",
        "{{\"3 months and older\", 25.0, true, 2, \"12 h\", 500.0, 0.0, 0.0, {0.0, 0.0}, 0.0, {}}}",
        "{{\"By weight\", \"4 h\", 10.0, {{15.0, 160.0}, {21.0, 240.0}}, {0.0, 0.0}}}",
        // Each line with its measure and bounds as written; a general line
        // has none.
        "\"GFR\", {{\"GFR\", \"GFR below 30: not the 875 mg tablet.\", 0.0, false, 0.0, false},\n"
        "        {\"GFR\", \"GFR 10-30: every 12 h.\", 30.0, true, 0.0, false},\n"
        "        {\"GFR\", \"GFR below 10: every 24 h.\", 10.0, false, 0.0, false}}",
        "{{400.0, 5.0}}", "{\"CEFDINIR\", {}, \"Cephalosporin\",",
        "\"US label: Amoxil section 2.\",\n       {\"Widely used in pregnancy.\", \"US label: "
        "Amoxil 8.1\"}, {\"Compatible: small amounts in milk.\", \"LactMed (NLM): "
        "amoxicillin\"}},"}) {
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
  }
  // In alphabetical order of generic names, whatever the order of the files.
  EXPECT_LT(run.output.find("AMOXICILLIN"), run.output.find("CEFDINIR"));
}

TEST(DosingTableGenerator, AgesWeightLimitsLowerBoundsAndMeasuresAreKept) {
  std::string drug = Replaced(kDrug, "max_mg_per_dose = 500\n",
                              "max_mg_per_dose = 500\nfrom_months = 3\nunder_months = 144\n"
                              "under_kg = 40\nliquids = [{ mg = 600, ml = 5 }]\n");
  drug = Replaced(drug, "from_kg = 10\n", "from_kg = 10\nfrom_months = 24\n");
  drug = Replaced(drug, "text = \"Under 3 months", "youngest_months = 2\ntext = \"Under 3 months");
  drug = Replaced(drug, "below = 10\n", "below = 10\nabove = 2\nmeasure = \"CrCl\"\n");
  drug = Replaced(drug, "text = \"GFR below 30", "at_or_below = 30\ntext = \"GFR below 30");
  const GeneratorRun run = Generate(drug);
  ASSERT_EQ(run.exit_code, 0) << run.errors;
  for (const char* expected :
       {"500.0, 0.0, 0.0, {3.0, 144.0}, 40.0, {{600.0, 5.0}}}", "{{15.0, 160.0}, {21.0, 240.0}}, {24.0, 0.0}}",
        "{\"Under 3 months: up to 30 mg/kg/day.\"}, 2.0,",
        "{\"GFR\", \"GFR below 30: not the 875 mg tablet.\", 30.0, true, 0.0, false}",
        // A line of the same bound as the one before it may follow it.
        "{\"GFR\", \"GFR 10-30: every 12 h.\", 30.0, true, 0.0, false}",
        "{\"CrCl\", \"GFR below 10: every 24 h.\", 10.0, false, 2.0, true}"}) {
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
  }
}

TEST(DosingTableGenerator, ProseIsWrappedIntoLinesOf74) {
  const std::string words =
      "Take one tablet by mouth every twelve hours with food and a full "
      "glass of water, and do not crush it.";
  const GeneratorRun run = Generate(Replaced(kDrug,
                                             "\"500 mg every 12 h or 250 mg every 8 h; "
                                             "severe: 875 mg every 12 h.\"",
                                             "\"" + words + "\""));
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_NE(run.output.find("{\"Take one tablet by mouth every twelve hours with food and a full "
                            "glass of\", \"water, and do not crush it.\"}"),
            std::string::npos)
      << run.output;
}

struct Case {
  const char* what;
  std::string drug;   // the text of amoxicillin.toml
  std::string error;  // one line of the errors
  std::string other = kOther;
  std::string lines = kLines;  // the text of pregnancy_lactation.toml
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class BadDrugFile : public ::testing::TestWithParam<Case> {};

TEST_P(BadDrugFile, StopsTheBuildAtTheLine) {
  const Case& c = GetParam();
  ExpectStoppedWith(Generate(c.drug, c.other, c.lines), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BadDrugFile,
    ::testing::Values(
        Case{"misspelt field", Replaced(kDrug, "max_mg_per_dose", "max_mg_a_dose"),
             kFile + ":18: unknown field 'max_mg_a_dose' (this record takes: doses_a_day, every, "
                     "from_months, liquids, max_mg_per_day, max_mg_per_dose, mg_per_kg, "
                     "mg_per_kg_low, per, under_kg, under_months, use)"},
        Case{"drug without source",
             Replaced(kDrug, "source = \"US label: Amoxil section 2.\"\n", ""),
             kFile + ":1: missing field 'source' (a text)"},
        Case{
            "source naming no label", Replaced(kDrug, "US label: Amoxil", "Amoxil"),
            kFile + ":4: field 'source' must name the label the doses come from ('US label: ...')"},
        Case{"drug without an adult dose", Replaced(kDrug, "[adult]\n", "[adults]\n"),
             kFile + ":1: missing section [adult] (the adult dose)"},
        Case{"drug without kidney lines", kDrug,
             "cefdinir.toml:6: no [[kidneys.line]]: every drug says what the kidneys change, or "
             "'No adjustment.'",
             Replaced(kOther, "[[kidneys.line]]\ntext = \"No adjustment.\"\n", "")},
        Case{"dose in quotes", Replaced(kDrug, "mg_per_kg = 25", "mg_per_kg = \"25\""),
             kFile + ":14: field 'mg_per_kg' must be a number, not a text"},
        Case{"negative dose", Replaced(kDrug, "mg_per_kg = 25", "mg_per_kg = -25"),
             kFile + ":14: field 'mg_per_kg' is -25; it must be more than 0 and at most 100 mg/kg"},
        Case{"zero maximum", Replaced(kDrug, "max_mg_per_dose = 500", "max_mg_per_dose = 0"),
             kFile +
                 ":18: field 'max_mg_per_dose' is 0; it must be more than 0 and at most 5000 mg"},
        Case{"dose past any label", Replaced(kDrug, "mg_per_kg = 25", "mg_per_kg = 250"),
             kFile + ":14: field 'mg_per_kg' is 250; it must be more than 0 and at most 100 mg/kg"},
        Case{"range upside down",
             Replaced(kDrug, "mg_per_kg = 25", "mg_per_kg = 25\nmg_per_kg_low = 40"),
             kFile + ":14: field 'mg_per_kg' (25) must be more than 'mg_per_kg_low' (40)"},
        Case{
            "day's maximum below a dose's",
            Replaced(kDrug, "max_mg_per_dose = 500", "max_mg_per_dose = 500\nmax_mg_per_day = 400"),
            kFile + ":19: field 'max_mg_per_day' (400) must be at least 'max_mg_per_dose' (500)"},
        Case{"per-day dose without its doses", Replaced(kDrug, "doses_a_day = 2\n", ""),
             kFile + ":12: missing field 'doses_a_day' (an integer)"},
        Case{"doses a day for a single dose", Replaced(kDrug, "per = \"day\"", "per = \"dose\""),
             kFile + ":16: field 'doses_a_day' belongs to a dose per = \"day\""},
        Case{"per not allowed", Replaced(kDrug, "per = \"day\"", "per = \"week\""),
             kFile + ":15: field 'per' is 'week'; it must be one of 'day', 'dose'"},
        Case{"measure not allowed",
             Replaced(kDrug, "measure = \"GFR\"", "measure = \"creatinine\""),
             kFile +
                 ":30: field 'measure' is 'creatinine'; it must be one of 'CrCl', 'eGFR', 'GFR'"},
        Case{"kidney bounds out of order", Replaced(kDrug, "below = 10", "below = 40"),
             kFile + ":40: 'below = 40' follows 'at_or_below = 30': the bounded lines go from the "
                     "highest bound down"},
        Case{"kidney bound past the one before", Replaced(kDrug, "below = 10", "below = 30.6"),
             kFile + ":40: 'below = 30.6' follows 'at_or_below = 30': the bounded lines go from "
                     "the highest bound down"},
        Case{"lower kidney bound not below the upper",
             Replaced(kDrug, "below = 10", "below = 10\nfrom = 10"),
             kFile + ":41: the line's lower bound (10) must be below its 'below = 10'"},
        Case{"both kinds of lower bound",
             Replaced(kDrug, "below = 10", "below = 10\nfrom = 2\nabove = 2"),
             kFile + ":42: give 'from' or 'above', not both"},
        Case{"line measure not allowed",
             Replaced(kDrug, "below = 10", "below = 10\nmeasure = \"SCr\""),
             kFile + ":41: field 'measure' is 'SCr'; it must be one of 'CrCl', 'eGFR', 'GFR'"},
        Case{"ages upside down",
             Replaced(kDrug, "max_mg_per_dose = 500", "max_mg_per_dose = 500\nfrom_months = 24\nunder_months = 12"),
             kFile + ":20: field 'under_months' (12) must be more than 'from_months' (24)"},
        Case{"age past a child's",
             Replaced(kDrug, "max_mg_per_dose = 500", "max_mg_per_dose = 500\nfrom_months = 300"),
             kFile + ":19: field 'from_months' is 300; it must be more than 0 and at most 216 months"},
        Case{"both kinds of bound", Replaced(kDrug, "below = 10", "below = 10\nat_or_below = 9"),
             kFile + ":41: give 'below' or 'at_or_below', not both"},
        Case{"kidney bound past the program's", Replaced(kDrug, "below = 10", "below = 300"),
             kFile + ":40: field 'below' is 300; it must be more than 0 and at most 200 ml/min"},
        Case{"weight bands out of order", Replaced(kDrug, "up_to_kg = 21", "up_to_kg = 14"),
             kFile + ":26: band up to 14 kg must end above 15 kg, where the band before it (or "
                     "from_kg) ends"},
        Case{"first band below from_kg", Replaced(kDrug, "from_kg = 10", "from_kg = 16"),
             kFile + ":25: band up to 15 kg must end above 16 kg, where the band before it (or "
                     "from_kg) ends"},
        Case{"liquid of no strength",
             Replaced(kDrug, "{ mg = 400, ml = 5 }", "{ mg = 400, ml = 0 }"),
             kFile + ":48: field 'ml' is 0; it must be more than 0 and at most 100 ml"},
        Case{"brand given to two drugs", kDrug,
             "cefdinir.toml:2: drug name 'AMOXIL' is given twice (first at " + kFile + ":2)",
             Replaced(kOther, "class = ", "brands = [\"AMOXIL\"]\nclass = ")},
        Case{"generic used as another's brand", kDrug,
             "cefdinir.toml:2: drug name 'AMOXICILLIN' is given twice (first at " + kFile + ":1)",
             Replaced(kOther, "class = ", "brands = [\"AMOXICILLIN\"]\nclass = ")},
        Case{"name in small letters", Replaced(kDrug, "[\"AMOXIL\"]", "[\"Amoxil\"]"),
             kFile + ":2: drug name 'Amoxil' must be written in capitals"},
        Case{"file not named after its drug", Replaced(kDrug, "\"AMOXICILLIN\"", "\"AMPICILLIN\""),
             kFile + ":1: the file of 'AMPICILLIN' is named ampicillin.toml"},
        Case{"class too wide", Replaced(kDrug, "\"Penicillin\"", "\"" + std::string(74, 'c') + "\""),
             kFile + ":3: field 'class' is 74 characters, more than the 73 that fit: '" +
                 std::string(74, 'c') + "'"},
        Case{"heading too wide",
             Replaced(kDrug, "[\"AMOXIL\"]", "[\"AMOXIL\", \"" + std::string(60, 'B') + "\"]"),
             kFile + ":2: the page's heading 'AMOXICILLIN (AMOXIL, " + std::string(60, 'B') +
                 ")' is 82 characters, more than the 75 of its line"},
        Case{"text wrapped by hand", Replaced(kDrug, "or 250 mg", "or\n250 mg"),
             kFile + ":7: Error while parsing string: unescaped control characters other than "
                     "TAB (U+0009) are explicitly prohibited"},
        Case{"two blanks together", Replaced(kDrug, "or 250 mg", "or  250 mg"),
             kFile + ":7: field 'text' holds two blanks together"},
        Case{"word wider than the line",
             Replaced(kDrug, "\"None.\"", "\"" + std::string(75, 'x') + "\""),
             kFile + ":44: field 'text' holds '" + std::string(75, 'x') +
                 "', wider than the 74 characters of its line"},
        Case{"syntax error", Replaced(kDrug, "mg_per_kg = 25", "mg_per_kg 25"),
             kFile + ":14: Error while parsing key-value pair: expected '=', saw '2'"},
        Case{"drug without pregnancy and lactation lines", kDrug,
             "cefdinir.toml:1: 'CEFDINIR' has no pregnancy and lactation lines: add its [[drug]] "
             "record to " + kLinesFile,
             kOther, Replaced(kLines, "generic = \"CEFDINIR\"", "generic = \"CEFIXIME\"")},
        Case{"lines for a drug the table lacks", kDrug,
             kLinesFile + ":9: 'CEFIXIME' is no drug of the dosing table (no file names it generic)",
             kOther, Replaced(kLines, "generic = \"CEFDINIR\"", "generic = \"CEFIXIME\"")},
        Case{"lines given twice for a drug", kDrug,
             kLinesFile + ":10: drug 'AMOXICILLIN' is given twice (first at " + kLinesFile + ":3)",
             kOther, Replaced(kLines, "generic = \"CEFDINIR\"", "generic = \"AMOXICILLIN\"")},
        Case{"lactation line without its source", kDrug,
             kLinesFile + ":2: missing field 'lactation_source' (a text)", kOther,
             Replaced(kLines, "lactation_source = \"LactMed (NLM): amoxicillin\"\n", "")},
        Case{"pregnancy line past two lines of the page", kDrug,
             kLinesFile + ":4: field 'pregnancy' takes 3 lines of the page; it must fit 2 of 73 "
                          "characters",
             kOther,
             Replaced(kLines, "\"Widely used in pregnancy.\"",
                      "\"" + std::string(70, 'a') + " " + std::string(70, 'b') + " " +
                          std::string(70, 'c') + "\"")},
        Case{"source wider than its line", kDrug,
             kLinesFile + ":5: field 'pregnancy_source' is 66 characters, more than the 65 that "
                          "fit: '" + std::string(66, 's') + "'",
             kOther,
             Replaced(kLines, "\"US label: Amoxil 8.1\"", "\"" + std::string(66, 's') + "\"")}));

}  // namespace
}  // namespace clinavex::testing
