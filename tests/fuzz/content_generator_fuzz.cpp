// The content generators on damaged data files. Each generator has a small
// sound set of files (content_set/GENERATOR, as the build passes them); the
// input's first byte picks one file of one set, the rest replaces that
// file's text, and the generator runs in process on the set.
//
// Besides the sanitizers' checks: a set the generator refuses names each
// fault on one line as "file:line: what is wrong", the file one of its
// inputs and the line one of that file's (the line after the last for a
// fault at its end); a set it takes gives a source.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tools/content/generators.h"

namespace {

namespace fs = std::filesystem;
using clinavex::content::Diagnostics;
using clinavex::content::GeneratorSource;

void Require(bool holds) {
  if (!holds) std::abort();
}

struct Set {
  const char* folder;
  GeneratorSource* generate;
  std::vector<const char*> files;  // in the order the build passes them
};

const Set kSets[] = {
    {"interactions",
     clinavex::content::InteractionTablesSource,
     {"products.toml", "classes.toml", "label_pass.toml", "rules/drug_pairs.toml", "rules/class_pairs.toml",
      "rules/three_drugs.toml"}},
    {"dosing", clinavex::content::DosingTableSource,
     {"amoxicillin.toml", "pregnancy_lactation.toml", "cefdinir.toml"}},
    {"prevention", clinavex::content::PreventionTablesSource, {"recommendations.toml", "immunizations.toml"}},
    {"phrases", clinavex::content::PhraseBookSource, {"phrases.tsv"}},
};

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// The scratch directory the sets are written in, the current directory
// from the first run on (the generators name their inputs from there, as
// in the build); removed at exit.
const std::string& Scratch() {
  static const std::string* const directory = [] {
    char name[] = "/tmp/clinavex-content-fuzz-XXXXXX";
    const char* made = ::mkdtemp(name);
    if (made == nullptr) std::abort();
    return new std::string(made);
  }();
  static const int removed_at_exit = std::atexit([] {
    std::error_code ignored;
    fs::remove_all(*directory, ignored);
  });
  (void)removed_at_exit;
  return *directory;
}

// The sound sets' texts, read once.
std::vector<std::vector<std::string>>& Sound() {
  static std::vector<std::vector<std::string>> texts;
  return texts;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  for (const Set& set : kSets) {
    std::vector<std::string>& texts = Sound().emplace_back();
    for (const char* file : set.files) {
      texts.push_back(ReadWhole(fs::path(CLINAVEX_CONTENT_SET_DIR) / set.folder / file));
      fs::create_directories((fs::path(Scratch()) / set.folder / file).parent_path());
    }
  }
  fs::current_path(Scratch());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::size_t pick = data[0];
  std::size_t s = 0;
  std::size_t total = 0;
  for (const Set& set : kSets) total += set.files.size();
  pick %= total;
  while (pick >= kSets[s].files.size()) pick -= kSets[s++].files.size();
  const Set& set = kSets[s];
  const std::string damaged(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> inputs;
  std::vector<std::size_t> lines;
  for (std::size_t f = 0; f < set.files.size(); ++f) {
    const std::string path = std::string(set.folder) + "/" + set.files[f];
    const std::string& text = f == pick ? damaged : Sound()[s][f];
    WriteWhole(path, text);
    inputs.push_back(path);
    lines.push_back(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  }
  Diagnostics diagnostics;
  const std::string source = set.generate(inputs, diagnostics);
  if (!diagnostics.failed()) {
    Require(!source.empty());
    return 0;
  }
  for (const std::string& error : diagnostics.errors()) {
    Require(error.find('\n') == std::string::npos);
    const auto file = std::find_if(inputs.begin(), inputs.end(), [&](const std::string& input) {
      return error.starts_with(input + ":");
    });
    Require(file != inputs.end());
    std::size_t at = file->size() + 1;
    std::size_t line = 0;
    const std::size_t digits = at;
    while (at < error.size() && error[at] >= '0' && error[at] <= '9' && at - digits < 9) {
      line = line * 10 + static_cast<std::size_t>(error[at++] - '0');
    }
    Require(at > digits && error.compare(at, 2, ": ") == 0);
    Require(line >= 1 && line <= lines[static_cast<std::size_t>(file - inputs.begin())]);
  }
  return 0;
}
