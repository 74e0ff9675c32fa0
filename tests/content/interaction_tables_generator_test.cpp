// The interaction tables' generator on small sets of files, each breaking
// one rule: the build-time error names the file and line, the exit code is
// not zero and nothing is written; the sound set generates the tables.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "generator_run.h"

namespace clinavex::testing {
namespace {

const std::string kProducts = R"(# line 1
[[product]]
names = ["WARFARIN", "COUMADIN"]

[[product]]
names = ["FLUCONAZOLE", "DIFLUCAN"]

[[product]]
names = ["PAXLOVID", "NIRMATRELVIR/RITONAVIR"]
ingredients = ["NIRMATRELVIR", "RITONAVIR"]
)";

const std::string kClasses = R"([[class]]
name = "azole antifungal"
source = "a label"
members = ["FLUCONAZOLE", "A BENZODIAZEPINE"]
)";

const std::string kRule = R"([[rule]]
family = "CYP2C9"
first = "WARFARIN"
second = "azole antifungal"
severity = "major"
message = "INR rises: bleeding"
management = "Check INR in 3-5 days"
source = "Coumadin label 7"
effect = "raises_first"
)";

const std::string kTriple = R"([[rule]]
first = "WARFARIN"
second = "FLUCONAZOLE"
third = "RITONAVIR"
severity = "minor"
message = "three"
management = "do"
source = "a study"
)";

const std::string kLabelPass = R"([[drug]]
name = "WARFARIN"
passed = 2026-12-26
sections = "4, 5, 7"
by = "a content pass"
)";

using Files = std::map<std::string, std::string>;

Files Sound() {
  return {{"products.toml", kProducts},
          {"classes.toml", kClasses},
          {"label_pass.toml", kLabelPass},
          {"rules/drug_pairs.toml", ""},
          {"rules/class_pairs.toml", kRule},
          {"rules/three_drugs.toml", kTriple}};
}

GeneratorRun Generate(const Files& files) {
  // The files in the order the build passes them.
  std::vector<std::pair<std::string, std::string>> ordered;
  for (const char* name : {"products.toml", "classes.toml", "label_pass.toml",
                           "rules/drug_pairs.toml", "rules/class_pairs.toml",
                           "rules/three_drugs.toml"}) {
    if (files.contains(name)) ordered.emplace_back(name, files.at(name));
  }
  for (const auto& [name, text] : files) {
    if (std::find_if(ordered.begin(), ordered.end(), [&](const auto& f) { return f.first == name; }) ==
        ordered.end()) {
      ordered.emplace_back(name, text);
    }
  }
  return RunGenerator(ordered);
}

TEST(InteractionTablesGenerator, TheSoundFilesGenerateTheTables) {
  const GeneratorRun run = Generate(Sound());
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  EXPECT_EQ(run.errors, "");
  // The texts in one array, each product and class a run of them; a single
  // drug's ingredient is the run of its first name.
  for (const char* expected :
       {"    \"WARFARIN\",\n    \"COUMADIN\",\n    \"FLUCONAZOLE\",\n",
        "    {{0, 2}, {0, 1}},\n", "    {{4, 2}, {6, 2}},\n",
        "    {\"azole antifungal\", \"a label\", {8, 2}},\n",
        "Severity::kMajor", "Effect::kRaisesFirst", "kSpecificPairs[] = {\n    {},\n};",
        "TripleRules()",
        "    {\"WARFARIN\", \"2026-12-26\", \"4, 5, 7\", \"a content pass\"},\n"}) {
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
  }
}

struct Case {
  const char* what;
  std::string file;     // the file replaced
  std::string text;     // its text
  std::string error;    // one line of the errors
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class BadFile : public ::testing::TestWithParam<Case> {};

TEST_P(BadFile, StopsTheBuildAtTheLine) {
  const Case& c = GetParam();
  Files files = Sound();
  files[c.file] = c.text;
  ExpectStoppedWith(Generate(files), c.error);
}

const std::string kPairs = "rules/class_pairs.toml";

INSTANTIATE_TEST_SUITE_P(
    Rules, BadFile,
    ::testing::Values(
        Case{"misspelt field", kPairs, Replaced(kRule, "severity", "sevrity"),
             kPairs + ":5: unknown field 'sevrity' (this record takes: effect, family, first, "
                      "management, message, second, severity, source)"},
        Case{"rule without severity", kPairs, Replaced(kRule, "severity = \"major\"\n", ""),
             kPairs + ":1: missing field 'severity' (a text)"},
        Case{"rule without management", kPairs,
             Replaced(kRule, "management = \"Check INR in 3-5 days\"\n", ""),
             kPairs + ":1: missing field 'management' (a text)"},
        Case{"rule without source", kPairs, Replaced(kRule, "source = \"Coumadin label 7\"\n", ""),
             kPairs + ":1: missing field 'source' (a text)"},
        Case{"empty source", kPairs, Replaced(kRule, "\"Coumadin label 7\"", "\"\""),
             kPairs + ":8: field 'source' is empty"},
        Case{"severity of the wrong type", kPairs, Replaced(kRule, "\"major\"", "2"),
             kPairs + ":5: field 'severity' must be a text, not an integer"},
        Case{"severity not allowed", kPairs, Replaced(kRule, "\"major\"", "\"serious\""),
             kPairs + ":5: field 'severity' is 'serious'; it must be one of 'contraindicated', "
                      "'major', 'moderate', 'minor'"},
        Case{"effect not allowed", kPairs, Replaced(kRule, "\"raises_first\"", "\"raises\""),
             kPairs + ":9: field 'effect' is 'raises'; it must be one of 'additive', "
                      "'raises_first', 'lowers_first'"},
        Case{"side naming no drug", kPairs, Replaced(kRule, "\"WARFARIN\"", "\"WARFRIN\""),
             kPairs + ":3: rule side 'WARFRIN' names no class of classes.toml and no generic "
                      "name of products.toml"},
        Case{"three-drug side naming no drug", "rules/three_drugs.toml",
             Replaced(kTriple, "\"RITONAVIR\"", "\"RITONAVIRE\""),
             "rules/three_drugs.toml:4: rule side 'RITONAVIRE' names no class of classes.toml "
             "and no generic name of products.toml"},
        Case{"rule given twice", kPairs, kRule + "\n" + kRule,
             kPairs + ":11: rule 'CYP2C9 | WARFARIN | azole antifungal' is given twice "
                      "(first at " + kPairs + ":1)"},
        // MAJOR: and the message within 70 characters: 63 for the message.
        Case{"message too wide", kPairs,
             Replaced(kRule, "\"INR rises: bleeding\"", "\"" + std::string(64, 'x') + "\""),
             kPairs + ":6: field 'message' is 64 characters, more than the 63 that fit: '" +
                 std::string(64, 'x') + "'"},
        Case{"management too wide", kPairs,
             Replaced(kRule, "\"Check INR in 3-5 days\"", "\"" + std::string(71, 'y') + "\""),
             kPairs + ":7: field 'management' is 71 characters, more than the 70 that fit: '" +
                 std::string(71, 'y') + "'"},
        Case{"field given twice", kPairs, Replaced(kRule, "family", "source = \"x\"\nfamily"),
             kPairs + ":9: Error while parsing key-value pair: cannot redefine existing string "
                      "'source'"},
        Case{"class member that is not a product", "classes.toml",
             Replaced(kClasses, "\"FLUCONAZOLE\"", "\"FLUCONAZOL\""),
             "classes.toml:4: class 'azole antifungal': member 'FLUCONAZOL' is not a product's "
             "generic name (products.toml) nor a canonical name of the older dictionary"},
        Case{"class member twice", "classes.toml",
             Replaced(kClasses, "\"A BENZODIAZEPINE\"", "\"FLUCONAZOLE\""),
             "classes.toml:4: class 'azole antifungal' lists 'FLUCONAZOLE' twice"},
        Case{"class given twice", "classes.toml", kClasses + kClasses,
             "classes.toml:6: class 'azole antifungal' is given twice (first at classes.toml:2)"},
        Case{"class with a drug's name", "classes.toml",
             Replaced(kClasses, "\"azole antifungal\"", "\"WARFARIN\""),
             "classes.toml:2: class 'WARFARIN' has the name of a drug of products.toml"},
        Case{"class without source", "classes.toml",
             Replaced(kClasses, "source = \"a label\"\n", ""),
             "classes.toml:1: missing field 'source' (a text)"},
        Case{"members not a list", "classes.toml",
             Replaced(kClasses, "[\"FLUCONAZOLE\", \"A BENZODIAZEPINE\"]", "\"FLUCONAZOLE\""),
             "classes.toml:4: field 'members' must be a list of texts, not a text"},
        Case{"product name in two products", "products.toml",
             Replaced(kProducts, "\"DIFLUCAN\"", "\"COUMADIN\""),
             "products.toml:6: product name 'COUMADIN' is given twice (first at "
             "products.toml:3)"},
        // Names are compared without regard to case and full stops.
        Case{"product name twice as compared", "products.toml",
             Replaced(kProducts, "\"DIFLUCAN\"", "\"Coumadin.\""),
             "products.toml:6: product name 'COUMADIN' is given twice (first at "
             "products.toml:3)"},
        Case{"no name fits the field", "products.toml",
             Replaced(kProducts, "[\"WARFARIN\", \"COUMADIN\"]",
                      "[\"WARFARIN SODIUM CRYSTALLINE\"]"),
             "products.toml:3: no name of 'WARFARIN SODIUM CRYSTALLINE' fits the 22-character "
             "medication field"},
        Case{"name longer than a medication name", "products.toml",
             Replaced(kProducts, "\"COUMADIN\"", "\"" + std::string(36, 'W') + "\""),
             "products.toml:3: product name '" + std::string(36, 'W') +
                 "' is longer than 35 characters (a medication name's width)"},
        Case{"misspelt product field", "products.toml",
             Replaced(kProducts, "ingredients", "ingredient"),
             "products.toml:10: unknown field 'ingredient' (this record takes: ingredients, names)"},
        Case{"a single drug named after another", "products.toml",
             Replaced(kProducts, "names = [\"FLUCONAZOLE\", \"DIFLUCAN\"]",
                      "names = [\"DIFLUCAN\"]\ningredients = [\"FLUCONAZOLE\"]"),
             "products.toml:7: a single drug's first name is its generic name: give "
             "'FLUCONAZOLE' first in 'names' and leave 'ingredients' out"},
        Case{"syntax error", "products.toml", Replaced(kProducts, "[\"WARFARIN\"", "[WARFARIN"),
             "products.toml:3: Error while parsing value: could not determine value type"},
        // Any other file of rules/ holds class-pair rules, checked alike.
        Case{"rule file by mechanism", "rules/qt.toml",
             Replaced(kRule, "\"WARFARIN\"", "\"WARFRIN\""),
             "rules/qt.toml:3: rule side 'WARFRIN' names no class of classes.toml and no "
             "generic name of products.toml"},
        Case{"rule given twice across files", "rules/qt.toml", kRule,
             "rules/qt.toml:1: rule 'CYP2C9 | WARFARIN | azole antifungal' is given twice "
             "(first at " + kPairs + ":1)"},
        Case{"unknown file", "rules.toml", kRule,
             "rules.toml:1: not a file of the interaction tables (products.toml, "
             "classes.toml, label_pass.toml, rules/*.toml)"},
        Case{"label pass for no drug", "label_pass.toml",
             Replaced(kLabelPass, "\"WARFARIN\"", "\"WARFARINE\""),
             "label_pass.toml:2: label pass for 'WARFARINE', which is no generic name of "
             "products.toml"},
        Case{"label pass for a class", "label_pass.toml",
             Replaced(kLabelPass, "\"WARFARIN\"", "\"azole antifungal\""),
             "label_pass.toml:2: label pass for 'azole antifungal', which is no generic name "
             "of products.toml"},
        Case{"label pass given twice", "label_pass.toml", kLabelPass + "\n" + kLabelPass,
             "label_pass.toml:8: label pass 'WARFARIN' is given twice (first at "
             "label_pass.toml:2)"},
        Case{"label pass date in quotes", "label_pass.toml",
             Replaced(kLabelPass, "2026-12-26", "\"2026-12-26\""),
             "label_pass.toml:3: field 'passed' must be a date (2026-12-26, without quotes), "
             "not a text"},
        Case{"label pass without its author", "label_pass.toml",
             Replaced(kLabelPass, "by = \"a content pass\"\n", ""),
             "label_pass.toml:1: missing field 'by' (a text)"}));

}  // namespace
}  // namespace clinavex::testing
