// The texts of the result boxes, and their rows as lines.
#include "calc/result_boxes.h"

#include <map>

#include "calc/decimal.h"

namespace clinavex {
namespace {

// A cardiac risk percentage written with one decimal, right-aligned in at
// least three characters (one decimal always gives three or more).
std::string Percent(double risk) { return FormatFixed(risk, 1); }

std::string Whole(std::int32_t value) { return std::to_string(value); }

}  // namespace

ResultBox ApacheScoreBox(const ApacheScore& score) {
  return {{10, 5, 58, 12},
          "APACHE II - 6",
          {{3, 3, false, "The APACHE II score is: "}, {27, 3, true, Whole(score.score)}}};
}

ResultBox ClearanceBox(const ClearanceEstimate& estimate) {
  return {{15, 4, 69, 12},
          "Cr clearance",
          {{3, 3, false, "  The estimated creatinine clearance is:"},
           {44, 3, true, Whole(estimate.shown) + " ml/min"},
           {3, 5, false, "(normal 90-130 ml/min)"}}};
}

ResultBox DosingBox(const AminoglycosideDose& dose) {
  return {{20, 5, 70, 19},
          "Gent/Tobra dose",
          {{3, 3, false, "Suggested loading dose: "},
           {3, 5, false, "Suggested dosing interval: "},
           {3, 7, false, "Suggested maintenance dose: "},
           {27, 3, true, Whole(dose.loading_dose_shown) + " mg"},
           {30, 5, true, Whole(dose.interval) + " hrs"},
           {31, 7, true, Whole(dose.maintenance_dose_shown) + " mg"},
           {3, 9, true, "  Check aminoglycoside levels after the 3rd"},
           {3, 10, true, "dose, and as necessary.  Peak should be"},
           {3, 11, true, "4 - 8 mcg/ml, and trough < 2 mcg/ml.  The"},
           {3, 12, true, "creatinine should also be followed regularly."}}};
}

ResultBox AnionGapBox(const AnionGap& gap) {
  return {{15, 6, 55, 13},
          "Anion gap",
          {{3, 3, false, "  The anion gap is: "},
           {23, 3, true, Whole(gap.gap)},
           {3, 5, false, "(normal 7-12)"}}};
}

std::optional<ResultBox> GapDifferentialBox(const AnionGap& gap) {
  switch (gap.differential) {
    case GapDifferential::kElevated:
      return ResultBox{{15, 4, 75, 21},
                       "Differential: elevated anion gap",
                       {{3, 3, false, "  One can further subdivide patients with an"},
                        {3, 4, false, "elevated anion gap by the presence or absence"},
                        {3, 5, false, "of acidosis:"},
                        {3, 7, false, "Elevated anion gap with acidosis..."},
                        {3, 8, false, "   ketoacidosis, uremia, lactic acidosis, non-"},
                        {3, 9, false, "   ketotic hyperosmolar coma and poisoning with"},
                        {3, 10, false, "   aspirin, methanol, paraldehyde or ethylene glycol"},
                        {3, 12, false, "Elevated anion gap without acidosis..."},
                        {3, 13, false, "   dehydration, respiratory or metabolic alkalosis,"},
                        {3, 14, false, "   or administration of citrate, lactate, penicillin"}},
                       true};
    case GapDifferential::kDecreased:
      return ResultBox{{10, 4, 72, 12},
                       "Differential: decreased anion gap",
                       {{3, 3, false, "   Dilution, hypoalbuminemia, severe hypernatremia,"},
                        {3, 4, false, "hyperviscosity, paraproteinemia, hypercalcemia,"},
                        {3, 5, false, "hypermagnesemia, lithium toxicity"}},
                       true};
    case GapDifferential::kNone: break;
  }
  return std::nullopt;
}

ResultBox FluidBox(const FluidPlan& plan, std::int32_t bolus) {
  return {{15, 5, 72, 23},
          "Pediatric IV",
          {{3, 3, false, "Suggested IV fluid: "},
           {3, 5, false, "Estimated deficit: "},
           {3, 7, false, "Bolus already given: "},
           {3, 9, false, "Maintenance IV rate only: "},
           {3, 11, false, "Total IV rate (maintenance + replacement):"},
           {3, 12, false, "                            first 24 hrs :"},
           {3, 13, false, "                            second 24 hrs:"},
           {23, 3, true, "D5.2NS +/- 10-40 meq KCL/liter"},
           {22, 5, true, Whole(plan.deficit) + " ml"},
           {24, 7, true, Whole(bolus) + " ml"},
           {29, 9, true, Whole(plan.maintenance) + " ml/hr"},
           {46, 12, true, Whole(plan.first_24h) + " ml/hr"},
           {46, 13, true, Whole(plan.second_24h) + " ml/hr"},
           {3, 15, true, "  Continuous reevaluation mandatory, including"},
           {3, 16, true, "repeated electrolytes, in the first 48-72 hours."}}};
}

std::vector<ResultBox> CardiacRiskBoxes(const RiskProfile& profile, const CardiacRisks& risks) {
  const std::string current = Percent(risks.current);
  std::vector<ResultBox> boxes;
  boxes.push_back({{7, 6, 61, 14},
                   "Cardiac risk",
                   {{4, 3, true, "   Based on your current risk factors, you"},
                    {4, 4, true, "have a " + current + " percent chance of developing heart"},
                    {4, 5, true, "disease in the next six years."}}});
  if (profile.smokes == "Y") {
    if (risks.without_smoking) {
      boxes.push_back({{7, 6, 61, 14},
                       "Cardiac risk",
                       {{4, 3, true, "  If you quit smoking, your risk is reduced"},
                        {4, 4, true,
                         "from " + current + " to only " + Percent(*risks.without_smoking) +
                             " percent in the next"},
                        {4, 5, true, "six years."}}});
    }
    if (risks.both) {
      boxes.push_back(
          {{7, 6, 61, 15},
           "Cardiac risk",
           {{4, 3, true, "  If you can both quit smoking and reduce your "},
            {4, 4, true, "cholesterol to 185, you can reduce your risk"},
            {4, 5, true,
             "of heart disease from " + current + " to only " + Percent(*risks.both) + " percent"},
            {4, 6, true, "over the next six years."}}});
    }
  } else if (risks.cholesterol_185) {
    boxes.push_back(
        {{7, 6, 61, 15},
         "Cardiac risk",
         {{4, 3, true, "  If you can reduce your cholesterol from"},
          {4, 4, true, Whole(profile.cholesterol) + " to 185, you can reduce your risk"},
          {4, 5, true, "of heart disease over the next six years from"},
          {4, 6, true,
           current + " percent to only " + Percent(*risks.cholesterol_185) + " percent."}}});
  }
  return boxes;
}

std::vector<std::string> BoxLines(const ResultBox& box) {
  int first_column = 0;
  for (const BoxText& t : box.texts) {
    if (first_column == 0 || t.column < first_column) first_column = t.column;
  }
  std::map<int, std::string> rows;
  for (const BoxText& t : box.texts) {
    std::string& row = rows[t.row];
    const auto at = static_cast<std::size_t>(t.column - first_column);
    if (row.size() < at + t.text.size()) row.resize(at + t.text.size(), ' ');
    row.replace(at, t.text.size(), t.text);
  }
  std::vector<std::string> lines;
  for (auto& [row, text] : rows) {
    text.erase(text.find_last_not_of(' ') + 1);
    if (!text.empty()) lines.push_back(text);
  }
  return lines;
}

}  // namespace clinavex
