// The interaction line list and its result pages.
#include "pharm/tables/interaction_list.h"

#include <algorithm>
#include <string>

namespace clinavex {

std::vector<LineString> InteractionLines{LineString("None")};
int LineCount = 0;

namespace {

constexpr std::string_view kNoneMark = "None";

void AppendLine(std::string_view text) {
  ++LineCount;
  if (static_cast<int>(InteractionLines.size()) < LineCount) InteractionLines.resize(LineCount);
  InteractionLines[LineCount - 1] = text;
}

}  // namespace

NameString DrugLabel(std::string_view name, std::string_view canonical) {
  if (canonical == name) return canonical;
  const std::string whole = std::string(canonical) + " (" + std::string(name) + ")";
  if (whole.size() <= NameString::kMax) return whole;
  // The typed name's words that fit between the brackets.
  const std::size_t room = NameString::kMax > canonical.size() + 3
                               ? NameString::kMax - canonical.size() - 3
                               : 0;
  std::size_t cut = 0;
  for (std::size_t at = name.find(' '); at != std::string_view::npos && at <= room;
       at = name.find(' ', at + 1)) {
    cut = at;
  }
  while (cut > 0 && name[cut - 1] == ' ') --cut;
  if (cut == 0) return canonical;
  return NameString(std::string(canonical) + " (" + std::string(name.substr(0, cut)) + ")");
}

void ResetInteractionLines() {
  InteractionLines.assign(1, LineString(kNoneMark));
  LineCount = 0;
}

void AddInteraction(std::string_view name_a, std::string_view canonical_a,
                    std::string_view name_b, std::string_view canonical_b,
                    std::string_view message) {
  const NameString label_a = DrugLabel(name_a, canonical_a);
  const NameString label_b = DrugLabel(name_b, canonical_b);
  AppendLine(label_a.str() + " and " + label_b.str() + ":");
  AppendLine(std::string(kEffectIndent) + Cut(message, 70));
}

void AddResultLine(std::string_view line) { AppendLine(line); }

const LineString& InteractionLine(int number) {
  static const LineString kNoLine;
  if (number < 1 || number > static_cast<int>(InteractionLines.size())) return kNoLine;
  return InteractionLines[number - 1];
}

bool NoInteractionsNoted() { return InteractionLines.front() == kNoneMark; }

std::vector<int> ResultPageLines(int line_count) {
  const int pages =
      line_count <= 0 ? 1 : (line_count + kResultLinesPerPage - 1) / kResultLinesPerPage;
  std::vector<int> lines(pages, kResultLinesPerPage);
  lines.back() = (line_count < 0 ? 0 : line_count) - (pages - 1) * kResultLinesPerPage;
  return lines;
}

std::vector<ResultPage> FindingPages(const std::vector<int>& finding_lines) {
  std::vector<ResultPage> pages(1);
  int line = 1;
  for (std::size_t f = 0; f < finding_lines.size(); ++f) {
    int left = finding_lines[f];
    if (pages.back().lines > 0 && pages.back().lines + left > kResultLinesPerPage) {
      pages.push_back({line, 0, static_cast<int>(f), 0});
    }
    if (pages.back().findings == 0 && pages.back().lines == 0) {
      pages.back().first_finding = static_cast<int>(f);
    }
    ++pages.back().findings;
    for (;;) {
      const int fits = std::min(left, kResultLinesPerPage - pages.back().lines);
      pages.back().lines += fits;
      line += fits;
      left -= fits;
      if (left == 0) break;
      // The rest of a long finding: its header is on the page before.
      pages.push_back({line, 0, static_cast<int>(f) + 1, 0});
    }
  }
  return pages;
}

}  // namespace clinavex
