// Reading, writing and listing the user's topic files. Nothing here draws.
#include "user_topics/format/user_topic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <system_error>

#include "base/cp437.h"
#include "platform/graphics/image_encoders.h"

namespace clinavex {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kExtension = ".topic";
// A valid topic is at most 4 pages x 22 lines x 78 code points of at most
// 4 bytes, plus line ends: a file far above that is refused unread.
constexpr std::uintmax_t kLargestFile = 64 * 1024;

char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Lower(x) == Lower(y); });
}

std::string Reason(int error) { return std::strerror(error); }

fs::path TopicPath(std::string_view name) {
  return UserTopicsDirectory() / (std::string(name) + std::string(kExtension));
}

// Keeps the first fault found; later ones add only "and more".
class Notice {
 public:
  void Add(std::string text) {
    if (text_.empty()) {
      text_ = std::move(text);
    } else {
      more_ = true;
    }
  }
  std::string str() const { return text_.empty() ? "" : text_ + (more_ ? " (and more)" : ""); }

 private:
  std::string text_;
  bool more_ = false;
};

}  // namespace

bool IsControlCharacter(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

ParsedUserTopic ParseUserTopic(std::string_view bytes) {
  ParsedUserTopic result;
  result.topic.pages.assign(1, {});
  Notice notice;
  std::u32string line;
  bool line_cut = false;
  bool pages_dropped = false;
  bool rows_dropped = false;
  int page = 1;
  int line_number = 1;

  const auto end_line = [&](bool last) {
    if (!line.empty() && line.back() == U'\r') line.pop_back();
    if (line != U"\f" && std::any_of(line.begin(), line.end(), IsControlCharacter)) {
      // Shown, saved and printed as a mark of their own: a form feed or
      // carriage return left in the text would become a page break once
      // saved, and an escape byte would reach the printer as a command.
      notice.Add("line " + std::to_string(line_number) + " of page " + std::to_string(page) +
                 " holds control characters (shown as ?)");
      std::replace_if(line.begin(), line.end(), IsControlCharacter, kReplacementCharacter);
      if (static_cast<int>(line.size()) > kUserTopicColumns) line.resize(kUserTopicColumns);
    }
    if (line == U"\f") {
      if (static_cast<int>(result.topic.pages.size()) == kUserTopicPages) {
        pages_dropped = true;
      } else {
        result.topic.pages.emplace_back();
      }
      rows_dropped = false;
      ++page;
      line_number = 0;
    } else if (!(last && line.empty()) && !pages_dropped) {
      auto& rows = result.topic.pages.back();
      if (static_cast<int>(rows.size()) == kUserTopicRows) {
        if (!rows_dropped) notice.Add("page " + std::to_string(page) + " has more than 22 lines");
        rows_dropped = true;
      } else {
        rows.push_back(line);
      }
    }
    line.clear();
    line_cut = false;
    ++line_number;
  };

  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t start = at;
    const std::optional<char32_t> cp = platform::DecodeUtf8(bytes, at);
    if (!cp) {
      notice.Add("not UTF-8 at byte " + std::to_string(start + 1) + ": shown up to there");
      break;
    }
    if (*cp == U'\n') {
      end_line(false);
      continue;
    }
    char32_t c = *cp;
    if (c == U'\t') c = U' ';
    if (static_cast<int>(line.size()) == kUserTopicColumns && c != U'\r' && c != U'\f') {
      if (!line_cut) {
        notice.Add("line " + std::to_string(line_number) + " of page " + std::to_string(page) +
                   " is longer than 78 characters");
      }
      line_cut = true;
      continue;
    }
    line += c;
  }
  end_line(true);
  if (pages_dropped) notice.Add("it has more than 4 pages");
  result.notice = notice.str();
  return result;
}

bool PlainUserTopicPages(std::string_view bytes, std::vector<std::vector<std::string_view>>& pages) {
  pages.assign(1, {});
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const bool last = end == std::string_view::npos;
    if (last) end = bytes.size();
    const std::string_view line = bytes.substr(start, end - start);
    start = end + 1;
    if (line == "\f") {
      if (static_cast<int>(pages.size()) == kUserTopicPages) return false;
      pages.emplace_back();
      continue;
    }
    const bool plain = std::all_of(line.begin(), line.end(), [](char c) { return c >= 0x20 && c < 0x7F; });
    if (!plain || static_cast<int>(line.size()) > kUserTopicColumns) return false;
    if (static_cast<int>(pages.back().size()) == kUserTopicRows) return false;
    pages.back().push_back(line);
  }
  return true;
}

std::string SerializeUserTopic(const UserTopic& topic) {
  const auto blank = [](const std::vector<std::u32string>& rows) {
    return std::all_of(rows.begin(), rows.end(), [](const std::u32string& row) { return row.empty(); });
  };
  std::size_t pages = topic.pages.size();
  while (pages > 1 && blank(topic.pages[pages - 1])) --pages;
  std::string out;
  for (std::size_t p = 0; p < pages; ++p) {
    if (p > 0) out += "\f\n";
    const auto& rows = topic.pages[p];
    std::size_t used = rows.size();
    while (used > 0 && rows[used - 1].empty()) --used;
    for (std::size_t r = 0; r < used; ++r) out += UserTopicLineUtf8(rows[r]) + "\n";
  }
  return out;
}

std::string UserTopicLineUtf8(const std::u32string& line) {
  std::string out;
  for (char32_t c : line) out += platform::EncodeUtf8(c);
  return out;
}

fs::path UserTopicsDirectory() {
  const char* data_home = std::getenv("XDG_DATA_HOME");
  fs::path base;
  if (data_home != nullptr && data_home[0] == '/') {
    base = data_home;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
    base = fs::path(home) / ".local" / "share";
  } else {
    return {};  // no home to keep them in: not the root directory's
  }
  return base / "clinavex" / "topics";
}

namespace {

// The characters a topic's name may hold, one flag a byte.
constexpr std::array<bool, 256> kNameCharacters = [] {
  std::array<bool, 256> allowed{};
  for (int c = 'A'; c <= 'Z'; ++c) allowed[static_cast<std::size_t>(c)] = true;
  for (int c = 'a'; c <= 'z'; ++c) allowed[static_cast<std::size_t>(c)] = true;
  for (int c = '0'; c <= '9'; ++c) allowed[static_cast<std::size_t>(c)] = true;
  for (char c : std::string_view(" -_'(),.&+")) allowed[static_cast<unsigned char>(c)] = true;
  return allowed;
}();

bool NameCharacter(char c) { return kNameCharacters[static_cast<unsigned char>(c)]; }

// UserTopicNameProblem's rule without its words, for a listing of many files.
bool IsTopicName(std::string_view name) {
  return !name.empty() && name.size() <= kUserTopicNameLength && name.front() != ' ' && name.front() != '.' &&
         name.back() != ' ' && std::all_of(name.begin(), name.end(), NameCharacter);
}

}  // namespace

std::string UserTopicNameProblem(std::string_view name) {
  if (name.empty()) return "a topic needs a name";
  if (name.size() > kUserTopicNameLength) return "a name has at most 35 characters";
  if (name.front() == ' ' || name.front() == '.') return "a name cannot start with a blank or a full stop";
  if (name.back() == ' ') return "a name cannot end with a blank";
  if (!std::all_of(name.begin(), name.end(), NameCharacter)) {
    return "a name holds only letters, digits, blanks and - _ ' ( ) , . & +";
  }
  return "";
}

namespace {

// The temporary file of a save is ".NAME.topic." and six characters; one
// that old was left by a save that never finished (a kill, a power cut).
constexpr auto kStaleTemporaryAge = std::chrono::minutes(10);

bool IsOurTemporary(const std::string& file_name) {
  const std::size_t marker = file_name.rfind(std::string(kExtension) + ".");
  if (file_name.size() < 2 || file_name[0] != '.' || marker == std::string::npos ||
      file_name.size() != marker + kExtension.size() + 1 + 6) {
    return false;
  }
  return UserTopicNameProblem(std::string_view(file_name).substr(1, marker - 1)).empty();
}

void RemoveIfStale(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(fs::symlink_status(path, error))) return;
  const auto written = fs::last_write_time(path, error);
  if (!error && fs::file_time_type::clock::now() - written > kStaleTemporaryAge) fs::remove(path, error);
}

// A file name as it may be shown: bytes outside printable ASCII as "?".
std::string Printable(const std::string& file_name) {
  std::string out = file_name.substr(0, 60);
  for (char& c : out) {
    if (c < 0x20 || c > 0x7E) c = '?';
  }
  return out;
}

}  // namespace

UserTopicFiles ListUserTopicFiles() {
  UserTopicFiles files;
  files.directory = UserTopicsDirectory();
  const fs::path& dir = files.directory;
  if (dir.empty()) return files;
  DIR* stream = ::opendir(dir.c_str());
  if (stream == nullptr) return files;
  // The entry's own type says what it is; only a link (followed, as a
  // topic may be one) or a file system that does not say needs a stat.
  // The names are gathered back to back in one string, and once more in
  // lower case for the sort, so that a directory of thousands of topics
  // costs one string each only when the sorted list is made.
  struct Entry {
    std::uint32_t at;
    std::uint32_t size;
  };
  std::vector<Entry> entries;
  std::string gathered;
  std::string lowered;
  while (const dirent* entry = ::readdir(stream)) {
    const std::string_view file_name = entry->d_name;
    if (file_name == "." || file_name == "..") continue;
    if (file_name.front() == '.' && IsOurTemporary(std::string(file_name))) {
      RemoveIfStale(dir / file_name);
      continue;
    }
    // A file called only ".topic" is hidden, not a topic without a name.
    if (file_name.size() <= kExtension.size() || !file_name.ends_with(kExtension)) continue;
    bool regular = entry->d_type == DT_REG;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat status {};
      regular = ::stat((dir / file_name).c_str(), &status) == 0 && S_ISREG(status.st_mode);
    }
    if (!regular) continue;
    const std::string_view name = file_name.substr(0, file_name.size() - kExtension.size());
    if (!IsTopicName(name)) {
      if (files.left_out++ == 0) files.first_left_out = Printable(std::string(file_name));
      continue;
    }
    entries.push_back({static_cast<std::uint32_t>(gathered.size()), static_cast<std::uint32_t>(name.size())});
    gathered += name;
    lowered += name;
    for (std::size_t i = lowered.size() - name.size(); i < lowered.size(); ++i) lowered[i] = Lower(lowered[i]);
  }
  ::closedir(stream);
  // Sorted ignoring case; names alike but for case keep the directory's
  // order.
  struct Key {
    std::string_view low;
    Entry entry;
  };
  std::vector<Key> keys;
  keys.reserve(entries.size());
  for (const Entry& e : entries) keys.push_back({std::string_view(lowered.data() + e.at, e.size), e});
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.low < b.low; });
  files.names.reserve(keys.size());
  for (const Key& k : keys) files.names.emplace_back(gathered, k.entry.at, k.entry.size);
  return files;
}

std::string LeftOutNotice(const UserTopicFiles& files) {
  if (files.left_out == 0) return "";
  const std::string count =
      files.left_out == 1 ? "1 file is" : std::to_string(files.left_out) + " files are";
  return count + " not listed, as \"" + files.first_left_out +
         "\": a topic's name holds only letters, digits, blanks and - _ ' ( ) , . & +";
}

std::vector<std::string> ListUserTopics() { return ListUserTopicFiles().names; }

bool FindUserTopic(std::string& name) {
  for (const std::string& saved : ListUserTopics()) {
    if (SameIgnoringCase(saved, name)) {
      name = saved;
      return true;
    }
  }
  return false;
}

namespace {

UserTopicStamp StampOf(const struct stat& status) {
  UserTopicStamp stamp;
  stamp.exists = true;
  stamp.device = static_cast<std::uint64_t>(status.st_dev);
  stamp.inode = static_cast<std::uint64_t>(status.st_ino);
  stamp.size = static_cast<std::uint64_t>(status.st_size);
  stamp.modified_ns = static_cast<std::int64_t>(status.st_mtim.tv_sec) * 1000000000 + status.st_mtim.tv_nsec;
  return stamp;
}

constexpr std::string_view kNoPlace = "there is no place for your topics: HOME is not set";

// The topic's file opened for reading, never waiting (a FIFO put there)
// and only when it is a regular file; -1 with `error` otherwise.
int OpenTopicFile(std::string_view name, const fs::path& dir, std::string& error, struct stat& status) {
  if (std::string problem = UserTopicNameProblem(name); !problem.empty()) {
    error = problem;
    return -1;
  }
  if (dir.empty()) {
    error = kNoPlace;
    return -1;
  }
  const fs::path path = dir / (std::string(name) + std::string(kExtension));
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    error = Reason(errno);
    return -1;
  }
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    error = "it is not a regular file";
    ::close(fd);
    return -1;
  }
  return fd;
}

// Reads `fd` to its end, or to `limit` bytes and one more.
bool ReadUpTo(int fd, std::uintmax_t limit, std::string& bytes, std::string& error) {
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      error = Reason(errno);
      return false;
    }
    if (n == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(n));
    if (bytes.size() > limit) return true;
  }
}

}  // namespace

UserTopicStamp StampUserTopic(std::string_view name) {
  struct stat status {};
  if (UserTopicNameProblem(name).empty() && !UserTopicsDirectory().empty() &&
      ::stat(TopicPath(name).c_str(), &status) == 0) {
    return StampOf(status);
  }
  return {};
}

UserTopicLoad LoadUserTopic(std::string_view name) { return LoadUserTopic(name, UserTopicsDirectory()); }

UserTopicLoad LoadUserTopic(std::string_view name, const fs::path& directory) {
  UserTopicLoad load;
  struct stat status {};
  const int fd = OpenTopicFile(name, directory, load.error, status);
  if (fd < 0) return load;
  std::string bytes;
  const bool read = ReadUpTo(fd, kLargestFile, bytes, load.error);
  ::close(fd);
  if (!read) return load;
  load.ok = true;
  load.stamp = StampOf(status);
  load.parsed = ParseUserTopic(bytes.substr(0, kLargestFile));
  if (bytes.size() > kLargestFile && load.parsed.notice.empty()) {
    load.parsed.notice = "the file is larger than a topic";
  }
  return load;
}

void ReadUserTopicFiles(const std::vector<std::string>& names, const fs::path& directory,
                        const std::function<void(std::size_t, std::string_view)>& found) {
  if (directory.empty() || names.empty()) return;
  const int dir_fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd < 0) return;
  std::string bytes;
  std::string file_name;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!IsTopicName(names[i])) continue;
    file_name.assign(names[i]) += kExtension;
    const int fd = ::openat(dir_fd, file_name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    struct stat status {};
    bool read = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    // A topic is replaced whole by a rename, never written in place, so
    // the file opened holds the size it was found with: reading stops
    // there, without a last read to see the end.
    bytes.clear();
    const auto size = static_cast<std::uintmax_t>(std::max<off_t>(status.st_size, 0));
    const std::size_t wanted = static_cast<std::size_t>(std::min(size, kLargestFile + 1));
    bytes.resize(wanted + 1);
    std::size_t have = 0;
    while (read && have < wanted) {
      const ssize_t n = ::read(fd, bytes.data() + have, bytes.size() - have);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) read = false;
      if (n <= 0) break;
      have += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (read) found(i, std::string_view(bytes).substr(0, std::min<std::size_t>(have, kLargestFile)));
  }
  ::close(dir_fd);
}

namespace {

// The largest file whose whole text is kept beside it before a save puts
// only its valid part in its place.
constexpr std::uintmax_t kLargestKept = 16 * 1024 * 1024;

// Copies the topic's file as it is now to the first free name of
// NAME.topic.orig, NAME.topic.orig2 ... (never over an earlier copy), with
// its mode. The copy's file name, or empty with `error`.
std::string KeepOriginal(std::string_view name, std::string& error) {
  struct stat status {};
  const int fd = OpenTopicFile(name, UserTopicsDirectory(), error, status);
  if (fd < 0) return "";
  std::string bytes;
  const bool read = ReadUpTo(fd, kLargestKept, bytes, error);
  ::close(fd);
  if (!read) return "";
  if (bytes.size() > kLargestKept) {
    error = "the file is too large to keep a copy of it";
    return "";
  }
  for (int n = 1; n <= 9; ++n) {
    const std::string copy_name =
        std::string(name) + std::string(kExtension) + ".orig" + (n == 1 ? "" : std::to_string(n));
    const fs::path copy = UserTopicsDirectory() / copy_name;
    const int out = ::open(copy.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                           status.st_mode & 0777);
    if (out < 0 && errno == EEXIST) continue;
    if (out < 0) {
      error = Reason(errno);
      return "";
    }
    // The original's mode exactly, whatever the umask would take from it.
    int failure = ::fchmod(out, status.st_mode & 0777) == 0 ? 0 : errno;
    for (std::size_t at = 0; failure == 0 && at < bytes.size();) {
      const ssize_t n_written = ::write(out, bytes.data() + at, bytes.size() - at);
      if (n_written < 0 && errno == EINTR) continue;
      if (n_written <= 0) {
        failure = n_written < 0 ? errno : EIO;
      } else {
        at += static_cast<std::size_t>(n_written);
      }
    }
    if (failure == 0 && ::fsync(out) != 0) failure = errno;
    if (::close(out) != 0 && failure == 0) failure = errno;
    if (failure != 0) {
      ::unlink(copy.c_str());
      error = Reason(failure);
      return "";
    }
    return copy_name;
  }
  error = "nine copies of its earlier versions are kept already";
  return "";
}

}  // namespace

std::string SaveUserTopic(std::string_view name, const UserTopic& topic, std::string* kept_as) {
  if (std::string problem = UserTopicNameProblem(name); !problem.empty()) return problem;
  const fs::path dir = UserTopicsDirectory();
  if (dir.empty()) return std::string(kNoPlace);
  std::error_code error;
  fs::create_directories(dir, error);
  if (error) return dir.string() + ": " + error.message();
  std::string failure;
  if (kept_as != nullptr) {
    *kept_as = KeepOriginal(name, failure);
    if (kept_as->empty()) return "its whole file could not be kept: " + failure;
  }
  // Written whole beside the old version and renamed over it, with the old
  // file's mode (a new one gets the umask's).
  if (!platform::ReplaceFile(TopicPath(name).string(), SerializeUserTopic(topic), failure)) {
    return failure;
  }
  return "";
}

std::string RemoveUserTopic(std::string_view name) {
  if (std::string problem = UserTopicNameProblem(name); !problem.empty()) return problem;
  if (::unlink(TopicPath(name).c_str()) != 0) return Reason(errno);
  return "";
}

std::string UserTopicDocument(std::string_view name, const UserTopic& topic,
                              std::string_view line_end) {
  std::string out;
  const int pages = static_cast<int>(topic.pages.size());
  for (int p = 0; p < pages; ++p) {
    out += std::string(name) + "   Page " + std::to_string(p + 1) + " of " + std::to_string(pages);
    out += line_end;
    out += line_end;
    for (std::u32string row : topic.pages[static_cast<std::size_t>(p)]) {
      // Nothing of the text reaches the printer as a command.
      std::replace_if(row.begin(), row.end(), IsControlCharacter, kReplacementCharacter);
      out += UserTopicLineUtf8(row);
      out += line_end;
    }
    out += '\f';
    out += line_end;
  }
  return out;
}

}  // namespace clinavex
