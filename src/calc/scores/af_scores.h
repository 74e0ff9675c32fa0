// The two atrial fibrillation scores: CHA2DS2-VASc for the risk of stroke
// and thromboembolism (Lip GY, Nieuwlaat R, Pisters R, Lane DA, Crijns HJ.
// Chest 2010;137:263-272), read with the thresholds of the 2023
// ACC/AHA/ACCP/HRS atrial fibrillation guideline (Joglar JA, et al.
// Circulation 2024;149:e1-e156), and HAS-BLED for the one-year risk of
// major bleeding (Pisters R, et al. Chest 2010;138:1093-1100).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "calc/scores/score_common.h"

namespace clinavex {

// `calc cha2ds2-vasc age sex chf hypertension diabetes stroke vascular`
// (Y/N answers, sex M/F, age in years) -> `score`.
struct Cha2ds2VascInput {
  std::optional<std::int32_t> age;  // years
  std::optional<char> sex;          // 'M' or 'F'
  std::optional<bool> chf;           // heart failure or LV dysfunction
  std::optional<bool> hypertension;
  std::optional<bool> diabetes;
  std::optional<bool> stroke;        // stroke, TIA or thromboembolism
  std::optional<bool> vascular;      // prior MI, peripheral artery disease, aortic plaque
};

enum class StrokeRisk { kLow, kIntermediate, kHigh };

struct Cha2ds2Vasc {
  std::int32_t score = 0;  // 0 to 9
  StrokeRisk risk = StrokeRisk::kLow;
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<Cha2ds2Vasc> ScoreCha2ds2Vasc(const Cha2ds2VascInput& input);
const ScoreTexts& Cha2ds2VascTexts();

// `calc has-bled hypertension renal liver stroke bleeding labile age drugs
// alcohol` (Y/N answers, age in years) -> `score`.
struct HasBledInput {
  std::optional<bool> hypertension;  // uncontrolled, systolic above 160 mm Hg
  std::optional<bool> renal;         // dialysis, transplant, creatinine >= 200 umol/l
  std::optional<bool> liver;         // cirrhosis, or bilirubin > 2 x and AST/ALT/ALP > 3 x normal
  std::optional<bool> stroke;
  std::optional<bool> bleeding;      // history of bleeding or predisposition
  std::optional<bool> labile;        // labile INR (time in range below 60 %)
  std::optional<std::int32_t> age;   // elderly: above 65 years
  std::optional<bool> drugs;         // antiplatelet drugs or NSAIDs
  std::optional<bool> alcohol;       // 8 or more drinks a week
};

struct HasBled {
  std::int32_t score = 0;  // 0 to 9
  bool high_risk = false;  // 3 or more
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<HasBled> ScoreHasBled(const HasBledInput& input);
const ScoreTexts& HasBledTexts();

}  // namespace clinavex
