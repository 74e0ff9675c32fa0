// The interaction content as the user meets it, against files kept in
// tests/pharm/golden/interactions/: the whole table listing (text and
// JSON) and a set of checks on real pairs, run on the real binary, and the
// resolution of every product name. The mechanism tables are generated
// from data/content/interactions/ at build time; these files hold what the
// program printed before, so a change to the data that changes an output
// shows here. CLINAVEX_UPDATE_GOLDEN=1 writes the files instead.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pharm/drug_names.h"
#include "pharm/mechanism_rules.h"

namespace clinavex {
namespace {

std::string GoldenPath(const std::string& name) {
  const char* source = std::getenv("CLINAVEX_SOURCE_DIR");
  return std::string(source != nullptr ? source : ".") + "/tests/pharm/golden/interactions/" +
         name;
}

void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string path = GoldenPath(name);
  if (std::getenv("CLINAVEX_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no golden " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  // The first differing line, not the whole listing.
  if (actual != expected.str()) {
    std::istringstream a(actual), e(expected.str());
    std::string line_a, line_e;
    int line = 1;
    while (std::getline(a, line_a) && std::getline(e, line_e) && line_a == line_e) ++line;
    ADD_FAILURE() << name << " differs at line " << line << ":\n  now:    " << line_a
                  << "\n  before: " << line_e;
  }
}

// The words single-quoted for the shell (no word holds a quote but those
// given as '\'').
std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// What the binary prints on both streams, then its exit code.
std::string RunBinary(const std::vector<std::string>& words) {
  const char* binary = std::getenv("CLINAVEX_BINARY");
  std::string command = Quoted(binary != nullptr ? binary : "clinavex");
  for (const std::string& word : words) command += " " + Quoted(word);
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return "cannot run " + command;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) output.append(buffer, n);
  const int status = pclose(pipe);
  return output + "[exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "]\n";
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
