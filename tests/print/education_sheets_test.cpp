// The patient education sheets: each body's line count, indentation and
// fixed lines; the question window; a sheet printed to a file port byte
// for byte, two in a row; Esc, N and Enter printing nothing; the wait and
// the refusal; a full disk under a file port; the "Patient educ..." list reaching the printout; and
// `clinavex sheet` and `clinavex sheets`.
#include "print/education_sheets.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_directory.h"
#include "console/console.h"
#include "console/window_stack.h"
#include "entry/context.h"
#include "platform/printer_ports.h"
#include "print/fake_printer.h"
#include "print/printer.h"
#include "print/sheet_command.h"
#include "shell/command_line.h"
#include "shell/main_loop.h"
#include "support/screen_harness.h"
#include "support/command_run.h"
#include "support/full_disk.h"

namespace clinavex {
namespace {

using testing::RowText;
using testing::ScreenDump;
namespace keys = testing::keys;

constexpr int kHeaderLines = 8;

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string Header(std::string_view name) {
  return "\r\n\r\n\r\n                      Patient Education:\r\n\r\n" + std::string(25, ' ') +
         std::string(name) + "\r\n\r\n\r\n";
}

struct SheetCase {
  std::string_view name;
  int body_lines;
  // Fixed lines, by their number in the body (from 1).
  std::vector<std::pair<int, std::string_view>> lines;
};

const SheetCase kSheets[] = {
    {"Cystitis", 28, {{7, "  It is important that you:"}}},
    {"It's a virus...", 18, {}},
    {"Stomach flu", 30, {{7, "  Follow this plan in children:"}}},
    {"Suture care", 31, {{31, "      Return in ______ days for suture removal."}}},
};

std::vector<std::string_view> Body(std::string_view name) {
  std::vector<std::string_view> lines = EducationSheetLines(name);
  return {lines.begin() + kHeaderLines, lines.end() - 1};
}

TEST(EducationSheets, LineCountsFixedLinesAndIndentation) {
  ASSERT_EQ(EducationSheetNames().size(), 4u);
  for (const SheetCase& c : kSheets) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string_view> all = EducationSheetLines(c.name);
    ASSERT_EQ(static_cast<int>(all.size()), kHeaderLines + c.body_lines + 1);
    EXPECT_EQ(all.back(), "\f");
    const std::vector<std::string_view> body = Body(c.name);
    for (const auto& [number, text] : c.lines) EXPECT_EQ(body[number - 1], text);
    EXPECT_FALSE(body.front().empty());
    for (std::string_view line : body) {
      if (line.empty()) continue;
      EXPECT_EQ(line.substr(0, 2), "  ") << line;
      EXPECT_NE(line.back(), ' ') << line;
      EXPECT_LE(line.size(), 72u) << line;
    }
  }
  EXPECT_TRUE(EducationSheetLines("cystitis").empty()) << "names compare exactly";
}

// Where each sheet's numbered items stand and where their continuation
// lines go; the symptom columns of "It's a virus...".
TEST(EducationSheets, NumberedItemsAndColumns) {
  struct Numbering {
    std::string_view name;
    std::string_view item;          // "     1.  "
    std::string_view continuation;  // blanks before a continuation line
    int items;
  };
  const Numbering numbering[] = {
      {"Cystitis", "     ", "       ", 7},
      {"Suture care", "      ", "         ", 9},
  };
  for (const Numbering& n : numbering) {
    SCOPED_TRACE(n.name);
    int items = 0;
    bool in_item = false;
    for (std::string_view line : Body(n.name)) {
      const bool numbered = line.substr(0, n.item.size()) == n.item &&
                            line.size() > n.item.size() + 3 && line[n.item.size()] >= '1' &&
                            line[n.item.size()] <= '9' && line.substr(n.item.size() + 1, 3) == ".  ";
      if (numbered) {
        ++items;
        in_item = true;
      } else if (line.empty()) {
        in_item = false;
      } else if (in_item) {
        EXPECT_EQ(line.substr(0, n.continuation.size()), n.continuation) << line;
        EXPECT_NE(line[n.continuation.size()], ' ') << line;
      }
    }
    EXPECT_EQ(items, n.items);
  }

  const std::vector<std::string_view> virus = Body("It's a virus...");
  const std::pair<std::string_view, std::string_view> symptoms[] = {
      {"Fever", "Runny nose"}, {"Aches/pains", "Cough"},
      {"Headache", "Sore throat"}, {"Diarrhea", "Feeling tired"}};
  for (int i = 0; i < 4; ++i) {
    const std::string_view line = virus[static_cast<std::size_t>(4 + i)];
    EXPECT_EQ(line.substr(0, 9), std::string(9, ' '));
    EXPECT_EQ(line.substr(9, symptoms[i].first.size()), symptoms[i].first);
    EXPECT_EQ(line.substr(27), symptoms[i].second);
  }

  const std::vector<std::string_view> flu = Body("Stomach flu");
  const std::pair<int, std::string_view> days[] = {{9, "     First -- "}, {15, "     Then  -- "},
                                                   {19, "     Food  -- "}};
  for (const auto& [number, start] : days) {
    EXPECT_EQ(flu[static_cast<std::size_t>(number - 1)].substr(0, start.size()), start);
  }
  for (int number : {10, 11, 12, 13, 16, 17, 20}) {
    const std::string_view line = flu[static_cast<std::size_t>(number - 1)];
    EXPECT_EQ(line.substr(0, 13), std::string(13, ' ')) << line;
    EXPECT_NE(line[13], ' ') << line;
  }
}

class SheetPrinting : public testing::ScreenTest {
 protected:
  void TearDown() override {
    platform::InstallPrinterPort(nullptr);
    ScreenTest::TearDown();
  }
  void UseFile() {
    platform::InstallPrinterPort(
        platform::OpenPrinterPort({platform::PrinterDestination::Kind::kFile, file_.string()}));
  }
  fixtures::TempDirectory directory_;
  std::filesystem::path file_ = directory_.path() / "printer.prn";
};

TEST_F(SheetPrinting, QuestionWindow) {
  ASSERT_TRUE(Run([] { PrintEducationSheet("Cystitis"); }).script_exhausted);
  EXPECT_EQ(FormContext, "Patient educ...");
  EXPECT_NE(RowText(9).find("Patient educ..."), std::string::npos) << ScreenDump();
  EXPECT_EQ(RowText(11, 27, 34), "Print educational material (Y/N): ");
  EXPECT_NE(RowText(14).find("Esc-quit        F1-help"), std::string::npos);
  EXPECT_EQ(RowText(9, 25, 1), "╔");
  EXPECT_EQ(RowText(15, 25, 1), "╚");
}

// A sheet on a file port, byte for byte: the header, CR LF line ends, the
// form feed; then a second sheet after it, on a page of its own.
TEST_F(SheetPrinting, SheetsOnAFileByteForByte) {
  UseFile();
  const std::string before = testing::Snapshot();
  Press({keys::Char('y'), keys::Char('p')});  // P in the preview
  ASSERT_FALSE(Run([] { PrintEducationSheet("Cystitis"); }).script_exhausted);
  EXPECT_EQ(testing::Snapshot(), before);
  const std::string first = ReadFile(file_);
  ASSERT_EQ(first.substr(0, Header("Cystitis").size()), Header("Cystitis"));
  std::string expected = Header("Cystitis");
  for (std::string_view line : Body("Cystitis")) expected += std::string(line) + "\r\n";
  expected += "\f\r\n";
  EXPECT_EQ(first, expected);
  EXPECT_EQ(first.find("\n"), first.find("\r\n") + 1);
  for (std::size_t i = 0; i < first.size(); ++i) {
    if (first[i] == '\n') {
      ASSERT_EQ(first[i - 1], '\r') << "at " << i;
    }
  }

  Press({keys::Char('Y'), keys::Char('P')});
  ASSERT_FALSE(Run([] { PrintEducationSheet("Suture care"); }).script_exhausted);
  const std::string both = ReadFile(file_);
  ASSERT_EQ(both.substr(0, first.size()), first);
  EXPECT_EQ(both.substr(first.size()), EducationSheetDocument("Suture care"));
  EXPECT_EQ(both.substr(first.size(), Header("Suture care").size()), Header("Suture care"));
}

TEST_F(SheetPrinting, EscNoOrEnterPrintNothing) {
  testing::FakePrinter& printer = testing::InstallFakePrinter();
  Press({keys::Esc});
  ASSERT_FALSE(Run([] { PrintEducationSheet("Stomach flu"); }).script_exhausted);
  EXPECT_EQ(FormContext, "Escape");
  for (platform::BiosKey key : {keys::Char('n'), keys::Enter}) {
    Press({key});
    ASSERT_FALSE(Run([] { PrintEducationSheet("Stomach flu"); }).script_exhausted);
    EXPECT_EQ(FormContext, "Patient educ...");
  }
  EXPECT_EQ(printer.polls, 0) << "the printer is not even asked";
  EXPECT_TRUE(printer.jobs.empty());
  EXPECT_EQ(WindowDepth(), 0);
}

// One sheet, one job titled with its name, sent only once it is complete;
// nothing at all when the wait is abandoned (Esc there, then Esc out of
// the preview).
TEST_F(SheetPrinting, OneJobASheetAndNoneAfterEsc) {
  testing::FakePrinter& printer = testing::InstallFakePrinter();
  printer.statuses = {0x20, 0x90};
  Press({keys::Char('y'), keys::Char('p'), keys::Char('x')});
  ASSERT_FALSE(Run([] { PrintEducationSheet("It's a virus..."); }).script_exhausted);
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0].first, "It's a virus...");
  EXPECT_EQ(printer.jobs[0].second, EducationSheetDocument("It's a virus..."));

  printer.last = 0x80;
  Press({keys::Char('y'), keys::Char('p'), keys::Esc, keys::Esc});
  ASSERT_FALSE(Run([] { PrintEducationSheet("Cystitis"); }).script_exhausted);
  EXPECT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(WindowDepth(), 0);
}

TEST_F(SheetPrinting, RefusalShowsTheErrorAndReturns) {
  testing::FakePrinter& printer = testing::InstallFakePrinter();
  printer.refusal = "No such file or directory";
  Press({keys::Char('y'), keys::Char('p')});
  ASSERT_TRUE(Run([] { PrintEducationSheet("Suture care"); }).script_exhausted);
  EXPECT_NE(ScreenDump().find("No such file or directory"), std::string::npos) << ScreenDump();
  EXPECT_NE(ScreenDump().find("P tries again; D saves a PDF, T a text file."), std::string::npos)
      << ScreenDump();
  Press({keys::Char('y'), keys::Char('p'), keys::Enter, keys::Esc});
  ASSERT_FALSE(Run([] { PrintEducationSheet("Suture care"); }).script_exhausted);
  EXPECT_EQ(WindowDepth(), 2) << "the first preview and its error window, left open above";
}

// A printer that cannot be used at all is named in the error window with
// what the command line says, and the sheet returns after a key; no wait
// notice is shown for it.
TEST_F(SheetPrinting, UnusablePrinterShowsTheErrorWindowAndReturns) {
  testing::FakePrinter& printer = testing::InstallFakePrinter();
  printer.configured = false;
  Press({keys::Char('y'), keys::Char('p')});
  ASSERT_TRUE(Run([] { PrintEducationSheet("Cystitis"); }).script_exhausted);
  EXPECT_NE(RowText(9).find("Printer error"), std::string::npos) << ScreenDump();
  EXPECT_EQ(RowText(11, 12, 54), "Test printer \"Desk\" is not set up; name a printer with");
  EXPECT_EQ(RowText(12, 12, 40), "--printer or CLINAVEX_PRINTER (cups, cup");
  EXPECT_EQ(ScreenDump().find("Please turn the printer on!"), std::string::npos);
  EXPECT_EQ(printer.polls, 0);

  ConsoleInit();
  printer.configured = true;
  printer.unusable = "printer device /tmp is a directory";
  const std::string before = testing::Snapshot();
  Press({keys::Char('y'), keys::Char('p'), keys::Enter, keys::Esc});
  ASSERT_FALSE(Run([] { PrintEducationSheet("Cystitis"); }).script_exhausted);
  EXPECT_EQ(testing::Snapshot(), before);
  EXPECT_TRUE(printer.jobs.empty());
}

// Print > "Patient educ...": Down to "It's a virus...", Enter, Y, P.
TEST_F(SheetPrinting, TheListReachesThePrintout) {
  testing::FakePrinter& printer = testing::InstallFakePrinter();
  Press({keys::Down, keys::Enter, keys::Char('y'), keys::Char('p'), keys::Esc});
  ASSERT_FALSE(Run([] { DispatchItem("Print", "Patient educ..."); }).script_exhausted);
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0].first, "It's a virus...");
}

using testing::CommandRun;
CommandRun RunCommand(std::vector<std::string> args) { return testing::RunClinavexCommand(args); }

TEST(SheetCommand, TextToAPipeAndListOfSheets) {
  const CommandRun text = RunCommand({"sheet", "it's A VIRUS..."});
  ASSERT_EQ(text.code, 0) << text.err;
  EXPECT_EQ(text.out, EducationSheetDocument("It's a virus...", "\n"));
  EXPECT_EQ(text.out.find('\r'), std::string::npos);
  EXPECT_EQ(text.out.substr(text.out.size() - 2), "\f\n");

  const CommandRun list = RunCommand({"sheets"});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(list.out, "Cystitis\nIt's a virus...\nStomach flu\nSuture care\n");

  const CommandRun unknown = RunCommand({"sheet", "Gout"});
  EXPECT_EQ(unknown.code, 1);
  EXPECT_EQ(unknown.out, "");
  EXPECT_EQ(unknown.err,
            "clinavex: unknown sheet \"Gout\"; sheets: Cystitis, It's a virus..., Stomach flu, "
            "Suture care\n");

  // Loose names: a word of the name; several candidates are listed.
  const CommandRun flu = RunCommand({"sheet", "flu"});
  EXPECT_EQ(flu.code, 0) << flu.err;
  EXPECT_EQ(flu.out, EducationSheetDocument("Stomach flu", "\n"));
  const CommandRun two = RunCommand({"sheet", "s"});
  EXPECT_EQ(two.code, 2);
  EXPECT_EQ(two.err, "clinavex: \"s\" matches more than one sheet: Stomach flu, Suture care\n");
}

TEST(SheetCommand, NamedPrinter) {
  fixtures::TempDirectory directory;
  const std::filesystem::path file = directory.path() / "out.prn";
  const CommandRun run = RunCommand({"sheet", "cystitis", "--printer", "file:" + file.string()});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(ReadFile(file), EducationSheetDocument("Cystitis"));
  EXPECT_EQ(run.out, "\"Cystitis\" sent to file " + file.string() + "\n");

  const CommandRun bad = RunCommand({"sheet", "Cystitis", "--printer", "lpt1"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_EQ(bad.err.find("clinavex: --printer \"lpt1\" is not a printer"), 0u) << bad.err;
  EXPECT_EQ(std::count(bad.err.begin(), bad.err.end(), '\n'), 1);

  const CommandRun gone =
      RunCommand({"sheet", "Cystitis", "--printer", "file:" + file.string() + "/no/such"});
  EXPECT_EQ(gone.code, 1);
  EXPECT_NE(gone.err.find("Not a directory"), std::string::npos) << gone.err;
  platform::InstallPrinterPort(nullptr);
}

// A file port on a full disk: the sheet fails with one line and exit code
// 1, and the file keeps what it held before, with no part of the sheet.
TEST(SheetCommand, AFullDiskLeavesThePrintoutAsItWas) {
  const testing::FullDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
  const std::filesystem::path file = disk.dir() / "out.prn";
  // Earlier printouts that leave room in their last block for the start of
  // the sheet only: the disk takes part of it before it refuses.
  const std::string before(4000, 's');
  std::ofstream(file) << before;
  disk.Fill();
  const CommandRun run = RunCommand({"sheet", "Suture care", "--printer", "file:" + file.string()});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_TRUE(ReadFile(file) == before) << "the file was not cut back";
  platform::InstallPrinterPort(nullptr);
}

// A destination that would write where it should not, or wait for ever,
// is refused at once with its reason and exit code 1; a file it names is
// left as it was. The same from --printer and from CLINAVEX_PRINTER.
TEST(SheetCommand, DestinationsThatAreNotPrintersAreRefused) {
  fixtures::TempDirectory directory;
  const std::filesystem::path notes = directory.Write("n.txt", "the notes\n");
  const std::filesystem::path link = directory.path() / "lp-link";
  std::filesystem::create_symlink(notes, link);
  const std::filesystem::path fifo = directory.path() / "fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string dir = directory.path().string();
  struct Case {
    std::string printer;
    std::string said;
  };
  const Case cases[] = {
      {notes.string(), "printer device " + notes.string() + " is a regular file: use file:" + notes.string()},
      {link.string(), "printer device " + link.string() + " is a regular file: use file:" + link.string()},
      {dir, "printer device " + dir + " is a directory"},
      {fifo.string(), "printer device " + fifo.string() + " is a FIFO"},
      {"file:" + fifo.string(), "file " + fifo.string() + " is a FIFO"},
      {"file:" + dir, "file " + dir + " is a directory"},
  };
  for (const Case& c : cases) {
    for (const bool from_environment : {false, true}) {
      CommandRun run{};
      if (from_environment) {
        // As at a terminal, where a sheet goes to the printer.
        setenv("CLINAVEX_PRINTER", c.printer.c_str(), 1);
        std::ostringstream out, err;
        EXPECT_TRUE(InstallPrinterFrom({}, err));
        run.code = RunSheetCommand({"Cystitis", true, {}}, out, err);
        run.out = out.str();
        run.err = err.str();
        unsetenv("CLINAVEX_PRINTER");
      } else {
        run = RunCommand({"sheet", "Cystitis", "--printer", c.printer});
      }
      EXPECT_EQ(run.code, 1) << c.printer;
      EXPECT_EQ(run.err, "clinavex: " + c.said + "\n") << c.printer;
      EXPECT_EQ(run.out, "") << c.printer;
    }
  }
  EXPECT_EQ(ReadFile(notes), "the notes\n");
  // A FIFO with no reader is not waited on even when printed to directly.
  auto port = platform::OpenPrinterPort({platform::PrinterDestination::Kind::kFile, fifo.string()});
  EXPECT_EQ(port->Print("Cystitis", "x"), "is a FIFO");
  // A character device is a printer device (one that reports no status is
  // taken as ready).
  auto null = platform::OpenPrinterPort({platform::PrinterDestination::Kind::kDevice, "/dev/null"});
  EXPECT_EQ(null->Unusable(), "");
  EXPECT_EQ(StatusMessage(null->Status()), "No error");
  EXPECT_EQ(null->Print("Cystitis", "x"), std::nullopt);
  platform::InstallPrinterPort(nullptr);
}

// file:- is the standard output: the sheet as the printer gets it, and no
// line after it (the real binary, whose standard output is a pipe here).
TEST(SheetCommand, FileDashIsTheStandardOutput) {
  const char* binary = std::getenv("CLINAVEX_BINARY");
  if (binary == nullptr) GTEST_SKIP() << "CLINAVEX_BINARY is not set (ctest sets it)";
  std::string out;
  FILE* pipe = popen((std::string(binary) + " sheet Cystitis --printer file:-").c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  char buffer[512];
  while (const std::size_t n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
  EXPECT_EQ(pclose(pipe), 0);
  EXPECT_EQ(out, EducationSheetDocument("Cystitis"));
}

// A printer device this user may not write to is said to be so, not taken
// for a printer that is switched off (as another user, in a child).
TEST(SheetCommand, ADeviceThatMayNotBeWrittenIsSaidToBe) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a device node and change user";
  fixtures::TempDirectory directory;
  const std::filesystem::path device = directory.path() / "lp";
  ASSERT_EQ(::mknod(device.c_str(), S_IFCHR | 0600, makedev(1, 3)), 0);
  ::chmod(directory.path().c_str(), 0755);
  int result[2];
  ASSERT_EQ(::pipe(result), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const auto port = platform::OpenPrinterPort({platform::PrinterDestination::Kind::kDevice, device.string()});
    const std::string said = port->Unusable();
    (void)!::write(result[1], said.data(), said.size());
    ::_exit(0);
  }
  ::close(result[1]);
  std::string said;
  char buffer[256];
  for (ssize_t n; (n = ::read(result[0], buffer, sizeof buffer)) > 0;) said.append(buffer, static_cast<std::size_t>(n));
  ::close(result[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(said, "printer device " + device.string() + ": Permission denied");
}

// The success line shows a path's control bytes as escapes.
TEST(SheetCommand, SuccessLineShowsControlBytesEscaped) {
  fixtures::TempDirectory directory;
  const std::filesystem::path file = directory.path() / "a\x1b[2Jb.prn";
  const CommandRun run = RunCommand({"sheet", "Cystitis", "--printer", "file:" + file.string()});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "\"Cystitis\" sent to file " + directory.path().string() + "/a\\e[2Jb.prn\n");
  platform::InstallPrinterPort(nullptr);
}

// A print to a file this print creates, on a full disk: the file it could
// not fill is removed.
TEST(SheetCommand, AFullDiskLeavesNoNewFileBehind) {
  const testing::FullDisk disk;
  if (!disk.mounted()) GTEST_SKIP() << "cannot mount a small tmpfs here (needs root)";
  disk.Fill();
  const std::filesystem::path file = disk.dir() / "new.prn";
  const CommandRun run = RunCommand({"sheet", "Suture care", "--printer", "file:" + file.string()});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("No space left on device"), std::string::npos) << run.err;
  EXPECT_FALSE(std::filesystem::exists(file));
  platform::InstallPrinterPort(nullptr);
}

TEST(SheetCommand, PrinterThatIsNotSetUpOrNotReady) {
  testing::FakePrinter& printer = testing::InstallFakePrinter();
  printer.configured = false;
  std::ostringstream out, err;
  EXPECT_EQ(RunSheetCommand({"Cystitis", true, {}}, out, err), 1);
  EXPECT_NE(err.str().find("is not set up"), std::string::npos) << err.str();

  printer.configured = true;
  printer.statuses = {0x20, 0x20, 0x90};
  err.str("");
  EXPECT_EQ(RunSheetCommand({"Cystitis", true, {}}, out, err), 0);
  EXPECT_EQ(err.str(),
            "clinavex: test printer \"Desk\": Printer is out of paper (waiting; Ctrl-C to stop)\n");
  EXPECT_EQ(printer.pauses, 2);
  ASSERT_EQ(printer.jobs.size(), 1u);
  EXPECT_EQ(printer.jobs[0].first, "Cystitis");
  platform::InstallPrinterPort(nullptr);
}

}  // namespace
}  // namespace clinavex
