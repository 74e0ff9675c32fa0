// Three screening questionnaires: the PHQ-9 for depression (Kroenke K,
// Spitzer RL, Williams JB. J Gen Intern Med 2001;16:606-613), the GAD-7 for
// anxiety (Spitzer RL, et al. Arch Intern Med 2006;166:1092-1097) and the
// AUDIT-C for alcohol (Bush K, et al. Arch Intern Med 1998;158:1789-1795;
// the women's cut-off: Bradley KA, et al. Arch Intern Med 2003;163:821-829).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calc/scores/score_common.h"

namespace clinavex {

// The items as the patient reads them, over the last two weeks; each answered
// 0 not at all, 1 several days, 2 more than half the days, 3 nearly every day.
std::span<const std::string_view> Phq9Items();
std::span<const std::string_view> Gad7Items();
std::span<const std::string_view> FrequencyAnswers();  // the four answers, 0 to 3

// `calc phq9 q1 ... q9` (0-3 each) -> `score`, `item9`.
struct Phq9Input {
  std::array<std::optional<std::int32_t>, 9> items;
};

struct Phq9 {
  std::int32_t score = 0;  // 0 to 27
  std::int32_t item9 = 0;  // thoughts of death or self-harm, 0 to 3
  std::string_view severity;  // "minimal", "mild", "moderate", "moderately severe", "severe"
  std::vector<std::string> reading;
  std::vector<std::string> warnings;  // item 9 answered above 0, whatever the total
};

Computed<Phq9> ScorePhq9(const Phq9Input& input);
const ScoreTexts& Phq9Texts();

// `calc gad7 q1 ... q7` (0-3 each) -> `score`.
struct Gad7Input {
  std::array<std::optional<std::int32_t>, 7> items;
};

struct Gad7 {
  std::int32_t score = 0;  // 0 to 21
  std::string_view severity;  // "minimal", "mild", "moderate", "severe"
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<Gad7> ScoreGad7(const Gad7Input& input);
const ScoreTexts& Gad7Texts();

// The three AUDIT-C questions and their five answers each (0 to 4).
struct AuditQuestion {
  std::string_view question;
  std::array<std::string_view, 5> answers;
};
std::span<const AuditQuestion> AuditCQuestions();

// `calc audit-c sex q1 q2 q3` (sex M/F, 0-4 each) -> `score`, `positive`.
struct AuditCInput {
  std::optional<char> sex;
  std::array<std::optional<std::int32_t>, 3> items;
};

struct AuditC {
  std::int32_t score = 0;  // 0 to 12
  bool positive = false;   // 4 or more in men, 3 or more in women
  std::vector<std::string> reading;
  std::vector<std::string> warnings;
};

Computed<AuditC> ScoreAuditC(const AuditCInput& input);
const ScoreTexts& AuditCTexts();

}  // namespace clinavex
