// Faults the real binary must survive in a pseudo-terminal: the ending
// signals and the crash signals in each state (the terminal given back,
// the process ended by that signal), the terminal closed under it, and a
// shrink below 80 x 25 and back while a form, a topic, a list, a chart or
// the chart's error window is open (the screen comes back cell for cell,
// the chart's picture sent again).
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "e2e/pty_session.h"

namespace clinavex::e2e {
namespace {

// The replies of a sixel terminal with 8 x 16 cells, for a session that
// holds back the emulator's own (which has no pictures).
constexpr std::string_view kSixelReplies = "\x1b[?1;0;256S\x1b[?2;0;1000;1000S\x1b[6;16;8t\x1b[?62;4c";
constexpr std::string_view kSixelStart = "\x1bP";

std::size_t Count(std::string_view text, std::string_view what) {
  std::size_t n = 0;
  for (std::size_t at = text.find(what); at != std::string_view::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A state of the program and the keys that reach it from the start.
struct State {
  const char* name;
  std::function<bool(PtySession&)> reach;
  // The session holds the emulator's replies back: the chart states answer
  // the graphics question themselves.
  bool chart = false;
};

bool Title(PtySession& s) { return s.WaitForText("A Primary Care Information Tool"); }

bool Menu(PtySession& s) {
  if (!s.PassStartScreens()) return false;
  s.Send(std::string(keys::Down));
  return s.WaitForText("Exit");
}

// Pharm > "Gent/Tobra dose", half an answer typed in the entry window.
bool Form(PtySession& s) {
  if (!s.PassStartScreens()) return false;
  s.Send(keys::Times(4, keys::Right) + std::string(keys::Down) + keys::Times(4, keys::Down) + std::string(keys::Enter));
  if (!s.WaitForText("  Creatinine clearance can be estimated")) return false;
  s.Send(std::string(keys::Enter));
  if (!s.WaitForText("  All questions must be answered...")) return false;
  s.Send("4");
  return true;
}

// Topics > Surgery..., the list open.
bool List(PtySession& s) {
  if (!s.PassStartScreens()) return false;
  s.Send(std::string(keys::Right) + std::string(keys::Down) + keys::Times(4, keys::Down) + std::string(keys::Enter));
  return s.WaitForText("Pancreatitis");
}

// Breast mass, its second page.
bool Topic(PtySession& s) {
  if (!List(s)) return false;
  s.Send(std::string(keys::Down) + std::string(keys::Enter));
  if (!s.WaitForText("Breast mass   Page #1")) return false;
  s.Send("\x1b[6~");
  return s.WaitForText("Breast mass   Page #2");
}

// Acid-base page 1 and F4, up to the graphics question.
bool ChartAsked(PtySession& s) {
  if (!s.PassStartScreens()) return false;
  s.Send(std::string(keys::Right) + std::string(keys::Down) + std::string(keys::Enter));
  if (!s.WaitForText("Acid-base")) return false;
  s.Send(std::string(keys::Enter));
  if (!s.WaitForText("Acid-base   Page #1")) return false;
  s.SendRaw(keys::F4);
  return s.WaitFor([&] { return !s.HeldReplies().empty(); });
}

// The chart shown in a sixel terminal.
bool Chart(PtySession& s) {
  if (!ChartAsked(s)) return false;
  s.SendRaw(kSixelReplies);
  return s.WaitFor([&] { return Count(s.Output(), kSixelStart) > 0; });
}

// The chart drawn in text, in a terminal without pictures.
bool ChartInText(PtySession& s) {
  if (!ChartAsked(s)) return false;
  s.ReleaseReplies();
  return s.WaitForText("pH 7.4, pCO2 40");
}

PtySession::Options OptionsFor(const State& state) {
  PtySession::Options options;
  options.hold_replies = state.chart;
  options.keep_output = true;
  return options;
}

class Faults : public ::testing::Test {
 protected:
  void SetUp() override {
    // The crash and quit signals below leave no core file behind.
    const rlimit none{0, 0};
    setrlimit(RLIMIT_CORE, &none);
  }
};

const std::vector<State>& States() {
  static const std::vector<State> states = {
      {"title", Title},           {"menu", Menu},
      {"form", Form},             {"topic", Topic},
      {"chart query", ChartAsked, true}, {"chart", Chart, true},
  };
  return states;
}

void ExpectGivenBack(PtySession& session, int signal_number, const std::string& where) {
  ASSERT_TRUE(session.WaitExit().has_value()) << where << ": still running";
  EXPECT_EQ(session.KilledBy(), signal_number) << where << ": exit " << *session.WaitExit();
  EXPECT_FALSE(session.AltScreen()) << where;
  EXPECT_TRUE(session.CursorVisible()) << where;
  EXPECT_TRUE(session.EchoAndCanonicalRestored()) << where;
}

// Each signal sent in each state, a session of its own for every pair.
void ExpectSignalsGiveTheTerminalBack(const std::vector<State>& states, std::initializer_list<int> signals) {
  for (const State& state : states) {
    for (const int signal_number : signals) {
      PtySession session(OptionsFor(state));
      const std::string where = std::string(state.name) + ", signal " + std::to_string(signal_number);
      ASSERT_TRUE(state.reach(session)) << where << "\n" << session.Screen();
      session.Signal(signal_number);
      ExpectGivenBack(session, signal_number, where);
    }
  }
}

TEST_F(Faults, EndingSignalsInEveryStateGiveTheTerminalBack) {
  ExpectSignalsGiveTheTerminalBack(States(), {SIGTERM, SIGHUP, SIGINT, SIGQUIT});
}

// A crash stands in as the signal it raises, sent from outside.
TEST_F(Faults, CrashSignalsGiveTheTerminalBackBeforeTheProcessDies) {
  ExpectSignalsGiveTheTerminalBack({States()[1], States()[2], States()[5]}, {SIGSEGV, SIGABRT, SIGBUS, SIGFPE});
}

// Every other signal whose default ends the program: the user signals, the
// timers, input ready, a power failure, a real-time signal, and the
// exhausted limit, the bad system call and the trap.
TEST_F(Faults, EveryOtherEndingSignalGivesTheTerminalBack) {
  ExpectSignalsGiveTheTerminalBack({States()[1]},
                                   {SIGUSR1, SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGIO, SIGPWR, SIGRTMIN + 3});
  ExpectSignalsGiveTheTerminalBack({States()[2]}, {SIGXCPU, SIGSYS, SIGTRAP});
}

// A stop sent from outside (kill -TSTP; Ctrl-Z is a key): the terminal
// is given back before the program stops, and taken again with the
// screen whole when it goes on. (Here no shell could continue it, so the
// kernel lets it go on at once.)
TEST_F(Faults, AStopFromOutsideGivesTheTerminalBackUntilTheProgramGoesOn) {
  PtySession session(OptionsFor(States()[2]));
  ASSERT_TRUE(States()[2].reach(session)) << session.Screen();
  session.Settle();
  const std::vector<CellLook> before = session.Cells();
  const std::size_t sent = session.Output().size();
  session.Signal(SIGTSTP);
  ASSERT_TRUE(session.WaitFor([&] { return session.Output().find("\x1b[?1049l", sent) != std::string::npos; }))
      << "the terminal was not given back";
  ASSERT_TRUE(session.WaitFor([&] { return session.AltScreen() && session.Cells() == before; }))
      << session.Screen();
  session.Send("0\r");  // the form goes on: the age is 40
  EXPECT_TRUE(session.WaitForText("40")) << session.Screen();
  EXPECT_FALSE(session.WaitExit(std::chrono::milliseconds(100)).has_value());
}

// Closing the terminal: where it is the program's controlling terminal the
// kernel's hang-up signal ends it; where it is not, the read fails and the
// program ends with code 1. Either way nothing keeps running.
TEST_F(Faults, ClosedTerminalEndsTheProgram) {
  for (const bool detached : {false, true}) {
    PtySession::Options options;
    options.detached = detached;
    PtySession session(options);
    ASSERT_TRUE(Form(session)) << session.Screen();
    session.HangUp();
    const std::optional<int> code = session.WaitExit();
    ASSERT_TRUE(code.has_value()) << (detached ? "detached" : "controlling") << ": still running";
    if (detached) {
      EXPECT_EQ(session.KilledBy(), 0);
      EXPECT_EQ(*code, 1);
    } else {
      EXPECT_EQ(session.KilledBy(), SIGHUP);
    }
  }
}

// Shrunk below 80 x 25 (the size notice) and back: every cell as it was,
// and a chart's picture sent again once, after the notice has gone.
TEST_F(Faults, ShrinkAndBackRestoresEveryScreen) {
  const std::vector<State> states = {{"form", Form},
                                     {"list", List},
                                     {"topic", Topic},
                                     {"chart in text", ChartInText, true},
                                     {"chart", Chart, true}};
  for (const State& state : states) {
    PtySession session(OptionsFor(state));
    ASSERT_TRUE(state.reach(session)) << state.name << "\n" << session.Screen();
    session.Settle();
    const std::vector<CellLook> before = session.Cells();
    const bool cursor_shown = session.CursorVisible();
    const auto cursor = session.CursorPosition();
    const std::size_t pictures = Count(session.Output(), kSixelStart);

    session.Resize(70, 20);
    ASSERT_TRUE(session.WaitForText("it is 70 x 20 now.")) << state.name << "\n" << session.Screen();
    session.Settle();
    EXPECT_EQ(Count(session.Output(), kSixelStart), pictures) << state.name << ": a picture over the notice";
    session.Resize(80, 25);
    ASSERT_TRUE(session.WaitFor([&] { return !session.Contains("Enlarge the window"); }))
        << state.name << "\n" << session.Screen();
    session.Settle();
    EXPECT_TRUE(session.Cells() == before) << state.name << "\n" << session.Screen();
    EXPECT_EQ(session.CursorVisible(), cursor_shown) << state.name;
    if (cursor_shown) {
      EXPECT_EQ(session.CursorPosition(), cursor) << state.name;
    }
    if (std::string_view(state.name) == "chart") {
      EXPECT_EQ(Count(session.Output(), kSixelStart), pictures + 1) << "the chart is sent again";
      const std::string_view output = session.Output();
      EXPECT_GT(output.rfind(kSixelStart), output.rfind("Enlarge the window")) << "the picture ends on top";
    }
  }
}

// Resizes between the keys of a whole calculation, sent without waiting:
// the result box is the one a calm session shows.
TEST_F(Faults, ResizesBetweenKeysChangeNothing) {
  const std::vector<std::string> answers = {"4", "0", "\r", "f", "7", "0", "\r", "1", ".", "0", "\r", "\r"};
  const auto run = [&](bool resizing) {
    PtySession session({});
    EXPECT_TRUE(Form(session)) << session.Screen();
    session.Send("\x7f");  // the half answer taken back
    for (std::size_t i = 0; i < answers.size(); ++i) {
      session.SendRaw(answers[i]);
      if (resizing) {
        session.Resize(i % 2 == 0 ? 79 : 120, i % 3 == 0 ? 24 : 40);
        session.Resize(80, 25);
      }
    }
    EXPECT_TRUE(session.WaitForText("  The estimated creatinine clearance is: 82 ml/min")) << session.Screen();
    session.Settle();
    return session.Cells();
  };
  EXPECT_TRUE(run(true) == run(false));
}

// A CUPS server that takes the connection and never answers (a socket
// listened on and never read): Esc in the printer wait gives up within a
// moment, back at the sheets' list; an ending signal ends the program at
// once, the terminal given back.
class SilentCupsServer {
 public:
  SilentCupsServer() {
    char pattern[] = "/tmp/clinavex-silent-cups-XXXXXX";
    if (mkdtemp(pattern) == nullptr) return;
    dir_ = pattern;
    path_ = dir_ + "/cups.sock";
    fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::snprintf(address.sun_path, sizeof address.sun_path, "%s", path_.c_str());
    if (::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 64) != 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }
  ~SilentCupsServer() {
    if (fd_ >= 0) ::close(fd_);
    ::unlink(path_.c_str());
    ::rmdir(dir_.c_str());
  }
  SilentCupsServer(const SilentCupsServer&) = delete;
  SilentCupsServer& operator=(const SilentCupsServer&) = delete;
  bool listening() const { return fd_ >= 0; }
  const std::string& path() const { return path_; }

 private:
  std::string dir_, path_;
  int fd_ = -1;
};

// Print > "Patient educ...", Cystitis, Y, then P in the preview: the
// printer is being asked.
bool PrintingAsked(PtySession& s) {
  if (!s.PassStartScreens()) return false;
  s.Send(keys::Times(5, keys::Right) + std::string(keys::Down) + std::string(keys::Down) +
         std::string(keys::Enter));
  if (!s.WaitForText("Suture care")) return false;
  s.Send(std::string(keys::Enter));
  if (!s.WaitForText("Print educational material (Y/N):")) return false;
  s.Send("y");
  if (!s.WaitForText("Print preview: Cystitis")) return false;
  s.Send("p");
  return true;
}

TEST_F(Faults, AStalledCupsServerNeverHoldsTheProgram) {
  const SilentCupsServer server;
  ASSERT_TRUE(server.listening());
  PtySession::Options options;
  options.env = {{"CUPS_SERVER", server.path()}};
  options.unset_env = {"CLINAVEX_PRINTER", "LPDEST", "PRINTER"};
  {
    PtySession session(options);
    ASSERT_TRUE(PrintingAsked(session)) << session.Screen();
    const auto start = std::chrono::steady_clock::now();
    session.SendEsc();
    ASSERT_TRUE(session.WaitForText("not printed", std::chrono::seconds(2))) << session.Screen();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(session.Contains("Printer error")) << session.Screen();
    session.SendEsc();  // out of the preview, to the list
    EXPECT_TRUE(session.WaitForText("Suture care")) << session.Screen();
  }
  for (const int signal_number : {SIGTERM, SIGHUP}) {
    PtySession session(options);
    ASSERT_TRUE(PrintingAsked(session)) << session.Screen();
    session.Settle();
    session.Signal(signal_number);
    ASSERT_TRUE(session.WaitExit(std::chrono::seconds(2)).has_value()) << "still running";
    ExpectGivenBack(session, signal_number, "stalled CUPS, signal " + std::to_string(signal_number));
  }
}

// A named queue on the same silent server: the lookup of the name goes
// through the program's own bounded connection too, so Esc gives up, and
// the command line ends after the question's time limit with the reason
// (a lookup through libcups's default connection waited two minutes).
TEST_F(Faults, ANamedQueueOnAStalledCupsServerIsBoundedToo) {
  const SilentCupsServer server;
  ASSERT_TRUE(server.listening());
  PtySession::Options options;
  options.env = {{"CUPS_SERVER", server.path()}, {"CLINAVEX_PRINTER", "cups:Q"}};
  options.unset_env = {"LPDEST", "PRINTER"};
  {
    PtySession session(options);
    ASSERT_TRUE(PrintingAsked(session)) << session.Screen();
    session.SendEsc();
    ASSERT_TRUE(session.WaitForText("not printed")) << session.Screen();
    session.SendEsc();  // out of the preview, to the list
    EXPECT_TRUE(session.WaitForText("Suture care")) << session.Screen();
  }
  PtySession::Options command = options;
  command.args = {"sheet", "Cystitis", "--printer", "cups:Q"};
  command.columns = 200;  // the message on one line
  PtySession session(command);
  // Far past the time limits (5 s), far short of the default connection's.
  const std::optional<int> code = session.WaitExit(std::chrono::seconds(40));
  ASSERT_TRUE(code.has_value()) << "still waiting on the server";
  EXPECT_NE(*code, 0);
  EXPECT_TRUE(session.Contains("did not answer within 5 seconds")) << session.Screen();
}

// Print > "Off-work", typed through to its preview, then P.
bool CertificatePrinted(PtySession& s) {
  s.Send(keys::Times(5, keys::Right) + std::string(keys::Down) + std::string(keys::Enter));
  if (!s.WaitForText("Patient's name:")) return false;
  // Name, date of birth, first and last days, restrictions, reason,
  // clinician, practice.
  for (const char* answer : {"Jane Doe", "", "2027-01-04", "2027-01-08", "", "", "Dr A. Jones", ""}) {
    s.Type(answer);
    s.Send(std::string(keys::Enter));
  }
  s.Send("y");
  if (!s.WaitForText("Print preview: Off-work certificate")) return false;
  s.Send("p");
  return true;
}

// What a clinician types is not lost to a printer: a stalled CUPS server
// given up with Esc, and a printer that refuses the job, each leave the
// certificate's entries in the form, through leaving it and opening it
// again; saved as a PDF instead, it is the owner's alone and the form is
// then empty.
TEST_F(Faults, APrinterThatFailsLosesNoCertificate) {
  const SilentCupsServer server;
  ASSERT_TRUE(server.listening());
  char scratch[] = "/tmp/clinavex-e2e-pdf-XXXXXX";
  ASSERT_NE(::mkdtemp(scratch), nullptr);
  const std::string pdf = std::string(scratch) + "/certificate.pdf";
  struct Case {
    std::string printer;  // CLINAVEX_PRINTER, empty for the stalled server
    std::string said;     // what the preview or the error window says
  };
  const Case cases[] = {
      {"", "not printed"},
      {"file:/nonexistent-directory/out.prn", "The certificate's entries are kept for this visit."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.said);
    PtySession::Options options;
    options.env = {{"CUPS_SERVER", server.path()}};
    options.unset_env = {"LPDEST", "PRINTER"};
    if (c.printer.empty()) {
      options.unset_env.push_back("CLINAVEX_PRINTER");
    } else {
      options.env.push_back({"CLINAVEX_PRINTER", c.printer});
    }
    PtySession session(options);
    ASSERT_TRUE(session.PassStartScreens()) << session.Screen();
    ASSERT_TRUE(CertificatePrinted(session)) << session.Screen();
    if (c.printer.empty()) session.SendEsc();  // the stalled server given up
    ASSERT_TRUE(session.WaitForText(c.said)) << session.Screen();
    if (!c.printer.empty()) session.Send(" ");  // the error window closed
    session.SendEsc();                          // out of the preview: the form
    ASSERT_TRUE(session.WaitForText("Patient's name:")) << session.Screen();
    EXPECT_TRUE(session.Contains("Jane Doe")) << session.Screen();
    session.SendEsc();  // the form left, and opened again
    session.Send(std::string(keys::Enter));
    ASSERT_TRUE(session.WaitForText("Patient's name:")) << session.Screen();
    EXPECT_TRUE(session.Contains("Dr A. Jones")) << session.Screen();
    if (!c.printer.empty()) continue;
    // Saved as a PDF instead: the file name typed over the one offered.
    session.Send(keys::Times(8, keys::Enter) + "y");
    ASSERT_TRUE(session.WaitForText("Print preview: Off-work certificate")) << session.Screen();
    session.Send("d");
    ASSERT_TRUE(session.WaitForText("File name")) << session.Screen();
    session.Send(keys::Times(120, "\x7f"));
    session.Type(pdf);
    session.Send(std::string(keys::Enter));
    ASSERT_TRUE(session.WaitForText("saved as certificate.pdf")) << session.Screen();
    session.SendEsc();
    session.Send(std::string(keys::Enter));
    ASSERT_TRUE(session.WaitForText("Patient's name:")) << session.Screen();
    EXPECT_FALSE(session.Contains("Jane Doe")) << "saved: the form starts empty\n" << session.Screen();
    struct stat status {};
    ASSERT_EQ(::stat(pdf.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    // It opens in a PDF reader with the certificate's text.
    if (FILE* text = ::popen(("pdftotext '" + pdf + "' - 2>/dev/null").c_str(), "r")) {
      std::string read;
      char buffer[1024];
      for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, text)) > 0;) read.append(buffer, n);
      if (::pclose(text) == 0) {
        EXPECT_NE(read.find("Jane Doe"), std::string::npos) << read;
        EXPECT_NE(read.find("to Friday, January 8, 2027 inclusive (5 days)."), std::string::npos) << read;
      }
    }
  }
  ::unlink(pdf.c_str());
  ::rmdir(scratch);
}

// At a terminal too, `sheet` writes the sheet as text unless a printer is
// named: `clinavex sheet flu | less` and `clinavex sheet flu` show it.
TEST_F(Faults, ASheetAtATerminalIsWrittenAsText) {
  PtySession::Options options;
  options.args = {"sheet", "flu"};
  options.unset_env = {"CLINAVEX_PRINTER"};
  PtySession session(options);
  EXPECT_EQ(session.WaitExit(), 0) << session.Screen();
  // The sheet's last lines, on the terminal's last rows.
  EXPECT_TRUE(session.Contains("Adults: drink clear fluids often")) << session.Screen();
  EXPECT_TRUE(session.Contains("usual foods as soon as you feel able.")) << session.Screen();
}

}  // namespace
}  // namespace clinavex::e2e
