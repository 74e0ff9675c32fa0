// clinavex_search_corpus FILE: writes the search's places of the program's
// own texts (every fixed source of SearchSources) as constant data, C++
// source for the program, so that a search looks through them without
// drawing a page. Run by the build; the program installs them at start.
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>

#include "shell/score_screens.h"
#include "shell/search_corpus.h"

namespace {

// A string literal holding `text` byte for byte: printable ASCII as it is,
// every other byte as a three-digit octal escape (which no following digit
// can lengthen).
std::string Literal(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && c != '"' && c != '\\' && c != '?') {
      out += c;
    } else {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\%03o", byte);
      out += escape;
    }
  }
  return out + "\"";
}

}  // namespace

int main(int argc, char** argv) {
  using namespace clinavex;
  if (argc != 2) {
    std::fprintf(stderr, "usage: clinavex_search_corpus FILE\n");
    return 2;
  }
  // The scores' F4 and F5 screens join their tables at the program's start:
  // here too, so that the prepared places are the ones the program has.
  InstallScoreScreens();
  // The texts one after another, cut into literals of a line each.
  std::string text;
  std::string table;
  const std::vector<SearchSource>& sources = SearchSources();
  for (std::size_t s = 0; s < sources.size(); ++s) {
    if (!sources[s].fixed) continue;
    const SearchPlaces places = CollectSourcePlaces(sources[s], PlaceText::kDrawn);
    for (std::size_t i = 0; i < places.size(); ++i) {
      const PreparedText prepared = PrepareText(places[i]);
      const std::size_t where = text.size();
      text += places[i].where;
      const std::size_t rows = text.size();
      text += prepared.rows;
      text += prepared.upper;
      table += "    {" + std::to_string(where) + ", " + std::to_string(places[i].where.size()) + ", " +
               std::to_string(rows) + ", " + std::to_string(prepared.rows.size()) + ", " +
               std::to_string(s) + ", " + std::to_string(i) + "},\n";
    }
  }
  std::string literals = text.empty() ? "    \"\"\n" : "";
  for (std::size_t at = 0; at < text.size(); at += 64) {
    literals += "    " + Literal(std::string_view(text).substr(at, 64)) + "\n";
  }
  const std::string out =
      "// The search's places of the program's own texts, made by clinavex_search_corpus\n"
      "// (tools/search_corpus_generator.cpp) when the program is built.\n"
      "#include \"shell/prepared_search_places.h\"\n\n"
      "namespace clinavex {\nnamespace {\n\n"
      "constexpr PreparedSearchPlace kPlaces[] = {\n" + table + "};\n\n"
      "constexpr char kText[] =\n" + literals + "    ;\n\n"
      "}  // namespace\n\n"
      "PreparedSearchPlaces ProgramSearchPlaces() {\n"
      "  return {kPlaces, std::string_view(kText, sizeof kText - 1)};\n}\n\n"
      "}  // namespace clinavex\n";
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file << out;
  file.close();
  if (!file) {
    std::fprintf(stderr, "clinavex_search_corpus: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
