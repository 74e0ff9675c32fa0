// Command-line parsing (CLI11). Bad arguments are a one-line error with
// exit code 2.
#include "shell/command_line.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "calc/calc_command.h"
#include "pharm/interactions_command.h"
#include "platform/terminal_session.h"
#include "print/sheet_command.h"
#include "shell/main_loop.h"
#include "topics/chart_command.h"
#include "topics/topic_command.h"

namespace clinavex {
namespace {

int RunInteractive(bool mono, std::ostream& err) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    err << "clinavex: the interactive program needs a terminal (see clinavex --help)\n";
    return 1;
  }
  return platform::RunOnTerminal(mono, [] { RunClinavex(); }, err);
}

}  // namespace

int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Clinavex: a primary-care reference for physicians.\n"
               "Without a command, starts the interactive program (an 80 x 25 terminal).",
               "clinavex"};
  app.set_version_flag("--version", std::string("clinavex ") + CLINAVEX_VERSION);
  bool mono = false;
  app.add_flag("--mono", mono, "Monochrome display (also when NO_COLOR is set)");
  std::string printer;
  const std::string printer_help =
      "Where sheets print: cups, cups:NAME, a device path or file:PATH (or CLINAVEX_PRINTER)";
  app.add_option("--printer", printer, printer_help);
  app.require_subcommand(0, 1);

  bool json = false;
  std::vector<std::string> names;
  CLI::App* interactions = app.add_subcommand(
      "interactions", "Recognise one to five medications and list their interactions");
  interactions->add_option("NAME", names, "Trade, generic or class names (quote names with blanks)")
      ->required();
  interactions->add_flag("--json", json, "Machine-readable output");

  std::string calculator;
  std::vector<std::string> assignments;
  CLI::App* calc = app.add_subcommand("calc", "Run a bedside calculator on KEY=VALUE answers");
  calc->add_option("NAME", calculator, "apache, crcl, gent, anion-gap, peds-iv or cardiac-risk")
      ->required();
  calc->add_option("KEY=VALUE", assignments, "The form's answers");
  calc->add_flag("--json", json, "Machine-readable output");

  std::string chart_name;
  std::string png_path;
  CLI::App* chart = app.add_subcommand("chart", "Show a nomogram in the terminal, or write it as PNG");
  chart->add_option("CHART", chart_name, "acid-base or acetaminophen")->required();
  chart->add_option("--png", png_path, "Write a 640 x 480 PNG file instead");

  app.add_subcommand("topics", "List the topic groups and their topics");
  TopicRequest topic;
  bool colour = false;
  bool no_colour = false;
  CLI::App* topic_command =
      app.add_subcommand("topic", "Print a topic's pages as the topic viewer draws them");
  topic_command->add_option("NAME", topic.name, "The topic's name, in any case")->required();
  CLI::Option* page_option =
      topic_command->add_option("--page", topic.page, "The page to print (default 1)");
  topic_command->add_flag("--all", topic.all, "Every content page, with a rule between them")
      ->excludes(page_option);
  CLI::Option* colour_option =
      topic_command->add_flag("--color", colour, "Colours as ANSI escapes (default on a terminal)");
  topic_command->add_flag("--no-color", no_colour, "No colours")->excludes(colour_option);

  app.add_subcommand("sheets", "List the patient education sheets");
  std::string sheet_name;
  CLI::App* sheet = app.add_subcommand(
      "sheet", "Print a patient education sheet (as text when the output is not a terminal)");
  sheet->add_option("NAME", sheet_name, "The sheet's name, in any case")->required();
  sheet->add_option("--printer", printer, printer_help);

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) {  // --help, --version
      return app.exit(e, out, err);
    }
    err << "clinavex: " << e.what() << " (try --help)\n";
    return 2;
  }

  if (interactions->parsed()) return RunInteractionsCommand(names, json, out, err);
  if (calc->parsed()) return RunCalcCommand(calculator, assignments, json, out, err);
  if (chart->parsed()) return RunChartCommand(chart_name, png_path, mono, out, err);
  if (app.got_subcommand("topics")) return RunTopicsCommand(out, err);
  if (topic_command->parsed()) {
    // Colours by default only on a terminal, and never under NO_COLOR.
    topic.colour = colour || (!no_colour && &out == &std::cout && isatty(STDOUT_FILENO) &&
                              std::getenv("NO_COLOR") == nullptr);
    return RunTopicCommand(topic, out, err);
  }
  if (app.got_subcommand("sheets")) return RunSheetsCommand(out, err);
  if (!InstallPrinterFrom(printer, err)) return 2;
  if (sheet->parsed()) {
    // Text when the output goes to a file or a pipe, unless a printer is named.
    const bool to_printer = !printer.empty() || (&out == &std::cout && isatty(STDOUT_FILENO));
    return RunSheetCommand({sheet_name, to_printer}, out, err);
  }
  return RunInteractive(mono, err);
}

}  // namespace clinavex
