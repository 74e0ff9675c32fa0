// Scratch directories and the current- and data-directory guards (see temp_directory.h).
#include "support/temp_directory.h"

#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <fstream>

#include "calc/cardiac_risk.h"

namespace clinavex::fixtures {

TempDirectory::TempDirectory() {
  static std::atomic<int> counter{0};
  path_ = std::filesystem::temp_directory_path() /
          ("clinavex_calc_" + std::to_string(getpid()) + "_" + std::to_string(counter++));
  std::filesystem::create_directories(path_);
}

TempDirectory::~TempDirectory() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDirectory::Write(std::string_view name, std::string_view text) const {
  const std::filesystem::path file = path_ / name;
  std::ofstream(file, std::ios::binary) << text;
  return file;
}

CurrentDirectory::CurrentDirectory(const std::filesystem::path& directory)
    : previous_(std::filesystem::current_path()) {
  std::filesystem::current_path(directory);
}

CurrentDirectory::~CurrentDirectory() { std::filesystem::current_path(previous_); }

DataDirectory::DataDirectory(const std::filesystem::path& directory) {
  SetRiskTableDirectory(directory);
}

DataDirectory::~DataDirectory() { SetRiskTableDirectory({}); }

std::string NumbersText(int count, double (*value)(int), std::string_view trailer) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    char number[32];
    std::snprintf(number, sizeof number, "%.2f", value(i));
    text += number;
    text += (i % 7 == 6) ? '\n' : ' ';
  }
  text += trailer;
  return text;
}

}  // namespace clinavex::fixtures
