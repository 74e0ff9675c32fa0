// The scores of suspected venous thromboembolism: Wells for deep vein
// thrombosis (Wells PS, et al. Evaluation of D-dimer in the diagnosis of
// suspected deep-vein thrombosis. N Engl J Med 2003;349:1227-1235), Wells
// for pulmonary embolism in its two-level and three-level readings (Wells
// PS, et al. Thromb Haemost 2000;83:416-420) and the pulmonary embolism
// rule-out criteria (Kline JA, et al. J Thromb Haemost 2004;2:1247-1255).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/scores/score_common.h"

namespace clinavex {

// `calc wells-dvt cancer paralysis bedridden tenderness leg calf pitting
// collaterals previous alternative` (Y/N) -> `score`, `likely`.
struct WellsDvtInput {
  std::optional<bool> cancer;       // active cancer (treatment within 6 months or palliative)
  std::optional<bool> paralysis;    // paralysis, paresis or recent plaster of a leg
  std::optional<bool> bedridden;    // bedridden 3 days or more, or major surgery within 12 weeks
  std::optional<bool> tenderness;   // along the deep veins
  std::optional<bool> leg;          // the entire leg swollen
  std::optional<bool> calf;         // calf 3 cm or more larger than the other
  std::optional<bool> pitting;      // pitting oedema confined to the symptomatic leg
  std::optional<bool> collaterals;  // collateral superficial veins (not varicose)
  std::optional<bool> previous;     // previously documented DVT
  std::optional<bool> alternative;  // an alternative diagnosis at least as likely (-2)
};

struct WellsDvt {
  std::int32_t score = 0;  // -2 to 9
  bool likely = false;     // 2 or more
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<WellsDvt> ScoreWellsDvt(const WellsDvtInput& input);
const ScoreTexts& WellsDvtTexts();

// `calc wells-pe dvt alternative hr immobilised previous haemoptysis cancer`
// (Y/N) -> `score`, `likely`, `probability`.
struct WellsPeInput {
  std::optional<bool> dvt;          // clinical signs and symptoms of DVT (3)
  std::optional<bool> alternative;  // an alternative diagnosis less likely than PE (3)
  std::optional<bool> hr;           // heart rate above 100 (1.5)
  std::optional<bool> immobilised;  // 3 days or more, or surgery in the previous 4 weeks (1.5)
  std::optional<bool> previous;     // previous DVT or PE (1.5)
  std::optional<bool> haemoptysis;  // (1)
  std::optional<bool> cancer;       // treated within 6 months or palliative (1)
};

enum class PeProbability { kLow, kModerate, kHigh };

struct WellsPe {
  double score = 0;  // 0 to 12.5, in halves
  bool likely = false;                               // two levels: above 4
  PeProbability probability = PeProbability::kLow;   // three: < 2, 2 to 6, > 6
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<WellsPe> ScoreWellsPe(const WellsPeInput& input);
const ScoreTexts& WellsPeTexts();

// `calc perc age hr sao2 haemoptysis oestrogen previous leg surgery` (age in
// years, heart rate per minute, saturation in %, the rest Y/N) -> `negative`,
// `criteria` (how many are present).
struct PercInput {
  std::optional<std::int32_t> age;
  std::optional<std::int32_t> hr;
  std::optional<std::int32_t> sao2;   // % on room air
  std::optional<bool> haemoptysis;
  std::optional<bool> oestrogen;      // oral contraceptives, hormone therapy
  std::optional<bool> previous;       // prior DVT or PE
  std::optional<bool> leg;            // unilateral leg swelling
  std::optional<bool> surgery;        // surgery or trauma within 4 weeks
};

struct Perc {
  std::int32_t criteria = 0;  // how many of the eight are present
  bool negative = false;      // none present
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<Perc> ScorePerc(const PercInput& input);
const ScoreTexts& PercTexts();

}  // namespace clinavex
