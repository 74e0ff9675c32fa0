// The search on the command line, through the places prepared with the
// program and the user's own topics.
#include "shell/search_command.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "base/json_schema.h"
#include "base/json_text.h"
#include "base/quoted_text.h"
#include "base/cp437.h"
#include "shell/search_corpus.h"

namespace clinavex {

int RunSearchCommand(const std::vector<std::string>& word_list, std::ostream& out, std::ostream& err,
                     bool json) {
  std::string words;
  for (const std::string& word : word_list) words += (words.empty() ? "" : " ") + word;
  if (words.find_first_not_of(" \t") == std::string::npos) {
    err << "clinavex: search: give the words to look for\n";
    return 2;
  }
  const SearchCorpus corpus;
  const std::vector<SearchCorpus::Hit> hits = corpus.Find(words);
  if (hits.empty()) err << "clinavex: nothing holds " << QuotedText(words) << '\n';
  if (json) {
    nlohmann::ordered_json found = nlohmann::ordered_json::array();
    for (const SearchCorpus::Hit& hit : hits) {
      found.push_back({{"where", platform::Cp437ToUtf8(corpus.places()[hit.place].where)},
                       {"row", platform::Cp437ToUtf8(hit.row)}});
    }
    out << JsonText(nlohmann::ordered_json{{kJsonSchemaKey, kJsonSchemaVersion},
                                  {"words", words},
                                  {"hits", found}}, 2)
        << '\n';
    return hits.empty() ? 1 : 0;
  }
  if (hits.empty()) return 1;
  for (const SearchCorpus::Hit& hit : hits) {
    out << platform::Cp437ToUtf8(corpus.places()[hit.place].where) << ": " << platform::Cp437ToUtf8(hit.row)
        << '\n';
  }
  return 0;
}

}  // namespace clinavex
