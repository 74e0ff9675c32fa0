// The interaction content as the user meets it, against files kept in
// tests/pharm/golden/interactions/: the whole table listing (text and
// JSON) and a set of checks on real pairs, run on the real binary, and the
// resolution of every product name. The mechanism tables are generated
// from data/content/interactions/ at build time; these files hold what the
// program printed before, so a change to the data that changes an output
// shows here. CLINAVEX_UPDATE_GOLDEN=1 writes the files instead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden_file.h"
#include "pharm/names/drug_names.h"
#include "pharm/rules/mechanism_rules.h"

namespace clinavex {
namespace {

using testing::RunBinary;

void ExpectGolden(const std::string& name, const std::string& actual) {
  testing::ExpectGolden("tests/pharm/golden/interactions", name, actual);
}

TEST(InteractionContent, TheTableListingIsUnchanged) {
  ExpectGolden("table.txt", RunBinary({"interactions", "--table"}));
  ExpectGolden("table.json", RunBinary({"interactions", "--table", "--json"}));
}

// Products, combination brands, classes, specific pairs, the three-drug
// rule, the older tables, a pair that does not interact, a misspelling.
TEST(InteractionContent, ChecksOfRealPairsAreUnchanged) {
  const std::vector<std::vector<std::string>> checks = {
      {"paxlovid", "simvastatin"},
      {"simvastatin", "clarithromycin"},
      {"apixaban", "clarithromycin"},
      {"rivaroxaban", "clarithromycin"},
      {"warfarin", "fluconazole"},
      {"hydrocodone/apap", "alprazolam"},
      {"lisinopril", "hydrochlorothiazide", "ibuprofen"},
      {"zestoretic", "spironolactone", "k-dur"},
      {"entresto", "lisinopril"},
      {"advair", "paxlovid"},
      {"theo-24", "cipro"},
      {"St. John's wort", "sprintec"},
      {"sertraline", "tramadol", "linezolid"},
      {"digoxin", "amiodarone", "propafenone"},
      {"hyzaar", "lithium"},
      {"aspirin", "ibuprofen"},
      {"chlorpromazine", "sotalol"},
      {"tylenol", "valium"},
      {"atenolol", "diltiazem"},
      {"vytorin", "cardizem cd"},
      {"caduet", "clarithromycin"},
      {"--json", "levofloxacin", "prednisone"},
      {"--json", "metformin", "iv contrast", "glipizide", "bactrim"},
      {"amlodipine", "metformin"},
      {"simvastatn", "clarithromycin"},
  };
  std::string all;
  for (const std::vector<std::string>& words : checks) {
    std::string shown = "$ clinavex interactions";
    for (const std::string& word : words) shown += " " + word;
    std::vector<std::string> args = {"interactions"};
    args.insert(args.end(), words.begin(), words.end());
    all += shown + "\n" + RunBinary(args);
  }
  ExpectGolden("checks.txt", all);
}

// Every name of every product as the checker resolves it.
TEST(InteractionContent, EveryProductNameResolvesAsBefore) {
  std::string all;
  for (const DrugProduct& product : DrugProducts()) {
    for (std::string_view name : product.names) {
      const auto resolved = ResolveDrugName(name);
      all += std::string(name) + "\t";
      if (!resolved) {
        all += "(not resolved)\n";
        continue;
      }
      all += resolved->canonical;
      for (const std::string& ingredient : resolved->ingredients) all += "\t" + ingredient;
      all += "\n";
    }
  }
  ExpectGolden("product_names.tsv", all);
}

}  // namespace
}  // namespace clinavex
