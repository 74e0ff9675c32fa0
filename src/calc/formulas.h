// The anion gap with the differential that follows it, and paediatric
// maintenance and deficit fluids (the 4-2-1 rule by weight; replacement given
// two thirds in the first 24 hours and one third in the next 24).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>


namespace clinavex {

enum class GapDifferential { kNone, kElevated, kDecreased };

struct AnionGap {
  std::int32_t gap = 0;  // mmol/l
  GapDifferential differential = GapDifferential::kNone;
  // With an albumin: gap + 2.5 x (4.0 - albumin in g/dl) (Figge J, Jabor A,
  // Kazda A, Fencl V. Anion gap and hypoalbuminemia. Crit Care Med
  // 1998;26:1807-1810); the differential then follows the corrected gap.
  std::optional<double> corrected;
};

// A gap below 0 or above 50 is not physiological: check the values; a gap
// below 6: the low gap's causes.
std::vector<std::string> AnionGapWarnings(const AnionGap& gap);

// Na - (HCO3 + Cl); above 12 the elevated-gap differential follows, below 5
// the decreased-gap one (5 and 6, below the normal 7-12, show none).
AnionGap ComputeAnionGap(std::int32_t sodium, std::int32_t bicarbonate, std::int32_t chloride);

struct AnionGapInput {
  std::int32_t sodium = 0;
  std::int32_t bicarbonate = 0;
  std::int32_t chloride = 0;
  double albumin = 0;  // g/dl; 0 when not given
};
// The gap with the albumin correction when an albumin is given; no
// differential for a gap below 0 or above 50.
AnionGap ComputeAnionGap(const AnionGapInput& input);

struct FluidInput {
  std::int32_t weight = 0;
  std::int32_t deficit_percent = 0;
  std::int32_t bolus = 0;
};

inline constexpr std::int32_t kAdultMaintenance = 100;  // ml/hr

struct FluidPlan {
  std::int32_t maintenance = 0;  // ml/hr, at most kAdultMaintenance
  std::int32_t deficit = 0;      // ml, less the bolus already given (negative when it exceeds it)
  std::int32_t first_24h = 0;    // ml/hr, maintenance and two thirds of the deficit
  std::int32_t second_24h = 0;   // ml/hr, maintenance and one third of the deficit
  bool capped = false;           // the 4-2-1 rule gave more than the adult rate
};

// From the weight (kg), the estimated deficit (percent of the weight) and the
// bolus already given (ml). Every figure is a whole part taken exactly: the
// deficit is percent x weight x 10 ml, never 1799.999... for 15 % of 12 kg.
FluidPlan ComputePediatricFluids(std::int32_t weight, std::int32_t deficit_percent,
                                 std::int32_t bolus);

// The adult cap, a weight under 3 kg (not for neonates), a deficit of 10 %
// or more (isotonic boluses first).
std::vector<std::string> FluidWarnings(const FluidInput& input, const FluidPlan& plan);

}  // namespace clinavex
