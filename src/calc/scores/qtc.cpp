// The four QTc formulas and the drug-safety thresholds.
#include "calc/scores/qtc.h"

#include <cmath>

namespace clinavex {
namespace {

constexpr double kUnsafeQtc = 500;  // ms
constexpr double kUnsafeRise = 60;  // ms

std::string Ms(double value) { return Figure(value, 0) + " ms"; }

}  // namespace

Computed<Qtc> ComputeQtc(const QtcInput& in) {
  InputCheck check;
  check.WithinReal(in.qt, "qt", 200, 800, "ms");
  if (in.hr && in.rr) {
    check.Refuse("rr", "give the heart rate or the RR interval, not both");
  } else if (in.rr) {
    check.WithinReal(in.rr, "rr", 200, 3000, "ms");
  } else {
    check.WithinReal(in.hr, "hr", 20, 300, "/min");
  }
  if (in.baseline) check.WithinReal(in.baseline, "baseline", 200, 800, "ms");
  if (check.Failed()) return check.Refusal();

  Qtc r;
  r.rr = in.rr ? *in.rr : 60000.0 / *in.hr;
  r.hr = in.rr ? 60000.0 / *in.rr : *in.hr;
  const double qt = *in.qt;
  const double rr_s = r.rr / 1000.0;
  r.methods = {{{"Bazett", qt / std::sqrt(rr_s)},
                {"Fridericia", qt / std::cbrt(rr_s)},
                {"Framingham", qt + 154.0 * (1.0 - rr_s)},
                {"Hodges", qt + 1.75 * (r.hr - 60.0)}}};
  bool unsafe = false;
  for (QtcMethod& m : r.methods) {
    // Compared as shown, to the whole ms.
    const double shown = std::round(m.qtc);
    m.above_500 = shown > kUnsafeQtc;
    m.rise_above_60 = in.baseline && shown - std::round(*in.baseline) > kUnsafeRise;
    if (m.above_500) {
      r.reading.push_back(std::string(m.name) + " " + Ms(m.qtc) + ": above 500 ms.");
    }
    if (m.rise_above_60) {
      r.reading.push_back(std::string(m.name) + ": a rise of " + Ms(shown - std::round(*in.baseline)) +
                          ", above 60 ms.");
    }
    unsafe = unsafe || m.above_500 || m.rise_above_60;
  }
  if (unsafe) {
    r.reading.insert(r.reading.end(), {"A QTc above 500 ms or a rise above 60 ms marks",
                                       "a high risk of torsade de pointes (Drew 2010)."});
  } else {
    r.reading.push_back("No QTc above 500 ms" +
                        std::string(in.baseline ? " and no rise above 60 ms." : "."));
  }
  if (r.hr < 60 || r.hr > 100) {
    r.warnings.push_back("at a heart rate outside 60-100/min the formulas disagree; Bazett's "
                         "overcorrects at fast rates and undercorrects at slow ones (Sagie 1992)");
  }
  return r;
}

const ScoreTexts& QtcTexts() {
  static const ScoreTexts texts{
      "qtc",
      "QTc",
      {"qt", "hr", "rr", "baseline"},
      {"bazett", "fridericia", "framingham", "hodges"},
      {"The QT corrected for heart rate, RR in seconds",
       "(60 / heart rate), QT and QTc in ms:",
       "  Bazett      QT / RR^(1/2)",
       "  Fridericia  QT / RR^(1/3)",
       "  Framingham  QT + 154 x (1 - RR)",
       "  Hodges      QT + 1.75 x (heart rate - 60)",
       "Drug safety (Drew 2010): a QTc above 500 ms, or a",
       "rise above 60 ms from the baseline, marks a high",
       "risk of torsade de pointes.",
       "Bazett's formula overcorrects at fast rates and",
       "undercorrects at slow ones (Sagie 1992)."},
      {{{"Bazett HC. An analysis of the time-relations of",
         "electrocardiograms. Heart 1920;7:353-370."}},
       {{"Fridericia LS. Die Systolendauer im Elektrokardiogramm",
         "bei normalen Menschen und bei Herzkranken. Acta Med",
         "Scand 1920;53:469-486."}},
       {{"Sagie A, et al. An improved method for adjusting the",
         "QT interval for heart rate (the Framingham Heart",
         "Study). Am J Cardiol 1992;70:797-801."}},
       {{"Hodges M, et al. Bazett's QT correction reviewed:",
         "evidence that a linear QT correction for heart rate",
         "is better. J Am Coll Cardiol 1983;1:694 (abstract)."}},
       {{"Drew BJ, et al. Prevention of torsade de pointes in",
         "hospital settings. Circulation 2010;121:1047-1060."}}}};
  return texts;
}

}  // namespace clinavex
