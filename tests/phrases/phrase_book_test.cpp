// The translator's phrase book: its shape, the search by any word in
// either language without regard to accents or case, and `clinavex
// translate`.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "phrases/phrase_book.h"
#include "phrases/translate_command.h"

namespace clinavex {
namespace {

TEST(PhraseBook, EveryGroupHoldsPhrasesThatFitAndNoneRepeats) {
  std::set<std::string_view> english;
  std::map<std::string_view, int> per_group;
  for (const Phrase& p : PhraseBook()) {
    EXPECT_FALSE(p.english.empty());
    EXPECT_FALSE(p.spanish.empty()) << p.english;
    EXPECT_TRUE(english.insert(p.english).second) << p.english;
    ++per_group[p.group];
    // The window shows the Spanish after 6 blanks on a 77-column line.
    const auto characters = std::count_if(p.spanish.begin(), p.spanish.end(),
                                          [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_LE(p.english.size() + 2, 77u) << p.english;
    EXPECT_LE(characters + 6, 77) << p.spanish;
  }
  for (std::string_view g : PhraseGroups()) EXPECT_GT(per_group[g], 0) << g;
  EXPECT_EQ(per_group.size(), PhraseGroups().size());
}

TEST(PhraseBook, FoldingTakesOffAccentsCaseAndPunctuation) {
  EXPECT_EQ(FoldedText("¿Le duele el oído?"), " le duele el oido ");
  EXPECT_EQ(FoldedText("RIÑONES, Útero"), "rinones  utero");
  EXPECT_EQ(FoldedText("a\xFF" "b"), "a b");  // a stray byte is a blank
}

TEST(PhraseBook, SearchByAnyWordInEitherLanguage) {
  struct Case {
    std::string_view words;
    std::string_view must_find;  // the English of a phrase in the result
  };
  const Case cases[] = {
      {"kidney", "Do you have kidney disease?"},
      {"RINONES", "kidneys"},              // Spanish, no tilde, capitals
      {"riñones", "kidneys"},
      {"oido", "Do you have ear pain?"},   // accent left off
      {"dolor cabeza", "Do you have a headache?"},  // every word must be there
      {"breath deep", "Take a deep breath."},
      {"cada ocho", "Every eight hours."},
      {"embaraz", "Are you pregnant?"},    // a word's beginning
  };
  for (const Case& c : cases) {
    const auto found = FindPhrases(c.words);
    EXPECT_TRUE(std::any_of(found.begin(), found.end(),
                            [&](const Phrase* p) { return p->english == c.must_find; }))
        << c.words;
  }
  // Every word must begin a word: "dolor cabeza" is not "dolor" alone.
  for (const Phrase* p : FindPhrases("dolor cabeza")) {
    EXPECT_NE(FoldedText(p->spanish).find("cabeza"), std::string::npos) << p->english;
  }
  EXPECT_TRUE(FindPhrases("").empty());
  EXPECT_TRUE(FindPhrases("?!").empty());
  EXPECT_TRUE(FindPhrases("xyzzy").empty());
  EXPECT_TRUE(FindPhrases("ain").empty());  // inside a word ("pain") is not a beginning
}

TEST(PhraseBook, SearchEntriesHoldBothLanguages) {
  const auto entries = TranslatorSearchEntries();
  ASSERT_EQ(entries.size(), PhraseBook().size());
  EXPECT_EQ(entries.front().title, "Translator: Hello, I am the doctor.");
  EXPECT_EQ(entries.front().lines.back(), "Hola, soy el médico.");
}

TEST(TranslateCommand, FoundListedAndRefused) {
  std::ostringstream out, err;
  EXPECT_EQ(RunTranslateCommand({"kidneys"}, false, out, err), 0);
  EXPECT_EQ(out.str(), "Body parts\n  kidneys\n      los riñones\n");
  std::ostringstream all, none;
  EXPECT_EQ(RunTranslateCommand({}, true, all, err), 0);
  const std::string listed = all.str();
  EXPECT_EQ(static_cast<std::size_t>(std::count(listed.begin(), listed.end(), '\n')),
            PhraseBook().size() * 2 + PhraseGroups().size() * 2 - 1);
  std::ostringstream e1, e2, e3;
  EXPECT_EQ(RunTranslateCommand({"xyzzy"}, false, none, e1), 1);
  EXPECT_EQ(e1.str(), "clinavex: translate: no phrase holds \"xyzzy\"\n");
  EXPECT_EQ(RunTranslateCommand({}, false, none, e2), 2);
  EXPECT_EQ(RunTranslateCommand({"pain"}, true, none, e3), 2);
  EXPECT_EQ(none.str(), "");
}

}  // namespace
}  // namespace clinavex
