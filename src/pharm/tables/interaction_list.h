// The interaction line list: two display lines per interaction found (a
// header naming the pair, then the effect indented by three blanks), and
// the arithmetic that splits the lines into result pages of 14.
//
// The list grows with every finding: twenty medications can give far more
// than twenty interactions, and every one of them is kept and paged.
#pragma once

#include <string_view>
#include <vector>

#include "base/bounded_string.h"

namespace clinavex {

inline constexpr int kResultLinesPerPage = 14;

// Line n of the list is InteractionLines[n - 1]. After the reset the list
// holds the one line "None", which the first interaction overwrites.
extern std::vector<LineString> InteractionLines;
// Number of lines filled.
extern int LineCount;

// Empties the list and puts the "None" mark into line 1.
void ResetInteractionLines();

// Appends one interaction: the labels of the two drugs ("canonical (typed)",
// or the canonical name alone when the drug was typed as it) cut to 35,
// the header "label A and label B:", then three blanks and the message.
void AddInteraction(std::string_view name_a, std::string_view canonical_a,
                    std::string_view name_b, std::string_view canonical_b,
                    std::string_view message);

// Appends one line already written out (a finding's header, effect or
// management line).
void AddResultLine(std::string_view line);

// The indent of every effect line.
inline constexpr std::string_view kEffectIndent = "   ";

// A drug's label in a header: "canonical (typed)", or the canonical name
// alone when the drug was typed as it. A label longer than 35 characters
// keeps the typed name's leading words that fit, bracket closed, or the
// canonical name alone when no word fits.
NameString DrugLabel(std::string_view name, std::string_view canonical);

// Line `number` of the list, counted from 1.
const LineString& InteractionLine(int number);

// True while line 1 still holds the "None" mark.
bool NoInteractionsNoted();

// Number of lines on each result page: 14 on every page but the last, at
// least one page (holding 0 lines when nothing was found).
std::vector<int> ResultPageLines(int line_count);

// Number of the first line shown on result page `page` (from 1).
constexpr int FirstLineOfPage(int page) { return (page - 1) * kResultLinesPerPage + 1; }

// A result page of whole findings: its first line (from 1) and number of
// lines, and the findings (from 0) whose header stands on it.
struct ResultPage {
  int first_line = 1;
  int lines = 0;
  int first_finding = 0;
  int findings = 0;
};

// The pages for findings of `finding_lines` lines each: as many whole
// findings as fit in 14 lines; a finding longer than a page goes on over
// the next. At least one page (of no lines when there is no finding).
std::vector<ResultPage> FindingPages(const std::vector<int>& finding_lines);

// After "No interactions noted...": the silence of the tables is no
// all-clear, since a drug or pair they do not hold was never checked.
inline constexpr std::string_view kTablesOnlyNote =
    "Only these tables were checked; consult a current reference for new drugs.";

}  // namespace clinavex
