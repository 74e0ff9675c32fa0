// Two liver scores: FIB-4 for advanced fibrosis (Sterling RK, et al.
// Hepatology 2006;43:1317-1325), read with the bands of the AASLD 2023
// guidance on fatty liver disease (Rinella ME, et al. Hepatology
// 2023;77:1797-1835) and the age caveat of McPherson S, et al. (Am J
// Gastroenterol 2017;112:740-751); and the Child-Pugh score of cirrhosis
// (Pugh RN, et al. Br J Surg 1973;60:646-649) with its classes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/unit_conversion.h"
#include "calc/scores/score_common.h"

namespace clinavex {

// `calc fib4 age ast alt platelets` (years, U/l, U/l, 10^9/l) -> `fib4`.
struct Fib4Input {
  std::optional<std::int32_t> age;
  std::optional<double> ast;
  std::optional<double> alt;
  std::optional<double> platelets;
};

enum class FibrosisRisk { kLow, kIndeterminate, kHigh };

struct Fib4 {
  double fib4 = 0;  // read to two decimals
  FibrosisRisk risk = FibrosisRisk::kLow;
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<Fib4> ScoreFib4(const Fib4Input& input);
const ScoreTexts& Fib4Texts();

enum class Ascites { kNone, kMild, kModerate };
enum class Encephalopathy { kNone, kGrade1To2, kGrade3To4 };
// "none", "mild", "moderate"; "none", "1-2", "3-4".
std::optional<Ascites> AscitesNamed(std::string_view text);
std::optional<Encephalopathy> EncephalopathyNamed(std::string_view text);

// `calc child-pugh bilirubin albumin inr ascites encephalopathy` ->
// `score`, `class`. Conventional units: bilirubin mg/dl, albumin g/dl; SI:
// bilirubin umol/l, albumin g/l.
struct ChildPughInput {
  std::optional<double> bilirubin;
  std::optional<double> albumin;
  std::optional<double> inr;
  std::optional<Ascites> ascites;
  std::optional<Encephalopathy> encephalopathy;
  LabUnits units = LabUnits::kConventional;
};

struct ChildPugh {
  std::int32_t score = 0;    // 5 to 15
  char child_class = 'A';    // A 5-6, B 7-9, C 10-15
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<ChildPugh> ScoreChildPugh(const ChildPughInput& input);
const ScoreTexts& ChildPughTexts();

}  // namespace clinavex
