#include "shell/help_formatter.h"

#include <CLI/CLI.hpp>
#include <string>

#include "base/help_layout.h"

namespace clinavex {
namespace {

class HelpFormatter : public CLI::Formatter {
 public:
  HelpFormatter() {
    label("SUBCOMMAND", "COMMAND");
    label("SUBCOMMANDS", "COMMANDS");
    label("Subcommands", "Commands");
  }

  // A flag's value when given alone ("--color{always}") is the parser's
  // business; the help names the flag only.
  std::string make_option_name(const CLI::Option* option, bool is_positional) const override {
    std::string name = CLI::Formatter::make_option_name(option, is_positional);
    for (std::size_t open = name.find('{'); open != std::string::npos;
         open = name.find('{', open)) {
      const std::size_t close = name.find('}', open);
      if (close == std::string::npos) break;
      name.erase(open, close + 1 - open);
    }
    return name;
  }

  // The parser's "Needs: --paco2" and "Excludes: --page" stay off the
  // option's line, where no other help page has such words; the options'
  // descriptions say it in words instead ("(not with --page)").
  std::string make_option_opts(const CLI::Option* option) const override {
    std::string opts = CLI::Formatter::make_option_opts(option);
    for (const std::string& label : {get_label("Needs"), get_label("Excludes")}) {
      if (const std::size_t at = opts.find(" " + label + ":"); at != std::string::npos) {
        opts.erase(at);
      }
    }
    return opts;
  }

  std::string make_option(const CLI::Option* option, bool is_positional) const override {
    std::string opts = make_option_opts(option);
    if (opts.starts_with(" [=")) opts.erase(0, 1);  // --color[=WHEN]
    return HelpRow(make_option_name(option, is_positional) + opts, make_option_desc(option));
  }

  std::string make_subcommand(const CLI::App* command) const override {
    return HelpRow(command->get_display_name(true), command->get_description());
  }

  std::string make_description(const CLI::App* app) const override {
    const std::string text = WithoutFinalBreaks(CLI::Formatter::make_description(app));
    return text.empty() ? text : WrapHelpText(text, 0, 0);
  }

  std::string make_usage(const CLI::App* app, std::string name) const override {
    std::string usage = WithoutFinalBreaks(CLI::Formatter::make_usage(app, std::move(name)));
    const std::string label = get_label("Usage") + ": ";
    if (usage.starts_with(label)) usage.erase(0, label.size());
    return HelpUsage(usage);
  }

  std::string make_footer(const CLI::App* app) const override {
    // Footers come laid out already (rows, or text wrapped by its writer).
    const std::string text = WithoutFinalBreaks(app->get_footer());
    return text.empty() ? text : text + '\n';
  }
};

}  // namespace

std::shared_ptr<CLI::FormatterBase> MakeHelpFormatter() {
  return std::make_shared<HelpFormatter>();
}

}  // namespace clinavex
