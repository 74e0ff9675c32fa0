// Command-line parsing (CLI11). Bad arguments are a one-line error with
// exit code 2; a command whose output cannot be written (a full disk) ends
// with a one-line error and exit code 1, and one whose reader has gone (a
// pipe into head) ends quietly with its own code.
#include "shell/command_line.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "base/content_dates.h"
#include "base/exit_status.h"
#include "base/help_layout.h"
#include "base/quoted_text.h"
#include "calc/cardiac_risk.h"
#include "platform/command_output.h"
#include "platform/terminal_session.h"
#include "print/sheet_command.h"
#include "shell/command_table.h"
#include "shell/help_formatter.h"
#include "shell/main_loop.h"
#include "shell/settings_file.h"

namespace clinavex {
namespace {

int RunInteractive(bool mono, std::ostream& err) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    err << "clinavex: the interactive program needs a terminal (see clinavex --help)\n";
    return kExitFailed;
  }
  // Setup's choices from the last run; --mono and NO_COLOR still win. The
  // terminal is told of --mono and NO_COLOR only, so that Setup can tell
  // what this run forces from what was saved (MonochromeShown weighs both).
  std::string notice;
  const Settings settings = LoadSettings(SettingsPath(), notice);
  SetCurrentSettings(settings);
  const int code = platform::RunOnTerminal(mono, [&notice] { RunClinavex(notice); }, err);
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

// The risk tables' directory as --data-dir or CLINAVEX_DATA_DIR names it:
// one that is not a directory is refused, whichever way it was named.
bool TakeDataDirectory(const std::string& given, std::ostream& err) {
  std::string directory = given;
  std::string_view origin = "--data-dir";
  if (directory.empty()) {
    const char* variable = std::getenv("CLINAVEX_DATA_DIR");
    if (variable == nullptr || *variable == '\0') return true;
    directory = variable;
    origin = "CLINAVEX_DATA_DIR";
  }
  std::error_code ec;
  if (!std::filesystem::is_directory(directory, ec)) {
    err << "clinavex: " << origin << ": " << QuotedText(directory) << " is not a directory\n";
    return false;
  }
  SetRiskTableDirectory(directory);
  return true;
}

// --version: the program's version and how current its content is.
std::string VersionText() {
  std::string dates;
  for (const ContentDate& date : kContentDates) {
    if (!dates.empty()) dates += ", ";
    dates += date.content;
    dates += ' ';
    dates += date.revised;
  }
  std::string text = "clinavex " CLINAVEX_VERSION "\n";
  text += WithoutFinalBreaks(WrapHelpText(
      "Content last revised: " + dates + "; " + std::string(kContentReviewNote) + ".", 0, 2));
  return text;
}

// What --help says after the commands.
std::string MainHelpFooter() {
  return WrapHelpText(
      "Exit status: 0 found, 1 not found or nothing to show (or it could not be done), "
      "2 a usage error. Output into a pipe whose reader has gone ends quietly.",
      0, 0);
}

}  // namespace

int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
  // No arguments: the interactive program at once, as the parse below would
  // start it, without first building a parser (most of what a bare start
  // would spend before the terminal).
  if (argc <= 1) {
    if (!TakeDataDirectory({}, err) || !InstallPrinterFrom({}, err)) return kExitUsage;
    return RunInteractive(platform::NoColorRequested(), err);
  }
  CLI::App app{"Clinavex: a primary-care reference for physicians.\n"
               "Without a command, starts the interactive program (an 80 x 25 terminal).",
               "clinavex"};
  app.formatter(MakeHelpFormatter());
  app.set_version_flag("-V,--version", VersionText());
  bool mono = false;
  app.add_flag("--mono", mono, "Monochrome display, as --color=never");
  std::string data_dir;
  app.add_option("--data-dir", data_dir,
                 "Look for the risk-table files in DIR first (also CLINAVEX_DATA_DIR)")
      ->type_name("DIR");
  SharedOptions shared;
  app.add_option("--printer", shared.printer, std::string(kPrinterOptionHelp))->type_name("DEST");
  AddColourOption(app, shared);
  app.require_subcommand(0, 1);
  app.fallthrough();  // the options above may follow a command too

  // Every command is named (--help lists them); only the chosen one
  // declares its options, as the parser reaches it.
  const CommandEntry* chosen = nullptr;
  CommandRun run;
  for (const CommandEntry& entry : CommandTable()) {
    CLI::App* command = app.add_subcommand(std::string(entry.name), std::string(entry.summary));
    command->group(entry.listed ? "Commands" : "");
    command->preparse_callback([&, command, row = &entry](std::size_t) {
      chosen = row;
      run = row->declare(*command, shared);
    });
  }
  app.footer(MainHelpFooter());

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) {  // --help, --version
      return platform::FinishCommandOutput(app.exit(e, out, err), out, err);
    }
    const std::vector<std::string> extras = app.remaining();
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr && app.get_subcommands().empty() &&
        !extras.empty() && !extras.front().starts_with('-')) {
      return UnknownCommand(extras.front(), err);
    }
    err << "clinavex: " << ParserMessage(e.what(), argc, argv) << " (try --help)\n";
    return kExitUsage;
  }

  if (!TakeDataDirectory(data_dir, err)) return kExitUsage;
  const ColourChoice colour = ChosenColour(shared);
  // The screens in monochrome: --mono, --color=never, or NO_COLOR unless
  // --color=always overrides it.
  mono = mono || colour == ColourChoice::kNever ||
         (colour == ColourChoice::kAuto && platform::NoColorRequested());
  const CommandContext context{out, err, mono, colour, shared.printer, argv[0]};
  if (chosen != nullptr && !chosen->prints) {
    const int code = run(context);
    return chosen->finishes_own_output ? code : platform::FinishCommandOutput(code, out, err);
  }
  if (!InstallPrinterFrom(shared.printer, err)) return kExitUsage;
  if (chosen != nullptr) return run(context);
  return RunInteractive(mono, err);
}

}  // namespace clinavex
