// The estimated glomerular filtration rate: the CKD-EPI 2021 creatinine
// equation without race for adults (Inker LA, Eneanya ND, Coresh J, et al.
// New creatinine- and cystatin C-based equations to estimate GFR without
// race. N Engl J Med 2021;385:1737-1749), the bedside Schwartz equation
// under 18 years (Schwartz GJ, Munoz A, Schneider MF, et al. New equations
// to estimate GFR in children with CKD. J Am Soc Nephrol 2009;20:629-637),
// and the GFR category of KDIGO 2012 (Kidney Int Suppl 2013;3:1-150).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/result_boxes.h"

namespace clinavex {

inline constexpr std::int32_t kEgfrAdultAge = 18;

struct EgfrInput {
  std::string sex;  // "M" or "F"; empty: not answered
  std::int32_t age = 0;
  double creatinine = 0;     // mg/dl
  std::int32_t height = 0;   // cm, under 18 years
};
// The keys of the answers still missing.
std::vector<std::string_view> EgfrUnanswered(const EgfrInput& input);

// ml/min/1.73 m2.
double CkdEpi2021(std::string_view sex, std::int32_t age, double creatinine);
double BedsideSchwartz(std::int32_t height, double creatinine);

// "G1" (90 and above), "G2" (60-89), "G3a" (45-59), "G3b" (30-44), "G4"
// (15-29), "G5" (below 15), for the eGFR as worked out, not as rounded
// for the box: 14.5 is below 15 and G5, although the box shows 15.
std::string_view GfrCategory(double egfr);
// "normal or high", "mildly decreased", ... (KDIGO 2012's terms).
std::string_view GfrCategoryTerm(std::string_view category);

struct EgfrResult {
  double egfr = 0;
  std::string_view equation;  // "CKD-EPI 2021" or "bedside Schwartz"
  std::string_view category;
  std::vector<std::string> warnings;
};

// Why no figure is given: a child's height is missing; nothing otherwise.
std::optional<std::string> EgfrRefusal(const EgfrInput& input);
EgfrResult EstimateEgfr(const EgfrInput& input);

ResultBox EgfrBox(const EgfrResult& result);

}  // namespace clinavex
