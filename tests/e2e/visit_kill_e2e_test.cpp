// The real binary killed at moments of a visit, with SIGKILL, SIGTERM and
// SIGHUP: her record set, a form with her values offered, its result, the
// visit summary's preview, its save window with the name typed, the save
// itself (stopped at each of its first system calls through ptrace, or at
// a seeded random moment after Enter) and after it. Then no file under the
// program's XDG directories, home, temporary or working directory holds a
// value of hers but the summary asked for, which is whole and readable by
// its owner alone, and the working directory holds nothing else (no
// temporary file of the save, whole or in part).
#include <gtest/gtest.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "e2e/visit_scratch.h"

namespace clinavex::e2e {
namespace {

namespace fs = std::filesystem;
using std::chrono::milliseconds;

// The moments of the visit, in its order.
enum class Stage { kPatientSet, kInForm, kFormDone, kPreview, kNameTyped, kSaving, kSaved };

constexpr const char* kStageNames[] = {"patient set", "in a form", "form done", "preview",
                                       "name typed",  "saving",    "saved"};

// The program stopped at each of its system calls, entry and exit, by
// ptrace, while the test runs it on; its output is read meanwhile so that
// it never waits on the terminal.
class SyscallStops {
 public:
  SyscallStops(PtySession& session, pid_t pid) : session_(session), pid_(pid) {
    if (::ptrace(PTRACE_SEIZE, pid, nullptr, PTRACE_O_TRACESYSGOOD) != 0) return;
    attached_ = ::ptrace(PTRACE_INTERRUPT, pid, nullptr, nullptr) == 0 && Wait();
  }
  ~SyscallStops() {
    if (attached_ && !gone_) ::ptrace(PTRACE_DETACH, pid_, nullptr, nullptr);
  }
  SyscallStops(const SyscallStops&) = delete;
  SyscallStops& operator=(const SyscallStops&) = delete;
  bool attached() const { return attached_; }

  // On to the next system-call stop; false when the program ended or the
  // deadline passed.
  bool Next() {
    if (!attached_ || gone_) return false;
    if (::ptrace(PTRACE_SYSCALL, pid_, nullptr, reinterpret_cast<void*>(static_cast<long>(pending_))) != 0) {
      return false;
    }
    pending_ = 0;
    return Wait();
  }

  // On to the entry of the call that creates a file in `directory` (open
  // with O_CREAT, or O_TMPFILE on the directory itself).
  bool ToCreateIn(const std::string& directory) {
    while (Next()) {
      __ptrace_syscall_info info{};
      if (::ptrace(PTRACE_GET_SYSCALL_INFO, pid_, reinterpret_cast<void*>(sizeof info), &info) <= 0) {
        continue;
      }
      if (info.op != PTRACE_SYSCALL_INFO_ENTRY) continue;
      std::uint64_t path = 0, flags = 0;
      if (info.entry.nr == SYS_openat) {
        path = info.entry.args[1];
        flags = info.entry.args[2];
#ifdef SYS_open
      } else if (info.entry.nr == SYS_open) {
        path = info.entry.args[0];
        flags = info.entry.args[1];
#endif
      } else {
        continue;
      }
      const bool creates = (flags & O_CREAT) != 0 || (flags & O_TMPFILE) == O_TMPFILE;
      if (!creates) continue;
      const std::string name = ReadString(path);
      if (name == directory || name.starts_with(directory + "/")) return true;
    }
    return false;
  }

  // Lets the program run on, untraced, with `signal_number` sent.
  void DetachWith(int signal_number) {
    if (!attached_ || gone_) return;
    ::kill(pid_, signal_number);
    ::ptrace(PTRACE_DETACH, pid_, nullptr, nullptr);
    gone_ = true;
  }
  // SIGKILL, at the stop the program is in.
  void Kill() {
    ::kill(pid_, SIGKILL);
    gone_ = true;
  }

 private:
  // Waits for the next stop of the program, passing on signals meant for
  // it; true at a system-call stop.
  bool Wait() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (;;) {
      int status = 0;
      const pid_t got = ::waitpid(pid_, &status, __WALL | WNOHANG);
      if (got == 0) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        session_.Settle(milliseconds(1));
        continue;
      }
      if (got != pid_ || !WIFSTOPPED(status)) {
        gone_ = true;
        return false;
      }
      const int stop = WSTOPSIG(status);
      if (stop == (SIGTRAP | 0x80)) return true;
      if (status >> 16 == PTRACE_EVENT_STOP) {
        if (!first_stop_seen_) {
          first_stop_seen_ = true;
          return true;
        }
      } else {
        pending_ = stop;  // a signal for the program: delivered as it goes on
      }
      if (::ptrace(PTRACE_SYSCALL, pid_, nullptr, reinterpret_cast<void*>(static_cast<long>(pending_))) != 0) {
        return false;
      }
      pending_ = 0;
    }
  }

  // The string at `address` in the program.
  std::string ReadString(std::uint64_t address) const {
    std::string text;
    constexpr std::uint64_t kPage = 4096;
    while (text.size() < 8192) {
      char buffer[kPage];
      const std::size_t length = kPage - address % kPage;
      iovec local{buffer, length};
      iovec remote{reinterpret_cast<void*>(address), length};
      const ssize_t n = ::process_vm_readv(pid_, &local, 1, &remote, 1, 0);
      if (n <= 0) break;
      const std::string_view got(buffer, static_cast<std::size_t>(n));
      const std::size_t end = got.find('\0');
      text += got.substr(0, end);
      if (end != std::string_view::npos) break;
      address += static_cast<std::uint64_t>(n);
    }
    return text;
  }

  PtySession& session_;
  pid_t pid_;
  bool attached_ = false;
  bool gone_ = false;
  bool first_stop_seen_ = false;
  int pending_ = 0;
};

// Enter in the save window, and Y to the question whether to replace the
// file there, typed ahead.
std::string SaveKeys(bool replace) { return replace ? "\rY" : "\r"; }

// Keys, then a wait for the screen to show `text`.
bool Keys(PtySession& session, std::string_view keys, std::string_view text) {
  session.SendRaw(keys);
  return session.WaitForText(text, std::chrono::seconds(20));
}

// The visit up to `stage`: her record, Formulas > Cr clearance with her
// values offered and kept with Enter, its result, Print > Visit summary,
// and its save as a PDF (D) or a text file (T) under the offered name in
// the working directory. With `replace`, a whole summary of that name is
// saved first, so that the save asks to replace it. kSaving stops with the
// name typed, for the caller to start the save.
bool Reach(PtySession& session, Stage stage, char format, bool replace) {
  if (!session.PassStartScreens() || !SetHer(session)) return false;
  if (stage == Stage::kPatientSet) return true;
  const std::string to_clearance = std::string(keys::Right) + std::string(keys::Right) +
                                   std::string(keys::Down) + keys::Times(4, keys::Down) + std::string(keys::Enter);
  if (!Keys(session, to_clearance, "Press any key") || !Keys(session, " ", "Enter-keep patient's")) return false;
  if (stage == Stage::kInForm) return true;
  if (!Keys(session, keys::Times(5, keys::Enter), "ml/min")) return false;
  // The result's boxes closed, one key each, back to the menus.
  for (int boxes = 0; !session.WaitForText("Enter-open menu/run", milliseconds(300)); ++boxes) {
    if (boxes == 20) return false;
    session.SendRaw(" ");
  }
  if (stage == Stage::kFormDone) return true;
  // Back from the form its pull-down is open: along to Print's, down to
  // its third item.
  const std::string to_summary = keys::Times(3, keys::Right) + keys::Times(2, keys::Down) + std::string(keys::Enter);
  if (!Keys(session, to_summary, "C-copy")) return false;
  if (replace) {
    if (!Keys(session, std::string(1, format), "File name") || !Keys(session, "\r", "saved as")) return false;
  }
  if (stage == Stage::kPreview) return true;
  if (!Keys(session, std::string(1, format), "File name")) return false;
  if (stage == Stage::kNameTyped || stage == Stage::kSaving) return true;
  return Keys(session, SaveKeys(replace), "saved as");
}

struct Kill {
  Stage stage;
  int signal;
  char format = 'D';  // the summary saved as a PDF (D) or a text file (T)
  bool replace = false;
  // In the save: the system-call stop after its file is first created
  // (0: at the entry of that call) where the signal comes; -1, a seeded
  // random delay after Enter instead.
  int step = -1;
};

std::string Describe(const Kill& k) {
  return std::string(kStageNames[static_cast<int>(k.stage)]) + ", signal " + std::to_string(k.signal) + ", " +
         k.format + (k.replace ? ", replacing" : "") + (k.stage == Stage::kSaving ? ", step " + std::to_string(k.step) : "");
}

// The whole summaries, as a save of the same visit left alone writes them.
struct WholeSummaries {
  std::string pdf, text;
};

std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

std::optional<WholeSummaries> SaveWhole() {
  WholeSummaries whole;
  for (const char format : {'D', 'T'}) {
    VisitScratch scratch;
    PtySession session(scratch.Options());
    if (!Reach(session, Stage::kSaved, format, false)) {
      ADD_FAILURE() << "the save of the whole summary: " << session.Screen();
      return std::nullopt;
    }
    (format == 'D' ? whole.pdf : whole.text) =
        ReadAll(scratch.work() / (format == 'D' ? "visit-summary.pdf" : "visit-summary.txt"));
  }
  return whole;
}

// One run of the visit ended by `kill`, and what it left.
void RunAndCheck(const Kill& kill, const WholeSummaries& whole, std::mt19937& random, int& caught_saving) {
  SCOPED_TRACE(Describe(kill));
  VisitScratch scratch;
  ASSERT_FALSE(scratch.dir().empty());
  const std::string file = kill.format == 'D' ? "visit-summary.pdf" : "visit-summary.txt";
  {
    PtySession session(scratch.Options());
    ASSERT_TRUE(Reach(session, kill.stage, kill.format, kill.replace)) << session.Screen();
    bool traced = false;
    if (kill.stage == Stage::kSaving && kill.step >= 0) {
      // Where the program may not be traced the row takes a delay instead.
      SyscallStops stops(session, session.Pid());
      traced = stops.attached();
      if (traced) {
        session.SendRaw(SaveKeys(kill.replace));
        ASSERT_TRUE(stops.ToCreateIn(scratch.work().string())) << session.Screen();
        ++caught_saving;
        for (int i = 0; i < kill.step && stops.Next(); ++i) {
        }
        if (kill.signal == SIGKILL) {
          stops.Kill();
        } else {
          stops.DetachWith(kill.signal);
        }
      }
    }
    if (!traced) {
      if (kill.stage == Stage::kSaving) {
        session.SendRaw(SaveKeys(kill.replace));
        ::usleep(std::uniform_int_distribution<unsigned>(0, 20000)(random));
      }
      session.Signal(kill.signal);
    }
    ASSERT_TRUE(session.WaitExit(std::chrono::seconds(20)).has_value());
  }
  // In the working directory only the summary asked for, whole, and hers
  // alone to read.
  for (const auto& entry : fs::directory_iterator(scratch.work())) {
    EXPECT_EQ(entry.path().filename(), file) << "left in the working directory";
  }
  const fs::path summary = scratch.work() / file;
  if (fs::exists(summary)) {
    EXPECT_TRUE(kill.stage >= Stage::kSaving || kill.replace);
    EXPECT_EQ(ReadAll(summary), kill.format == 'D' ? whole.pdf : whole.text) << "not whole";
    struct stat status {};
    ASSERT_EQ(::stat(summary.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 07777, 0600u);
  } else {
    EXPECT_TRUE(kill.stage < Stage::kSaved) << "saved, and gone";
  }
  const std::vector<std::string> found = scratch.FilesHoldingHerValues(summary);
  EXPECT_TRUE(found.empty()) << found.front();
}

TEST(VisitKills, NoValueOfHersIsLeftOnDiskButTheWholeSummaryAskedFor) {
  const std::optional<WholeSummaries> whole = SaveWhole();
  ASSERT_TRUE(whole.has_value());
  ASSERT_TRUE(whole->pdf.starts_with("%PDF-")) << whole->pdf.substr(0, 40);
  ASSERT_NE(whole->text.find("AMIODARONE"), std::string::npos) << whole->text;
  std::vector<Kill> kills = {
      {Stage::kPatientSet, SIGKILL},
      {Stage::kInForm, SIGTERM},
      {Stage::kFormDone, SIGHUP},
      {Stage::kPreview, SIGKILL},
      {Stage::kNameTyped, SIGHUP},
      {Stage::kNameTyped, SIGKILL, 'T'},
      {Stage::kSaved, SIGKILL},
      {Stage::kSaved, SIGTERM, 'T'},
      // In the save, at each of its first steps from the create of its file
      // to its name given (and past it), a text file and a PDF, new or
      // replacing one there.
      {Stage::kSaving, SIGKILL, 'D', false, 0},
      {Stage::kSaving, SIGKILL, 'D', false, 1},
      {Stage::kSaving, SIGKILL, 'D', false, 2},
      {Stage::kSaving, SIGKILL, 'D', false, 3},
      {Stage::kSaving, SIGKILL, 'D', false, 5},
      {Stage::kSaving, SIGKILL, 'D', false, 7},
      {Stage::kSaving, SIGKILL, 'D', false, 9},
      {Stage::kSaving, SIGKILL, 'D', false, 12},
      {Stage::kSaving, SIGKILL, 'T', false, 2},
      {Stage::kSaving, SIGKILL, 'T', false, 6},
      {Stage::kSaving, SIGKILL, 'D', true, 3},
      {Stage::kSaving, SIGKILL, 'D', true, 8},
      {Stage::kSaving, SIGKILL, 'T', true, 10},
      {Stage::kSaving, SIGTERM, 'D', false, 2},
      {Stage::kSaving, SIGHUP, 'T', false, 4},
      {Stage::kSaving, SIGTERM, 'D', true, 6},
  };
  // A few seeded random moments: a step of the save, or a delay after Enter.
  std::mt19937 random(static_cast<unsigned>(43));
  constexpr int kSignals[] = {SIGKILL, SIGTERM, SIGHUP};
  for (int i = 0; i < 4; ++i) {
    const bool traced = i % 2 == 0;
    kills.push_back({Stage::kSaving, kSignals[std::uniform_int_distribution<int>(0, 2)(random)],
                     i < 2 ? 'D' : 'T', i == 3, traced ? std::uniform_int_distribution<int>(0, 16)(random) : -1});
  }
  int caught_saving = 0;
  for (const Kill& kill : kills) RunAndCheck(kill, *whole, random, caught_saving);
  std::printf("visit kills: %zu runs, %d stopped inside the save\n", kills.size(), caught_saving);
}

}  // namespace
}  // namespace clinavex::e2e
