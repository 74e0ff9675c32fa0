// The six-year chance of developing coronary heart disease, read from risk
// tables on disk for the patient's sex, age, total cholesterol, systolic
// pressure, smoking and diabetes, and the what-if figures for quitting
// smoking and for a cholesterol of 185.
//
// Each table file is a sequence of decimal numbers separated by blanks or
// line breaks, the six-year risk in percent of every cell in this nesting,
// the last index varying fastest: smoking (non-smoker, smoker), age band,
// cholesterol band (1 to 7), systolic band (1 to 7). A men's file holds 686
// numbers (7 age bands), a women's 490 (5 age bands), exactly: a further
// number after them is an error, while a note (words) after them is
// ignored. The cells must rise with smoking, age, cholesterol and systolic
// pressure (a fall within the rounding of two decimals is allowed), which
// catches a file cut short inside its last number and a table of the other
// sex.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>


namespace clinavex {

struct RiskProfile {
  std::string sex;               // "M" or "F"; empty = unanswered
  std::int32_t age = 0;          // years
  std::int32_t cholesterol = 0;  // total, mg/dl
  std::int32_t systolic = 0;     // mm Hg
  std::string smokes;            // "Y", "N"; empty = unanswered
  std::string diabetic;          // "Y", "N"; empty = unanswered
};

// All six answers present (a letter empty or a number 0 starts the form again).
bool RiskProfileAnswered(const RiskProfile& profile);


// Table indices, every one counted from 1.
struct RiskBands {
  int smoking = 1;      // 2 for a smoker
  int age = 1;          // men 1 to 7 (centres 35, 40 ... 65), women 1 to 5 (45 ... 65)
  int cholesterol = 1;  // 1 to 7 (centres 185, 210 ... 335)
  int systolic = 1;     // 1 to 7 (centres 105, 120 ... 195)
};

RiskBands CardiacRiskBands(const RiskProfile& profile);

// A cholesterol or systolic pressure beyond the tables' bands is scored on
// the nearest band: a sentence for each, naming the value scored.
std::vector<std::string> CardiacRiskWarnings(const RiskProfile& profile);

// The ages the table's age bands cover: each band spans its centre +/- 2
// years, men 33 to 67 (centres 35 ... 65), women 43 to 67 (45 ... 65).
struct AgeBands {
  std::int32_t first_age, last_age;
  std::int32_t scored_centre;  // the centre of the band the profile is scored on
  bool outside() const;        // the age lies beyond every band: scored on the nearest
  std::int32_t age;
};
AgeBands CardiacRiskAgeBands(const RiskProfile& profile);

// "MaleDM.Dat", "MaleNoDM.Dat", "FemaDM.Dat" or "FemaNoDM.Dat": the men's
// files for sex "M", the diabetic ones for diabetic "Y".
std::string_view RiskTableFileName(const RiskProfile& profile);

// The men's table (7 age bands) or the women's (5).
struct RiskTable {
  explicit RiskTable(int age_band_count);
  int age_bands;
  std::vector<double> cells;  // in the files' nesting
  std::size_t CellCount() const { return cells.size(); }
  double At(const RiskBands& bands) const;
};

// What went wrong with a risk table file, for the caller to show.
struct RiskTableError {
  std::string file;     // the file's name, or its path when it was found
  std::string problem;  // "holds only 12 of the 686 numbers", ...
  std::string Message() const { return file + ": " + problem; }
};

// Reads every cell of `table` from the file at `path`. A directory, a FIFO,
// a broken link or a file that cannot be opened is an error that says so.
std::optional<RiskTableError> ReadRiskTable(const std::filesystem::path& path, RiskTable& table);

// The directory the user named with --data-dir; it takes the place of
// CLINAVEX_DATA_DIR.
void SetRiskTableDirectory(std::filesystem::path directory);

// Where the files are looked for, in order: the directory named by
// --data-dir or CLINAVEX_DATA_DIR, when given; the directory of the running
// program; the installed data directory (share/clinavex beside the
// program's bin/). The current directory only when it is named ("."), so
// that a file where the user happens to stand cannot change a risk.
std::vector<std::filesystem::path> RiskTableDirectories();

// The first entry `name` of any kind in `directories` (a file, but also a
// directory or a broken link, which reading then reports), or nothing.
std::optional<std::filesystem::path> FindRiskTableFile(
    std::string_view name, const std::vector<std::filesystem::path>& directories);

// Reads the profile's table afresh from its file and stores the profile's
// cell in `risk` (percent). Returns the error when the file is missing or a
// number in it cannot be read; `risk` is then unchanged. The form discards
// the keys typed meanwhile (FlushKeyboard) after the call.
std::optional<RiskTableError> LookupCardiacRisk(RiskProfile profile, double& risk);

// The four figures of one calculation, in percent. The what-if figures are
// computed only where they apply: without smoking for a smoker, with
// cholesterol at 185 for a cholesterol above 200, both for the two together.
struct CardiacRisks {
  double current = 0;
  std::optional<double> without_smoking;
  std::optional<double> cholesterol_185;
  std::optional<double> both;
};

// Reads the profile's table file once and takes all four figures from
// that one reading.
std::optional<RiskTableError> ComputeCardiacRisks(const RiskProfile& profile, CardiacRisks& risks);

// Called with the file's path after each reading of a table file (nullptr:
// nothing). Tests replace or remove the file there, as another program
// might while a calculation runs.
void SetRiskTableReadHook(void (*hook)(const std::filesystem::path& path));

}  // namespace clinavex
