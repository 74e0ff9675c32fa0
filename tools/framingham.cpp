// The Framingham equation and the risk table text (see framingham.h).
#include "tools/framingham.h"

#include <cmath>
#include <cstdio>

namespace clinavex::tools {

double CoronaryRisk(const CoronaryProfile& p, double years) {
  const double f = p.female ? 1 : 0;
  const double smoker = p.smoker ? 1 : 0;
  const double diabetic = p.diabetic ? 1 : 0;
  const double lvh = p.lvh ? 1 : 0;
  const double log_age = std::log(p.age);
  const double mu = 15.5305 + 28.4441 * f - 1.4792 * log_age - 14.4588 * log_age * f +
                    1.8515 * log_age * log_age * f - 0.9119 * std::log(p.systolic) -
                    0.2767 * smoker - 0.7181 * std::log(p.total_cholesterol / p.hdl_cholesterol) -
                    0.1759 * diabetic - 0.1999 * diabetic * f - 0.5865 * lvh;
  const double sigma = std::exp(0.9145 - 0.2784 * mu);
  return 1 - std::exp(-std::exp((std::log(years) - mu) / sigma));
}

std::string RiskTableText(bool female, bool diabetic) {
  constexpr double kYears = 6;
  const int first_age = female ? 45 : 35;
  const int age_bands = female ? 5 : 7;
  std::string text;
  for (int smoking = 0; smoking < 2; ++smoking) {
    for (int a = 0; a < age_bands; ++a) {
      for (int c = 0; c < 7; ++c) {
        for (int s = 0; s < 7; ++s) {
          CoronaryProfile p;
          p.age = first_age + 5 * a;
          p.female = female;
          p.systolic = 105 + 15 * s;
          p.smoker = smoking == 1;
          p.total_cholesterol = 185 + 25 * c;
          p.hdl_cholesterol = female ? 55 : 45;
          p.diabetic = diabetic;
          char cell[16];
          std::snprintf(cell, sizeof cell, "%s%6.2f", s == 0 ? "" : " ",
                        100 * CoronaryRisk(p, kYears));
          text += cell;
        }
        text += '\n';
      }
      text += '\n';
    }
  }
  text += "Six-year risk of coronary heart disease in percent: ";
  text += female ? "women aged 45 to 65,\nHDL cholesterol 55 mg/dl, "
                 : "men aged 35 to 65,\nHDL cholesterol 45 mg/dl, ";
  text += diabetic ? "diabetic. " : "not diabetic. ";
  text +=
      "Non-smokers first, then smokers;\n"
      "within each, age by 5 years; within each, total cholesterol 185 to 335\n"
      "mg/dl by 25, one line each; along each line, systolic pressure 105 to 195\n"
      "mm Hg by 15. Framingham equation of Anderson, Wilson, Odell and Kannel,\n"
      "Circulation 1991;83:356-362, at the band centres, without left\n"
      "ventricular hypertrophy. Written by clinavex_risk_tables (tools/).\n";
  return text;
}

}  // namespace clinavex::tools
