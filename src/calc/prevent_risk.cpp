// The PREVENT base-model equations and their result box.
#include "calc/prevent_risk.h"

#include <algorithm>
#include <cmath>

#include "calc/calculator_answers.h"
#include "calc/decimal.h"
#include "calc/egfr.h"

namespace clinavex {
namespace {

// The coefficients of one model; a term a model lacks is 0.
struct Model {
  double age, non_hdl, hdl, sbp_low, sbp_high, diabetes, smoker, bmi_low, bmi_high, egfr_low,
      egfr_high, bp_meds, statin, bp_meds_sbp_high, statin_non_hdl, age_non_hdl, age_hdl,
      age_sbp_high, age_diabetes, age_smoker, age_bmi_high, age_egfr_low, constant;
};

// Khan et al. 2024, supplement, base model, 10-year equations.
constexpr Model kCvdFemale = {0.7939329,  0.0305239,  -0.1606857, -0.2394003, 0.3600781,
                              0.8667604,  0.5360739,  0,          0,          0.6045917,
                              0.0433769,  0.3151672,  -0.1477655, -0.0663612, 0.1197879,
                              -0.0819715, 0.0306769,  -0.0946348, -0.27057,   -0.078715,
                              0,          -0.1637806, -3.307728};
constexpr Model kCvdMale = {0.7688528,  0.0736174,  -0.0954431, -0.4347345, 0.3362658,
                            0.7692857,  0.4386871,  0,          0,          0.5378979,
                            0.0164827,  0.288879,   -0.1337349, -0.0475924, 0.150273,
                            -0.0517874, 0.0191169,  -0.1049477, -0.2251948, -0.0895067,
                            0,          -0.1543702, -3.031168};
constexpr Model kAscvdFemale = {0.719883,   0.1176967,  -0.151185,  -0.0835358, 0.3592852,
                                0.8348585,  0.4831078,  0,          0,          0.4864619,
                                0.0397779,  0.2265309,  -0.0592374, -0.0395762, 0.0844423,
                                -0.0567839, 0.0325692,  -0.1035985, -0.2417542, -0.0791142,
                                0,          -0.1671492, -3.819975};
constexpr Model kAscvdMale = {0.7099847,  0.1658663,  -0.1144285, -0.2837212, 0.3239977,
                              0.7189597,  0.3956973,  0,          0,          0.3690075,
                              0.0203619,  0.2036522,  -0.0865581, -0.0322916, 0.114563,
                              -0.0300005, 0.0232747,  -0.0927024, -0.2018525, -0.0970527,
                              0,          -0.1217081, -3.500655};
constexpr Model kHfFemale = {0.8998235, 0,          0,          -0.4559771, 0.3576505, 1.038346,
                             0.583916,  -0.0072294, 0.2997706,  0.7451638,  0.0557087, 0.3534442,
                             0,         -0.0981511, 0,          0,          0,         -0.0946663,
                             -0.3581041, -0.1159453, -0.003878, -0.1884289, -4.310409};
constexpr Model kHfMale = {0.8972642, 0,          0,          -0.6811466, 0.3634461, 0.923776,
                           0.5023736, -0.0485841, 0.3726929,  0.6926917,  0.0251827, 0.2980922,
                           0,         -0.0497731, 0,          0,          0,         -0.1289201,
                           -0.3040924, -0.1401688, 0.0068126, -0.1797778, -3.946391};

// The 10-year risk in percent.
double Risk(const Model& m, const PreventInput& in) {
  constexpr double kToMmol = 0.02586;
  const double age = (in.age - 55) / 10.0;
  const double non_hdl = (in.cholesterol - in.hdl) * kToMmol - 3.5;
  const double hdl = (in.hdl * kToMmol - 1.3) / 0.3;
  const double sbp_low = (std::min(in.systolic, 110) - 110) / 20.0;
  const double sbp_high = (std::max(in.systolic, 110) - 130) / 20.0;
  const double bmi_low = (std::min(in.bmi, 30.0) - 25) / 5.0;
  const double bmi_high = (std::max(in.bmi, 30.0) - 30) / 5.0;
  const double egfr_low = (std::min(in.egfr, 60.0) - 60) / -15.0;
  const double egfr_high = (std::max(in.egfr, 60.0) - 90) / -15.0;
  const double diabetes = in.diabetic == "Y" ? 1 : 0;
  const double smoker = in.smokes == "Y" ? 1 : 0;
  const double bp_meds = in.bp_meds == "Y" ? 1 : 0;
  const double statin = in.statin == "Y" ? 1 : 0;
  const double x =
      m.age * age + m.non_hdl * non_hdl + m.hdl * hdl + m.sbp_low * sbp_low +
      m.sbp_high * sbp_high + m.diabetes * diabetes + m.smoker * smoker + m.bmi_low * bmi_low +
      m.bmi_high * bmi_high + m.egfr_low * egfr_low + m.egfr_high * egfr_high +
      m.bp_meds * bp_meds + m.statin * statin + m.bp_meds_sbp_high * bp_meds * sbp_high +
      m.statin_non_hdl * statin * non_hdl + m.age_non_hdl * age * non_hdl +
      m.age_hdl * age * hdl + m.age_sbp_high * age * sbp_high + m.age_diabetes * age * diabetes +
      m.age_smoker * age * smoker + m.age_bmi_high * age * bmi_high +
      m.age_egfr_low * age * egfr_low + m.constant;
  return 100.0 * std::exp(x) / (1.0 + std::exp(x));
}

// A warning when `value` lies outside the equations' range [low, high].
void CheckRange(std::string_view what, double value, double low, double high,
                std::vector<std::string>& warnings) {
  if (value >= low && value <= high) return;
  warnings.push_back(std::string(what) + " " + FormatShortest(value) +
                     " is outside the equations' " + FormatShortest(low) + " to " +
                     FormatShortest(high) + ": the risk is less certain.");
}

}  // namespace

std::vector<std::string_view> PreventUnanswered(const PreventInput& in) {
  return EmptyAnswers({{"sex", in.sex},
                       {"bp_meds", in.bp_meds},
                       {"statin", in.statin},
                       {"smokes", in.smokes},
                       {"diabetic", in.diabetic}});
}

std::optional<std::string> PreventRefusal(const PreventInput& in) {
  if (in.age < 30 || in.age > 79) {
    return "age " + std::to_string(in.age) +
           " is outside the 30 to 79 years the PREVENT equations are derived for; no risk is "
           "given";
  }
  return std::nullopt;
}

std::string_view AscvdCategory(double ascvd) {
  if (ascvd < 3) return "low";
  if (ascvd < 5) return "borderline";
  if (ascvd < 10) return "intermediate";
  return "high";
}

PreventRisks ComputePreventRisks(const PreventInput& in) {
  const bool female = in.sex != "M";
  PreventRisks risks;
  risks.cvd = Risk(female ? kCvdFemale : kCvdMale, in);
  risks.ascvd = Risk(female ? kAscvdFemale : kAscvdMale, in);
  risks.hf = Risk(female ? kHfFemale : kHfMale, in);
  risks.ascvd_category = AscvdCategory(risks.ascvd);
  CheckRange("Total cholesterol", in.cholesterol, 130, 320, risks.warnings);
  CheckRange("HDL", in.hdl, 20, 100, risks.warnings);
  CheckRange("Systolic pressure", in.systolic, 90, 200, risks.warnings);
  CheckRange("BMI", in.bmi, 18.5, 40, risks.warnings);
  CheckRange("eGFR", std::round(in.egfr), 15, 150, risks.warnings);
  return risks;
}

ResultBox PreventBox(const PreventRisks& risks) {
  const auto percent = [](double risk) { return FormatFixed(risk, 1) + " %"; };
  ResultBox box{{{7, 5, 67, 15},
                 AccentColour,
                 "PREVENT",
                 {{4, 3, AccentColour, "Ten-year risk (AHA PREVENT, base model):"},
                  {4, 5, AccentColour, "Total cardiovascular disease: " + percent(risks.cvd)},
                  {4, 6, AccentColour,
                   "Atherosclerotic CVD:          " + percent(risks.ascvd) + " (" +
                       std::string(risks.ascvd_category) + ")"},
                  {4, 7, AccentColour, "Heart failure:                " + percent(risks.hf)}}},
                false};
  AddWarnings(box, risks.warnings);
  return box;
}

}  // namespace clinavex
