// Running a content generator on files written for the test.
#include "generator_run.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "golden_file.h"

namespace clinavex::testing {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

GeneratorRun RunGenerator(const std::vector<std::pair<std::string, std::string>>& files) {
  static std::atomic<int> runs{0};
  const char* generator = std::getenv("CLINAVEX_GENERATOR");
  GeneratorRun run;
  if (generator == nullptr) {
    run.errors = "CLINAVEX_GENERATOR is not set";
    return run;
  }
  const std::filesystem::path folder = std::filesystem::current_path() / "content-test" /
                                       (std::to_string(::getpid()) + "-" + std::to_string(runs++));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::string command = "cd " + ShellQuoted(folder.string()) + " && " + ShellQuoted(generator) + " out.cpp";
  for (const auto& [name, text] : files) {
    const std::filesystem::path path = folder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    command += " " + ShellQuoted(name);
  }
  command += " 2>errors.txt";
  const int status = std::system(command.c_str());
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = ReadAll(folder / "errors.txt");
  if (std::filesystem::exists(folder / "out.cpp")) run.output = ReadAll(folder / "out.cpp");
  std::filesystem::remove_all(folder);
  return run;
}

void ExpectStoppedWith(const GeneratorRun& run, const std::string& error) {
  EXPECT_EQ(run.exit_code, 1) << run.errors;
  EXPECT_EQ(run.output, "") << "nothing written";
  EXPECT_NE(run.errors.find(error + "\n"), std::string::npos)
      << "expected: " << error << "\ngot:\n" << run.errors;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
  const std::size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace clinavex::testing
