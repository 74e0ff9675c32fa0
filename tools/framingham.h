// The Framingham coronary heart disease risk equation of Anderson KM,
// Wilson PW, Odell PM, Kannel WB. An updated coronary risk profile: a
// statement for health professionals. Circulation 1991;83:356-362. A Weibull
// model of the chance of coronary heart disease within t years, valid for 4
// to 12 years, and the risk tables the cardiac risk calculator reads, made
// from it.
#pragma once

#include <string>

namespace clinavex::tools {

struct CoronaryProfile {
  double age = 0;  // years
  bool female = false;
  double systolic = 0;  // mm Hg
  bool smoker = false;
  double total_cholesterol = 0;  // mg/dl
  double hdl_cholesterol = 0;    // mg/dl
  bool diabetic = false;
  bool lvh = false;  // left ventricular hypertrophy on the ECG
};

// The probability (0 to 1) of coronary heart disease within `years`.
double CoronaryRisk(const CoronaryProfile& profile, double years);

// The text of one risk table file: the six-year risk in percent with two
// decimals at every band centre (men aged 35, 40 ... 65, women 45 ... 65;
// cholesterol 185, 210 ... 335; systolic 105, 120 ... 195), HDL cholesterol
// 45 mg/dl for men and 55 for women, no LVH, in the files' nesting (smoking,
// age, cholesterol, systolic varying fastest), followed by a note on where
// the numbers come from, which readers ignore.
std::string RiskTableText(bool female, bool diabetic);

// The table files and the profile each holds.
struct RiskTableFile {
  const char* name;
  bool female;
  bool diabetic;
};
inline constexpr RiskTableFile kRiskTableFiles[] = {
    {"MaleDM.Dat", false, true},
    {"MaleNoDM.Dat", false, false},
    {"FemaDM.Dat", true, true},
    {"FemaNoDM.Dat", true, false},
};

}  // namespace clinavex::tools
