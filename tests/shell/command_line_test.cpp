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
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "calc/calc_command.h"
#include "platform/command_output.h"
#include "shell/command_table.h"
#include "support/command_run.h"

namespace clinavex {
namespace {

using Outcome = testing::CommandRun;

Outcome CommandLine(std::vector<std::string> words) { return testing::RunClinavexCommand(words); }

struct ErrorCase {
  std::vector<std::string> words;
  std::string error;
  int code = 2;
};

// Bad arguments are one line and exit code 2; what was named and is not
// there is one line too, with code 1.
TEST(CommandLine, ErrorsAreOneLineWithTheirCode) {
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
       "Suture care\n",
       1},
      {{"--color=sometimes", "topics"},
       "clinavex: --color: sometimes not in {auto,always,never} (try --help)\n"},
      {{"names", "colours"},
       "clinavex: names: no list \"colours\" (topics, sheets, systems, calculators, drugs or charts)\n"},
      {{"sheet", "Cystitis", "--printer", "lpt1\n"},
       "clinavex: --printer \"lpt1\\n\" is not a printer; give cups, cups:NAME, a device path such as "
       "/dev/usb/lp0, or file:PATH\n"},
  };
  for (const ErrorCase& c : cases) {
    const Outcome run = CommandLine(c.words);
    EXPECT_EQ(run.code, c.code) << c.error;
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
  // Each command starts a line of its own in the printed page, a long one
  // wrapped under its words.
  for (std::size_t at = synopsis.find("\n.B clinavex ", synopsis.find("\n.B clinavex") + 1);
       at != std::string::npos; at = synopsis.find("\n.B clinavex ", at + 1)) {
    EXPECT_TRUE(synopsis.substr(0, at).ends_with("\n.br\n.ti -9n"))
        << "no .br before " << synopsis.substr(at + 1, synopsis.find('\n', at + 1) - at - 1);
  }
}

// Each shell's completion offers the commands the table lists, and no
// other: bash's `local commands="..."`, zsh's `local -a commands=(...)`,
// fish's `set -l commands ...`.
TEST(CommandTable, CompletionOffersEveryCommand) {
  const struct {
    const char* file;
    const char* list;
  } completions[] = {
      {"doc/clinavex.bash-completion", R"re(local commands="([^"]*)")re"},
      {"doc/clinavex.zsh-completion", R"re(local -a commands=\(([^)]*)\))re"},
      {"doc/clinavex.fish", R"re(set -l commands ([^\n]*))re"},
  };
  for (const auto& completion : completions) {
    const std::string script = SourceFile(completion.file);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(script, found, std::regex(completion.list)))
        << "no command list in " << completion.file;
    std::istringstream words(found[1].str());
    std::set<std::string> offered;
    for (std::string word; words >> word;) {
      EXPECT_TRUE(offered.insert(word).second) << completion.file << ": " << word;
    }
    EXPECT_EQ(offered, ListedCommands()) << completion.file;
  }
}

// The calculators' KEY= words of zsh and fish are bash's (which the
// calculators' own tests hold to each form's fields).
TEST(CommandTable, EveryShellsCompletionKnowsTheSameKeys) {
  const auto keys = [](const std::string& script, const std::string& pattern) {
    std::map<std::string, std::string> found;
    const std::regex row(pattern);
    for (auto it = std::sregex_iterator(script.begin(), script.end(), row);
         it != std::sregex_iterator(); ++it) {
      found[(*it)[1].str()] = (*it)[2].str();
    }
    return found;
  };
  const std::string array_row = R"re(\n    \[([a-z0-9-]+)\]="([^"]*)")re";
  const auto bash = keys(SourceFile("doc/clinavex.bash-completion"), array_row);
  EXPECT_EQ(bash.size(), CalculatorNameList().size());
  EXPECT_EQ(keys(SourceFile("doc/clinavex.zsh-completion"), array_row), bash);
  EXPECT_EQ(keys(SourceFile("doc/clinavex.fish"), R"re(\n        case ([a-z0-9-]+)\n\s+set keys ([^\n]*))re"),
            bash);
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
  EXPECT_EQ(run.out,
            "{\"schema_version\":1,\"anion_gap\":12,\"differential\":\"none\","
            "\"units\":{\"anion_gap\":\"mmol/l\"},\"warnings\":[]}\n");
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

// Output on /dev/full: a one-line error and exit code 1. Output on a pipe
// whose reader has gone: no word and the command's own code, not an error
// nor death by a signal.
TEST(CommandLine, AFailedWriteIsAnErrorAndAClosedPipeIsQuiet) {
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
    EXPECT_EQ(RunBinary(words, closed[1], err), 0) << words[0];
    EXPECT_EQ(err, "") << words[0];
  }
  ::close(full);
  ::close(closed[1]);
}

// The output of a program run with its standard output on a pipe.
std::string Output(std::vector<std::string> args, std::string& err, int& code) {
  int out_pipe[2];
  if (::pipe(out_pipe) != 0) return {};
  code = RunProgram(std::move(args), out_pipe[1], err);
  ::close(out_pipe[1]);
  std::string out;
  char buffer[512];
  for (ssize_t n; (n = ::read(out_pipe[0], buffer, sizeof buffer)) > 0;)
    out.append(buffer, static_cast<std::size_t>(n));
  ::close(out_pipe[0]);
  return out;
}

// A reader that leaves halfway, as head does, while the command is still
// writing: the command ends quietly with its own code (the shell's
// PIPESTATUS), also when what it was asked is not all found.
TEST(CommandLine, AReaderThatLeavesEndsTheCommandQuietly) {
  struct Case {
    std::string command;  // after the program's name
    std::string status;
  };
  const Case cases[] = {
      {"interactions --table", "0"},
      {"dose --list", "0"},
      {"interactions SIMVASTATN clarithromycin", "1"},
      {"topic Calcium --all", "0"},
  };
  const char* binary = std::getenv("CLINAVEX_BINARY");
  ASSERT_NE(binary, nullptr);
  for (const Case& c : cases) {
    std::string err;
    int code = -1;
    const std::string script =
        "\"$0\" " + c.command + " | head -c 10 >/dev/null; echo ${PIPESTATUS[0]}";
    EXPECT_EQ(Output({"bash", "-c", script, binary}, err, code), c.status + "\n") << c.command;
    EXPECT_EQ(code, 0) << c.command;
    EXPECT_EQ(err.find("Broken pipe"), std::string::npos) << c.command << ": " << err;
  }
}

// A shell's completion run as the shell runs it, on the real binary's name
// lists: what is offered after the words typed so far, in the shell's own
// quoting ("" where a shell is not given the case).
struct CompletionCase {
  std::string typed;  // the words after the program's name; the last is being typed
  std::string bash;
  std::string zsh;
  std::string fish;
};

const CompletionCase kCompletionCases[] = {
    {"topic gi", "[GI\\ bleed\\ \\(upper\\)]", "[GI bleed (upper)]", "[GI bleed (upper)]"},
    {"topic \"gi", "[GI bleed (upper)]", "", ""},
    {"topic --page 2 BR", "[Breast\\ mass]", "[Breast mass]", "[Breast mass]"},
    {"sheet st", "[Stomach\\ flu]", "[Stomach flu]", "[Stomach flu]"},
    {"sheet flu --p", "[--printer][--pdf]", "[--printer][--pdf]", "[--pdf][--printer]"},
    {"sheet --pdf flu.p", "", "[files]", ""},  // a file name: none here of that start
    {"off-work --pdf out.pdf --c", "[--clinician]", "[--clinician]", "[--clinician]"},
    {"antibiotics s", "[STD\\'s][Systemic]", "[STD's][Systemic]", "[STD's][Systemic]"},
    {"interactions aspirin warf", "[warfarin][warfarin\\ sodium]", "[warfarin][warfarin sodium]",
     "[warfarin][warfarin sodium]"},
    {"calc c",
     "[crcl][cardiac-risk][cha2ds2-vasc][curb-65][centor][corrected-calcium][corrected-sodium]"
     "[child-pugh]",
     "[crcl][cardiac-risk][cha2ds2-vasc][curb-65][centor][corrected-calcium][corrected-sodium]"
     "[child-pugh]",
     "[cardiac-risk][centor][cha2ds2-vasc][child-pugh][corrected-calcium][corrected-sodium][crcl]"
     "[curb-65]"},
    {"calc crcl a", "[age=]", "[age=]", "[age=]"},
    {"chart a", "[acid-base][acetaminophen]", "[acid-base][acetaminophen]",
     "[acetaminophen][acid-base]"},
    {"topic Calcium ", "", "", ""},
    {"--co", "[--color]", "[--color]", "[--color]"},
    {"he", "[help]", "[help]", "[help]"},
};

TEST(CommandLine, BashCompletionOffersTheNamesEachCommandTakes) {
  const std::string source = std::getenv("CLINAVEX_SOURCE_DIR");
  const char* binary = std::getenv("CLINAVEX_BINARY");
  ASSERT_NE(binary, nullptr);
  for (const CompletionCase& c : kCompletionCases) {
    const std::string script =
        "source '" + source + "/doc/clinavex.bash-completion'; read -ra W <<< \"$2\"; "
        "[[ $2 == *' ' ]] && W+=(''); COMP_WORDS=(\"$1\" \"${W[@]}\"); "
        "COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _clinavex; printf '[%s]' \"${COMPREPLY[@]}\"";
    std::string err;
    int code = -1;
    const std::string out = Output({"bash", "-c", script, "_", binary, c.typed}, err, code);
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(out == "[]" ? "" : out, c.bash) << c.typed;
  }
}

// A shell's completion: its file passes the shell's syntax check, then
// `command(typed)` run for each case (but those that open a quote, which
// only bash is given) offers what the case says under `offered`.
void ExpectCompletions(const std::string& shell, const std::string& file,
                       const std::function<std::vector<std::string>(const std::string&)>& command,
                       std::string CompletionCase::*offered) {
  std::string err;
  int code = -1;
  Output({shell, "-n", file}, err, code);
  EXPECT_EQ(code, 0) << file << ": " << err;
  for (const CompletionCase& c : kCompletionCases) {
    if (c.typed.find('"') != std::string::npos) continue;
    const std::string out = Output(command(c.typed), err, code);
    EXPECT_EQ(code, 0) << shell << " " << c.typed << ": " << err;
    EXPECT_EQ(out, c.*offered) << shell << " " << c.typed;
  }
}

// zsh's function run with compadd standing in (tests/shell/zsh_completion_run.zsh).
TEST(CommandLine, ZshCompletionOffersTheNamesEachCommandTakes) {
  if (::system("command -v zsh >/dev/null") != 0) GTEST_SKIP() << "zsh is not installed";
  const std::string source = std::getenv("CLINAVEX_SOURCE_DIR");
  const char* binary = std::getenv("CLINAVEX_BINARY");
  ASSERT_NE(binary, nullptr);
  const std::string file = source + "/doc/clinavex.zsh-completion";
  ExpectCompletions(
      "zsh", file,
      [&](const std::string& typed) {
        return std::vector<std::string>{"zsh", source + "/tests/shell/zsh_completion_run.zsh", file,
                                        binary, typed};
      },
      &CompletionCase::zsh);
}

// fish's own completion engine (complete -C) with the program on PATH.
TEST(CommandLine, FishCompletionOffersTheNamesEachCommandTakes) {
  if (::system("command -v fish >/dev/null") != 0) GTEST_SKIP() << "fish is not installed";
  const std::string source = std::getenv("CLINAVEX_SOURCE_DIR");
  const char* binary = std::getenv("CLINAVEX_BINARY");
  ASSERT_NE(binary, nullptr);
  const std::string directory = std::filesystem::path(binary).parent_path().string();
  const std::string file = source + "/doc/clinavex.fish";
  const std::string script = "set PATH $argv[1] $PATH; source $argv[2]; "
                             "for line in (complete -C \"clinavex $argv[3]\"); "
                             "printf '[%s]' (string split -f1 \\t -- $line); end";
  ExpectCompletions("fish", file, [&](const std::string& typed) {
    return std::vector<std::string>{"fish", "-c", script, directory, file, typed};
  }, &CompletionCase::fish);
}

}  // namespace
}  // namespace clinavex

namespace clinavex {
namespace {

using Outcome = testing::CommandRun;

// Every command's exit status: 0 when what was asked for is found, 1 when a
// name or words looked for are not there (or there is nothing to show), 2
// when the command line itself is wrong.
TEST(CommandLine, EveryCommandExitsZeroFoundOneNotFoundTwoUsage) {
  struct Case {
    std::vector<std::string> words;
    int code;
  };
  const Case cases[] = {
      {{"interactions", "warfarin", "aspirin"}, 0},
      {{"interactions", "warfarin", "frobnil"}, 1},
      {{"interactions", std::string(61, 'a')}, 2},
      {{"interactions", "--table"}, 0},
      {{"interactions", "frobnil", "--json"}, 1},
      {{"calc", "anion-gap", "na=140", "hco3=24", "cl=104"}, 0},
      {{"calc", "gentamicin"}, 1},
      {{"calc", "crcl", "age=400"}, 2},
      {{"calc", "a"}, 2},
      {{"calc"}, 2},
      {{"calc", "crcl", "--help"}, 0},
      {{"calc", "gentamicin", "--help"}, 1},
      {{"chart", "tylenol"}, 1},
      {{"chart"}, 2},
      {{"help", "dose"}, 0},
      {{"help", "charts"}, 2},
      {{"topics"}, 0},
      {{"topics", "Calcium"}, 2},
      {{"topic", "calcium", "--page", "2"}, 0},
      {{"topic", "gout"}, 1},
      {{"topic", "calcium", "--page", "99"}, 2},
      {{"topic"}, 2},
      {{"antibiotics", "lung"}, 0},
      {{"antibiotics", "kidney"}, 1},
      {{"antibiotics"}, 2},
      {{"sheets"}, 0},
      {{"sheets", "x"}, 2},
      {{"sheet", "cystitis"}, 0},
      {{"sheet", "gout"}, 1},
      {{"sheet"}, 2},
      {{"off-work", "--name", "A B", "--from", "2026-12-01", "--to", "2026-12-03"}, 0},
      {{"off-work", "--name", "A B", "--from", "2026-12-01", "--to", "2026-11-30"}, 2},
      {{"prevention", "age=50", "sex=F"}, 0},
      {{"prevention", "age=50"}, 2},
      {{"dose", "simvastatin"}, 0},
      {{"dose", "simvastatn"}, 1},
      {{"dose", "--list", "--json"}, 0},
      {{"dose", "simvastatin", "--weight", "x"}, 2},
      {{"translate", "pain"}, 0},
      {{"translate", "zzzzqq"}, 1},
      {{"translate"}, 2},
      {{"search", "osmolality"}, 0},
      {{"search", "zzzzqq"}, 1},
      {{"search"}, 2},
      {{"names", "topics"}, 0},
      {{"names", "colours"}, 2},
      {{"--version"}, 0},
      {{"-V"}, 0},
      {{"--bogus"}, 2},
  };
  for (const Case& c : cases) {
    const Outcome run = testing::RunClinavexCommand(c.words);
    std::string shown;
    for (const std::string& word : c.words) shown += " " + word;
    EXPECT_EQ(run.code, c.code) << "clinavex" << shown << "\n" << run.err;
    // Found: nothing on the error output; else one line there and nothing
    // else printed.
    if (c.code == 0) {
      EXPECT_FALSE(run.out.empty()) << shown;
    } else {
      EXPECT_EQ(testing::Lines(run.err).size(), 1u) << shown << ": " << run.err;
      EXPECT_TRUE(run.err.starts_with("clinavex: ")) << shown << ": " << run.err;
    }
  }
}

TEST(CommandLine, VersionNamesHowCurrentTheContentIs) {
  const Outcome version = testing::RunClinavexCommand({"--version"});
  EXPECT_TRUE(version.out.starts_with("clinavex ")) << version.out;
  EXPECT_NE(version.out.find("Content last revised: interaction tables 20"), std::string::npos)
      << version.out;
  EXPECT_NE(version.out.find("not yet reviewed by a clinician."), std::string::npos) << version.out;
  EXPECT_EQ(testing::RunClinavexCommand({"-V"}).out, version.out);
}

// Every help page, the calculators' among them, and --version fit 80
// columns.
TEST(CommandLine, EveryHelpFitsEightyColumns) {
  std::vector<std::vector<std::string>> pages = {{"--help"}, {"--version"}};
  for (const CommandEntry& entry : CommandTable())
    pages.push_back({std::string(entry.name), "--help"});
  for (std::string_view calculator : CalculatorNameList()) {
    pages.push_back({"calc", std::string(calculator), "--help"});
  }
  for (const auto& words : pages) {
    const Outcome run = testing::RunClinavexCommand(words);
    EXPECT_EQ(run.code, 0) << words[0] << ": " << run.err;
    for (const std::string& line : testing::Lines(run.out)) {
      EXPECT_LE(line.size(), 80u) << words[0] << " " << words[1] << ":\n" << line;
    }
  }
}

// An environment variable set for the length of one test.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) saved_ = old;
    if (value != nullptr) ::setenv(name, value, 1);
    else ::unsetenv(name);
  }
  ~ScopedEnvironment() {
    if (saved_) ::setenv(name_, saved_->c_str(), 1);
    else ::unsetenv(name_);
  }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  const char* name_;
  std::optional<std::string> saved_;
};

// CLINAVEX_DATA_DIR that names no directory is refused as --data-dir is;
// --data-dir takes its place; empty is unset.
TEST(CommandLine, TheDataDirectoryVariableIsCheckedAsTheOption) {
  struct Case {
    const char* variable;
    std::vector<std::string> words;
    int code;
    std::string error;
  };
  const std::string crcl[] = {"calc", "crcl", "age=40", "sex=F", "weight=70", "creatinine=1.0"};
  const auto with = [&](std::vector<std::string> front) {
    front.insert(front.end(), std::begin(crcl), std::end(crcl));
    return front;
  };
  const Case cases[] = {
      {"/nonexistent-directory", with({}), 2,
       "clinavex: CLINAVEX_DATA_DIR: \"/nonexistent-directory\" is not a directory\n"},
      {"/etc/passwd", with({}), 2,
       "clinavex: CLINAVEX_DATA_DIR: \"/etc/passwd\" is not a directory\n"},
      {"/nonexistent-directory", with({"--data-dir", "/"}), 0, ""},
      {"", with({}), 0, ""},
      {"/", with({}), 0, ""},
  };
  for (const Case& c : cases) {
    const ScopedEnvironment variable("CLINAVEX_DATA_DIR", c.variable);
    const Outcome run = testing::RunClinavexCommand(c.words);
    EXPECT_EQ(run.code, c.code) << c.variable << ": " << run.err;
    EXPECT_EQ(run.err, c.error) << c.variable;
  }
}

// NO_COLOR counts when present and not empty; --color=always overrides it
// and a pipe; --color=never, --no-color and auto off a terminal give none.
TEST(CommandLine, ColourFollowsTheColorOptionAndNoColor) {
  struct Case {
    const char* no_color;  // nullptr: unset
    std::vector<std::string> options;
    bool coloured;
  };
  const Case cases[] = {
      {nullptr, {}, false},  // not a terminal
      {nullptr, {"--color"}, true},
      {nullptr, {"--color=always"}, true},
      {"1", {"--color=always"}, true},
      {"", {"--color"}, true},
      {nullptr, {"--color=never"}, false},
      {nullptr, {"--no-color"}, false},
      {nullptr, {"--color=auto"}, false},
  };
  for (const Case& c : cases) {
    const ScopedEnvironment variable("NO_COLOR", c.no_color);
    std::vector<std::string> words = {"topic", "calcium"};
    words.insert(words.end(), c.options.begin(), c.options.end());
    const Outcome run = testing::RunClinavexCommand(words);
    const std::string shown = (c.no_color ? std::string("NO_COLOR=") + c.no_color : "") +
                              (c.options.empty() ? "" : " " + c.options.front());
    EXPECT_EQ(run.code, 0) << shown << run.err;
    EXPECT_EQ(run.out.find("\x1b[") != std::string::npos, c.coloured) << shown;
  }
  // The option may come before the command too.
  EXPECT_NE(testing::RunClinavexCommand({"--color", "topic", "calcium"}).out.find("\x1b["),
            std::string::npos);

  const struct {
    const char* value;
    bool requested;
  } conventions[] = {{nullptr, false}, {"", false}, {"1", true}, {"0", true}};
  for (const auto& c : conventions) {
    const ScopedEnvironment variable("NO_COLOR", c.value);
    EXPECT_EQ(platform::NoColorRequested(), c.requested) << (c.value ? c.value : "unset");
  }
}

}  // namespace
}  // namespace clinavex
