// The eGFR equations and their result box.
#include "calc/egfr.h"

#include <algorithm>
#include <cmath>

#include "calc/calculator_answers.h"
#include "calc/decimal.h"

namespace clinavex {

std::vector<std::string_view> EgfrUnanswered(const EgfrInput& input) {
  return EmptyAnswers({{"sex", input.sex}});
}

double CkdEpi2021(std::string_view sex, std::int32_t age, double creatinine) {
  // 142 x min(Scr/k, 1)^a x max(Scr/k, 1)^-1.200 x 0.9938^age (x 1.012 for
  // women); k 0.7 for women, 0.9 for men; a -0.241 for women, -0.302 for men.
  const bool female = sex != "M";
  const double kappa = female ? 0.7 : 0.9;
  const double alpha = female ? -0.241 : -0.302;
  const double ratio = creatinine / kappa;
  return 142.0 * std::pow(std::min(ratio, 1.0), alpha) * std::pow(std::max(ratio, 1.0), -1.200) *
         std::pow(0.9938, age) * (female ? 1.012 : 1.0);
}

double BedsideSchwartz(std::int32_t height, double creatinine) {
  return 0.413 * height / creatinine;
}

// The category's lower edges, ml/min/1.73 m2 (KDIGO 2012), highest first.
constexpr struct {
  double low;
  std::string_view category;
} kGfrCategories[] = {{90, "G1"}, {60, "G2"}, {45, "G3a"}, {30, "G3b"}, {15, "G4"}};

std::string_view GfrCategory(double egfr) {
  for (const auto& band : kGfrCategories) {
    if (egfr >= band.low) return band.category;
  }
  return "G5";
}

std::string_view GfrCategoryTerm(std::string_view category) {
  if (category == "G1") return "normal or high";
  if (category == "G2") return "mildly decreased";
  if (category == "G3a") return "mildly to moderately decreased";
  if (category == "G3b") return "moderately to severely decreased";
  if (category == "G4") return "severely decreased";
  return "kidney failure";
}

std::optional<std::string> EgfrRefusal(const EgfrInput& input) {
  if (input.age < kEgfrAdultAge && input.height <= 0) {
    return "height is needed under 18 years (bedside Schwartz equation)";
  }
  return std::nullopt;
}

EgfrResult EstimateEgfr(const EgfrInput& input) {
  EgfrResult result;
  if (input.age < kEgfrAdultAge) {
    result.egfr = BedsideSchwartz(input.height, input.creatinine);
    result.equation = "bedside Schwartz";
  } else {
    result.egfr = CkdEpi2021(input.sex, input.age, input.creatinine);
    result.equation = "CKD-EPI 2021";
  }
  result.category = GfrCategory(result.egfr);
  return result;
}

ResultBox EgfrBox(const EgfrResult& result) {
  const double shown = static_cast<double>(std::lround(result.egfr));
  const std::string figure = std::to_string(static_cast<long>(shown));
  ResultBox box{{{15, 6, 69, 15},
                 NormalColour,
                 "eGFR",
                 {{3, 3, NormalColour, "  Estimated GFR (" + std::string(result.equation) + "):"},
                  {3, 4, AccentColour, "  " + figure + " ml/min/1.73 m2"},
                  {3, 6, NormalColour,
                   "Category " + std::string(result.category) + ": " +
                       std::string(GfrCategoryTerm(result.category))}}},
                false};
  // The whole number shown can reach the next category's edge (14.5 shows
  // as 15): say that the category is that of the figure before rounding.
  if (GfrCategory(shown) != result.category) {
    box.screen.lines.push_back(
        {3, 7, NormalColour,
         "(the eGFR before rounding is " +
             FormatFixed(std::floor(result.egfr * 10) / 10, 1) + ")"});
  }
  AddWarnings(box, result.warnings);
  return box;
}

}  // namespace clinavex
