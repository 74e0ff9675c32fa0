// The settings file on disk.
#include "shell/settings_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/graphics/image_encoders.h"

namespace clinavex {

std::filesystem::path XdgProgramDirectory(const char* variable, const char* home_default) {
  const char* set = std::getenv(variable);
  std::filesystem::path base;
  // The XDG base directory rules ignore a relative path.
  if (set != nullptr && set[0] == '/') {
    base = set;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    base = std::filesystem::path(home) / home_default;
  } else {
    return {};
  }
  return base / "clinavex";
}

std::filesystem::path SettingsPath() {
  const std::filesystem::path directory = XdgProgramDirectory("XDG_CONFIG_HOME", ".config");
  return directory.empty() ? directory : directory / "settings.ini";
}

namespace {

// A settings file is a few lines; a larger one is no settings file.
constexpr std::size_t kLargestSettings = 4096;

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a directory";
  if (S_ISFIFO(mode)) return "a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  return "not a regular file";
}

}  // namespace

Settings LoadSettings(const std::filesystem::path& path, std::string& notice) {
  notice.clear();
  if (path.empty()) return {};
  const std::string defaults = "; using the default settings";
  // Never waiting on what is put there (a FIFO), and reading only a
  // regular file, and of it no more than a settings file can hold.
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT) notice = "clinavex: cannot read " + path.string() + " (" + std::strerror(errno) + ")" + defaults;
    return {};
  }
  struct stat status {};
  if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    notice = "clinavex: " + path.string() + " is " + KindOf(status.st_mode) + defaults;
    close(fd);
    return {};
  }
  std::string content;
  char buffer[1024];
  int failure = 0;
  while (content.size() <= kLargestSettings) {
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) failure = errno;
    if (n <= 0) break;
    content.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  if (failure != 0) {
    notice = "clinavex: cannot read " + path.string() + " (" + std::strerror(failure) + ")" + defaults;
    return {};
  }
  if (content.size() > kLargestSettings) {
    notice = "clinavex: " + path.string() + " is damaged (too long)" + defaults;
    return {};
  }
  const ParsedSettings parsed = ParseSettings(content);
  if (!parsed.notice.empty()) {
    notice = "clinavex: " + path.string() + " is damaged (" + parsed.notice +
             "); its other lines are used";
  }
  return parsed.settings;
}

bool SaveSettings(const std::filesystem::path& path, const Settings& settings, std::string& error) {
  if (path.empty()) {
    error = "no place for the settings (HOME is not set)";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  if (ec) {
    error = "cannot make " + path.parent_path().string() + ": " + ec.message();
    return false;
  }
  // A temporary file of its own (mkstemp) beside the file the path names,
  // through a link (settings kept with the dotfiles) to the link's target,
  // the link left as it is; renamed over the file with its mode.
  std::string reason;
  if (!platform::ReplaceFile(path.string(), FormatSettings(settings), reason)) {
    error = "cannot write " + path.string() + ": " + reason;
    return false;
  }
  return true;
}

}  // namespace clinavex
