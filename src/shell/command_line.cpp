// Command-line parsing (CLI11). Bad arguments are a one-line error with
// exit code 2.
#include "shell/command_line.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <string>
#include <vector>

#include "calc/calc_command.h"
#include "pharm/antibiotics_command.h"
#include "pharm/interactions_command.h"
#include "platform/terminal_session.h"
#include "shell/main_loop.h"
#include "topics/chart_command.h"

namespace clinavex {
namespace {

int RunInteractive(bool mono, std::ostream& err) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    err << "clinavex: the interactive program needs a terminal (see clinavex --help)\n";
    return 1;
  }
  return platform::RunOnTerminal(mono, [] { RunClinavex(); });
}

}  // namespace

int RunCommandLine(int argc, char** argv, std::ostream& out, std::ostream& err) {
  CLI::App app{"Clinavex: a primary-care reference for physicians.\n"
               "Without a command, starts the interactive program (an 80 x 25 terminal).",
               "clinavex"};
  app.set_version_flag("--version", std::string("clinavex ") + CLINAVEX_VERSION);
  bool mono = false;
  app.add_flag("--mono", mono, "Monochrome display (also when NO_COLOR is set)");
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

  std::string system;
  CLI::App* antibiotics = app.add_subcommand("antibiotics", "Print a body system's antibiotics of choice");
  antibiotics->add_option("SYSTEM", system, "Lung, Pharynx/sinus, STD's or Systemic")->required();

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
  if (antibiotics->parsed()) return RunAntibioticsCommand(system, out, err);
  if (chart->parsed()) return RunChartCommand(chart_name, png_path, mono, out, err);
  return RunInteractive(mono, err);
}

}  // namespace clinavex
