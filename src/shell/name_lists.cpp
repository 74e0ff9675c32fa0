// The name lists behind the shell's completion, each from the table the
// command itself matches against, so completion offers what the command
// takes. Drug names come in lower case, as users type them.
#include "shell/name_lists.h"

#include <ostream>
#include <string_view>

#include "base/quoted_text.h"
#include "calc/calc_command.h"
#include "pharm/antibiotics/drug_of_choice.h"
#include "pharm/names/drug_names.h"
#include "print/education_sheets.h"
#include "topics/topic_command.h"
#include "user_topics/format/user_topic_file.h"

namespace clinavex {
namespace {

template <typename Names>
void WriteAll(const Names& names, std::ostream& out) {
  for (const auto& name : names) out << name << '\n';
}

std::string LowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

int RunNamesCommand(const std::string& kind, std::ostream& out, std::ostream& err) {
  if (kind == "topics") {
    // The user's own topics too, which `clinavex topic` opens as well.
    WriteAll(AllTopicNames(), out);
    WriteAll(ListUserTopics(), out);
  } else if (kind == "sheets") {
    WriteAll(EducationSheetNames(), out);
  } else if (kind == "systems") {
    WriteAll(DrugOfChoiceSystems(), out);
  } else if (kind == "calculators") {
    WriteAll(CalculatorNameList(), out);
  } else if (kind == "drugs") {
    for (const std::string& name : KnownDrugNames()) out << LowerCase(name) << '\n';
  } else if (kind == "charts") {
    out << "acid-base\nacetaminophen\n";
  } else {
    err << "clinavex: names: no list " << QuotedText(kind)
        << " (topics, sheets, systems, calculators, drugs or charts)\n";
    return 2;
  }
  return 0;
}

}  // namespace clinavex
