// The translator window: a word field; the phrases holding the words, or
// with the field left empty every phrase by group, in the scrolling window;
// a search that finds nothing says so. After each list the field is ready
// for the next search.
#include <string>

#include "entry/context.h"
#include "lookups/lookup_prompts.h"
#include "lookups/scrolling_text.h"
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
    ShowScrollingText(typed->empty() ? std::string("Translator") : "Translator: " + *typed,
                      PhraseLines(phrases), FormContext);
  }
}

}  // namespace clinavex
