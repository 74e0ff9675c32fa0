// The command-line commands, one row each: the name the user types, the
// line --help gives it, the options it declares and what it runs. The
// command line declares every command's name but only the chosen one's
// options, and runs that one through its row.
#pragma once

#include <functional>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

namespace CLI {
class App;
}

namespace clinavex {

// --color=auto|always|never: auto colours a terminal unless NO_COLOR is
// set (present and not empty); always overrides NO_COLOR and a pipe.
enum class ColourChoice { kAuto, kAlways, kNever };

// What a command may read besides its own options.
struct CommandContext {
  std::ostream& out;
  std::ostream& err;
  bool mono;                   // --mono, --color=never, or NO_COLOR under auto
  ColourChoice colour;         // --color, wherever it was given
  const std::string& printer;  // --printer, wherever it was given
  char* program;               // the program's own name (argv[0])
};

// A command's run, bound to the values its options hold once parsed;
// returns the exit code.
using CommandRun = std::function<int(const CommandContext&)>;

inline constexpr std::string_view kPrinterOptionHelp =
    "Print there rather than write text: cups, cups:NAME, a device path or file:PATH (or "
    "CLINAVEX_PRINTER)";

// The values several commands bind their options to.
struct SharedOptions {
  std::string printer;  // --printer: also an option of the commands that print
  std::string colour;   // --color: also an option of the commands that show colour
};

// Declares --color[=WHEN] (WHEN auto, always or never; alone: always) and
// its alias --no-color on `command`, bound to `shared`.
void AddColourOption(CLI::App& command, SharedOptions& shared);

// What --color asked for (auto when it was not given).
ColourChoice ChosenColour(const SharedOptions& shared);

struct CommandEntry {
  std::string_view name;
  std::string_view summary;  // what --help says of it
  // Declares the command's options on `command` and returns its run.
  CommandRun (*declare)(CLI::App& command, SharedOptions& shared);
  // False: not listed in --help nor offered as a command (the shell's
  // completion asks it for names).
  bool listed = true;
  // True: the printer (--printer or CLINAVEX_PRINTER) is set up first.
  bool prints = false;
  // True: the command reports an output it could not write itself; else
  // the command line does (a one-line error and exit code 1).
  bool finishes_own_output = false;
};

// In the order --help lists them.
std::span<const CommandEntry> CommandTable();

// The row of `name` (exact), or nullptr.
const CommandEntry* FindCommand(std::string_view name);

// "unknown command "interaction"; commands: interactions, calc, ..." with
// exit code 2.
int UnknownCommand(std::string_view name, std::ostream& err);

}  // namespace clinavex
