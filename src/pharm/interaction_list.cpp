// The interaction line list and its result pages.
#include "pharm/interaction_list.h"

#include <string>

namespace clinavex {

std::vector<LineString> InteractionLines{LineString("None")};
int LineCount = 0;

namespace {

constexpr std::string_view kNoneMark = "None";

// "canonical (typed)" cut to 35, or the canonical name alone when the drug
// was typed as its canonical name.
NameString DrugLabel(const NameString& name, const NameString& canonical) {
  if (canonical == name.str()) return canonical;
  return NameString(canonical.str() + " (" + name.str() + ")");
}

void AppendLine(std::string_view text) {
  ++LineCount;
  if (static_cast<int>(InteractionLines.size()) < LineCount) InteractionLines.resize(LineCount);
  InteractionLines[LineCount - 1] = text;
}

}  // namespace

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
  AppendLine("   " + Cut(message, 70));
}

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

}  // namespace clinavex
