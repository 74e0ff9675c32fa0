// The CUPS port through a private CUPS daemon with a file queue, started
// and stopped here: a sheet arrives byte for byte as one job titled with
// its name; a paused queue and a fake out-of-paper reason hold the wait;
// a queue that refuses jobs and a document cut off midway show the error
// window and leave no job queued. Skipped only when
// cupsd is not installed (scripts/install-deps --test installs it).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "console/window_stack.h"
#include "platform/printer_ports.h"
#include "print/education_sheets.h"
#include "print/printer.h"
#include "support/command_run.h"
#include "support/screen_harness.h"

namespace clinavex {
namespace {

namespace fs = std::filesystem;
namespace keys = testing::keys;

const char* const kCupsd = "/usr/sbin/cupsd";

// A PPD whose filters pass text through unchanged, so the file receives
// exactly the bytes sent.
constexpr std::string_view kPassThroughPpd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PASS.PPD"
*Manufacturer: "Test"
*Product: "(Pass)"
*ModelName: "Pass-through"
*ShortNickName: "Pass-through"
*NickName: "Pass-through"
*cupsFilter: "text/plain 0 gziptoany"
*cupsFilter: "application/octet-stream 0 gziptoany"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Letter
*PageSize Letter: ""
*CloseUI: *PageSize
)ppd";

std::string Capture(const std::string& command) {
  std::string out;
  if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
    char buffer[512];
    while (std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    pclose(pipe);
  }
  return out;
}

void Write(const fs::path& path, std::string_view text) { std::ofstream(path) << text; }

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CupsPrinter : public testing::ScreenTest {
 protected:
  static void SetUpTestSuite() {
    if (access(kCupsd, X_OK) != 0) return;
    char pattern[] = "/tmp/clinavex-cups-XXXXXX";
    dir_ = mkdtemp(pattern);
    chmod(dir_.c_str(), 0755);  // filters run as lp and must reach it
    for (const char* sub : {"spool", "cache", "state", "tmp", "log"}) fs::create_directory(dir_ / sub);
    const std::string d = dir_.string();
    Write(dir_ / "cups-files.conf", "ServerRoot " + d + "\nRequestRoot " + d + "/spool\nCacheDir " +
                                        d + "/cache\nStateDir " + d + "/state\nTempDir " + d +
                                        "/tmp\nAccessLog " + d + "/log/access_log\nErrorLog " + d +
                                        "/log/error_log\nPageLog " + d +
                                        "/log/page_log\nFileDevice Yes\nSystemGroup root lpadmin\n");
    Write(dir_ / "cupsd.conf", "Listen " + d +
                                   "/cups.sock\nBrowsing No\nWebInterface No\nLogLevel warn\n"
                                   "LimitRequestBody 65536\n"
                                   "<Location />\n  Order allow,deny\n  Allow localhost\n"
                                   "</Location>\n");
    Write(dir_ / "pass.ppd", kPassThroughPpd);
    setenv("CUPS_SERVER", (d + "/cups.sock").c_str(), 1);
    unsetenv("LPDEST");
    unsetenv("PRINTER");
    daemon_ = fork();
    if (daemon_ == 0) {
      execl(kCupsd, kCupsd, "-f", "-c", (d + "/cupsd.conf").c_str(), "-s",
            (d + "/cups-files.conf").c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Capture("lpstat -r").find("is running") == std::string::npos &&
           std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    Capture("lpadmin -p Q -E -v file://" + d + "/out.prn -P " + d + "/pass.ppd");
    Capture("lpadmin -d Q");
  }

  static void TearDownTestSuite() {
    if (daemon_ > 0) {
      kill(daemon_, SIGTERM);
      waitpid(daemon_, nullptr, 0);
      daemon_ = 0;
    }
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  void SetUp() override {
    if (access(kCupsd, X_OK) != 0) {
      GTEST_SKIP() << "cupsd is not installed (scripts/install-deps --test installs cups)";
    }
    ScreenTest::SetUp();
    platform::InstallPrinterPort(
        platform::OpenPrinterPort({platform::PrinterDestination::Kind::kCupsDefault, ""}));
  }
  void TearDown() override {
    platform::InstallPrinterPort(nullptr);
    Capture("cancel -a Q");
    ScreenTest::TearDown();
  }

  // The output file once it holds `size` bytes (the job runs in the daemon).
  static std::string Output(std::size_t size) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::string out;
    do {
      out = ReadFile(dir_ / "out.prn");
      if (out.size() >= size) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    } while (std::chrono::steady_clock::now() < deadline);
    return out;
  }

  static inline fs::path dir_;
  static inline pid_t daemon_ = 0;
};

TEST_F(CupsPrinter, SheetArrivesByteForByteAsOneTitledJob) {
  platform::PrinterPort& port = platform::CurrentPrinterPort();
  EXPECT_TRUE(port.Configured());
  EXPECT_EQ(port.Name(), "CUPS printer \"Q\"");
  EXPECT_EQ(PrinterStatus(0), "No error");

  // Held jobs show their titles: one job, titled with the sheet's name.
  Capture("lpadmin -p Q -o job-hold-until-default=indefinite");
  Press({keys::Char('y'), keys::Char('p')});
  ASSERT_FALSE(Run([] { PrintEducationSheet("It's a virus..."); }).script_exhausted);
  const std::string queue = Capture("lpq -P Q");
  EXPECT_NE(queue.find("It's a virus..."), std::string::npos) << queue;
  EXPECT_NE(queue.find("1st"), std::string::npos) << queue;
  EXPECT_EQ(queue.find("2nd"), std::string::npos) << queue;
  Capture("cancel -a Q");
  Capture("lpadmin -p Q -o job-hold-until-default=no-hold");

  Press({keys::Char('y'), keys::Char('p')});
  ASSERT_FALSE(Run([] { PrintEducationSheet("Stomach flu"); }).script_exhausted);
  const std::string expected = EducationSheetDocument("Stomach flu");
  EXPECT_EQ(Output(expected.size()), expected);
}

TEST_F(CupsPrinter, PausedQueueAndOutOfPaperHoldTheWait) {
  Capture("cupsdisable Q");
  EXPECT_EQ(PrinterStatus(0), "Please turn the printer on!");
  // Esc gives up the wait, and then leaves the preview.
  Press({keys::Char('y'), keys::Char('p'), keys::Esc, keys::Esc});
  ASSERT_FALSE(Run([] { PrintEducationSheet("Cystitis"); }).script_exhausted);
  EXPECT_EQ(WindowDepth(), 0);
  EXPECT_EQ(Capture("lpstat -o Q"), "") << "nothing sent after Esc";
  Capture("cupsenable Q");

  Capture("lpadmin -p Q -o printer-state-reasons=media-empty-error");
  EXPECT_EQ(PrinterStatus(0), "Printer is out of paper");
  Capture("lpadmin -p Q -o printer-state-reasons=none");
  EXPECT_EQ(PrinterStatus(0), "No error");
}

// A document the server stops taking part way (larger than the daemon's
// request limit here): the error window, and the job it had begun is
// cancelled rather than left in the queue.
TEST_F(CupsPrinter, DocumentCutOffMidwayLeavesNoJobQueued) {
  const std::string line(79, 'x');
  for (int i = 0; i < 1200; ++i) {
    PrinterOutput.Write(line);
    PrinterOutput.EndLine();
  }
  ASSERT_TRUE(Run([] { PrinterOutput.Send("Cystitis"); }).script_exhausted);
  const std::string screen = testing::ScreenDump();
  EXPECT_NE(screen.find("Nothing was printed on"), std::string::npos) << screen;
  EXPECT_EQ(Capture("lpstat -o Q"), "") << "a job is left queued";
  EXPECT_EQ(Capture("lpstat -W completed -o Q").find("Cystitis"), std::string::npos);
}

TEST_F(CupsPrinter, RefusingQueueAndUnknownQueue) {
  Capture("cupsreject Q");
  PrinterOutput.Write("A line");
  PrinterOutput.EndLine();
  ASSERT_TRUE(Run([] { PrinterOutput.Send("Cystitis"); }).script_exhausted);
  const std::string screen = testing::ScreenDump();
  EXPECT_NE(screen.find("CUPS printer \"Q\""), std::string::npos) << screen;
  EXPECT_NE(screen.find("not accepting jobs"), std::string::npos) << screen;
  Capture("cupsaccept Q");

  auto unknown =
      platform::OpenPrinterPort({platform::PrinterDestination::Kind::kCupsNamed, "Nowhere"});
  EXPECT_FALSE(unknown->Configured());
  EXPECT_EQ(StatusMessage(unknown->Status()), "Please turn the printer on!");
  EXPECT_TRUE(unknown->Print("Cystitis", "x").has_value());
}

// A queue named (cups:NAME) is asked for through the port's own
// connection: found, its state read, a sheet printed on it.
TEST_F(CupsPrinter, NamedQueueIsFoundAndPrints) {
  platform::InstallPrinterPort(
      platform::OpenPrinterPort({platform::PrinterDestination::Kind::kCupsNamed, "Q"}));
  platform::PrinterPort& port = platform::CurrentPrinterPort();
  EXPECT_EQ(port.Unusable(), "");
  EXPECT_EQ(port.Name(), "CUPS printer \"Q\"");
  EXPECT_EQ(PrinterStatus(0), "No error");
  Capture("cupsdisable Q");
  EXPECT_EQ(PrinterStatus(0), "Please turn the printer on!");
  Capture("cupsenable Q");
  fs::remove(dir_ / "out.prn");
  EXPECT_EQ(port.Print("Named", "one line\r\n"), std::nullopt);
  EXPECT_EQ(Output(10), "one line\r\n");
}

// A server stopped midway (SIGSTOP): every question is bounded. Esc in the
// wait gives up at once; without it the question ends at its time limit
// and the message says the server did not answer.
TEST_F(CupsPrinter, StalledServerIsBoundedAndEscGivesUp) {
  struct Resume {
    ~Resume() { kill(daemon_, SIGCONT); }
  } resume;
  ASSERT_EQ(kill(daemon_, SIGSTOP), 0);
  const auto start = std::chrono::steady_clock::now();
  // The keys typed while the server is asked are read there, Esc giving
  // up; the preview is then back, saying so.
  Press({keys::Char('y'), keys::Char('p'), keys::Esc});
  ASSERT_TRUE(Run([] { PrintEducationSheet("Cystitis"); }).script_exhausted);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_EQ(WindowDepth(), 1);
  EXPECT_NE(testing::RowText(2).find("not printed"), std::string::npos) << testing::ScreenDump();
  ConsoleInit();

  const std::string unusable = platform::CurrentPrinterPort().Unusable();
  EXPECT_NE(unusable.find("did not answer within 5 seconds"), std::string::npos) << unusable;
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(8));
}

// No server at all: the message says it cannot be reached rather than
// that no printer is set up (the real binary, since libcups keeps the
// server this process first used).
TEST_F(CupsPrinter, UnreachableServerIsSaidAsSuch) {
  const char* binary = getenv("CLINAVEX_BINARY");
  if (binary == nullptr) GTEST_SKIP() << "CLINAVEX_BINARY is not set (ctest sets it)";
  const std::string socket = (dir_ / "nobody.sock").string();
  const std::string said =
      Capture("CUPS_SERVER=" + socket + " " + binary + " sheet Cystitis --printer cups 2>&1; echo $?");
  EXPECT_EQ(said, "clinavex: the CUPS server " + socket +
                      " cannot be reached\n1\n");
}

}  // namespace
}  // namespace clinavex
