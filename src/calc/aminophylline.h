// Intravenous aminophylline: the loading dose and the initial maintenance
// infusion by population, with the target serum theophylline range; the
// label's adjustment by a measured level; the drugs and habits the label
// names as raising or lowering the level.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace clinavex {

// Serum theophylline, mcg/ml: the range aimed at, and the level a loading
// dose aims at (the low middle of the range).
inline constexpr double kTheophyllineTargetLow = 5;
inline constexpr double kTheophyllineTargetHigh = 15;
inline constexpr double kTheophyllineLoadingTarget = 10;

struct AminophyllinePatient {
  double weight_kg = 0;
  double age_years = 0;  // 1 and over
  bool smokes = false;
  bool heart_failure = false;
  bool liver_disease = false;
  double level = 0;  // a serum theophylline level, mcg/ml, when one was taken in 24 h; else 0
  // An adult's height (cm; 0: not given) and sex ("M" or "F"), for the
  // ideal body weight.
  double height_cm = 0;
  std::string sex = {};
};

// Adults whose weight is above this share of the ideal body weight are
// dosed by the ideal weight: the label doses on ideal body weight in
// obesity, theophylline spreading little into fat. 120 % is the threshold
// of obesity the clearance form uses as well.
inline constexpr double kObeseShareOfIdeal = 1.2;

enum class TheophyllinePopulation {
  kChild1To9,
  kChild9To12,
  kAdolescentNonSmoker,
  kAdultNonSmoker,
  kSmoker,
  kElderly,
  kReducedClearance,  // heart failure, cor pulmonale or liver disease
};

// The bands of a measured serum theophylline level (mcg/ml) in the label's
// adjustment table, each with what the label says to do.
enum class LevelBand { kBelow10, k10To15, k15To20, k20To25, k25To30, kAbove30 };

struct LevelAdjustment {
  LevelBand band;
  double up_to;       // the band holds levels below this (through it when up_to_included)
  bool up_to_included;
  std::string_view name;    // "20-24.9"
  std::string_view action;  // what to do, in words
  bool infusion_started;    // whether an infusion is started (or kept) at this level
};

// The band of a level above 0.
const LevelAdjustment& AdjustmentForLevel(double level);

struct AminophyllineDose {
  TheophyllinePopulation population = TheophyllinePopulation::kAdultNonSmoker;
  // A loading dose is given when no theophylline was taken in 24 hours, or
  // when the level measured is below 10; never at 10 or above.
  bool loading_given = true;
  // The infusion is started unless the level calls for stopping or
  // lowering what runs (20 and above).
  bool infusion_started = true;
  const LevelAdjustment* adjustment = nullptr;  // with a level
  double ideal_weight = 0;   // kg (Devine), 0 without an adult's height and sex
  double dosing_weight = 0;  // kg: the ideal weight when by_ideal_weight, else the weight given
  bool by_ideal_weight = false;
  double loading_dose = 0;              // mg aminophylline (0 when none is given)
  double loading_theophylline = 0;      // mg theophylline
  double theophylline_rate_per_kg = 0;  // mg/kg/hr theophylline
  double maintenance_rate = 0;          // mg/hr aminophylline
  double maintenance_theophylline = 0;  // mg/hr theophylline
  bool capped = false;                  // held at the population's daily maximum
  double daily_maximum = 0;             // mg/day theophylline, 0: none set
};

AminophyllineDose ComputeAminophylline(const AminophyllinePatient& patient);

// "adult non-smoker", "heart failure or liver disease" ...
std::string_view PopulationName(TheophyllinePopulation population);

// The drugs the interaction tables record as raising theophylline levels,
// listed beside the dose. The tables belong to pharmacology's core, which
// the calculators do not link: the program installs the list at start (the
// menus and the command line alike). Not installed, a debug build stops
// there rather than show an empty list as if nothing raised the level.
using TheophyllineRaisersList = std::vector<std::string_view> (*)();
void InstallTheophyllineRaisers(TheophyllineRaisersList list);
std::vector<std::string_view> TheophyllineRaisers();

// A drug or habit the labels name as changing theophylline levels, with
// its qualifier where the effect depends on it, and the label section.
struct TheophyllineInteraction {
  std::string_view name;    // "allopurinol (600 mg/day or more)"
  std::string_view source;  // "theophylline label: Precautions, Drug Interactions"
};
std::span<const TheophyllineInteraction> LabelTheophyllineRaisers();
std::span<const TheophyllineInteraction> LabelTheophyllineLowerers();
// Stopping smoking slows clearance, with its source.
extern const TheophyllineInteraction kSmokingCessation;

}  // namespace clinavex
