// The translator window: a word field; the phrases holding the words, or
// with the field left empty every phrase by group, in the scrolling window;
// a search that finds nothing says so. After each list the field is ready
// for the next search.
#include <string>

#include "entry/context.h"
#include "entry/lookup_prompts.h"
#include "entry/scrolling_text.h"
#include "lookups/translator.h"
#include "phrases/phrase_book.h"

namespace clinavex {
namespace {

constexpr int kWordsWidth = 30;

}  // namespace

void ShowTranslator() {
  static constexpr WordPrompt kPrompt{{12, 5, 68, 12}, "Translator: English - Espa\xA4ol",
                                      "An English or Spanish word or two (no accents",
                                      "needed); <Enter> alone lists every phrase.", "Words:",
                                      kWordsWidth};
  for (;;) {
    FormContext = kTranslatorContext;
    const std::optional<std::string> typed = AskWords(kPrompt);
    if (!typed) return;
    std::vector<const Phrase*> phrases;
    if (typed->empty()) {
      for (const Phrase& p : PhraseBook()) phrases.push_back(&p);
    } else {
      phrases = FindPhrases(*typed);
    }
    if (phrases.empty()) {
      ShowRefusal("No phrase holds", *typed);
      continue;
    }
    // A search's lines open with its warnings (a Spanish word that reads
    // as English).
    std::vector<std::string> lines = typed->empty() ? std::vector<std::string>{}
                                                    : PhraseNotes(phrases);
    for (std::string& line : PhraseLines(phrases)) lines.push_back(std::move(line));
    ShowScrollingText(typed->empty() ? std::string("Translator") : "Translator: " + *typed,
                      lines, FormContext);
  }
}

}  // namespace clinavex
