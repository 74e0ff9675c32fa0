// What each calculator's result boxes show, as data: the window's corners and
// title and every text with its place (column and row inside the window) and
// colour (normal or accent). The forms draw these; the command line prints them
// as lines. Every result box has the footer "Press any key to continue...".
#pragma once

#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "base/text_screen_model.h"
#include "calc/apache_score.h"
#include "calc/cardiac_risk.h"
#include "calc/clearance_dosing.h"
#include "calc/formulas.h"

namespace clinavex {

struct ResultBox {
  TextScreen screen;
  bool heading = false;  // the title names what the box holds (the differentials)
  // In the form: any key closes it, F1, F4 and F5 not served (the
  // differentials, the APACHE II score).
  bool closes_on_any_key = false;
  // The context the form's F1, F4 and F5 are given while it waits, and
  // keep after it; empty: the form's own.
  std::string_view context = {};
};

ResultBox ApacheScoreBox(const ApacheScore& score);
ResultBox ClearanceBox(const ClearanceEstimate& estimate);
// The clearance box with the weight used, when a height gave an ideal weight.
ResultBox ClearanceBox(const ClearanceEstimate& estimate, const DosingWeight& weight);
ResultBox DosingBox(const AminoglycosideDose& dose);
// The dosing box with the extended-interval regimen beside the conventional
// one and the weight the doses used.
ResultBox DosingBox(const AminoglycosideDose& dose, const ExtendedInterval& extended,
                    const DosingWeight& weight);
// A box saying why no dose is given.
ResultBox RefusalBox(std::string_view title, std::string_view reason);
// The gap, the corrected gap when an albumin was given, and its warnings.
ResultBox AnionGapBox(const AnionGap& gap);
// The differential that follows the gap's box, when there is one.
std::optional<ResultBox> GapDifferentialBox(const AnionGap& gap);
ResultBox FluidBox(const FluidPlan& plan, std::int32_t bolus);
// The boxes in the order shown: current; for a smoker quit smoking, then both
// when the cholesterol is above 200; for a non-smoker, cholesterol when above
// 200. Their windows are in AccentColour throughout.
std::vector<ResultBox> CardiacRiskBoxes(const RiskProfile& profile, const CardiacRisks& risks);

// `lines` added below the box's last line after one blank row, each cut at
// blanks to the box's inner width, in `colour`; the window grows downwards
// (moved up when it would pass the screen's last row, and ending at that
// row when the screen cannot hold it, its lines then reaching below the
// window: the box scrolls). "Warning: " goes before each of `warnings`.
void AddLines(ResultBox& box, const std::vector<std::string>& lines, ColourPair colour);
void AddWarnings(ResultBox& box, const std::vector<std::string>& warnings);

// The box's rows as it shows them: each row's texts at their columns, counted
// from the leftmost column any text uses, without trailing blanks; empty rows
// are left out.
std::vector<std::string> BoxLines(const ResultBox& box);

}  // namespace clinavex
