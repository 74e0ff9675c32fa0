// Command-line parsing (CLI11). Bad arguments are a one-line error with
// exit code 2; a command whose output cannot be written (a full disk, a
// closed pipe) ends with a one-line error and exit code 1.
#include "shell/command_line.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/quoted_text.h"
#include "calc/cardiac_risk.h"
#include "platform/terminal_session.h"
#include "print/sheet_command.h"
#include "shell/command_table.h"
#include "shell/main_loop.h"
#include "shell/settings_file.h"

namespace clinavex {
namespace {

constexpr int kBadArguments = 2;

int RunInteractive(bool mono, std::ostream& err) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    err << "clinavex: the interactive program needs a terminal (see clinavex --help)\n";
    return 1;
  }
  // Setup's choices from the last run; --mono and NO_COLOR still win.
  std::string notice;
  const Settings settings = LoadSettings(SettingsPath(), notice);
  SetCurrentSettings(settings);
  const int code = platform::RunOnTerminal(mono || !settings.colour, [] { RunClinavex(); }, err);
  if (!notice.empty()) err << notice << '\n';
  return code;
}

// The parser's message with the user's words in it made safe to print: each
// argument that holds a control byte or is too long to read is replaced by
// its shown form, longest first.
std::string ParserMessage(std::string message, int argc, char** argv) {
  std::vector<std::string> arguments(argv + 1, argv + argc);
  // The value of an "--option=VALUE" word is quoted alone in the message.
  for (int i = 1; i < argc; ++i) {
    const std::string_view word = argv[i];
    if (const std::size_t equals = word.find('='); word.starts_with('-') && equals != word.npos) {
      arguments.emplace_back(word.substr(equals + 1));
    }
  }
  std::sort(arguments.begin(), arguments.end(),
            [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
  for (const std::string& argument : arguments) {
    const std::string shown = ShownText(argument);
    if (argument.empty() || shown == argument) continue;
    for (std::size_t at = message.find(argument); at != std::string::npos;
         at = message.find(argument, at + shown.size())) {
      message.replace(at, argument.size(), shown);
    }
  }
  return ShownText(message, message.size());
}

// The command's exit code, or 1 with a one-line error when what it printed
// could not be written.
int Finish(int code, std::ostream& out, std::ostream& err) {
  out.flush();
  if (out) return code;
  const int reason = errno;
  err << "clinavex: cannot write the output: "
      << (reason != 0 ? std::strerror(reason) : "the write failed") << '\n';
  return 1;
}

}  // namespace

int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
  // No arguments: the interactive program at once, as the parse below would
  // start it, without first building a parser (most of what a bare start
  // would spend before the terminal).
  if (argc <= 1) {
    if (!InstallPrinterFrom({}, err)) return kBadArguments;
    return RunInteractive(false, err);
  }
  CLI::App app{"Clinavex: a primary-care reference for physicians.\n"
               "Without a command, starts the interactive program (an 80 x 25 terminal).",
               "clinavex"};
  app.set_version_flag("--version", std::string("clinavex ") + CLINAVEX_VERSION);
  bool mono = false;
  app.add_flag("--mono", mono, "Monochrome display (also when NO_COLOR is set)");
  std::string data_dir;
  app.add_option("--data-dir", data_dir,
                 "Look for the risk-table files in DIR first (also CLINAVEX_DATA_DIR)")
      ->type_name("DIR");
  SharedOptions shared;
  app.add_option("--printer", shared.printer, std::string(kPrinterOptionHelp));
  app.require_subcommand(0, 1);
  app.fallthrough();  // the options above may follow a command too

  // Every command is named (--help lists them); only the chosen one
  // declares its options, as the parser reaches it.
  const CommandEntry* chosen = nullptr;
  CommandRun run;
  for (const CommandEntry& entry : CommandTable()) {
    CLI::App* command = app.add_subcommand(std::string(entry.name), std::string(entry.summary));
    if (!entry.listed) command->group("");
    command->preparse_callback([&, command, row = &entry](std::size_t) {
      chosen = row;
      run = row->declare(*command, shared);
    });
  }

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) {  // --help, --version
      return Finish(app.exit(e, out, err), out, err);
    }
    const std::vector<std::string> extras = app.remaining();
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr && app.get_subcommands().empty() &&
        !extras.empty() && !extras.front().starts_with('-')) {
      return UnknownCommand(extras.front(), err);
    }
    err << "clinavex: " << ParserMessage(e.what(), argc, argv) << " (try --help)\n";
    return kBadArguments;
  }

  if (!data_dir.empty()) {
    std::error_code ec;
    if (!std::filesystem::is_directory(data_dir, ec)) {
      err << "clinavex: --data-dir: " << QuotedText(data_dir) << " is not a directory\n";
      return kBadArguments;
    }
    SetRiskTableDirectory(data_dir);
  }
  if (chosen != nullptr && !chosen->prints) {
    const CommandContext context{out, err, mono, shared.printer, argv[0]};
    const int code = run(context);
    return chosen->finishes_own_output ? code : Finish(code, out, err);
  }
  if (!InstallPrinterFrom(shared.printer, err)) return kBadArguments;
  if (chosen != nullptr) return run({out, err, mono, shared.printer, argv[0]});
  return RunInteractive(mono, err);
}

}  // namespace clinavex
