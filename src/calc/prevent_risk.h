// The AHA PREVENT equations, base model, 10-year risk of total
// cardiovascular disease, atherosclerotic cardiovascular disease and heart
// failure (Khan SS, Matsushita K, Sang Y, et al. Development and validation
// of the American Heart Association's PREVENT equations. Circulation
// 2024;149:430-449; the coefficients of its supplement's base-model table).
// Sex-specific logistic models in centred, scaled terms: age per 10 years
// from 55; non-HDL and HDL cholesterol in mmol/l (x 0.02586); systolic
// pressure split at 110 mm Hg per 20; eGFR split at 60 per -15; BMI split at
// 30 per 5 (heart failure only); with their interaction terms.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/result_boxes.h"

namespace clinavex {

struct PreventInput {
  std::string sex;  // "M" or "F"; empty: not answered
  std::int32_t age = 0;
  std::int32_t cholesterol = 0;  // total, mg/dl
  std::int32_t hdl = 0;          // mg/dl
  std::int32_t systolic = 0;     // mm Hg
  double bmi = 0;                // kg/m2
  double egfr = 0;               // ml/min/1.73 m2, given or from the creatinine
  double creatinine = 0;         // mg/dl; 0 when the eGFR was given
  std::string bp_meds, statin, smokes, diabetic;  // "Y" or "N"; empty: not answered
};
std::vector<std::string_view> PreventUnanswered(const PreventInput& input);

struct PreventRisks {
  double cvd = 0;  // percent
  double ascvd = 0;
  double hf = 0;
  std::string_view ascvd_category;  // "low", "borderline", "intermediate", "high"
  std::vector<std::string> warnings;
};

// The equations are derived for 30 to 79 years: an age outside is refused.
std::optional<std::string> PreventRefusal(const PreventInput& input);
PreventRisks ComputePreventRisks(const PreventInput& input);

// Low below 3 %, borderline 3 to below 5, intermediate 5 to below 10, high
// 10 and above.
std::string_view AscvdCategory(double ascvd_percent);

ResultBox PreventBox(const PreventRisks& risks);

}  // namespace clinavex
