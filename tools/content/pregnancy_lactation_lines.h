// The dosing table's pregnancy and lactation lines, kept for every drug in
// one file of their own (data/content/dosing/pregnancy_lactation.toml, one
// [[drug]] record each: generic, pregnancy, pregnancy_source, lactation,
// lactation_source). The dosing generator hands that file here, asks for
// each drug's lines as it reads the drug, and at the end has the records
// that named no drug reported.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "tools/content/content_file.h"

namespace clinavex::content {

struct SourcedLine {
  std::string text, source;
};

struct PregnancyLactation {
  SourcedLine pregnancy, lactation;
};

class PregnancyLactationLines {
 public:
  explicit PregnancyLactationLines(Diagnostics& diagnostics) : diagnostics_(diagnostics) {}

  // Whether `path` is the lines' file rather than a drug's.
  static bool IsTheFile(std::string_view path);
  void Read(const std::string& path);

  // The lines of `generic`; a drug without a record is an error at its own
  // file and line. Called once per drug, after every input was read.
  PregnancyLactation For(const std::string& generic, const std::string& file, std::size_t line);
  // Every record that named no drug of the table, an error at its line.
  void ReportUnused();

 private:
  struct Entry {
    PregnancyLactation lines;
    std::string file;
    std::size_t line = 0;
    bool used = false;
  };
  SourcedLine ReadLine(Record& record, std::string_view text_key, std::string_view source_key);

  Diagnostics& diagnostics_;
  std::string path_;  // empty until the file is read
  std::map<std::string, Entry, std::less<>> entries_;
};

}  // namespace clinavex::content
