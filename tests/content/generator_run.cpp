// Running a content generator on files written for the test.
#include "generator_run.h"

#include <sys/wait.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace clinavex::testing {
namespace {

std::string Quoted(const std::string& word) {
  std::string quoted = "'";
  for (const char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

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
  std::string command = "cd " + Quoted(folder.string()) + " && " + Quoted(generator) + " out.cpp";
  for (const auto& [name, text] : files) {
    const std::filesystem::path path = folder / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    command += " " + Quoted(name);
  }
  command += " 2>errors.txt";
  const int status = std::system(command.c_str());
  run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.errors = ReadAll(folder / "errors.txt");
  if (std::filesystem::exists(folder / "out.cpp")) run.output = ReadAll(folder / "out.cpp");
  std::filesystem::remove_all(folder);
  return run;
}

}  // namespace clinavex::testing
