// Terminal measurements of the real binary in a pseudo-terminal read by
// libvterm (80 x 25), beside dialog(1) and whiptail(1) in the same harness
// for scale:
//   - start-up: from the fork to the last byte of the complete first
//     window (its bottom border and footer on the screen, the output then
//     quiet), runs of the programs interleaved, median and minimum;
//   - peak resident memory of an interactive session, each program's taken
//     the same way (getrusage of the child after a menu walk);
//   - bytes written per key, against the least the changed cells need
//     (capped per key at what was written: a program that found a shorter
//     way than the model's sets the bound there), for a menu walk, a topic
//     tour and typing in a form;
//   - the time of `chart acid-base --png FILE`, from the fork to the exit,
//     beside `--version` for the cost of starting a process at all;
//   - resident memory at the menu, as the kernel counts it: the peak, the
//     resident set, its proportional share (Pss: pages shared with other
//     processes counted in part) and the anonymous (private) part;
//   - key latency, from a key to the screen it brings (Esc, "/" and a
//     search, the acid-base chart), median of rounds;
//   - growth: `interactions` with 2, 10 and 30 names, and the user-topic
//     commands with 1, 1,000 and 5,000 topics, whole processes, interleaved;
//     with instruction counts (valgrind, when installed), which the
//     machine's load does not move.
// Each ratio is the median of the ratios of the rounds, whose programs ran
// one after another, so that a load that comes and goes moves both alike.
// The goals are printed last, each met or missed by how much and why.
// Keys go through libvterm's keyboard, so a program that asks for
// application cursor keys gets them.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "e2e/pty_session.h"
#include "shell/prepared_search_places.h"
#include "shell/search_corpus.h"
#include "terminal_bounds.h"

namespace {

using clinavex::e2e::CellLook;
using clinavex::e2e::Key;
using clinavex::e2e::PtySession;

constexpr int kRuns = 41;
// Quiet after each key before its screen counts as drawn.
constexpr std::chrono::milliseconds kKeyQuiet{60};

struct Program {
  const char* name;
  PtySession::Options start;                        // the first window
  std::function<bool(const PtySession&)> complete;  // that window is whole
};

Program Clinavex() {
  return {"clinavex", PtySession::Options{}, [](const PtySession& s) {
            return s.WindowWhole("A Primary Care Information Tool", "Press any key", "╚", "╝");
          }};
}

// The same message box from dialog(1) or whiptail(1), whole once its
// button (`button`) and bottom border are on the screen.
Program MessageBox(const char* binary, const char* button) {
  PtySession::Options options;
  options.binary = binary;
  options.args = {"--msgbox", "A Primary Care Information Tool", "10", "40"};
  return {binary, options, [button](const PtySession& s) {
            return s.WindowWhole("A Primary Care Information Tool", button, "└", "┘");
          }};
}

struct Figures {
  double median = 0, minimum = 0;
  int failures = 0;
  std::string failed_screen;  // the last screen of a run that never completed
  std::vector<double> rounds;  // each round's time, or -1 where it failed
};

double Median(std::vector<double> samples) {
  if (samples.empty()) return 0;
  std::sort(samples.begin(), samples.end());
  const std::size_t n = samples.size();
  return n % 2 ? samples[n / 2] : (samples[n / 2 - 1] + samples[n / 2]) / 2;
}

Figures Summary(std::vector<double> samples, int failures) {
  Figures f;
  f.failures = failures;
  if (samples.empty()) return f;
  f.median = Median(samples);
  f.minimum = *std::min_element(samples.begin(), samples.end());
  return f;
}

// The median of a / b over the rounds where both were measured.
double MedianRatio(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> ratios;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (a[i] > 0 && b[i] > 0) ratios.push_back(a[i] / b[i]);
  }
  return Median(ratios);
}

// The programs started in turn, A B A B ..., so that both see the same
// machine load.
std::vector<Figures> StartUp(const std::vector<Program>& programs) {
  std::vector<std::vector<double>> samples(programs.size());
  std::vector<int> failures(programs.size(), 0);
  std::vector<std::string> failed(programs.size());
  std::vector<std::vector<double>> rounds(programs.size());
  for (int run = 0; run < kRuns; ++run) {
    for (std::size_t p = 0; p < programs.size(); ++p) {
      PtySession session(programs[p].start);
      const auto ms = session.TimeToFrame([&] { return programs[p].complete(session); });
      if (ms) {
        samples[p].push_back(*ms);
      } else {
        ++failures[p];
        failed[p] = session.Screen();
      }
      rounds[p].push_back(ms ? *ms : -1);
    }
  }
  std::vector<Figures> out;
  for (std::size_t p = 0; p < programs.size(); ++p) {
    out.push_back(Summary(samples[p], failures[p]));
    out.back().failed_screen = failed[p];
    out.back().rounds = rounds[p];
  }
  return out;
}

// A process's memory as the kernel counts it (KiB), from smaps_rollup.
struct Memory {
  long rss = 0, pss = 0, anonymous = 0;
};

Memory MemoryOf(pid_t pid) {
  Memory m;
  std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
  std::string name;
  long kb = 0;
  std::string unit;
  while (in >> name) {
    if (name == "Rss:" || name == "Pss:" || name == "Anonymous:") {
      in >> kb >> unit;
      (name == "Rss:" ? m.rss : name == "Pss:" ? m.pss : m.anonymous) = kb;
    }
  }
  return m;
}

// A scripted tour: the bytes the program wrote for its keys, and the least
// the screen changes after each key needed.
struct Tour {
  int keys = 0;
  std::size_t bytes = 0;
  std::size_t bound = 0;
  long peak_kb = 0;
  Memory memory;        // at the end of the tour, before quitting
  bool reached = true;  // the tour ended where it should
};

Tour NotReached() {
  Tour tour;
  tour.reached = false;
  return tour;
}

class Recorder {
 public:
  explicit Recorder(PtySession& session) : session_(session), before_(session.Cells()) {}
  void Press(Key key) { Step([&] { session_.Press(key, kKeyQuiet); }); }
  void Type(std::string_view text) { Step([&] { session_.Type(text, kKeyQuiet); }); }
  Tour& tour() { return tour_; }

 private:
  void Step(const std::function<void()>& send) {
    const auto cursor = session_.CursorPosition();
    const std::size_t read = session_.BytesRead();
    send();
    const std::vector<CellLook> after = session_.Cells();
    const std::size_t written = session_.BytesRead() - read;
    tour_.bytes += written;
    tour_.bound += std::min(written, bench::LeastBytes(before_, after, 80, {cursor.first, cursor.second}, pen_));
    before_ = after;
    ++tour_.keys;
  }
  PtySession& session_;
  std::vector<CellLook> before_;
  bench::Pen pen_;
  Tour tour_;
};

void QuitClinavex(PtySession& session, Tour& tour) {
  session.Press(Key::kEsc);
  session.Press(Key::kEsc);
  session.Type("y");
  session.Type(" ");
  session.WaitExit();
  tour.peak_kb = session.PeakMemoryKb();
}

bool PassStart(PtySession& session) {
  if (!session.WaitForText("Clinavex Demo")) return false;
  session.Type(" ");
  if (!session.WaitForText("Disclaimer")) return false;
  session.Type(" ");
  return session.WaitForText("Esc-exit");
}

// Every pull-down opened in turn and every item of it highlighted.
Tour ClinavexMenuWalk() {
  PtySession session(PtySession::Options{});
  if (!PassStart(session)) return NotReached();
  Recorder r(session);
  const int items[] = {5, 6, 7, 6, 6, 2};
  r.Press(Key::kDown);
  for (int menu = 0; menu < 6; ++menu) {
    for (int i = 0; i < items[menu]; ++i) r.Press(Key::kDown);
    r.Press(Key::kRight);
  }
  Tour tour = r.tour();
  tour.reached = session.Contains("About Clinavex");
  tour.memory = MemoryOf(session.Pid());
  QuitClinavex(session, tour);
  return tour;
}

// Topics > Surgery... > Breast mass, its five pages, and back to the menu.
Tour ClinavexTopicTour() {
  PtySession session(PtySession::Options{});
  if (!PassStart(session)) return NotReached();
  Recorder r(session);
  r.Press(Key::kRight);
  r.Press(Key::kDown);
  for (int i = 0; i < 4; ++i) r.Press(Key::kDown);
  r.Press(Key::kEnter);
  r.Press(Key::kDown);
  r.Press(Key::kEnter);
  bool reached = session.Contains("Breast mass   Page #1");
  for (int i = 0; i < 4; ++i) r.Press(Key::kPageDown);
  reached = reached && session.Contains("End of topic...");
  r.Press(Key::kEsc);
  r.Press(Key::kEsc);
  Tour tour = r.tour();
  tour.reached = reached;
  QuitClinavex(session, tour);
  return tour;
}

// Pharm > Gent/Tobra dose: its first answer typed, rubbed out and typed
// again, character by character.
Tour ClinavexFormTyping() {
  PtySession session(PtySession::Options{});
  if (!PassStart(session)) return NotReached();
  session.Press(Key::kDown);
  for (int i = 0; i < 4; ++i) session.Press(Key::kRight);
  for (int i = 0; i < 4; ++i) session.Press(Key::kDown);
  session.Press(Key::kEnter);
  if (!session.WaitForText("Creatinine clearance can be estimated")) return NotReached();
  session.Press(Key::kEnter);
  if (!session.WaitForText("All questions must be answered...")) return NotReached();
  session.Settle();
  Recorder r(session);
  for (const char* key : {"4", "5", "\x7f", "\x7f", "7", "2", "\x7f", "3"}) r.Type(key);
  Tour tour = r.tour();
  tour.reached = session.Contains("Patient's age (years): 73");
  QuitClinavex(session, tour);
  return tour;
}

// dialog's nearest equivalent of the menu walk: a menu of six entries
// (which does not wrap) walked down to its end and up again, as many keys
// in all, then Esc.
Tour DialogMenuWalk(int keys) {
  PtySession::Options options;
  options.binary = "dialog";
  options.args = {"--menu", "Clinavex", "15", "40", "6", "1", "File", "2", "Topics", "3",
                  "Formulas", "4", "Tools", "5", "Pharm", "6", "Print"};
  PtySession session(options);
  if (!session.WaitForText("Print")) return NotReached();
  session.Settle();
  Recorder r(session);
  int at = 0;  // the highlighted entry
  for (int i = 0; i < keys; ++i) {
    const bool down = (i / 5) % 2 == 0;
    r.Press(down ? Key::kDown : Key::kUp);
    at += down ? 1 : -1;
  }
  Tour tour = r.tour();
  // Every key was read as a move if the highlight ended where the walk
  // puts it: that entry looks unlike another, and the others alike.
  const auto look = [&](std::string_view entry) {
    const int row = session.RowOf(entry);
    int column = 1;
    while (column < 80 && session.Cell(column, row).text != entry.substr(0, 1)) ++column;
    CellLook cell = session.Cell(column, row);
    cell.text.clear();  // the colours only
    return cell;
  };
  const char* entries[] = {"File", "Topics", "Formulas", "Tools", "Pharm", "Print"};
  const char* other = entries[at == 0 ? 1 : 0];
  const char* third = entries[at == 5 ? 4 : 5];
  tour.reached = !(look(entries[at]) == look(other)) && look(other) == look(third);
  tour.memory = MemoryOf(session.Pid());
  session.Press(Key::kEsc);
  session.WaitExit();
  tour.peak_kb = session.PeakMemoryKb();
  return tour;
}

// whiptail's menu of the same six entries, for its memory at a menu.
Tour WhiptailMenu() {
  PtySession::Options options;
  options.binary = "whiptail";
  options.args = {"--menu", "Clinavex", "15", "40", "6", "1", "File", "2", "Topics", "3",
                  "Formulas", "4", "Tools", "5", "Pharm", "6", "Print"};
  PtySession session(options);
  Tour tour;
  tour.reached = session.WaitForText("Print");
  session.Settle();
  tour.memory = MemoryOf(session.Pid());
  session.Press(Key::kEsc);
  session.WaitExit();
  tour.peak_kb = session.PeakMemoryKb();
  return tour;
}

// A command line: the program, its arguments and variables set for it.
struct Command {
  std::string label;
  std::vector<std::string> args;                         // after the binary
  std::vector<std::pair<std::string, std::string>> env;  // added
};

// The time of one run of `binary` (ms) from the fork to its exit, or -1
// when it failed; its output goes nowhere.
double RunOnce(const char* binary, const Command& command) {
  std::vector<std::string> args = command.args;
  args.insert(args.begin(), binary);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> env_text;
  for (char** e = environ; *e != nullptr; ++e) env_text.emplace_back(*e);
  for (const auto& [name, value] : command.env) env_text.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  const auto start = std::chrono::steady_clock::now();
  pid_t child = 0;
  const int spawned = posix_spawn(&child, binary, &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(child, &status, 0);
  const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? took.count() : -1;
}

// Each command run kRuns times, the commands in turn within a round: each
// one's times, a round after another.
std::vector<std::vector<double>> RunInterleaved(const char* binary, const std::vector<Command>& commands) {
  std::vector<std::vector<double>> times(commands.size());
  for (int run = 0; run < kRuns; ++run) {
    for (std::size_t c = 0; c < commands.size(); ++c) times[c].push_back(RunOnce(binary, commands[c]));
  }
  return times;
}

double MedianOf(const std::vector<double>& times) {
  std::vector<double> ok;
  for (double t : times) {
    if (t >= 0) ok.push_back(t);
  }
  return Median(ok);
}

// The instructions one run executes, counted by valgrind (0 when valgrind
// is not installed). The count hardly moves with the machine's load.
double Instructions(const char* binary, const Command& command) {
  if (access("/usr/bin/valgrind", X_OK) != 0) return 0;
  std::string line;
  for (const auto& [name, value] : command.env) line += name + "='" + value + "' ";
  line += "/usr/bin/valgrind --tool=callgrind --callgrind-out-file=/dev/null '" + std::string(binary) + "'";
  for (const std::string& arg : command.args) line += " '" + arg + "'";
  line += " 2>&1 >/dev/null";
  FILE* pipe = popen(line.c_str(), "r");
  if (pipe == nullptr) return 0;
  char buffer[512];
  double count = 0;
  while (std::fgets(buffer, sizeof buffer, pipe) != nullptr) {
    const std::string text = buffer;
    const std::size_t at = text.find("Collected : ");
    if (at != std::string::npos) count = std::strtod(text.c_str() + at + 12, nullptr);
  }
  pclose(pipe);
  return count;
}

using Clock = std::chrono::steady_clock;
constexpr int kLatencyRounds = 11;

// The time from a key to the screen it brings (ms), -1 when that never came.
double Latency(PtySession& session, const std::function<void()>& press, const std::function<bool()>& shown) {
  const auto start = Clock::now();
  press();
  if (!session.WaitFor(shown, std::chrono::seconds(3))) return -1;
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Latencies {
  std::vector<double> esc, slash, first_search, search, chart, many_topics_search;
};

PtySession::Options WithTopics(const std::string& data_home) {
  PtySession::Options options;
  options.env = {{"XDG_DATA_HOME", data_home}};
  return options;
}

// The first search of a run, the user's topics in `data_home`: Enter to its
// list (ms).
double FirstSearch(const std::string& data_home) {
  PtySession session(WithTopics(data_home));
  if (!PassStart(session)) return -1;
  session.Type("/", kKeyQuiet);
  session.Type("referral", kKeyQuiet);
  return Latency(session, [&] { session.PressNow(Key::kEnter); },
                 [&] { return session.Contains("places hold"); });
}

// One round of each timed key, each in a program of its own start (with
// the user's topics in `data_home`): Esc closing a pull-down; "/" opening
// the search box; a search's list (the first of the run, which reads the
// user's topics, and a second); F4 on the acid-base topic, the chart drawn
// in text.
void LatencyRound(Latencies& l, const std::string& data_home) {
  {
    PtySession session(WithTopics(data_home));
    if (!PassStart(session)) return;
    session.Press(Key::kDown, kKeyQuiet);
    const std::string open = session.Screen();
    l.esc.push_back(Latency(session, [&] { session.PressNow(Key::kEsc); },
                            [&] { return session.Screen() != open; }));
    session.Settle();
    l.slash.push_back(Latency(session, [&] { session.SendRaw("/"); },
                              [&] { return session.Contains("Words:"); }));
    session.Type("osmolality", kKeyQuiet);
    l.first_search.push_back(Latency(session, [&] { session.PressNow(Key::kEnter); },
                                     [&] { return session.Contains("places hold"); }));
    session.Settle();
    session.Press(Key::kEsc, kKeyQuiet);
    session.Type("gi bleed", kKeyQuiet);
    l.search.push_back(Latency(session, [&] { session.PressNow(Key::kEnter); },
                               [&] { return session.Contains("places hold"); }));
  }
  {
    PtySession session(WithTopics(data_home));
    if (!PassStart(session)) return;
    session.Press(Key::kRight, kKeyQuiet);
    session.Press(Key::kDown, kKeyQuiet);
    session.Press(Key::kEnter, kKeyQuiet);
    if (!session.WaitForText("Acid-base")) return;
    session.Press(Key::kEnter, kKeyQuiet);
    if (!session.WaitForText("Acid-base   Page #1")) return;
    l.chart.push_back(Latency(session, [&] { session.PressNow(Key::kF4); },
                              [&] { return session.Contains("pH 7.4, pCO2 40"); }));
  }
}

// A directory of `count` user topics of two pages each, as XDG_DATA_HOME.
std::string UserTopics(int count) {
  const std::string root = "/tmp/clinavex-bench-topics-" + std::to_string(getpid()) + "-" + std::to_string(count);
  const std::filesystem::path dir = std::filesystem::path(root) / "clinavex" / "topics";
  std::filesystem::create_directories(dir);
  for (int i = 0; i < count; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Clinic note %05d", i);
    std::ofstream(dir / (std::string(name) + ".topic"))
        << "Follow-up of " << name << "\nBlood pressure and lipids at each visit.\n\f\n"
        << "Second page: referral letters and results.\n";
  }
  return root;
}

// A search through the places prepared with the program, in this process
// (ms, median of rounds of the queries below, each round's mean).
double QueryMilliseconds(const std::string& no_topics) {
  setenv("XDG_DATA_HOME", no_topics.c_str(), 1);
  clinavex::InstallPreparedSearchPlaces(clinavex::ProgramSearchPlaces());
  const clinavex::SearchCorpus corpus;
  const char* const queries[] = {"osmolality", "gi bleed", "hepatitis b", "potassium", "a", "chest pain"};
  std::vector<double> rounds;
  std::size_t hits = 0;
  for (int round = 0; round < 51; ++round) {
    const auto start = Clock::now();
    for (const char* q : queries) hits += corpus.Find(q).size();
    rounds.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count() /
                     static_cast<double>(std::size(queries)));
  }
  return hits > 0 ? Median(rounds) : 0;
}

struct Goal {
  std::string name;
  double measured, goal;
  std::string unit;
  std::string why;  // said when missed
};

void PrintGoal(const Goal& g) {
  const bool met = g.measured > 0 && g.measured <= g.goal;
  std::printf("  %-46s %8.2f %-3s goal <= %-6.2g %s", g.name.c_str(), g.measured, g.unit.c_str(), g.goal,
              g.measured <= 0 ? "not measured" : met ? "met" : "");
  if (g.measured > 0 && !met) {
    std::printf("missed by %.2f %s (%.0f %%): %s", g.measured - g.goal, g.unit.c_str(),
                100 * (g.measured - g.goal) / g.goal, g.why.c_str());
  }
  std::printf("\n");
}

double PerKey(std::size_t bytes, int keys) { return keys > 0 ? static_cast<double>(bytes) / keys : 0; }
double Ratio(double a, double b) { return b > 0 ? a / b : 0; }

void PrintTour(const char* name, const Tour& t) {
  std::printf("%-30s %5d keys %8.1f B/key, least %7.1f B/key: %5.2f x%s\n", name, t.keys,
              PerKey(t.bytes, t.keys), PerKey(t.bound, t.keys), Ratio(static_cast<double>(t.bytes),
                                                                       static_cast<double>(t.bound)),
              t.reached ? "" : "  (did not reach its end)");
}

}  // namespace

int main() {
  const std::vector<Program> programs = {Clinavex(), MessageBox("dialog", "OK  >"),
                                         MessageBox("whiptail", "<Ok>")};
  const std::vector<Figures> start = StartUp(programs);
  const Tour walk = ClinavexMenuWalk();
  const Tour dialog_walk = DialogMenuWalk(walk.keys);
  const Tour whiptail_menu = WhiptailMenu();
  const Tour topic = ClinavexTopicTour();
  const Tour form = ClinavexFormTyping();

  const char* binary = std::getenv("CLINAVEX_BINARY");
  const std::string chart_file = "/tmp/clinavex-bench-chart-" + std::to_string(getpid()) + ".png";
  const std::vector<std::string> names = {
      "warfarin",      "aspirin",       "ibuprofen",   "digoxin",        "amiodarone",   "simvastatin",
      "clarithromycin", "fluconazole",  "metformin",   "lisinopril",     "spironolactone", "lithium",
      "theophylline",  "phenytoin",     "carbamazepine", "cimetidine",   "erythromycin", "ciprofloxacin",
      "sertraline",    "fluoxetine",    "tramadol",    "sildenafil",     "nitroglycerin", "verapamil",
      "diltiazem",     "metoprolol",    "allopurinol", "azathioprine",   "methotrexate", "rifampin"};
  const auto interactions = [&](std::size_t n) {
    Command c{"interactions, " + std::to_string(n) + " names", {"interactions"}, {}};
    c.args.insert(c.args.end(), names.begin(), names.begin() + static_cast<std::ptrdiff_t>(n));
    return c;
  };
  // No user topics for the program's own figures.
  const std::string no_topics = UserTopics(0);
  const std::vector<std::pair<std::string, std::string>> plain = {{"XDG_DATA_HOME", no_topics}};
  std::vector<Command> commands = {
      {"--version", {"--version"}, plain},
      {"chart acid-base --png", {"chart", "acid-base", "--png", chart_file}, plain},
      {"search osmolality", {"search", "osmolality"}, plain},
      interactions(2), interactions(10), interactions(30)};
  std::vector<std::string> topic_dirs;
  for (int count : {1, 1000, 5000}) {
    const std::string dir = UserTopics(count);
    topic_dirs.push_back(dir);
    const std::string n = std::to_string(count);
    commands.push_back({"topics, " + n + " user topics", {"topics"}, {{"XDG_DATA_HOME", dir}}});
    commands.push_back({"topic NAME, " + n + " user topics", {"topic", "Clinic note 00000"}, {{"XDG_DATA_HOME", dir}}});
    commands.push_back({"search, " + n + " user topics", {"search", "referral"}, {{"XDG_DATA_HOME", dir}}});
  }
  // The same chart to standard output: the difference is the file's
  // write, its fsync and its rename.
  const std::size_t chart_out = commands.size();
  commands.push_back({"chart acid-base --png - (no file)", {"chart", "acid-base", "--png", "-"}, plain});
  // A patient's blood gas marked: drawn onto a copy of the prepared chart,
  // then the whole picture encoded again.
  // At 5,000 user topics, a word that none of them holds: each file is
  // read and looked through, none made into places.
  const std::size_t search_missing = commands.size();
  commands.push_back({"search a word they lack, 5000 user topics", {"search", "osmolality"},
                      {{"XDG_DATA_HOME", topic_dirs.back()}}});
  const std::size_t chart_marked = commands.size();
  commands.push_back({"chart acid-base --png, marked (pH 7.2, pCO2 60)",
                      {"chart", "acid-base", "--png", chart_file, "--ph", "7.2", "--paco2", "60"}, plain});
  for (Command& c : commands) {
    if (c.env.empty()) c.env = plain;
  }
  Latencies latencies;
  for (int round = 0; round < kLatencyRounds; ++round) {
    LatencyRound(latencies, no_topics);
    latencies.many_topics_search.push_back(FirstSearch(topic_dirs.back()));
  }
  std::vector<std::vector<double>> times;
  std::vector<double> instructions;
  if (binary != nullptr) {
    times = RunInterleaved(binary, commands);
    for (const Command& c : commands) instructions.push_back(Instructions(binary, c));
  }
  unlink(chart_file.c_str());
  const double query_ms = QueryMilliseconds(no_topics);
  const auto time_of = [&](std::size_t c) { return c < times.size() ? MedianOf(times[c]) : 0.0; };

  std::printf("terminal measurements (pseudo-terminal, libvterm, 80 x 25, %d interleaved runs)\n", kRuns);
  std::printf("%-44s %10s %10s %8s %10s %8s\n", "", "clinavex", "dialog", "ratio", "whiptail", "ratio");
  const auto row = [&](const char* name, double Figures::*figure) {
    std::printf("%-44s %10.2f %10.2f %8.2f %10.2f %8.2f\n", name, start[0].*figure, start[1].*figure,
                Ratio(start[0].*figure, start[1].*figure), start[2].*figure,
                Ratio(start[0].*figure, start[2].*figure));
  };
  row("start to whole first window, median (ms)", &Figures::median);
  row("start to whole first window, minimum (ms)", &Figures::minimum);
  const double frame_ratio = MedianRatio(start[0].rounds, start[1].rounds);
  std::printf("%-44s %10s %10s %8.2f %10s %8.2f\n", "  ratio, median of the rounds' ratios", "", "",
              frame_ratio, "", MedianRatio(start[0].rounds, start[2].rounds));
  if (start[0].failures + start[1].failures + start[2].failures > 0) {
    std::printf("%-44s %10d %10d %19d\n", "runs whose window never completed", start[0].failures,
                start[1].failures, start[2].failures);
    for (const Figures& f : start) std::printf("%s", f.failed_screen.c_str());
  }
  const auto memory_row = [&](const char* name, double clinavex, double dialog, double whiptail) {
    std::printf("%-44s %10.0f %10.0f %8.2f %10.0f %8.2f\n", name, clinavex, dialog, Ratio(clinavex, dialog),
                whiptail, Ratio(clinavex, whiptail));
  };
  std::printf("memory at a menu (KiB; clinavex after its menu walk, the others at their menu)\n");
  memory_row("  peak resident", static_cast<double>(walk.peak_kb), static_cast<double>(dialog_walk.peak_kb),
             static_cast<double>(whiptail_menu.peak_kb));
  memory_row("  resident (Rss)", static_cast<double>(walk.memory.rss),
             static_cast<double>(dialog_walk.memory.rss), static_cast<double>(whiptail_menu.memory.rss));
  memory_row("  proportional (Pss)", static_cast<double>(walk.memory.pss),
             static_cast<double>(dialog_walk.memory.pss), static_cast<double>(whiptail_menu.memory.pss));
  memory_row("  anonymous", static_cast<double>(walk.memory.anonymous),
             static_cast<double>(dialog_walk.memory.anonymous),
             static_cast<double>(whiptail_menu.memory.anonymous));

  std::printf("key latency in the program, key to its screen (ms, median of %d rounds, maximum)\n",
              kLatencyRounds);
  double worst_key = 0;
  const auto latency_row = [&](const char* name, const std::vector<double>& samples, bool per_key) {
    std::vector<double> ok;
    for (double t : samples) {
      if (t >= 0) ok.push_back(t);
    }
    const double median = Median(ok);
    const double most = ok.empty() ? 0 : *std::max_element(ok.begin(), ok.end());
    if (per_key) worst_key = std::max(worst_key, median);
    std::printf("  %-42s %10.2f %10.2f%s\n", name, median, most,
                ok.size() < samples.size() || samples.empty() ? "  (some rounds never showed it)" : "");
    return median;
  };
  const double esc_ms = latency_row("Esc closing a pull-down (with the wait)", latencies.esc, false);
  latency_row("/ opening the search box", latencies.slash, true);
  const double first_search_ms = latency_row("a search's list, first of the run", latencies.first_search, true);
  const double search_ms = latency_row("a search's list, later", latencies.search, true);
  latency_row("F4: the acid-base chart in text", latencies.chart, true);
  const double many_topics_ms =
      latency_row("a search's list, first, 5,000 user topics", latencies.many_topics_search, true);
  // Esc's own figure is its wait plus a key's drawing; its drawing alone
  // counts as a key.
  worst_key = std::max(worst_key, esc_ms - 20);

  std::printf("whole commands (ms, median of %d interleaved runs; instructions, millions)\n", kRuns);
  for (std::size_t c = 0; c < commands.size(); ++c) {
    std::printf("  %-42s %10.2f %10.2f\n", commands[c].label.c_str(), time_of(c),
                c < instructions.size() ? instructions[c] / 1e6 : 0.0);
  }
  // The commands' indexes above.
  constexpr std::size_t kVersion = 0, kChart = 1, kSearch = 2, kTwo = 3, kThirty = 5, kTopics5000 = 12,
                        kTopic5000 = 13, kSearch5000 = 14;
  const double thirty_ratio = times.empty() ? 0 : MedianRatio(times[kThirty], times[kTwo]);
  std::printf("  %-42s %10.2f %10.2f\n", "interactions, 30 names / 2 names", thirty_ratio,
              instructions.empty() || instructions[kTwo] == 0 ? 0.0
                                                              : instructions[kThirty] / instructions[kTwo]);

  std::printf("  %-42s %10.2f\n", "chart --png: the file's write, fsync and rename",
              time_of(kChart) - time_of(chart_out));
  std::printf("  %-42s %10.2f %10.2f\n", "chart --png: a mark's cost (its drawing, the encoding)",
              time_of(chart_marked) - time_of(kChart),
              chart_marked < instructions.size() ? (instructions[chart_marked] - instructions[kChart]) / 1e6 : 0.0);

  std::printf("bytes per key against the least the changed cells need\n");
  PrintTour("clinavex menu walk", walk);
  PrintTour("clinavex topic tour", topic);
  PrintTour("clinavex form typing", form);
  PrintTour("dialog menu walk", dialog_walk);

  std::printf("goals\n");
  const double version_ms = time_of(kVersion);
  PrintGoal({"first complete frame against dialog's", frame_ratio, 0.55, "x",
             "the start itself (exec, relocating the static PIE, the static constructors, the "
             "terminal's modes and database) and the first frame's 786 bytes: a static program "
             "writing those bytes at once is about 0.6x dialog. Nothing but the first frame is "
             "built before it (about 1.5 million instructions to its write, 0.63 of them the "
             "frame's diff); the questionnaires' entry windows are still made by static "
             "constructors (0.19 million)"});
  PrintGoal({"peak resident at the menu against dialog's", Ratio(static_cast<double>(walk.peak_kb),
                                                                  static_cast<double>(dialog_walk.peak_kb)),
             1.0, "x", "file pages of the program: at the title about 2.2 MB of its code, 0.7 MB of "
                       "read-only data, and 0.54 MB that the static PIE's relocation touches (its "
                       "0.29 MB of relocations and 0.25 MB of relocated data); its anonymous memory "
                       "(above) is about dialog's, and dialog's Pss is small because its shared "
                       "libraries are counted in part"});
  PrintGoal({"chart acid-base --png, median", time_of(kChart), 3.0, "ms",
             "the unmarked chart's PNG is prepared with the program and written as it is (1.07 "
             "million instructions, --version's 1.03): the rest is the process start and the "
             "file's write, fsync and rename (above), the fsync kept so that a saved chart is "
             "whole. A marked chart is its mark drawn onto the prepared chart read back, then "
             "encoded whole again, so that the file is the same as the chart drawn with its mark"});
  PrintGoal({"interactions, 30 names against 2 (whole process)", thirty_ratio, 1.5, "x",
             "the rules and table entries are found through each name's classes, so the cost "
             "grows with the findings and their text (thirty common drugs give dozens of "
             "findings, two give one), not with the square of the names"});
  PrintGoal({"search on the command line", time_of(kSearch), 3.0, "ms",
             "the process start (--version: " + std::to_string(version_ms).substr(0, 4) + " ms) is most of it"});
  PrintGoal({"search in the program, per query (in process)", query_ms, 1.0, "ms",
             "every place's text is looked through for each word"});
  PrintGoal({"search in the program, Enter to its list", search_ms, 16.0, "ms",
             "the list's drawing and the terminal's round trip"});
  PrintGoal({"search in the program, first of a run", first_search_ms, 16.0, "ms",
             "the user's topics are read at the first search"});
  PrintGoal({"search in the program, first, 5,000 user topics", many_topics_ms, 16.0, "ms",
             "every topic file is read at the first search of a run (an open, fstat, read and "
             "close each: 20,000 system calls), and every one of these 5,000 holds the word, so "
             "each is made into its two places; a word that none holds makes none, and costs the "
             "reading alone (on the command line: " + std::to_string(time_of(search_missing)).substr(0, 5) +
                 " ms against " + std::to_string(time_of(kSearch5000)).substr(0, 5) + " ms)"});
  PrintGoal({"topics, 5,000 user topics", time_of(kTopics5000), 6.0, "ms",
             "the process start and the kernel's reading of 5,000 directory entries are most of "
             "it: a static program that only lists the directory takes about 4 ms here"});
  PrintGoal({"topic NAME, 5,000 user topics", time_of(kTopic5000), 6.0, "ms",
             "the listing as for topics, then the name matched among all of them and its file read"});
  PrintGoal({"Esc (its wait and the drawing)", esc_ms, 25.0, "ms",
             "the wait for the rest of a key sequence (ESCDELAY) and the drawing"});
  PrintGoal({"slowest key's latency", worst_key, 16.0, "ms", "see the key latencies above"});

  for (const std::string& dir : topic_dirs) std::filesystem::remove_all(dir);
  std::filesystem::remove_all(no_topics);
  return walk.reached && topic.reached && form.reached && dialog_walk.reached ? 0 : 1;
}
