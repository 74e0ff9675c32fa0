// Golden files and runs of the real binary.
#include "golden_file.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace clinavex::testing {
std::string ShellQuoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

void ExpectGolden(const std::string& folder, const std::string& name, const std::string& actual) {
  const char* source = std::getenv("CLINAVEX_SOURCE_DIR");
  const std::string path =
      std::string(source != nullptr ? source : ".") + "/" + folder + "/" + name;
  if (std::getenv("CLINAVEX_UPDATE_GOLDEN") != nullptr) {
    std::ofstream(path, std::ios::binary) << actual;
    return;
  }
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "no golden " << path;
  std::stringstream expected;
  expected << in.rdbuf();
  // The first differing line, not the whole listing.
  if (actual != expected.str()) {
    std::istringstream a(actual), e(expected.str());
    std::string line_a, line_e;
    int line = 1;
    while (std::getline(a, line_a) && std::getline(e, line_e) && line_a == line_e) ++line;
    ADD_FAILURE() << name << " differs at line " << line << ":\n  now:    " << line_a
                  << "\n  before: " << line_e;
  }
}

std::string RunBinary(const std::vector<std::string>& words) {
  const char* binary = std::getenv("CLINAVEX_BINARY");
  std::string command = ShellQuoted(binary != nullptr ? binary : "clinavex");
  for (const std::string& word : words) command += " " + ShellQuoted(word);
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return "cannot run " + command;
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;)
    output.append(buffer, n);
  const int status = pclose(pipe);
  return output + "[exit " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + "]\n";
}

}  // namespace clinavex::testing
