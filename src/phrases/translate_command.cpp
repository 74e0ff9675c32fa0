// `clinavex translate`: the phrases found, or the whole book, as the
// translator window lists them (UTF-8).
#include "phrases/translate_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "base/json_schema.h"
#include "base/json_text.h"
#include "base/quoted_text.h"
#include "phrases/phrase_book.h"

namespace clinavex {

int RunTranslateCommand(const std::vector<std::string>& words, bool list, std::ostream& out,
                        std::ostream& err, bool json) {
  std::vector<const Phrase*> phrases;
  if (list) {
    if (!words.empty()) {
      err << "clinavex: translate: give WORDS or --list, not both\n";
      return 2;
    }
    for (const Phrase& p : PhraseBook()) phrases.push_back(&p);
  } else {
    std::string joined;
    for (const std::string& w : words) joined += (joined.empty() ? "" : " ") + w;
    if (FoldedText(joined).find_first_not_of(' ') == std::string::npos) {
      err << "clinavex: translate: give one or more words (or --list)\n";
      return 2;
    }
    phrases = FindPhrases(joined);
    if (phrases.empty()) {
      err << "clinavex: translate: no phrase holds " << QuotedText(joined) << '\n';
      return 1;
    }
    for (const std::string& line : PhraseNotes(phrases)) out << line << '\n';
  }
  if (json) {
    nlohmann::ordered_json found = nlohmann::ordered_json::array();
    for (const Phrase* p : phrases) {
      found.push_back({{"group", p->group}, {"english", p->english}, {"spanish", p->spanish}});
    }
    out << JsonText(nlohmann::ordered_json{{kJsonSchemaKey, kJsonSchemaVersion}, {"phrases", found}}, 2)
        << '\n';
    return 0;
  }
  for (const std::string& line : PhraseLines(phrases)) out << line << '\n';
  return 0;
}

}  // namespace clinavex
