// Scratch directories for file fixtures, removed at the end of the test, and
// guards that make one the current or the risk tables' directory for a while.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace clinavex::fixtures {

class TempDirectory {
 public:
  TempDirectory();
  ~TempDirectory();
  TempDirectory(const TempDirectory&) = delete;
  TempDirectory& operator=(const TempDirectory&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Writes `text` into the file `name` of the directory; returns its path.
  std::filesystem::path Write(std::string_view name, std::string_view text) const;

 private:
  std::filesystem::path path_;
};

class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& directory);
  ~CurrentDirectory();
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  std::filesystem::path previous_;
};

// Makes `directory` the one named by --data-dir for a while: the risk
// tables are looked for there first.
class DataDirectory {
 public:
  explicit DataDirectory(const std::filesystem::path& directory);
  ~DataDirectory();
  DataDirectory(const DataDirectory&) = delete;
  DataDirectory& operator=(const DataDirectory&) = delete;
};

// `count` numbers, the i-th (from 0) given by `value(i)`, written seven to a
// line, followed by `trailer`.
std::string NumbersText(int count, double (*value)(int), std::string_view trailer = "");

}  // namespace clinavex::fixtures
