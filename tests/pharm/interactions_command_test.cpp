// `clinavex interactions`: its refusals of bad names (exit code 2), the
// names the dictionary does not know (exit code 1), and its text and JSON
// output.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "pharm/interactions_command.h"

namespace clinavex {
namespace {

struct CommandRun {
  int code;
  std::string out;
  std::string err;
};

CommandRun Interactions(const std::vector<std::string>& names, bool json = false) {
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunInteractionsCommand(names, json, out, err);
  return {code, out.str(), err.str()};
}

TEST(InteractionsCommand, RefusesWhatTheMedicationFieldWouldNotTake) {
  struct Case {
    std::vector<std::string> names;
    std::string error;  // a part of the one-line error
  };
  const Case cases[] = {
      {{}, "one to five medication names, not 0"},
      {{"A", "B", "C", "D", "E", "F"}, "one to five medication names, not 6"},
      {{"TYLENOL", "TYLENOL #3"}, "\"TYLENOL #3\" may hold only letters, blanks, \"-\" and \"/\""},
      {{"MOTRIN", "ACE INHIBITOR THIAZIDES"}, "\"ACE INHIBITOR THIAZIDES\" is longer than 22"},
      {{"MOTRIN", ""}, "an empty medication name"},
      // Echoed safely: printable UTF-8 as it is, control and stray bytes escaped.
      {{"B\xC3\xA9TA"}, "\"B\xC3\xA9TA\" may hold only"},
      {{"TYLENOL\x1B[2J"}, "\"TYLENOL\\e[2J\" may hold only"},
      {{"A\xC2\x9B" "2J\xFF"}, "\"A\\xC2\\x9B2J\\xFF\" may hold only"},
      {{std::string(100000, 'Z')}, "\"" + std::string(60, 'Z') + "...\" is longer than 22"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Interactions(c.names);
    const std::string shown = c.names.empty() ? "(none)" : c.names.back();
    EXPECT_EQ(run.code, 2) << shown;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << shown << ": " << run.err;
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << shown << ": " << run.err;
    EXPECT_EQ(run.out, "") << shown;
  }
  // 22 characters are accepted as far as the field goes.
  EXPECT_NE(Interactions({"ACE INHIBITOR THIAZIDE"}).code, 2);
}

TEST(InteractionsCommand, UnknownNameIsReportedInCapitals) {
  const CommandRun run = Interactions({"xyzzy", "Frobnil"});
  EXPECT_EQ(run.code, 1);
  EXPECT_EQ(run.err, "XYZZY not found...check spelling\nFROBNIL not found...check spelling\n");
  EXPECT_EQ(run.out, "");
}

TEST(InteractionsCommand, ListsNamesThenInteractionLines) {
  const std::string hepatotoxicity =
      "   Severe hepatotoxicity with acetaminophen in chronic alcoholics\n";
  struct Case {
    std::vector<std::string> names;
    std::string out;
  };
  const Case cases[] = {
      {{"tylenol", "BEER"},
       "TYLENOL (ACETAMINOPHEN)\nBEER (ALCOHOL)\n\n"
       "ACETAMINOPHEN (TYLENOL) and ALCOHOL (BEER):\n" +
           hepatotoxicity + "ALCOHOL (BEER) and ACETAMINOPHEN (TYLENOL):\n" + hepatotoxicity},
      {{"PROPRANOLOL", "INSULIN"},
       "PROPRANOLOL (A BETA-BLOCKER)\nINSULIN\n\n"
       "A BETA-BLOCKER (PROPRANOLOL) and INSULIN:\n"
       "   Inhibition of symptoms (and blunted recovery) of hypoglycemia\n"},
      {{"POTASSIUM", "POTASSIUM"},
       "POTASSIUM\nPOTASSIUM\n\n"
       "POTASSIUM and POTASSIUM:\n   Caution: risk of hyperkalemia with concurrent use\n"
       "POTASSIUM and POTASSIUM:\n   Caution: risk of hyperkalemia with concurrent use\n"},
      {{"CYTOXAN", "ANECTINE"},
       "CYTOXAN (AN ALKYLATING AGENT)\nANECTINE (A NEUROMUSCULAR BLOCKING AGENT)\n\n"
       "AN ALKYLATING AGENT (CYTOXAN) and A NEUROMUSCULAR BLOCKING AGENT (ANE:\n"
       "   Increased neuromuscular blockade; support ventilation until recovery\n"},
      {{"CYTOXAN", "PAVULON"},
       "CYTOXAN (AN ALKYLATING AGENT)\nPAVULON (A NEUROMUSCULAR BLOCKING AGENT)\n\n"
       "No interactions noted...\n"},
      {{"TYLENOL"}, "TYLENOL (ACETAMINOPHEN)\n\nLess than two medications entered...\n"},
      // Arrows and beta as Unicode.
      {{"PROPRANOLOL", "THEOPHYLLINE"},
       "PROPRANOLOL (A BETA-BLOCKER)\nTHEOPHYLLINE (A THEOPHYLLINE)\n\n"
       "A BETA-BLOCKER (PROPRANOLOL) and A THEOPHYLLINE (THEOPHYLLINE):\n"
       "   Avoid \xCE\xB2-blocker use in asthmatics\n"},
  };
  for (const Case& c : cases) {
    const CommandRun run = Interactions(c.names);
    EXPECT_EQ(run.code, 0) << c.names.front() << run.err;
    EXPECT_EQ(run.out, c.out) << c.names.front();
    EXPECT_EQ(run.err, "") << c.names.front();
  }

  // ZESTERETIC and MOTRIN: the ACE inhibitor entry, then the two NSAID
  // entries for diuretics.
  const CommandRun zesteretic = Interactions({"ZESTERETIC", "MOTRIN"});
  std::istringstream lines(zesteretic.out);
  std::vector<std::string> headers;
  for (std::string line; std::getline(lines, line);) {
    if (line.ends_with(":")) headers.push_back(line);
  }
  EXPECT_EQ(headers, (std::vector<std::string>{
                         "ACE INHIBITOR/THIAZIDE (ZESTERETIC) and AN NSAID (MOTRIN):",
                         "AN NSAID (MOTRIN) and ACE INHIBITOR/THIAZIDE (ZESTERETIC):",
                         "AN NSAID (MOTRIN) and ACE INHIBITOR/THIAZIDE (ZESTERETIC):"}));
}

TEST(InteractionsCommand, JsonGivesNamesAndInteractions) {
  const CommandRun run = Interactions({"PROPRANOLOL", "THEOPHYLLINE", "TYLENOL"}, true);
  ASSERT_EQ(run.code, 0) << run.err;
  const nlohmann::json expected = {
      {"medications",
       {{{"name", "PROPRANOLOL"}, {"canonical", "A BETA-BLOCKER"}},
        {{"name", "THEOPHYLLINE"}, {"canonical", "A THEOPHYLLINE"}},
        {{"name", "TYLENOL"}, {"canonical", "ACETAMINOPHEN"}}}},
      {"interactions",
       {{{"header", "A BETA-BLOCKER (PROPRANOLOL) and A THEOPHYLLINE (THEOPHYLLINE):"},
         {"effect", "Avoid \xCE\xB2-blocker use in asthmatics"}}}},
  };
  EXPECT_EQ(nlohmann::json::parse(run.out), expected);

  const nlohmann::json single = nlohmann::json::parse(Interactions({"TYLENOL"}, true).out);
  EXPECT_EQ(single["interactions"], nlohmann::json::array());
  EXPECT_EQ(single["medications"].size(), 1u);
}

}  // namespace
}  // namespace clinavex
