// Loose names: the whole name wins over a start, a start over a word; one
// match is found, several are ambiguous, none is nothing.
#include "base/name_match.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace clinavex {
namespace {

constexpr std::string_view kNames[] = {"Breast mass", "GI bleed (upper)", "STD's", "Lung",
                                       "Pharynx/sinus", "Back pain", "Tylenol OD", "Breast"};

TEST(NameMatch, WholeNameThenStartThenWord) {
  struct Case {
    std::string_view typed;
    NameMatch::Kind kind;
    std::vector<std::size_t> candidates;
  };
  const Case cases[] = {
      {"breast", NameMatch::kFound, {7}},         // the whole name, not also "Breast mass"
      {"BREAST M", NameMatch::kFound, {0}},
      {"gi bleed", NameMatch::kFound, {1}},
      {"  lung ", NameMatch::kFound, {3}},
      {"std", NameMatch::kFound, {2}},            // a start
      {"sinus", NameMatch::kFound, {4}},          // a word after "/"
      {"upper", NameMatch::kFound, {1}},          // a word after "("
      {"od", NameMatch::kFound, {6}},
      {"b", NameMatch::kAmbiguous, {0, 5, 7}},
      {"ass", NameMatch::kNone, {}},              // inside a word only
      {"", NameMatch::kNone, {}},
      {"lungs", NameMatch::kNone, {}},
  };
  for (const Case& c : cases) {
    const NameMatch m = MatchName(c.typed, kNames);
    EXPECT_EQ(m.kind, c.kind) << c.typed;
    if (c.kind != NameMatch::kNone) {
      EXPECT_EQ(m.candidates, c.candidates) << c.typed;
    }
    if (c.kind == NameMatch::kFound) {
      EXPECT_EQ(m.index, c.candidates.front()) << c.typed;
    }
  }
  EXPECT_EQ(CandidateList(MatchName("b", kNames), kNames), "Breast mass, Back pain, Breast");
}

}  // namespace
}  // namespace clinavex
