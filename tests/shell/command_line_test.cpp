// The command line: unknown commands, `help COMMAND`, the parser's errors
// with the user's words made safe, --data-dir, the command table against
// the man page and the completion, and (through the real binary) output
// that cannot be written.
#include "shell/command_line.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "shell/command_table.h"
#include "support/command_run.h"

namespace clinavex {
namespace {

using Outcome = testing::CommandRun;

Outcome CommandLine(std::vector<std::string> words) { return testing::RunClinavexCommand(words); }

struct ErrorCase {
  std::vector<std::string> words;
  std::string error;
};

TEST(CommandLine, BadArgumentsAreOneLineWithCodeTwo) {
  const ErrorCase cases[] = {
      {{"interaction", "tylenol"},
       "clinavex: unknown command \"interaction\"; commands: interactions, calc, chart, help, topics, topic, antibiotics, sheets, sheet, off-work, prevention, dose, translate, search\n"},
      {{"help", "charts"},
       "clinavex: unknown command \"charts\"; commands: interactions, calc, chart, help, topics, topic, antibiotics, sheets, sheet, off-work, prevention, dose, translate, search\n"},
      {{"x\x1b[31my"},
       "clinavex: unknown command \"x\\e[31my\"; commands: interactions, calc, chart, help, topics, topic, antibiotics, sheets, sheet, off-work, prevention, dose, translate, search\n"},
      {{"--bogus\x07"}, "clinavex: The following argument was not expected: --bogus\\x07 (try --help)\n"},
      {{"--" + std::string(100000, 'o')},
       "clinavex: The following argument was not expected: --" + std::string(58, 'o') +
           "... (try --help)\n"},
      {{"topic", "Calcium", "--page=" + std::string(131000, '9') + "x"},
       "clinavex: Could not convert: --page = " + std::string(60, '9') + "... (try --help)\n"},
      {{"--data-dir", "/nonexistent-directory", "calc", "crcl"},
       "clinavex: --data-dir: \"/nonexistent-directory\" is not a directory\n"},
      {{"chart", "acid-base", "--png", ""},
       "clinavex: chart: --png needs a file name (or - for standard output)\n"},
      {{"sheet", "g\xff\x01" "ap\n\n`"},
       "clinavex: unknown sheet \"g\\xFF\\x01ap\\n\\n`\"; sheets: Cystitis, It's a virus..., Stomach flu, "
       "Suture care\n"},
      {{"names", "colours"},
       "clinavex: names: no list \"colours\" (topics, sheets, systems, calculators, drugs or charts)\n"},
      {{"sheet", "Cystitis", "--printer", "lpt1\n"},
       "clinavex: --printer \"lpt1\\n\" is not a printer; give cups, cups:NAME, a device path such as "
       "/dev/usb/lp0, or file:PATH\n"},
  };
  for (const ErrorCase& c : cases) {
    const Outcome run = CommandLine(c.words);
    EXPECT_EQ(run.code, 2) << c.error;
    EXPECT_EQ(run.err, c.error);
    EXPECT_EQ(run.out, "");
  }
}

TEST(CommandLine, HelpCommandIsCommandDashDashHelp) {
  for (const std::vector<std::string>& command :
       {std::vector<std::string>{}, {"interactions"}, {"calc"}, {"chart"}}) {
    std::vector<std::string> help = {"help"};
    help.insert(help.end(), command.begin(), command.end());
    std::vector<std::string> dashed = command;
    dashed.push_back("--help");
    const Outcome by_help = CommandLine(help);
    EXPECT_EQ(by_help.code, 0);
    EXPECT_NE(by_help.out.find("sage: clinavex"), std::string::npos) << by_help.out;
    EXPECT_EQ(by_help.out, CommandLine(dashed).out);
  }
}

std::string SourceFile(const std::string& path) {
  const char* source = std::getenv("CLINAVEX_SOURCE_DIR");
  std::ifstream in(std::string(source != nullptr ? source : ".") + "/" + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The commands a user is offered, from the command table.
std::set<std::string> ListedCommands() {
  std::set<std::string> names;
  for (const CommandEntry& entry : CommandTable()) {
    if (entry.listed) names.emplace(entry.name);
  }
  return names;
}

// The man page's synopsis has a line for every command the table lists
// (".B clinavex NAME", some more than one), and names no other.
TEST(CommandTable, ManPageSynopsisNamesEveryCommand) {
  const std::string page = SourceFile("doc/clinavex.1");
  const std::size_t from = page.find(".SH SYNOPSIS\n");
  ASSERT_NE(from, std::string::npos) << "no synopsis in doc/clinavex.1";
  const std::size_t to = page.find("\n.SH ", from + 1);
  const std::string synopsis = page.substr(from, to - from);
  std::set<std::string> named;
  const std::regex command_line(R"(\n\.B clinavex ([a-z\\-]+))");
  for (auto it = std::sregex_iterator(synopsis.begin(), synopsis.end(), command_line);
       it != std::sregex_iterator(); ++it) {
    named.insert(std::regex_replace((*it)[1].str(), std::regex(R"(\\-)"), "-"));
  }
  EXPECT_EQ(named, ListedCommands());
  // Each command starts a line of its own in the printed page.
  for (std::size_t at = synopsis.find("\n.B clinavex ", synopsis.find("\n.B clinavex") + 1);
       at != std::string::npos; at = synopsis.find("\n.B clinavex ", at + 1)) {
    EXPECT_TRUE(synopsis.substr(0, at).ends_with("\n.br"))
        << "no .br before " << synopsis.substr(at + 1, synopsis.find('\n', at + 1) - at - 1);
  }
}

// The bash completion offers the commands the table lists, and no other.
TEST(CommandTable, CompletionOffersEveryCommand) {
  const std::string script = SourceFile("doc/clinavex.bash-completion");
  std::smatch found;
  ASSERT_TRUE(std::regex_search(script, found, std::regex(R"re(local commands="([^"]*)")re")))
      << "no command list in doc/clinavex.bash-completion";
  std::istringstream words(found[1].str());
  std::set<std::string> offered;
  for (std::string word; words >> word;) EXPECT_TRUE(offered.insert(word).second) << word;
  EXPECT_EQ(offered, ListedCommands());
}

// Every command declares its options without a clash and answers --help.
TEST(CommandTable, EveryCommandAnswersHelp) {
  for (const CommandEntry& entry : CommandTable()) {
    const Outcome run = CommandLine({"help", std::string(entry.name)});
    EXPECT_EQ(run.code, 0) << entry.name << ": " << run.err;
    EXPECT_NE(run.out.find("clinavex " + std::string(entry.name)), std::string::npos)
        << entry.name << ": " << run.out;
  }
}

// The review listing of the interaction tables, as text and as JSON.
TEST(CommandLine, InteractionsTableListsEveryEntry) {
  const Outcome text = CommandLine({"interactions", "--table"});
  EXPECT_EQ(text.code, 0) << text.err;
  EXPECT_NE(text.out.find("\nENTRIES\n"), std::string::npos);
  EXPECT_NE(text.out.find("  source: "), std::string::npos);
  const Outcome json = CommandLine({"interactions", "--table", "--json"});
  EXPECT_EQ(json.code, 0) << json.err;
  EXPECT_TRUE(json.out.starts_with("{")) << json.out.substr(0, 80);
  EXPECT_NE(json.out.find("\"severity\": \"contraindicated\""), std::string::npos);
}

TEST(CommandLine, OptionsMayFollowTheCommand) {
  const Outcome run = CommandLine({"calc", "anion-gap", "na=140", "hco3=24", "cl=104", "--data-dir",
                               "/", "--json"});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "{\"anion_gap\":12,\"differential\":\"none\",\"warnings\":[]}\n");
}

// A program (found on PATH) with its standard output on `out_fd`; returns
// its exit code (128 + the signal when one ended it) and what it wrote on
// stderr.
int RunProgram(std::vector<std::string> args, int out_fd, std::string& err) {
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  int err_pipe[2];
  if (::pipe(err_pipe) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::signal(SIGPIPE, SIG_DFL);  // as a shell starts it
    ::dup2(out_fd, STDOUT_FILENO);
    ::dup2(err_pipe[1], STDERR_FILENO);
    ::close(err_pipe[0]);
    ::execvp(argv[0], argv.data());
    ::_exit(127);
  }
  ::close(err_pipe[1]);
  err.clear();
  char buffer[512];
  for (ssize_t n; (n = ::read(err_pipe[0], buffer, sizeof buffer)) > 0;)
    err.append(buffer, static_cast<std::size_t>(n));
  ::close(err_pipe[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// The real binary, the same way.
int RunBinary(const std::vector<std::string>& words, int out_fd, std::string& err) {
  const char* binary = std::getenv("CLINAVEX_BINARY");
  std::vector<std::string> args = {binary != nullptr ? binary : "clinavex"};
  args.insert(args.end(), words.begin(), words.end());
  return RunProgram(std::move(args), out_fd, err);
}

// Output on /dev/full or on a pipe whose reader has gone: a one-line error
// and exit code 1, not silence or death by a signal.
TEST(CommandLine, AFailedWriteIsAnErrorWithCodeOne) {
  const std::vector<std::string> commands[] = {{"interactions", "tylenol", "beer"},
                                               {"calc", "anion-gap", "na=140", "hco3=24", "cl=104"},
                                               {"chart", "acid-base", "--png", "-"},
                                               {"--help"},
                                               {"interactions", "--json", "warfarin", "aspirin"},
                                               {"interactions", "--table", "--json"},
                                               {"calc", "crcl", "--json", "age=40", "sex=F",
                                                "weight=70", "creatinine=1.0"},
                                               {"topics"},
                                               {"topic", "breast mass", "--all"},
                                               {"antibiotics", "Lung"},
                                               {"help", "calc", "gent"},
                                               {"sheet", "Cystitis"}};
  const int full = ::open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  int closed[2];
  ASSERT_EQ(::pipe(closed), 0);
  ::close(closed[0]);
  for (const auto& words : commands) {
    std::string err;
    EXPECT_EQ(RunBinary(words, full, err), 1) << words[0];
    EXPECT_EQ(err, "clinavex: cannot write the output: No space left on device\n") << words[0];
    EXPECT_EQ(RunBinary(words, closed[1], err), 1) << words[0];
    EXPECT_EQ(err, "clinavex: cannot write the output: Broken pipe\n") << words[0];
  }
  ::close(full);
  ::close(closed[1]);
}

// The bash completion run as bash runs it, on the real binary's name lists:
// what is offered after the words typed so far.
TEST(CommandLine, BashCompletionOffersTheNamesEachCommandTakes) {
  struct Case {
    std::string typed;  // the words after the program's name; the last is being typed
    std::string offered;
  };
  const Case cases[] = {
      {"topic gi", "[GI\\ bleed\\ \\(upper\\)]"},
      {"topic \"gi", "[GI bleed (upper)]"},
      {"topic --page 2 BR", "[Breast\\ mass]"},
      {"sheet st", "[Stomach\\ flu]"},
      {"sheet flu --p", "[--printer][--pdf]"},
      {"sheet --pdf flu.p", ""},  // a file name: none here of that start
      {"off-work --pdf out.pdf --c", "[--clinician]"},
      {"antibiotics s", "[STD\\'s][Systemic]"},
      {"interactions aspirin warf", "[warfarin][warfarin\\ sodium]"},
      {"calc c", "[crcl][cardiac-risk][cha2ds2-vasc][curb-65][centor][corrected-calcium][corrected-sodium][child-pugh]"},
      {"chart a", "[acid-base][acetaminophen]"},
      {"topic Calcium ", ""},
  };
  const std::string source = std::getenv("CLINAVEX_SOURCE_DIR");
  const char* binary = std::getenv("CLINAVEX_BINARY");
  ASSERT_NE(binary, nullptr);
  for (const Case& c : cases) {
    const std::string script =
        "source '" + source + "/doc/clinavex.bash-completion'; read -ra W <<< \"$2\"; "
        "[[ $2 == *' ' ]] && W+=(''); COMP_WORDS=(\"$1\" \"${W[@]}\"); "
        "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _clinavex; printf '[%s]' \"${COMPREPLY[@]}\"";
    int out_pipe[2];
    ASSERT_EQ(::pipe(out_pipe), 0);
    std::string err;
    EXPECT_EQ(RunProgram({"bash", "-c", script, "_", binary, c.typed}, out_pipe[1], err), 0) << err;
    ::close(out_pipe[1]);
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = ::read(out_pipe[0], buffer, sizeof buffer)) > 0;)
      out.append(buffer, static_cast<std::size_t>(n));
    ::close(out_pipe[0]);
    EXPECT_EQ(out == "[]" ? "" : out, c.offered) << c.typed;
  }
}

}  // namespace
}  // namespace clinavex
