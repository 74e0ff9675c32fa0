// The command table. Each command's options bind to values of its own,
// made when the command is chosen and kept alive by the run it returns.
#include "shell/command_table.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "base/exit_status.h"
#include "base/quoted_text.h"
#include "calc/aminophylline.h"
#include "calc/calc_command.h"
#include "charts/chart_command.h"
#include "pharm/antibiotics/antibiotics_command.h"
#include "pharm/dosing/dose_command.h"
#include "pharm/interactions/interactions_command.h"
#include "pharm/tables/recorded_partners.h"
#include "phrases/translate_command.h"
#include "platform/command_output.h"
#include "prevention/prevention_command.h"
#include "print/off_work_command.h"
#include "print/sheet_command.h"
#include "shell/command_line.h"
#include "shell/name_lists.h"
#include "shell/search_command.h"
#include "topics/topic_command.h"

namespace clinavex {
namespace {

constexpr std::string_view kJsonHelp = "Machine-readable output";

// Whether what the command prints goes to a terminal: topics are coloured
// only on a terminal.
bool ToTerminal(const CommandContext& context) {
  return &context.out == &std::cout && isatty(STDOUT_FILENO);
}

CommandRun DeclareInteractions(CLI::App& command, SharedOptions&) {
  struct Values {
    std::vector<std::string> names;
    bool json = false;
    bool table = false;
  };
  auto v = std::make_shared<Values>();
  command.add_option("NAME", v->names, "Trade, generic or class names (quote names with blanks)");
  command.add_flag("--json", v->json, std::string(kJsonHelp));
  command.add_flag("--table", v->table,
                   "List every entry of the interaction tables with its source");
  return [v](const CommandContext& c) {
    if (v->table && v->names.empty()) return RunInteractionTableCommand(v->json, c.out);
    return RunInteractionsCommand(v->names, v->json, c.out, c.err);
  };
}

CommandRun DeclareCalc(CLI::App& command, SharedOptions&) {
  struct Values {
    std::string calculator;
    std::vector<std::string> assignments;
    bool json = false;
    bool help = false;
  };
  auto v = std::make_shared<Values>();
  // The calculators' own help lists each one's keys (calc NAME --help).
  command.set_help_flag();
  command.add_flag("-h,--help", v->help, "The calculators, or the keys of one");
  command.add_option("NAME", v->calculator, "A calculator (clinavex calc --help lists them)");
  command.add_option("KEY=VALUE", v->assignments, "The form's answers");
  command.add_flag("--json", v->json, std::string(kJsonHelp));
  // --help alone: this command's help with the calculators' list after it.
  command.footer([] {
    std::ostringstream list, unused;
    RunCalcHelp({}, list, unused);
    return list.str();
  });
  return [v, &command](const CommandContext& c) {
    if (v->help && v->calculator.empty()) {
      c.out << command.help("clinavex");
      return kExitFound;
    }
    if (v->help) return RunCalcHelp(v->calculator, c.out, c.err);
    if (v->calculator.empty()) {
      c.err << "clinavex: calc: NAME is required (try clinavex calc --help)\n";
      return kExitUsage;
    }
    InstallTheophyllineRaisers(DrugsRaisingTheophylline);
    return RunCalcCommand(v->calculator, v->assignments, v->json, c.out, c.err);
  };
}

CommandRun DeclareChart(CLI::App& command, SharedOptions& shared) {
  struct Values {
    std::string chart;
    std::string png_path;
    double ph = 0;
    double paco2 = 0;
    CLI::Option* png = nullptr;
    CLI::Option* ph_option = nullptr;
  };
  auto v = std::make_shared<Values>();
  command.add_option("CHART", v->chart, "acid-base or acetaminophen")->required();
  v->png = command
               .add_option("--png", v->png_path,
                           "Write the chart alone as a 640 x 480 PNG file instead (- for "
                           "standard output)")
               ->type_name("FILE");
  // The ranges are said in the descriptions, in the words of the rest of
  // the help, rather than by the parser after the value's type.
  v->ph_option = command
                     .add_option("--ph", v->ph,
                                 "Mark a blood gas on the acid-base chart: its pH, 6.5 to 8 "
                                 "(with --paco2)")
                     ->check(CLI::Range(6.5, 8.0).description(""));
  CLI::Option* paco2_option =
      command.add_option("--paco2", v->paco2, "... and its pCO2, 5 to 200 mm Hg (with --ph)")
          ->check(CLI::Range(5.0, 200.0).description(""));
  v->ph_option->needs(paco2_option);
  paco2_option->needs(v->ph_option);
  AddColourOption(command, shared);
  return [v](const CommandContext& c) {
    const std::optional<std::string> path =
        v->png->count() > 0 ? std::optional<std::string>(v->png_path) : std::nullopt;
    std::optional<AcidBaseMark> mark;
    if (v->ph_option->count() > 0) mark = AcidBaseMark{v->ph, v->paco2};
    return RunChartCommand(v->chart, path, c.mono, c.out, c.err, mark);
  };
}

CommandRun DeclareHelp(CLI::App& command, SharedOptions&) {
  auto words = std::make_shared<std::vector<std::string>>();
  command.add_option("COMMAND", *words, "A command, and a calculator for calc");
  return [words](const CommandContext& c) {
    if (!words->empty() && FindCommand(words->front()) == nullptr) {
      return UnknownCommand(words->front(), c.err);
    }
    // `help COMMAND...` is `COMMAND... --help`, parsed afresh.
    std::vector<char*> argv{c.program};
    for (std::string& word : *words) argv.push_back(word.data());
    std::string flag = "--help";
    argv.push_back(flag.data());
    return RunCommandLine(static_cast<int>(argv.size()), argv.data(), c.out, c.err);
  };
}

CommandRun DeclareTopics(CLI::App& command, SharedOptions&) {
  auto json = std::make_shared<bool>(false);
  command.add_flag("--json", *json, std::string(kJsonHelp));
  return [json](const CommandContext& c) { return RunTopicsCommand(c.out, c.err, *json); };
}

CommandRun DeclareTopic(CLI::App& command, SharedOptions& shared) {
  auto topic = std::make_shared<TopicRequest>();
  command.add_option("NAME", topic->name, "The topic's name, in any case")->required();
  CLI::Option* page_option =
      command.add_option("--page", topic->page, "The page to print (default 1; not with --all)");
  command.add_flag("--all", topic->all, "Every content page, with a rule between them (not with --page)")
      ->excludes(page_option);
  AddColourOption(command, shared);
  return [topic](const CommandContext& c) {
    // Colours by default only on a terminal, and never under NO_COLOR.
    TopicRequest request = *topic;
    request.colour =
        c.colour == ColourChoice::kAlways ||
        (c.colour == ColourChoice::kAuto && ToTerminal(c) && !platform::NoColorRequested());
    return RunTopicCommand(request, c.out, c.err);
  };
}

CommandRun DeclareAntibiotics(CLI::App& command, SharedOptions&) {
  struct Values {
    std::string system;
    bool json = false;
  };
  auto v = std::make_shared<Values>();
  command.add_option("SYSTEM", v->system, "Lung, Pharynx/sinus, STD's or Systemic")->required();
  command.add_flag("--json", v->json, std::string(kJsonHelp));
  return [v](const CommandContext& c) {
    return RunAntibioticsCommand(v->system, c.out, c.err, v->json);
  };
}

CommandRun DeclareSheets(CLI::App&, SharedOptions&) {
  return [](const CommandContext& c) { return RunSheetsCommand(c.out, c.err); };
}

// Where a sheet or a certificate goes: a PDF file when --pdf names one,
// the printer when --printer or CLINAVEX_PRINTER names one, otherwise text
// on the standard output.
struct PrintoutOptions {
  std::string pdf;
  CLI::Option* pdf_option = nullptr;
};

void DeclarePrintout(CLI::App& command, SharedOptions& shared, PrintoutOptions& options) {
  command.add_option("--printer", shared.printer, std::string(kPrinterOptionHelp))
      ->type_name("DEST");
  options.pdf_option =
      command.add_option("--pdf", options.pdf, "Write a PDF file instead (- for standard output)")
          ->type_name("FILE");
}

// Whether the printout goes to the printer, which is then set up; an exit
// code instead (one line on `err`) when the options contradict each other
// or name no printer.
std::optional<int> ChoosePrintout(const CommandContext& c, const PrintoutOptions& options,
                                  bool& to_printer) {
  const bool pdf = options.pdf_option->count() > 0;
  if (pdf && options.pdf.empty()) {
    c.err << "clinavex: --pdf needs a file name (or - for standard output)\n";
    return kExitUsage;
  }
  if (pdf && !c.printer.empty()) {
    c.err << "clinavex: give --printer or --pdf, not both\n";
    return kExitUsage;
  }
  const char* variable = std::getenv("CLINAVEX_PRINTER");
  to_printer = !pdf && (!c.printer.empty() || (variable != nullptr && *variable != '\0'));
  if (to_printer && !InstallPrinterFrom(c.printer, c.err)) return kExitUsage;
  return std::nullopt;
}

CommandRun DeclareSheet(CLI::App& command, SharedOptions& shared) {
  struct Values {
    std::string name;
    PrintoutOptions printout;
  };
  auto v = std::make_shared<Values>();
  command.add_option("NAME", v->name, "The sheet's name, in any case")->required();
  DeclarePrintout(command, shared, v->printout);
  return [v](const CommandContext& c) {
    bool to_printer = false;
    if (const auto refused = ChoosePrintout(c, v->printout, to_printer)) return *refused;
    return RunSheetCommand({v->name, to_printer, v->printout.pdf}, c.out, c.err);
  };
}

CommandRun DeclareOffWork(CLI::App& command, SharedOptions& shared) {
  struct Values {
    OffWorkRequest request;
    PrintoutOptions printout;
  };
  auto v = std::make_shared<Values>();
  OffWorkRequest& request = v->request;
  command.add_option("--name", request.name, "The patient's name")->required()->type_name("NAME");
  command.add_option("--birth", request.birth, "The patient's date of birth: YYYY-MM-DD (optional)")
      ->type_name("DATE");
  command.add_option("--from", request.from, "The first day off: YYYY-MM-DD or today")
      ->required()
      ->type_name("DATE");
  command
      .add_option("--to", request.to, "The last day off: YYYY-MM-DD, today, or review (until review)")
      ->required()
      ->type_name("DATE");
  command
      .add_option("--restrictions", request.restrictions,
                  "Fit for work with these restrictions, not unfit (optional)")
      ->type_name("TEXT");
  command.add_option("--reason", request.reason, "The reason (optional)")->type_name("TEXT");
  command.add_option("--clinician", request.clinician, "The clinician's name (optional)")
      ->type_name("NAME");
  command.add_option("--practice", request.practice, "The practice's name (optional)")
      ->type_name("NAME");
  DeclarePrintout(command, shared, v->printout);
  return [v](const CommandContext& c) {
    OffWorkRequest off_work = v->request;
    if (const auto refused = ChoosePrintout(c, v->printout, off_work.to_printer)) return *refused;
    off_work.pdf = v->printout.pdf;
    return RunOffWorkCommand(off_work, c.out, c.err);
  };
}

CommandRun DeclarePrevention(CLI::App& command, SharedOptions&) {
  struct Values {
    std::vector<std::string> words;
    bool json = false;
  };
  auto v = std::make_shared<Values>();
  command.add_option("KEY=VALUE", v->words, kPreventionKeysHelp)->required();
  command.add_flag("--json", v->json, std::string(kJsonHelp));
  return [v](const CommandContext& c) { return RunPreventionCommand(v->words, v->json, c.out, c.err); };
}

CommandRun DeclareDose(CLI::App& command, SharedOptions&) {
  struct Values {
    DoseRequest request;
    double weight = 0;
    double kidney = 0;
    bool json = false;
    CLI::Option* weight_option = nullptr;
    CLI::Option* kidney_option = nullptr;
  };
  auto v = std::make_shared<Values>();
  command.add_option("NAME", v->request.name, "A generic or brand name, in any case");
  command.add_flag("--list", v->request.list, "Every drug in the table");
  v->weight_option = command.add_option("--weight", v->weight, "A child's weight, kg: the dose in mg");
  command.add_option("--age", v->request.age,
                     "The child's age: years (4), months (18m) or weeks (2w); doses that depend "
                     "on the age are worked out only with it");
  v->kidney_option = command.add_option(
      "--egfr", v->kidney, "Kidney function (eGFR or creatinine clearance), ml/min");
  command.add_flag("--json", v->json, std::string(kJsonHelp));
  return [v](const CommandContext& c) {
    DoseRequest request = v->request;
    if (v->weight_option->count() > 0) request.weight = v->weight;
    if (v->kidney_option->count() > 0) request.kidney = v->kidney;
    request.json = v->json;
    return RunDoseCommand(request, c.out, c.err);
  };
}

CommandRun DeclareTranslate(CLI::App& command, SharedOptions&) {
  struct Values {
    std::vector<std::string> words;
    bool list = false;
    bool json = false;
  };
  auto v = std::make_shared<Values>();
  command.add_option("WORDS", v->words,
                     "Any English or Spanish words (accents optional); mind that Spanish "
                     "\"once\" means eleven (once a day: \"una vez al d\u00EDa\")");
  command.add_flag("--list", v->list, "Every phrase, by group");
  command.add_flag("--json", v->json, std::string(kJsonHelp));
  return [v](const CommandContext& c) {
    return RunTranslateCommand(v->words, v->list, c.out, c.err, v->json);
  };
}

CommandRun DeclareSearch(CLI::App& command, SharedOptions&) {
  struct Values {
    std::vector<std::string> words;
    bool json = false;
  };
  auto v = std::make_shared<Values>();
  command.add_option("WORDS", v->words, "The words, in any case")->required();
  command.add_flag("--json", v->json, std::string(kJsonHelp));
  return [v](const CommandContext& c) { return RunSearchCommand(v->words, c.out, c.err, v->json); };
}

CommandRun DeclareNames(CLI::App& command, SharedOptions&) {
  auto kind = std::make_shared<std::string>();
  command.add_option("KIND", *kind, "topics, sheets, systems, calculators, drugs or charts")->required();
  return [kind](const CommandContext& c) { return RunNamesCommand(*kind, c.out, c.err); };
}

const CommandEntry kCommands[] = {
    {.name = "interactions",
     .summary = "Recognise up to 30 medications and list their interactions",
     .declare = DeclareInteractions},
    {.name = "calc", .summary = "Run a bedside calculator on KEY=VALUE answers", .declare = DeclareCalc},
    {.name = "chart",
     .summary = "Show a nomogram in the terminal, or write it as PNG",
     .declare = DeclareChart},
    {.name = "help",
     .summary = "The same as COMMAND --help (or --help alone)",
     .declare = DeclareHelp,
     .finishes_own_output = true},
    {.name = "topics", .summary = "List the topic groups and their topics", .declare = DeclareTopics},
    {.name = "topic",
     .summary = "Print a topic's pages as the topic viewer draws them",
     .declare = DeclareTopic},
    {.name = "antibiotics",
     .summary = "Print a body system's antibiotics of choice",
     .declare = DeclareAntibiotics},
    {.name = "sheets",
     .summary = "List the patient education sheets",
     .declare = DeclareSheets,
     .finishes_own_output = true},
    // The printer is set up by the command itself, only when it prints.
    {.name = "sheet",
     .summary = "Write a patient education sheet as text on standard output, or print it "
                "(--printer or CLINAVEX_PRINTER), or write it as a PDF (--pdf)",
     .declare = DeclareSheet,
     .finishes_own_output = true},
    {.name = "off-work",
     .summary = "Write an off-work certificate as text on standard output, or print it "
                "(--printer or CLINAVEX_PRINTER), or write it as a PDF (--pdf)",
     .declare = DeclareOffWork,
     .finishes_own_output = true},
    {.name = "prevention",
     .summary = "The USPSTF A and B recommendations and the immunizations for a patient of 12 "
                "or older",
     .declare = DeclarePrevention},
    {.name = "dose", .summary = "A drug's adult, child, renal and hepatic doses", .declare = DeclareDose},
    {.name = "translate",
     .summary = "English and Spanish phrases of a visit holding the words",
     .declare = DeclareTranslate},
    {.name = "search",
     .summary = "List every topic page, screen and sheet that holds all the words",
     .declare = DeclareSearch},
    {.name = "names", .summary = "Names for completion", .declare = DeclareNames, .listed = false},
};

}  // namespace

void AddColourOption(CLI::App& command, SharedOptions& shared) {
  command
      .add_flag("--color{always}", shared.colour,
                "Colours: auto (on a terminal, unless NO_COLOR is set), always or never")
      ->check(CLI::IsMember({"auto", "always", "never"}))
      ->option_text("[=WHEN]");
  command.add_flag("--no-color{never}", shared.colour, "The same as --color=never");
}

ColourChoice ChosenColour(const SharedOptions& shared) {
  if (shared.colour == "always") return ColourChoice::kAlways;
  if (shared.colour == "never") return ColourChoice::kNever;
  return ColourChoice::kAuto;
}

std::span<const CommandEntry> CommandTable() { return kCommands; }

const CommandEntry* FindCommand(std::string_view name) {
  const auto found = std::find_if(std::begin(kCommands), std::end(kCommands),
                                  [&](const CommandEntry& entry) { return entry.name == name; });
  return found == std::end(kCommands) ? nullptr : &*found;
}

int UnknownCommand(std::string_view name, std::ostream& err) {
  std::string commands;
  for (const CommandEntry& entry : kCommands) {
    if (!entry.listed) continue;
    if (!commands.empty()) commands += ", ";
    commands += entry.name;
  }
  err << "clinavex: unknown command " << QuotedText(name) << "; commands: " << commands << '\n';
  return kExitUsage;
}

}  // namespace clinavex
