// A scratch topics directory for one test: XDG_DATA_HOME points into a
// fresh temporary directory while the guard lives.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "support/temp_directory.h"
#include "user_topics/format/user_topic_file.h"

namespace clinavex::testing {

class ScratchTopics {
 public:
  ScratchTopics() {
    const char* previous = ::getenv("XDG_DATA_HOME");
    if (previous != nullptr) previous_ = previous, had_previous_ = true;
    ::setenv("XDG_DATA_HOME", dir_.path().c_str(), 1);
  }
  ~ScratchTopics() {
    if (had_previous_) {
      ::setenv("XDG_DATA_HOME", previous_.c_str(), 1);
    } else {
      ::unsetenv("XDG_DATA_HOME");
    }
  }
  ScratchTopics(const ScratchTopics&) = delete;
  ScratchTopics& operator=(const ScratchTopics&) = delete;

  std::filesystem::path topics() const { return UserTopicsDirectory(); }
  // Writes a topic file as it would be on disk.
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const {
    std::filesystem::create_directories(topics());
    const std::filesystem::path path = topics() / (std::string(name) + ".topic");
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }
  std::string Read(std::string_view name) const {
    std::ifstream in(topics() / (std::string(name) + ".topic"), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  const std::filesystem::path& root() const { return dir_.path(); }

 private:
  fixtures::TempDirectory dir_;
  std::string previous_;
  bool had_previous_ = false;
};

}  // namespace clinavex::testing
