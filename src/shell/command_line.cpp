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
#include <optional>
#include <string>
#include <vector>

#include "base/quoted_text.h"
#include "calc/aminophylline.h"
#include "calc/calc_command.h"
#include "pharm/antibiotics_command.h"
#include "pharm/dose_command.h"
#include "calc/cardiac_risk.h"
#include "pharm/interactions_command.h"
#include "pharm/recorded_partners.h"
#include "pharm/translate_command.h"
#include "platform/terminal_session.h"
#include "print/off_work_command.h"
#include "prevention/prevention_command.h"
#include "print/sheet_command.h"
#include "shell/main_loop.h"
#include "shell/name_lists.h"
#include "shell/search_command.h"
#include "shell/settings_file.h"
#include "topics/chart_command.h"
#include "topics/topic_command.h"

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

// "unknown command "interaction"; commands: interactions, calc, chart, help".
int UnknownCommand(CLI::App& app, const std::string& name, std::ostream& err) {
  std::string commands;
  for (const CLI::App* command : app.get_subcommands({})) {
    if (command->get_group().empty()) continue;  // not for users to type
    if (!commands.empty()) commands += ", ";
    commands += command->get_name();
  }
  err << "clinavex: unknown command " << QuotedText(name) << "; commands: " << commands << '\n';
  return kBadArguments;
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
  // start it, without first building a parser for every command (most of
  // what a bare start would spend before the terminal).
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
  std::string printer;
  const std::string printer_help =
      "Print there rather than write text: cups, cups:NAME, a device path or file:PATH (or "
      "CLINAVEX_PRINTER)";
  app.add_option("--printer", printer, printer_help);
  app.require_subcommand(0, 1);
  app.fallthrough();  // the options above may follow a command too

  bool json = false;
  bool table = false;
  std::vector<std::string> names;
  CLI::App* interactions = app.add_subcommand(
      "interactions", "Recognise up to 30 medications and list their interactions");
  interactions->add_option("NAME", names, "Trade, generic or class names (quote names with blanks)");
  interactions->add_flag("--json", json, "Machine-readable output");
  interactions->add_flag("--table", table,
                         "List every entry of the interaction tables with its source");

  std::string calculator;
  std::vector<std::string> assignments;
  CLI::App* calc = app.add_subcommand("calc", "Run a bedside calculator on KEY=VALUE answers");
  // The calculators' own help lists each one's keys (calc NAME --help).
  bool calc_help = false;
  calc->set_help_flag();
  calc->add_flag("-h,--help", calc_help, "The calculators, or the keys of one");
  calc->add_option("NAME", calculator, "A calculator (clinavex calc --help lists them)");
  calc->add_option("KEY=VALUE", assignments, "The form's answers");
  calc->add_flag("--json", json, "Machine-readable output");

  std::string chart_name;
  std::string png_path;
  CLI::App* chart = app.add_subcommand("chart", "Show a nomogram in the terminal, or write it as PNG");
  chart->add_option("CHART", chart_name, "acid-base or acetaminophen")->required();
  CLI::Option* png =
      chart->add_option("--png", png_path, "Write the chart alone as a 640 x 480 PNG file instead (- for standard output)")
          ->type_name("FILE");
  double mark_ph = 0;
  double mark_paco2 = 0;
  CLI::Option* ph_option =
      chart->add_option("--ph", mark_ph, "Mark a blood gas on the acid-base chart: its pH")
          ->check(CLI::Range(6.5, 8.0));
  CLI::Option* paco2_option =
      chart->add_option("--paco2", mark_paco2, "... and its pCO2 in mm Hg")
          ->check(CLI::Range(5.0, 200.0));
  ph_option->needs(paco2_option);
  paco2_option->needs(ph_option);

  std::vector<std::string> help_words;
  CLI::App* help = app.add_subcommand("help", "The same as COMMAND --help (or --help alone)");
  help->add_option("COMMAND", help_words, "A command, and a calculator for calc");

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
  std::string system;
  CLI::App* antibiotics = app.add_subcommand("antibiotics", "Print a body system's antibiotics of choice");
  antibiotics->add_option("SYSTEM", system, "Lung, Pharynx/sinus, STD's or Systemic")->required();

  app.add_subcommand("sheets", "List the patient education sheets");
  std::string sheet_name;
  CLI::App* sheet = app.add_subcommand(
      "sheet", "Write a patient education sheet as text on standard output, or print it "
               "(--printer or CLINAVEX_PRINTER), or write it as a PDF (--pdf)");
  sheet->add_option("NAME", sheet_name, "The sheet's name, in any case")->required();
  sheet->add_option("--printer", printer, printer_help);
  std::string pdf_path;
  const std::string pdf_help = "Write a PDF file instead (- for standard output)";
  CLI::Option* sheet_pdf = sheet->add_option("--pdf", pdf_path, pdf_help)->type_name("FILE");

  OffWorkRequest off_work;
  CLI::App* off_work_command = app.add_subcommand(
      "off-work", "Write an off-work certificate as text on standard output, or print it "
                  "(--printer or CLINAVEX_PRINTER), or write it as a PDF (--pdf)");
  off_work_command->add_option("--name", off_work.name, "The patient's name")
      ->required()
      ->type_name("NAME");
  off_work_command->add_option("--from", off_work.from, "The first day off: YYYY-MM-DD or today")
      ->required()
      ->type_name("DATE");
  off_work_command
      ->add_option("--to", off_work.to, "The last day off: YYYY-MM-DD, today, or review (until review)")
      ->required()
      ->type_name("DATE");
  off_work_command->add_option("--reason", off_work.reason, "A restriction or reason (optional)")
      ->type_name("TEXT");
  off_work_command->add_option("--clinician", off_work.clinician, "The clinician's name (optional)")
      ->type_name("NAME");
  off_work_command->add_option("--printer", printer, printer_help);
  CLI::Option* off_work_pdf =
      off_work_command->add_option("--pdf", pdf_path, pdf_help)->type_name("FILE");
  std::vector<std::string> prevention_words;
  CLI::App* prevention = app.add_subcommand(
      "prevention", "The USPSTF A and B recommendations and adult immunizations for a patient");
  prevention->add_option("KEY=VALUE", prevention_words, kPreventionKeysHelp)->required();
  prevention->add_flag("--json", json, "Machine-readable output");

  DoseRequest dose_request;
  double dose_weight = 0, dose_kidney = 0;
  CLI::App* dose = app.add_subcommand("dose", "A drug's adult, child, renal and hepatic doses");
  dose->add_option("NAME", dose_request.name, "A generic or brand name, in any case");
  dose->add_flag("--list", dose_request.list, "Every drug in the table");
  CLI::Option* weight_option =
      dose->add_option("--weight", dose_weight, "A child's weight, kg: the dose in mg");
  CLI::Option* kidney_option = dose->add_option(
      "--egfr", dose_kidney, "Kidney function (eGFR or creatinine clearance), ml/min");
  dose->add_flag("--json", json, "Machine-readable output");

  std::vector<std::string> translate_words;
  bool translate_list = false;
  CLI::App* translate =
      app.add_subcommand("translate", "English and Spanish phrases of a visit holding the words");
  translate->add_option("WORDS", translate_words, "Any English or Spanish words (accents optional)");
  translate->add_flag("--list", translate_list, "Every phrase, by group");
  std::vector<std::string> search_words;
  CLI::App* search = app.add_subcommand(
      "search", "List every topic page, screen and sheet that holds all the words");
  search->add_option("WORDS", search_words, "The words, in any case")->required();

  // The name lists for the shell's completion; not listed in --help.
  std::string names_kind;
  CLI::App* names_command = app.add_subcommand("names", "Names for completion")->group("");
  names_command->add_option("KIND", names_kind, "topics, sheets, systems, calculators, drugs or charts")
      ->required();

  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    if (e.get_exit_code() == 0) {  // --help, --version
      return Finish(app.exit(e, out, err), out, err);
    }
    const std::vector<std::string> extras = app.remaining();
    if (dynamic_cast<const CLI::ExtrasError*>(&e) != nullptr && app.get_subcommands().empty() &&
        !extras.empty() && !extras.front().starts_with('-')) {
      return UnknownCommand(app, extras.front(), err);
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
  if (help->parsed()) {
    const auto commands = app.get_subcommands({});
    if (!help_words.empty() &&
        std::none_of(commands.begin(), commands.end(),
                     [&](const CLI::App* c) { return c->get_name() == help_words.front(); })) {
      return UnknownCommand(app, help_words.front(), err);
    }
    // `help COMMAND...` is `COMMAND... --help`, parsed afresh.
    std::vector<char*> words{argv[0]};
    for (std::string& word : help_words) words.push_back(word.data());
    std::string flag = "--help";
    words.push_back(flag.data());
    return RunCommandLine(static_cast<int>(words.size()), words.data(), out, err);
  }
  if (interactions->parsed() && table && names.empty())
    return Finish(RunInteractionTableCommand(json, out), out, err);
  if (interactions->parsed())
    return Finish(RunInteractionsCommand(names, json, out, err), out, err);
  if (calc->parsed()) {
    if (calc_help) return Finish(RunCalcHelp(calculator, out, err), out, err);
    if (calculator.empty()) {
      err << "clinavex: calc: NAME is required (try clinavex calc --help)\n";
      return kBadArguments;
    }
    InstallTheophyllineRaisers(DrugsRaisingTheophylline);
    return Finish(RunCalcCommand(calculator, assignments, json, out, err), out, err);
  }
  if (prevention->parsed())
    return Finish(RunPreventionCommand(prevention_words, json, out, err), out, err);
  if (dose->parsed()) {
    if (weight_option->count() > 0) dose_request.weight = dose_weight;
    if (kidney_option->count() > 0) dose_request.kidney = dose_kidney;
    dose_request.json = json;
    return Finish(RunDoseCommand(dose_request, out, err), out, err);
  }
  if (translate->parsed())
    return Finish(RunTranslateCommand(translate_words, translate_list, out, err), out, err);
  if (search->parsed()) return Finish(RunSearchCommand(search_words, out, err), out, err);
  if (names_command->parsed()) return Finish(RunNamesCommand(names_kind, out, err), out, err);
  if (antibiotics->parsed()) return Finish(RunAntibioticsCommand(system, out, err), out, err);
  if (app.got_subcommand("topics")) return Finish(RunTopicsCommand(out, err), out, err);
  if (topic_command->parsed()) {
    // Colours by default only on a terminal, and never under NO_COLOR.
    topic.colour = colour || (!no_colour && &out == &std::cout && isatty(STDOUT_FILENO) &&
                              std::getenv("NO_COLOR") == nullptr);
    return Finish(RunTopicCommand(topic, out, err), out, err);
  }
  if (chart->parsed()) {
    const std::optional<std::string> path =
        png->count() > 0 ? std::optional<std::string>(png_path) : std::nullopt;
    std::optional<AcidBaseMark> mark;
    if (ph_option->count() > 0) mark = AcidBaseMark{mark_ph, mark_paco2};
    return Finish(RunChartCommand(chart_name, path, mono, out, err, mark), out, err);
  }
  if (app.got_subcommand("sheets")) return RunSheetsCommand(out, err);
  if (sheet->parsed() || off_work_command->parsed()) {
    // Text on the standard output unless a printer or a PDF file is named.
    const bool pdf = sheet_pdf->count() + off_work_pdf->count() > 0;
    if (pdf && pdf_path.empty()) {
      err << "clinavex: --pdf needs a file name (or - for standard output)\n";
      return kBadArguments;
    }
    if (pdf && !printer.empty()) {
      err << "clinavex: give --printer or --pdf, not both\n";
      return kBadArguments;
    }
    const char* variable = std::getenv("CLINAVEX_PRINTER");
    const bool to_printer =
        !pdf && (!printer.empty() || (variable != nullptr && *variable != '\0'));
    if (to_printer && !InstallPrinterFrom(printer, err)) return kBadArguments;
    if (sheet->parsed()) return RunSheetCommand({sheet_name, to_printer, pdf_path}, out, err);
    off_work.to_printer = to_printer;
    off_work.pdf = pdf_path;
    return RunOffWorkCommand(off_work, out, err);
  }
  if (!InstallPrinterFrom(printer, err)) return 2;
  return RunInteractive(mono, err);
}

}  // namespace clinavex
