// Two scores of common infections: CURB-65 for the severity of
// community-acquired pneumonia (Lim WS, et al. Thorax 2003;58:377-382) and
// the Centor criteria with McIsaac's age points for streptococcal
// pharyngitis (McIsaac WJ, et al. CMAJ 1998;158:75-83), read with the IDSA
// 2012 testing advice (Shulman ST, et al. Clin Infect Dis 2012;55:e86-e102).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/scores/score_common.h"

namespace clinavex {

// `calc curb-65 confusion urea rr sbp dbp age` -> `score`. The urea is asked
// as BUN in mg/dl (the calculators' unit of base/unit_conversion's kBun; a
// value written with mmol/l is urea and converts by 2.8 mg/dl per mmol/l).
struct Curb65Input {
  std::optional<bool> confusion;
  std::optional<double> urea;       // BUN, mg/dl
  std::optional<std::int32_t> rr;   // respiratory rate, per minute
  std::optional<std::int32_t> sbp;  // mm Hg
  std::optional<std::int32_t> dbp;  // mm Hg
  std::optional<std::int32_t> age;  // years
};

struct Curb65 {
  std::int32_t score = 0;  // 0 to 5
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<Curb65> ScoreCurb65(const Curb65Input& input);
const ScoreTexts& Curb65Texts();

// `calc centor age fever exudate nodes cough` (age in years; fever above
// 38 C, tonsillar swelling or exudate, tender swollen anterior cervical
// nodes and cough present, each Y/N) -> `score`.
struct CentorInput {
  std::optional<std::int32_t> age;
  std::optional<bool> fever;
  std::optional<bool> exudate;
  std::optional<bool> nodes;
  std::optional<bool> cough;  // Y: cough present (scores nothing)
};

struct Centor {
  std::int32_t score = 0;  // -1 to 5
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<Centor> ScoreCentor(const CentorInput& input);
const ScoreTexts& CentorTexts();

}  // namespace clinavex
