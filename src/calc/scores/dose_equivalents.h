// Dose equivalents: the morphine milligram equivalents of a day's opioids,
// by the conversion factors of the CDC's 2022 guideline (Dowell D, Ragan
// KR, Jones CM, Baldwin GT, Chou R. CDC Clinical Practice Guideline for
// Prescribing Opioids for Pain - United States, 2022. MMWR Recomm Rep
// 2022;71(No. RR-3):1-95, Table), and the equivalent doses of the systemic
// corticosteroids by their glucocorticoid effect (Liu D, et al. A practical
// guide to the monitoring and management of the complications of systemic
// corticosteroid therapy. Allergy Asthma Clin Immunol 2013;9:30).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/scores/score_common.h"

namespace clinavex {

struct OpioidFactor {
  std::string_view key;   // the command line's key: morphine=60
  std::string_view name;
  std::string_view unit;  // "mg/day", or "mcg/hr" for the fentanyl patch
  double factor = 0;      // MME per unit; 0: not converted (buprenorphine)
};
std::span<const OpioidFactor> OpioidFactors();

// `calc mme morphine=MG oxycodone=MG fentanyl=MCG/HR ...` (each a day's
// total, the patch its strength) -> `mme`.
struct OpioidDose {
  std::string_view key;
  double amount = 0;
};
struct MmeInput {
  std::vector<OpioidDose> doses;
};

struct OpioidMme {
  std::string_view key;
  double amount = 0;
  double mme = 0;
};

struct Mme {
  double total = 0;  // MME/day
  std::vector<OpioidMme> lines;
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<Mme> ComputeMme(const MmeInput& input);
const ScoreTexts& MmeTexts();

struct SteroidEquivalent {
  std::string_view key;
  std::string_view name;
  double dose = 0;  // mg equivalent to prednisone 5 mg
};
std::span<const SteroidEquivalent> SteroidEquivalents();

// `calc steroid drug=NAME dose=MG` -> `prednisone`, `prednisolone`,
// `methylprednisolone`, `dexamethasone`, `hydrocortisone` (mg).
struct SteroidInput {
  std::optional<std::string_view> drug;
  std::optional<double> dose;  // mg
};

struct SteroidDoses {
  std::vector<std::pair<std::string_view, double>> doses;  // key, mg, in the table's order
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<SteroidDoses> ConvertSteroid(const SteroidInput& input);
const ScoreTexts& SteroidTexts();

}  // namespace clinavex
