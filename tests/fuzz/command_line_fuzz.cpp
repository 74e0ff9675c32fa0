// The command line with every command on arbitrary arguments. The input's
// first byte picks the command (or none), the rest is split at NUL bytes
// into at most 24 arguments (the checker's 20 names and options). A --png or --pdf file and a --printer
// destination are always redirected into a temporary directory (a PNG or
// a PDF may also go to standard output), and TERM is "dumb" so that the
// interactive program and the terminal chart refuse at once instead of
// taking over the fuzzer's terminal. The user's own files (topics, the
// settings, the recent list) are the scratch directory's: a few topics of
// the user's own are there for `own:` names, one of them with a Latin-1
// byte and one named like a built-in topic.
//
// Besides the sanitizers' checks: every run ends with exit code 0, 1 or 2,
// and an error is said on one line.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "calc/cardiac_risk.h"
#include "shell/command_line.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

// The scratch directory, made at the first call and removed at exit. It is
// never destroyed, so the exit handler can still read its name.
const std::string& ChartDirectory() {
  static const std::string* const directory = [] {
    char name[] = "/tmp/clinavex-fuzz-XXXXXX";
    const char* made = mkdtemp(name);
    if (made == nullptr) std::abort();
    return new std::string(made);
  }();
  static const int removed_at_exit = std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(*directory, ignored);
  });
  (void)removed_at_exit;
  return *directory;
}

// New commands go at the end, so that the corpus keeps its meaning.
const char* const kCommands[] = {"interactions", "calc", "chart", "topics", "topic",
                                 "antibiotics", "sheets", "sheet", "help", "--help",
                                 "--version", "prevention", "dose", "translate", "off-work",
                                 "search", "names"};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("TERM", "dumb", 1);
  setenv("CLINAVEX_DATA_DIR", CLINAVEX_DATA_SOURCE_DIR, 1);
  const std::string home = ChartDirectory() + "/home";
  for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_STATE_HOME"}) {
    setenv(name, home.c_str(), 1);
  }
  const std::filesystem::path topics = home + "/clinavex/topics";
  std::filesystem::create_directories(topics);
  const std::pair<const char*, const char*> kTopics[] = {
      {"Asthma plan", "Step 1: SABA as needed\nStep 2: low-dose ICS\n\f\nRefer if unstable\n"},
      {"Calcium", "A topic named like a built-in one\n"},
      {"latin1", "caf\xe9 au lait\nmore text after\n"},
  };
  for (const auto& [name, text] : kTopics) {
    std::ofstream(topics / (std::string(name) + ".topic"), std::ios::binary) << text;
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::vector<std::string> words{"clinavex"};
  const std::size_t pick = data[0] % (std::size(kCommands) + 1);
  if (pick < std::size(kCommands)) words.emplace_back(kCommands[pick]);
  std::string word;
  for (std::size_t i = 1; i < size && words.size() < 26; ++i) {
    if (data[i] == 0) {
      words.push_back(word);
      word.clear();
    } else {
      word += static_cast<char>(data[i]);
    }
  }
  if (size > 1 && words.size() < 26) words.push_back(word);
  // No file outside the temporary directory is ever written.
  const std::string chart = ChartDirectory() + "/chart.png";
  const std::string pdf = ChartDirectory() + "/printout.pdf";
  const std::string printer = "file:" + ChartDirectory() + "/printed";
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i].starts_with("--png=")) {
      words[i] = "--png=" + chart;
    } else if (words[i] == "--png" && i + 1 < words.size()) {
      words[i + 1] = words[i + 1] == "-" ? "-" : chart;
    } else if (words[i].starts_with("--pdf=")) {
      words[i] = "--pdf=" + pdf;
    } else if (words[i] == "--pdf" && i + 1 < words.size()) {
      words[i + 1] = words[i + 1] == "-" ? "-" : pdf;
    } else if (words[i].starts_with("--printer=")) {
      words[i] = "--printer=" + printer;
    } else if (words[i] == "--printer" && i + 1 < words.size()) {
      words[i + 1] = printer;
    }
  }
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);

  clinavex::SetRiskTableDirectory({});
  std::ostringstream out, err;
  const int code = clinavex::RunCommandLine(static_cast<int>(words.size()), argv.data(), out, err);
  Require(code >= 0 && code <= 2);
  const std::string said = err.str();
  if (code == 2) {
    Require(!said.empty() && said.find('\n') == said.size() - 1);
  }
  std::error_code ec;
  std::filesystem::remove(chart, ec);
  std::filesystem::remove(pdf, ec);
  std::filesystem::remove(ChartDirectory() + "/printed", ec);
  return 0;
}
