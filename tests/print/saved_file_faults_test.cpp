// Files saved from the print preview (a PDF or a text file, the off-work
// certificate's among them) and a chart's PNG, onto places where the save
// cannot go as asked: a full disk, a file size limit, a read-only
// directory, dangling links, a FIFO, a directory, names at and past the
// file system's 255 bytes, and a program killed while saving. Each leaves
// the previous file or a whole new one, and a failure says why in one line.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/graphics/image_encoders.h"
#include "print/education_sheets.h"
#include "print/off_work_certificate.h"
#include "print/print_item.h"
#include "support/full_disk.h"
#include "support/temp_directory.h"

namespace clinavex {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// The names in a directory other than `keep`: a temporary file left over.
std::vector<std::string> Leftovers(const fs::path& dir, const std::vector<std::string>& keep) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (std::find(keep.begin(), keep.end(), name) == keep.end()) names.push_back(name);
  }
  return names;
}

// One way of saving: its name and the save itself (empty: saved; else the
// reason).
struct Writer {
  const char* name;
  std::function<std::string(const std::string&)> save;
};

std::vector<Writer> Writers() {
  OffWorkCertificate certificate;
  certificate.name = "Jane O'Brien";
  certificate.from = {2027, 1, 4};
  certificate.to = CalendarDate{2027, 1, 8};
  certificate.reason = "No lifting over 10 kg";
  certificate.clinician = "Dr A. Jones";
  certificate.written = {2026, 12, 26};
  const PrintItem off_work = OffWorkItem(certificate);
  const PrintItem sheet = EducationSheetItem("Cystitis");
  platform::IndexedImage chart;
  chart.width = 64;
  chart.height = 48;
  chart.pixels.resize(64 * 48);
  // Colours that do not compress away: the file is some kilobytes.
  std::minstd_rand colours(3);
  for (std::uint8_t& pixel : chart.pixels) pixel = static_cast<std::uint8_t>(colours() % 16);
  return {
      {"certificate PDF", [off_work](const std::string& p) { return SaveItemPdf(off_work, p); }},
      {"certificate text", [off_work](const std::string& p) { return SaveItemText(off_work, p); }},
      {"sheet PDF", [sheet](const std::string& p) { return SaveItemPdf(sheet, p); }},
      {"sheet text", [sheet](const std::string& p) { return SaveItemText(sheet, p); }},
      {"chart PNG",
       [chart](const std::string& p) {
         std::string error;
         return platform::WritePngFile(p, chart, error) ? std::string() : error;
       }},
  };
}

// What a writer writes when nothing is in the way.
std::string WholeFile(const Writer& writer) {
  fixtures::TempDirectory dir;
  const fs::path path = dir.path() / "whole";
  EXPECT_EQ(writer.save(path.string()), "") << writer.name;
  return ReadFile(path).value_or("");
}

constexpr const char* kBefore = "the file as it was before\n";

// A place a save goes to: made in `dir`, returning the name to save as and
// the file that must afterwards hold its previous bytes or a whole new file.
struct Fault {
  const char* name;
  std::function<std::optional<fs::path>(const fs::path& dir, const testing::FullDisk* disk, fs::path& written)>
      make;
  enum Outcome { kRefused, kSaved, kEither } outcome;
  const char* said;  // part of the reason for a refusal; empty: any
};

std::vector<Fault> Faults() {
  const bool root = ::geteuid() == 0;
  return {
      {"read-only directory",
       [](const fs::path& dir, const testing::FullDisk*, fs::path& written) -> std::optional<fs::path> {
         fs::create_directory(dir / "ro");
         std::ofstream(dir / "ro" / "out") << kBefore;
         ::chmod((dir / "ro").c_str(), 0500);
         written = dir / "ro" / "out";
         return written;
       },
       root ? Fault::kEither : Fault::kRefused, root ? "" : "Permission denied"},
      {"dangling link into a missing directory",
       [](const fs::path& dir, const testing::FullDisk*, fs::path& written) -> std::optional<fs::path> {
         fs::create_symlink(dir / "gone" / "out", dir / "link");
         written = dir / "gone" / "out";
         return dir / "link";
       },
       Fault::kRefused, "No such file or directory"},
      {"dangling link in its own directory",  // the file it names is made
       [](const fs::path& dir, const testing::FullDisk*, fs::path& written) -> std::optional<fs::path> {
         fs::create_symlink("named", dir / "link");
         written = dir / "named";
         return dir / "link";
       },
       Fault::kSaved, ""},
      {"FIFO",
       [](const fs::path& dir, const testing::FullDisk*, fs::path& written) -> std::optional<fs::path> {
         if (::mkfifo((dir / "fifo").c_str(), 0600) != 0) return std::nullopt;
         written = dir / "none";
         return dir / "fifo";
       },
       Fault::kRefused, "is a FIFO"},
      {"directory",
       [](const fs::path& dir, const testing::FullDisk*, fs::path& written) -> std::optional<fs::path> {
         fs::create_directory(dir / "sub");
         written = dir / "none";
         return dir / "sub";
       },
       Fault::kRefused, "is a directory"},
      {"name of 255 bytes, the longest there is",
       [](const fs::path& dir, const testing::FullDisk*, fs::path& written) -> std::optional<fs::path> {
         written = dir / std::string(255, 'n');
         std::ofstream(written) << kBefore;
         return written;
       },
       Fault::kSaved, ""},
      {"name of 256 bytes",
       [](const fs::path& dir, const testing::FullDisk*, fs::path& written) -> std::optional<fs::path> {
         written = dir / std::string(256, 'n');
         return written;
       },
       Fault::kRefused, "File name too long"},
      {"full disk",
       [](const fs::path&, const testing::FullDisk* disk, fs::path& written) -> std::optional<fs::path> {
         if (disk == nullptr || !disk->mounted()) return std::nullopt;
         written = disk->dir() / "out";
         std::ofstream(written) << kBefore;
         disk->Fill();
         return written;
       },
       Fault::kRefused, "No space left on device"},
  };
}

TEST(SavedFileFaults, ThePreviousFileOrAWholeNewOneAndOneLineWhy) {
  for (const Writer& writer : Writers()) {
    const std::string whole = WholeFile(writer);
    ASSERT_FALSE(whole.empty()) << writer.name;
    for (const Fault& fault : Faults()) {
      fixtures::TempDirectory dir;
      const bool on_disk = std::string_view(fault.name) == "full disk";
      const std::unique_ptr<testing::FullDisk> disk = on_disk ? std::make_unique<testing::FullDisk>() : nullptr;
      fs::path written;
      const std::optional<fs::path> target = fault.make(dir.path(), disk.get(), written);
      if (!target) {
        std::printf("%s onto a %s: not tried (cannot be made here)\n", writer.name, fault.name);
        continue;
      }
      const std::optional<std::string> before = ReadFile(written);
      const std::string error = writer.save(target->string());
      const std::string where = std::string(writer.name) + " onto a " + fault.name + ": ";
      const std::optional<std::string> after = ReadFile(written);
      if (error.empty()) {
        EXPECT_NE(fault.outcome, Fault::kRefused) << where << "saved";
        EXPECT_EQ(after, whole) << where << "saved, but not whole";
      } else {
        EXPECT_NE(fault.outcome, Fault::kSaved) << where << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << where << error;
        EXPECT_NE(error.find(fault.said), std::string::npos) << where << error;
        EXPECT_EQ(after, before) << where << "failed, and the previous file changed";
      }
      // No temporary file is left beside the target.
      for (const fs::path& place : {dir.path(), written.parent_path()}) {
        std::error_code ec;
        if (!fs::is_directory(place, ec)) continue;
        EXPECT_EQ(Leftovers(place, {written.filename().string(), "link", "fifo", "sub", "ro", "filler"}),
                  std::vector<std::string>{})
            << where << error;
      }
      ::chmod((dir.path() / "ro").c_str(), 0700);
    }
  }
}

// A file size limit (ulimit -f) below the file: the write fails with
// "File too large" rather than the signal ending the program, and the
// previous file stays. In a child, so the limit ends with it.
TEST(SavedFileFaults, AFileSizeLimitLeavesThePreviousFile) {
  for (const Writer& writer : Writers()) {
    fixtures::TempDirectory dir;
    const fs::path target = dir.path() / "out";
    std::ofstream(target) << kBefore;
    int report[2];
    ASSERT_EQ(::pipe(report), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::signal(SIGXFSZ, SIG_IGN);  // as the program does
      const rlimit limit{100, 100};
      ::setrlimit(RLIMIT_FSIZE, &limit);
      const std::string error = writer.save(target.string());
      (void)!::write(report[1], error.data(), error.size());
      ::_exit(0);
    }
    ::close(report[1]);
    std::string error;
    char buffer[256];
    for (ssize_t n; (n = ::read(report[0], buffer, sizeof buffer)) > 0;) error.append(buffer, static_cast<std::size_t>(n));
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << writer.name << " " << status;
    EXPECT_EQ(error, std::strerror(EFBIG)) << writer.name;
    EXPECT_EQ(ReadFile(target), kBefore) << writer.name;
    EXPECT_EQ(Leftovers(dir.path(), {"out"}), std::vector<std::string>{}) << writer.name;
  }
}

// Killed while saving, again and again over the same file: the file is
// always the previous one or a whole new one. A signal the program can
// catch leaves nothing beside it. SIGKILL may come in the instant a whole
// new file has a hidden second name before it is renamed over the old one,
// and leave that; never a part of a file (the bytes are written into a
// file with no name until they are all on disk).
TEST(SavedFileFaults, KilledWhileSavingLeavesTheOldFileOrAWholeNewOne) {
  std::mt19937 random(7);
  for (const Writer& writer : Writers()) {
    const std::string whole = WholeFile(writer);
    for (const int signal_number : {SIGKILL, SIGTERM, SIGHUP}) {
      fixtures::TempDirectory dir;
      const fs::path target = dir.path() / "out";
      for (int round = 0; round < 6; ++round) {
        std::ofstream(target, std::ios::trunc) << kBefore;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
          for (;;) writer.save(target.string());
        }
        ::usleep(std::uniform_int_distribution<unsigned>(0, 3000)(random));
        ::kill(child, signal_number);
        int status = 0;
        ::waitpid(child, &status, 0);
        const std::optional<std::string> now = ReadFile(target);
        EXPECT_TRUE(now == kBefore || now == whole) << writer.name << " signal " << signal_number;
        if (signal_number != SIGKILL) {
          EXPECT_EQ(Leftovers(dir.path(), {"out"}), std::vector<std::string>{})
              << writer.name << " signal " << signal_number;
        }
        for (const std::string& name : Leftovers(dir.path(), {"out"})) {
          EXPECT_EQ(name.front(), '.') << writer.name << ": " << name;
          EXPECT_EQ(ReadFile(dir.path() / name), whole) << writer.name << ": " << name << " is a part";
          fs::remove(dir.path() / name);
        }
      }
    }
  }
}

}  // namespace
}  // namespace clinavex
