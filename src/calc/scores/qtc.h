// The QT interval corrected for heart rate by four formulas, from the QT
// and either the heart rate or the RR interval:
//   Bazett      QT / RR^1/2        (Bazett HC. Heart 1920;7:353-370)
//   Fridericia  QT / RR^1/3        (Fridericia LS. Acta Med Scand 1920;53:469-486)
//   Framingham  QT + 154 (1 - RR)  (Sagie A, et al. Am J Cardiol 1992;70:797-801)
//   Hodges      QT + 1.75 (HR - 60) (Hodges M, et al. J Am Coll Cardiol 1983;1:694)
// with RR in seconds and QT in ms; and the drug-safety thresholds of a QTc
// above 500 ms or a rise above 60 ms from the baseline (Drew BJ, et al.
// Circulation 2010;121:1047-1060).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/scores/score_common.h"

namespace clinavex {

// `calc qtc qt hr` (ms, per minute), or `qt rr` (ms); optionally
// `baseline` (a QTc in ms before the drug) -> `bazett`, `fridericia`,
// `framingham`, `hodges` (ms).
struct QtcInput {
  std::optional<double> qt;        // ms
  std::optional<double> hr;        // per minute; or
  std::optional<double> rr;        // ms
  std::optional<double> baseline;  // ms, the QTc before a QT-prolonging drug
};

struct QtcMethod {
  std::string_view name;  // "Bazett", "Fridericia", "Framingham", "Hodges"
  double qtc = 0;         // ms
  bool above_500 = false;
  bool rise_above_60 = false;  // with a baseline
};

struct Qtc {
  double hr = 0;  // per minute, from the RR when that was given
  double rr = 0;  // ms
  std::array<QtcMethod, 4> methods;
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<Qtc> ComputeQtc(const QtcInput& input);
const ScoreTexts& QtcTexts();

}  // namespace clinavex
