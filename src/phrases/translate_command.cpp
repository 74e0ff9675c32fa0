// `clinavex translate`: the phrases found, or the whole book, as the
// translator window lists them (UTF-8).
#include "phrases/translate_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "base/cp437.h"
#include "base/json_schema.h"
#include "base/json_text.h"
#include "base/quoted_text.h"
#include "phrases/phrase_book.h"

namespace clinavex {
namespace {

// Where `text` stops being UTF-8, or npos when it is UTF-8 throughout.
std::size_t FirstNonUtf8Byte(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    if (!platform::DecodeUtf8(text, at)) return at;
  }
  return std::string::npos;
}

}  // namespace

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
    // Words in another encoding (a Latin-1 "ni\xF1o") would be searched as
    // other words ("ni o"): they are refused, not guessed at.
    if (const std::size_t bad = FirstNonUtf8Byte(joined); bad != std::string::npos) {
      err << "clinavex: translate: " << QuotedText(joined) << " is not UTF-8 text (byte "
          << bad + 1 << "); type the words in UTF-8\n";
      return 2;
    }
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
