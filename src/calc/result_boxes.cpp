// The texts of the result boxes, and their rows as lines.
#include "calc/result_boxes.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "calc/decimal.h"

namespace clinavex {
namespace {

// A cardiac risk percentage written with one decimal, right-aligned in at
// least three characters (one decimal always gives three or more).
std::string Percent(double risk) { return FormatFixed(risk, 1); }

std::string Whole(std::int32_t value) { return std::to_string(value); }

ResultBox Box(WindowCorners corners, std::string title, std::vector<ScreenLine> lines,
              bool heading = false) {
  return {{corners, NormalColour, std::move(title), std::move(lines)}, heading};
}

// `text` cut at blanks into lines of at most `width` characters.
std::vector<std::string> Wrapped(std::string_view text, std::size_t width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find(' ', at);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(at, end - at);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    if (!line.empty()) line += ' ';
    line += word;
    at = end + 1;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace

void AddLines(ResultBox& box, const std::vector<std::string>& lines, ColourPair colour) {
  if (lines.empty()) return;
  TextScreen& screen = box.screen;
  int row = 2;
  int column = 0;
  for (const ScreenLine& line : screen.lines) {
    row = std::max(row, line.row);
    column = column == 0 ? line.column : std::min(column, line.column);
  }
  if (column == 0) column = 3;
  row += 2;
  const auto width =
      static_cast<std::size_t>(screen.window.right - screen.window.left - column);
  for (const std::string& text : lines) {
    for (std::string& piece : Wrapped(text, width)) {
      screen.lines.push_back({column, row++, colour, piece});
    }
  }
  // The last line, then the footer's bar and line above the bottom frame.
  const int bottom = screen.window.top + row + 1;
  if (bottom > screen.window.bottom) screen.window.bottom = bottom;
  // Taller than the screen (many warnings), the box keeps every line:
  // those below its window are shown by scrolling it, and the text and
  // JSON hold them all.
  KeepOnScreen(screen);
}

void AddWarnings(ResultBox& box, const std::vector<std::string>& warnings) {
  std::vector<std::string> lines;
  for (const std::string& warning : warnings) lines.push_back("Warning: " + warning);
  AddLines(box, lines, AccentColour);
}

ResultBox ApacheScoreBox(const ApacheScore& score) {
  ResultBox box = Box({10, 5, 58, 12}, "APACHE II - 6",
                      {{3, 3, NormalColour, "The APACHE II score is: "},
                       {27, 3, AccentColour, Whole(score.score)}});
  box.closes_on_any_key = true;
  box.context = "Print APACHE";
  return box;
}

ResultBox ClearanceBox(const ClearanceEstimate& estimate) {
  return Box({15, 4, 69, 12},
          "Cr clearance",
          {{3, 3, NormalColour, "  The estimated creatinine clearance is:"},
           {44, 3, AccentColour, Whole(estimate.shown) + " ml/min"},
           {3, 5, NormalColour, "(normal 90-130 ml/min)"}});
}

ResultBox ClearanceBox(const ClearanceEstimate& estimate, const DosingWeight& weight) {
  ResultBox box = ClearanceBox(estimate);
  if (weight.ideal > 0) {
    AddLines(box,
             {"Weight used: " + Whole(weight.used) + " kg (" +
              (weight.by_adjusted ? "adjusted" : "actual") + "; ideal " + Whole(weight.ideal) +
              " kg)"},
             NormalColour);
  }
  return box;
}

ResultBox DosingBox(const AminoglycosideDose& dose, const ExtendedInterval& extended,
                    const DosingWeight& weight) {
  ResultBox box = DosingBox(dose);
  std::vector<std::string> lines;
  if (extended.interval > 0) {
    lines.push_back("Once daily: " + Whole(extended.dose) + " mg (7 mg/kg) every " +
                    Whole(extended.interval) + " hrs");
  } else {
    lines.push_back("Once daily: none below 20 ml/min");
  }
  lines.push_back("Dosed on " + Whole(weight.used) + " kg (" +
                  (weight.by_adjusted ? "adjusted" : "actual") + " weight)");
  AddLines(box, lines, NormalColour);
  return box;
}

ResultBox RefusalBox(std::string_view title, std::string_view reason) {
  ResultBox box = Box({15, 6, 70, 9}, std::string(title), {});
  std::string text(reason);
  if (!text.empty()) text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
  AddLines(box, {"No dose: " + text + "."}, AccentColour);
  return box;
}

ResultBox DosingBox(const AminoglycosideDose& dose) {
  return Box({20, 5, 70, 19},
          "Gent/Tobra dose",
          {{3, 3, NormalColour, "Suggested loading dose: "},
           {3, 5, NormalColour, "Suggested dosing interval: "},
           {3, 7, NormalColour, "Suggested maintenance dose: "},
           {27, 3, AccentColour, Whole(dose.loading_dose_shown) + " mg"},
           {30, 5, AccentColour, Whole(dose.interval) + " hrs"},
           {31, 7, AccentColour, Whole(dose.maintenance_dose_shown) + " mg"},
           {3, 9, AccentColour, "  Check aminoglycoside levels after the 3rd"},
           {3, 10, AccentColour, "dose, and as necessary.  Peak should be"},
           {3, 11, AccentColour, "4 - 8 mcg/ml, and trough < 2 mcg/ml.  The"},
           {3, 12, AccentColour, "creatinine should also be followed regularly."}});
}

ResultBox AnionGapBox(const AnionGap& gap) {
  ResultBox box = Box({15, 6, 55, 13},
                      "Anion gap",
                      {{3, 3, NormalColour, "  The anion gap is: "},
                       {23, 3, AccentColour, Whole(gap.gap)},
                       {3, 5, NormalColour, "(normal 7-12)"}});
  if (gap.corrected) {
    AddLines(box, {"Corrected for albumin: " + FormatFixed(*gap.corrected, 1)}, AccentColour);
  }
  AddWarnings(box, AnionGapWarnings(gap));
  return box;
}

namespace {

// The differential's box closes on any key, as a page of text does.
ResultBox Differential(WindowCorners corners, std::string title, std::vector<ScreenLine> lines) {
  ResultBox box = Box(corners, std::move(title), std::move(lines), true);
  box.closes_on_any_key = true;
  return box;
}

}  // namespace

std::optional<ResultBox> GapDifferentialBox(const AnionGap& gap) {
  switch (gap.differential) {
    case GapDifferential::kElevated:
      return Differential({15, 4, 75, 21},
                       "Differential: elevated anion gap",
                       {{3, 3, NormalColour, "  One can further subdivide patients with an"},
                        {3, 4, NormalColour, "elevated anion gap by the presence or absence"},
                        {3, 5, NormalColour, "of acidosis:"},
                        {3, 7, NormalColour, "Elevated anion gap with acidosis..."},
                        {3, 8, NormalColour, "   ketoacidosis, uremia, lactic acidosis, non-"},
                        {3, 9, NormalColour, "   ketotic hyperosmolar coma and poisoning with"},
                        {3, 10, NormalColour, "   aspirin, methanol, paraldehyde or ethylene glycol"},
                        {3, 12, NormalColour, "Elevated anion gap without acidosis..."},
                        {3, 13, NormalColour, "   dehydration, respiratory or metabolic alkalosis,"},
                        {3, 14, NormalColour, "   or administration of citrate, lactate, penicillin"}});
    case GapDifferential::kDecreased:
      return Differential({10, 4, 72, 12},
                       "Differential: decreased anion gap",
                       {{3, 3, NormalColour, "   Dilution, hypoalbuminemia, severe hypernatremia,"},
                        {3, 4, NormalColour, "hyperviscosity, paraproteinemia, hypercalcemia,"},
                        {3, 5, NormalColour, "hypermagnesemia, lithium toxicity"}});
    case GapDifferential::kNone: break;
  }
  return std::nullopt;
}

ResultBox FluidBox(const FluidPlan& plan, std::int32_t bolus) {
  return Box({15, 5, 72, 23},
          "Pediatric IV",
          {{3, 3, NormalColour, "Suggested IV fluid: "},
           {3, 5, NormalColour, "Deficit left after bolus: "},
           {3, 7, NormalColour, "Bolus already given: "},
           {3, 9, NormalColour, "Maintenance IV rate only: "},
           {3, 11, NormalColour, "Total IV rate (maintenance + replacement):"},
           {3, 12, NormalColour, "                            first 24 hrs :"},
           {3, 13, NormalColour, "                            second 24 hrs:"},
           // Isotonic maintenance fluid: hypotonic fluids cause hospital-acquired
           // hyponatremia (AAP guideline, Feld et al., Pediatrics 2018).
           {23, 3, AccentColour, "D5NS + 20 meq KCL/l once voiding"},
           {29, 5, AccentColour, Whole(plan.deficit) + " ml"},
           {24, 7, AccentColour, Whole(bolus) + " ml"},
           {29, 9, AccentColour, Whole(plan.maintenance) + " ml/hr"},
           {46, 12, AccentColour, Whole(plan.first_24h) + " ml/hr"},
           {46, 13, AccentColour, Whole(plan.second_24h) + " ml/hr"},
           {3, 15, AccentColour, "  Continuous reevaluation mandatory, including"},
           {3, 16, AccentColour, "repeated electrolytes, in the first 48-72 hours."}});
}

std::vector<ResultBox> CardiacRiskBoxes(const RiskProfile& profile, const CardiacRisks& risks) {
  const std::string current = Percent(risks.current);
  std::vector<ResultBox> boxes;
  boxes.push_back(Box({7, 6, 61, 14},
                   "Cardiac risk",
                   {{4, 3, AccentColour, "   Based on your current risk factors, you"},
                    {4, 4, AccentColour, "have a " + current + " percent chance of developing heart"},
                    {4, 5, AccentColour, "disease in the next six years."}}));
  if (profile.smokes == "Y") {
    if (risks.without_smoking) {
      boxes.push_back(Box({7, 6, 61, 14},
                       "Cardiac risk",
                       {{4, 3, AccentColour, "  If you quit smoking, your risk is reduced"},
                        {4, 4, AccentColour,
                         "from " + current + " to only " + Percent(*risks.without_smoking) +
                             " percent in the next"},
                        {4, 5, AccentColour, "six years."}}));
    }
    if (risks.both) {
      boxes.push_back(
          Box({7, 6, 61, 15},
           "Cardiac risk",
           {{4, 3, AccentColour, "  If you can both quit smoking and reduce your "},
            {4, 4, AccentColour, "cholesterol to 185, you can reduce your risk"},
            {4, 5, AccentColour,
             "of heart disease from " + current + " to only " + Percent(*risks.both) + " percent"},
            {4, 6, AccentColour, "over the next six years."}}));
    }
  } else if (risks.cholesterol_185) {
    boxes.push_back(
        Box({7, 6, 61, 15},
         "Cardiac risk",
         {{4, 3, AccentColour, "  If you can reduce your cholesterol from"},
          {4, 4, AccentColour, Whole(profile.cholesterol) + " to 185, you can reduce your risk"},
          {4, 5, AccentColour, "of heart disease over the next six years from"},
          {4, 6, AccentColour,
           current + " percent to only " + Percent(*risks.cholesterol_185) + " percent."}}));
  }
  for (ResultBox& box : boxes) box.screen.colour = AccentColour;
  return boxes;
}

std::vector<std::string> BoxLines(const ResultBox& box) { return ScreenRows(box.screen); }

}  // namespace clinavex
