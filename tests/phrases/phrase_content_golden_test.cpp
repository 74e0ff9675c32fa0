// The translator's phrases as the user meets them, against files kept in
// tests/phrases/golden/: the whole book as `clinavex translate
// --list` prints it and a few searches. The book is generated from
// data/content/phrases/ at build time; these files hold what the program
// printed before.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden_file.h"

namespace clinavex {
namespace {

TEST(PhraseContent, TheBookAndItsSearchesAreUnchanged) {
  testing::ExpectGolden("tests/phrases/golden", "list.txt",
                        testing::RunBinary({"translate", "--list"}));
  std::string found;
  for (const std::vector<std::string>& words : std::vector<std::vector<std::string>>{
           {"dolor"}, {"pain"}, {"riñones"}, {"cada", "ocho"}, {"medicine"}, {"xyzzy"}, {"once"}}) {
    std::vector<std::string> args = {"translate"};
    args.insert(args.end(), words.begin(), words.end());
    found += "$ clinavex translate";
    for (const std::string& w : words) found += " " + w;
    found += "\n" + testing::RunBinary(args);
  }
  testing::ExpectGolden("tests/phrases/golden", "searches.txt", found);
}

}  // namespace
}  // namespace clinavex
