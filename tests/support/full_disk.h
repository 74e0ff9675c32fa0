// A small file system (a 64 KiB tmpfs) mounted on a fresh directory for
// one test and taken away again however the test ends; Fill() writes a
// file until no block is left. Mounting needs root: a test skips when
// mounted() is false.
#pragma once

#include <stdlib.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace clinavex::testing {

class FullDisk {
 public:
  FullDisk() {
    char name[] = "/tmp/clinavex-full-XXXXXX";
    if (::mkdtemp(name) == nullptr) return;
    dir_ = name;
    mounted_ = ::mount("tmpfs", name, "tmpfs", 0, "size=64k") == 0;
  }
  ~FullDisk() {
    if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
    std::error_code ignored;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ignored);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::filesystem::path& dir() const { return dir_; }

  void Fill() const {
    std::ofstream filler(dir_ / "filler", std::ios::binary);
    const std::string block(4096, 'x');
    for (int i = 0; i < 64 && filler; ++i) filler << block << std::flush;
  }

 private:
  std::filesystem::path dir_;
  bool mounted_ = false;
};

}  // namespace clinavex::testing
