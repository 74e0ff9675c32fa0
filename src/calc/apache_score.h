// The APACHE II severity score (Knaus WA, Draper EA, Wagner DP, Zimmerman JE.
// APACHE II: a severity of disease classification system. Crit Care Med
// 1985;13:818-829), computed from the values as the six entry windows store
// them, with the points of every variable in the order they are added.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/bounded_string.h"

namespace clinavex {

// An integer or real left empty or entered as 0 is stored as one of these
// marks; no field accepts them, and a marked value scores 0 points.
inline constexpr std::int32_t kNotGivenInteger = 999;
inline constexpr double kNotGivenReal = 99.9;

// The value a marked field stores: 0 (also what Enter alone gives) becomes the mark.
std::int32_t MarkIfZero(std::int32_t value);
double MarkIfZero(double value);

// One run of the form. Marked fields hold their mark when not given; FiO2 and
// PaCO2 have no mark (left empty they hold 0).
struct ApacheRecord {
  NameString name;
  std::int32_t unit_number = 0;
  std::int32_t age = 0;
  double temperature = 0;  // degrees Celsius
  std::int32_t mean_arterial_pressure = 0;
  std::int32_t heart_rate = 0;
  std::int32_t respiratory_rate = 0;
  double fio2 = 0.21;
  std::int32_t paco2 = 0;
  std::int32_t pao2 = 0;  // the A-a difference once that is computed
  double ph = 0;
  std::int32_t sodium = 0;
  double potassium = 0;
  double creatinine = 0;  // mg/100 ml
  double hematocrit = 0;
  double white_count = 0;  // thousands per mm3
  std::int32_t glasgow = 0;
  double bicarbonate = 0;  // venous
  std::int32_t chronic_health_points = 0;
};

// The form asks for PaCO2, and replaces PaO2 by the A-a difference, only
// when FiO2 is above 0.49.
inline constexpr double kPaCO2AskedAbove = 0.49;
bool AsksPaCO2(double fio2);

// What the record's PaO2 holds after the blood gas questions: the mark when
// PaO2 was not given; else, when FiO2 is above 0.49, the alveolar-arterial
// difference: the whole part of FiO2 x 713 - PaCO2 / 0.8, minus PaO2
// (computed exactly, so FiO2 0.6 and PaCO2 40 give 427.8 - 50 = 377.8 -> 377);
// else PaO2 itself.
std::int32_t StoredPaO2(double fio2, std::int32_t paco2, std::int32_t pao2);

// The acute renal failure question follows a creatinine given and above 1.4.
inline constexpr double kAcuteRenalFailureAskedAbove = 1.4;
bool AsksAcuteRenalFailure(double creatinine);

// Eye + verbal + motor, or 15 when a component was left empty (0).
std::int32_t GlasgowComaScale(std::int32_t eye, std::int32_t verbal, std::int32_t motor);

// 0 unless the first chronic health answer is "Y"; then 2 for an elective
// post-operative patient ("Y"), else 5.
std::int32_t ChronicHealthPoints(std::string_view severe_or_immunocompromised,
                                 std::string_view elective_postoperative);

enum class ApacheVariable {
  kAge,
  kTemperature,
  kMeanArterialPressure,
  kHeartRate,
  kRespiratoryRate,
  kPh,
  kOxygenation,
  kBicarbonate,
  kSodium,
  kPotassium,
  kCreatinine,
  kHematocrit,
  kWhiteCount,
  kGlasgow,
  kChronicHealth,
};

// "age", "temperature", "map", "heart_rate", ... as the machine-readable
// output names the variables.
std::string_view ApacheVariableKey(ApacheVariable variable);

struct ApachePoints {
  ApacheVariable variable;
  std::int32_t points;
};

struct ApacheScore {
  std::int32_t score = 0;            // 0 to 71
  std::vector<ApachePoints> points;  // the variables taking part, in the order of adding
};

// The score from the record as stored and the two one-letter answers: blood
// gas obtained ("Y" takes pH and oxygenation, anything else bicarbonate) and
// acute renal failure ("Y" doubles the creatinine points).
ApacheScore ScoreApacheII(const ApacheRecord& record, std::string_view blood_gas_obtained,
                          std::string_view acute_renal_failure);

// What the score box adds: how many of the twelve physiological values
// were scored, naming those missing (as the JSON's points name them), in
// order.
inline constexpr int kApachePhysiologicalValues = 12;

}  // namespace clinavex
