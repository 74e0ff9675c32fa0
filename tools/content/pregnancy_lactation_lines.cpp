// Reading and checking the dosing table's pregnancy and lactation lines.
#include "tools/content/pregnancy_lactation_lines.h"

#include <filesystem>

#include "tools/content/paragraph.h"

namespace clinavex::content {
namespace {

constexpr std::string_view kFileName = "pregnancy_lactation.toml";
// The drug's page shows each text two columns in, on at most two lines of
// its 75, and the source on one line after "  Source: ".
constexpr std::size_t kTextWidth = 73, kTextLines = 2;
constexpr std::string_view kSourceLead = "  Source: ";
constexpr std::size_t kSourceWidth = 75 - kSourceLead.size();

}  // namespace

bool PregnancyLactationLines::IsTheFile(std::string_view path) {
  return std::filesystem::path(path).filename() == kFileName;
}

SourcedLine PregnancyLactationLines::ReadLine(Record& record, std::string_view text_key,
                                              std::string_view source_key) {
  SourcedLine line;
  const std::vector<std::string> lines = Paragraph(record, text_key, kTextWidth);
  for (const std::string& l : lines) line.text += (line.text.empty() ? "" : " ") + l;
  if (lines.size() > kTextLines) {
    record.Error(text_key, "field '" + std::string(text_key) + "' takes " +
                               std::to_string(lines.size()) + " lines of the page; it must fit " +
                               std::to_string(kTextLines) + " of " + std::to_string(kTextWidth) +
                               " characters");
  }
  line.source = record.Text(source_key, kSourceWidth);
  return line;
}

void PregnancyLactationLines::Read(const std::string& path) {
  Document document(path, diagnostics_);
  path_ = path;
  if (!document.parsed()) return;
  Record root = document.Root();
  UniqueKeys generics("drug");
  for (Record& record : root.Tables("drug")) {
    Entry entry;
    const std::string generic = record.Text("generic");
    entry.lines.pregnancy = ReadLine(record, "pregnancy", "pregnancy_source");
    entry.lines.lactation = ReadLine(record, "lactation", "lactation_source");
    entry.file = path;
    entry.line = record.line();
    record.Finish();
    if (!generic.empty() && generics.Add(generic, path, record.LineOf("generic"), diagnostics_)) {
      entries_.emplace(generic, std::move(entry));
    }
  }
  root.Finish();
}

PregnancyLactation PregnancyLactationLines::For(const std::string& generic,
                                                const std::string& file, std::size_t line) {
  const auto found = entries_.find(generic);
  if (found == entries_.end()) {
    diagnostics_.Error(file, line,
                       "'" + generic + "' has no pregnancy and lactation lines: add its [[drug]] "
                       "record to " + (path_.empty() ? std::string(kFileName) : path_));
    return {};
  }
  found->second.used = true;
  return found->second.lines;
}

void PregnancyLactationLines::ReportUnused() {
  for (const auto& [generic, entry] : entries_) {
    if (!entry.used) {
      diagnostics_.Error(entry.file, entry.line,
                         "'" + generic + "' is no drug of the dosing table (no file " +
                             "names it generic)");
    }
  }
}

}  // namespace clinavex::content
