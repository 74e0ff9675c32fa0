// The phrase book's generator on small files, each breaking one rule: the
// build-time error names the file and line, the exit code is not zero and
// nothing is written; the sound file generates the book and its groups.
#include <gtest/gtest.h>

#include <string>

#include "generator_run.h"

namespace clinavex::testing {
namespace {

const std::string kPhrases =
    "# a comment\n"
    "group\tenglish\tspanish\n"
    "Greeting\tGood morning.\tBuenos días.\n"
    "Greeting\tWhat is your name?\t¿Cómo se llama?\n"
    "Symptoms\tDo you have pain?\t¿Tiene dolor?\n";

const std::string kFile = "phrases.tsv";

TEST(PhraseBookGenerator, TheSoundFileGeneratesTheBookAndItsGroups) {
  const GeneratorRun run = RunGenerator({{kFile, kPhrases}});
  EXPECT_EQ(run.exit_code, 0) << run.errors;
  for (const char* expected : {"groups = {\n      \"Greeting\",\n      \"Symptoms\",\n  };",
                               "{\"Greeting\", \"What is your name?\", \"¿Cómo se llama?\"},"}) {
    EXPECT_NE(run.output.find(expected), std::string::npos) << expected << "\n" << run.output;
  }
}

struct Case {
  const char* what;
  std::string text;
  std::string error;  // one line of the errors
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.what; }

class BadPhraseFile : public ::testing::TestWithParam<Case> {};

TEST_P(BadPhraseFile, StopsTheBuildAtTheLine) {
  const Case& c = GetParam();
  ExpectStoppedWith(RunGenerator({{kFile, c.text}}), c.error);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, BadPhraseFile,
    ::testing::Values(
        Case{"misnamed column", Replaced(kPhrases, "\tspanish", "\tespanol"),
             kFile + ":2: the first line must name the columns, separated by tabs: group, english, "
                     "spanish"},
        Case{"Spanish left out", Replaced(kPhrases, "\tBuenos días.", "\t"),
             kFile + ":3: column 'spanish' is empty"},
        Case{"blanks for a tab", Replaced(kPhrases, "\tBuenos días.", "    Buenos días."),
             kFile + ":3: 2 fields where the columns are 3 (group, english, spanish); fields are "
                     "separated by one tab"},
        Case{
            "English given twice", Replaced(kPhrases, "What is your name?", "Good morning."),
            kFile + ":4: English phrase 'Good morning.' is given twice (first at " + kFile + ":3)"},
        Case{"group not kept together", kPhrases + "Greeting\tGood evening.\tBuenas noches.\n",
             kFile + ":6: group 'Greeting' comes back after 'Symptoms': keep a group's phrases "
                     "together"},
        Case{"blank at the end", Replaced(kPhrases, "Buenos días.", "Buenos días. "),
             kFile + ":3: column 'spanish' begins or ends with a blank"},
        Case{"not UTF-8",
             Replaced(kPhrases, "días",
                      "d\xED"
                      "as"),
             kFile + ":3: column 'spanish' is not UTF-8 text"},
        Case{"Spanish too wide", Replaced(kPhrases, "¿Tiene dolor?", std::string(69, 'a') + "ñ"),
             kFile + ":5: column 'spanish' is 70 characters, more than the 69 that fit: '" +
                 std::string(69, 'a') + "ñ'"}));

}  // namespace
}  // namespace clinavex::testing
