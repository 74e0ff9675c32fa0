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
    // The window shows the Spanish after 6 blanks on a 75-column line.
    const auto characters = std::count_if(p.spanish.begin(), p.spanish.end(),
                                          [](char c) { return (c & 0xC0) != 0x80; });
    EXPECT_LE(p.english.size() + 2, 75u) << p.english;
    EXPECT_LE(characters + 6, 75) << p.spanish;
  }
  for (std::string_view g : PhraseGroups()) EXPECT_GT(per_group[g], 0) << g;
  EXPECT_EQ(per_group.size(), PhraseGroups().size());
}

TEST(PhraseBook, FoldingTakesOffAccentsCaseAndPunctuation) {
  EXPECT_EQ(FoldedText("¿Le duele el oído?"), " le duele el oido ");
  EXPECT_EQ(FoldedText("RIÑONES, Útero"), "rinones  utero");
  EXPECT_EQ(FoldedText("a\xFF" "b"), "a b");  // a stray byte is a blank
  // Decomposed text: the accent as a combining mark after its letter.
  EXPECT_EQ(FoldedText("nin\xCC\x83o O\xCC\x81" "RGANO"), "nino organo");
  EXPECT_EQ(FoldedText("ni\xC3\xB1o"), "nino");
  EXPECT_EQ(FoldedText("ni\xF1o"), "ni o");  // Latin-1: not a letter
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
      {"rin\xCC\x83ones", "kidneys"},     // the tilde as a combining mark
      {"PAN\xCC\x83" "ALES", "How many wet diapers today?"},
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

// The phrases as a medical interpreter says them, found by a word of
// either language: the whole Spanish of each.
TEST(PhraseBook, TheMendedAndAddedPhrasesAreFoundAsSaid) {
  struct Case {
    std::string_view words, english, spanish;
  };
  const Case cases[] = {
      {"drinks", "How many drinks a week?", "¿Cuántas bebidas alcohólicas toma a la semana?"},
      {"alcoholicas", "How many drinks a week?", "¿Cuántas bebidas alcohólicas toma a la semana?"},
      {"sleepy child", "Is your child very sleepy or hard to wake?",
       "¿Su hijo/a está muy somnoliento/a o difícil de despertar?"},
      {"despertar", "Is your child very sleepy or hard to wake?",
       "¿Su hijo/a está muy somnoliento/a o difícil de despertar?"},
      {"puffs", "Use the inhaler, two puffs.", "Use el inhalador: dos inhalaciones."},
      {"tired", "Are you tired?", "¿Está cansado/a?"},
      {"dizzy", "Do you feel dizzy?", "¿Se siente mareado/a?"},
      {"breastfeeding", "Are you breastfeeding?", "¿Está dando pecho (amamantando)?"},
      {"amamantando", "Are you breastfeeding?", "¿Está dando pecho (amamantando)?"},
      {"blood thinners", "Do you take blood thinners?",
       "¿Toma anticoagulantes (medicinas para diluir la sangre)?"},
      {"anticoagulantes", "Do you take blood thinners?",
       "¿Toma anticoagulantes (medicinas para diluir la sangre)?"},
      {"weigh", "How much do you weigh?", "¿Cuánto pesa?"},
      {"pesa", "How much do you weigh?", "¿Cuánto pesa?"},
      {"once day", "Once a day.", "Una vez al día."},
  };
  for (const Case& c : cases) {
    const auto found = FindPhrases(c.words);
    const auto it = std::find_if(found.begin(), found.end(),
                                 [&](const Phrase* p) { return p->english == c.english; });
    ASSERT_NE(it, found.end()) << c.words;
    EXPECT_EQ((*it)->spanish, c.spanish) << c.words;
  }
  // Words that were wrong are gone: puffs are not shots, a sleepy child
  // not "asleep".
  for (const Phrase& p : PhraseBook()) {
    for (std::string_view wrong : {"disparos", "muy dormido"}) {
      EXPECT_EQ(p.spanish.find(wrong), std::string_view::npos) << p.english;
    }
  }
}

// Spanish "once" is eleven: a search that finds it says so first.
TEST(PhraseBook, ASearchFindingSpanishOnceWarnsThatItMeansEleven) {
  struct Case {
    std::string_view words;
    bool warned;
  };
  const Case cases[] = {{"once", true}, {"eleven", true}, {"twice", false}, {"kidneys", false}};
  for (const Case& c : cases) {
    const std::vector<std::string> notes = PhraseNotes(FindPhrases(c.words));
    EXPECT_EQ(!notes.empty(), c.warned) << c.words;
    if (c.warned) {
      EXPECT_EQ(notes.front().rfind("Note: Spanish \"once\" means eleven.", 0), 0u) << c.words;
    }
  }
  std::ostringstream out, err;
  EXPECT_EQ(RunTranslateCommand({"once"}, false, out, err), 0);
  EXPECT_EQ(out.str().rfind("Note: Spanish \"once\" means eleven.", 0), 0u) << out.str();
  EXPECT_NE(out.str().find("una vez al d\u00EDa"), std::string::npos) << out.str();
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

// Words that are not UTF-8 are refused rather than searched as other words
// (Latin-1 "ni\xF1o" would be "ni o" and find "No coma ni tome nada.");
// UTF-8, composed or decomposed, is found.
TEST(TranslateCommand, WordsMustBeUtf8) {
  struct Case {
    std::vector<std::string> words;
    int code;
    std::string out_part;  // of the standard output; empty: none
    std::string error;
  };
  const Case cases[] = {
      {{"ni\xF1o"}, 2, "",
       "clinavex: translate: \"ni\\xF1o\" is not UTF-8 text (byte 3); type the words in UTF-8\n"},
      {{"pa\xF1" "ales"}, 2, "", "(byte 3)"},
      {{"kidney", "ri\xF1ones"}, 2, "", "(byte 10)"},
      {{"pa\xC3\xB1" "ales"}, 0, "      ¿Cuántos pañales mojados ha tenido hoy?\n", ""},
      {{"pan\xCC\x83" "ales"}, 0, "      ¿Cuántos pañales mojados ha tenido hoy?\n", ""},
      {{"ni\xC3\xB1o"}, 1, "", "clinavex: translate: no phrase holds \"ni\xC3\xB1o\"\n"},
  };
  for (const Case& c : cases) {
    std::ostringstream out, err;
    EXPECT_EQ(RunTranslateCommand(c.words, false, out, err), c.code) << c.words[0];
    if (c.out_part.empty()) {
      EXPECT_EQ(out.str(), "") << c.words[0];
    } else {
      EXPECT_NE(out.str().find(c.out_part), std::string::npos) << c.words[0] << out.str();
    }
    EXPECT_NE(err.str().find(c.error), std::string::npos) << c.words[0] << ": " << err.str();
  }
}

}  // namespace
}  // namespace clinavex
