// Doses from the Theophylline in 5% Dextrose Injection label (Dosage and
// Administration): a loading dose of 4.6 mg/kg theophylline (5.7 mg/kg
// aminophylline) when no theophylline was taken in the previous 24 hours,
// which gives about 10 mcg/ml; with a measured level, D = (desired -
// measured) x Vd, Vd 0.5 l/kg. Initial infusion rates (theophylline, mg/kg/hr):
//   children 1-9 years 0.8; 9-12 years 0.7; adolescents 12-16 non-smokers 0.5
//   (at most 900 mg/day); adults 16-60 non-smokers 0.4 (at most 900 mg/day);
//   adolescent and young adult smokers 0.7; over 60 years 0.3 (at most 400
//   mg/day); heart failure, cor pulmonale or liver disease 0.2 (at most 400
//   mg/day).
// Aminophylline doses follow the label's pairing of 4.6 mg theophylline with
// 5.7 mg aminophylline.
//
// A measured level is read against the same label's table of the final
// dosage adjustment guided by the serum concentration (bands below 10,
// 10-14.9, 15-19.9, 20-24.9, 25-30 and above 30 mcg/ml); above 30 its
// Overdosage section applies. A loading dose is given only below 10.
#include "calc/aminophylline.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "calc/clearance_dosing.h"

namespace clinavex {
namespace {

constexpr double kTheophyllinePerAminophylline = 4.6 / 5.7;
constexpr double kLoadingTheophyllinePerKg = 4.6;
constexpr double kVolumeOfDistribution = 0.5;  // l/kg

struct PopulationRate {
  TheophyllinePopulation population;
  double rate_per_kg;    // mg/kg/hr theophylline
  double daily_maximum;  // mg/day theophylline, 0: none set
};

PopulationRate RateFor(const AminophyllinePatient& p) {
  using enum TheophyllinePopulation;
  if (p.heart_failure || p.liver_disease) return {kReducedClearance, 0.2, 400};
  if (p.age_years > 60) return {kElderly, 0.3, 400};
  if (p.age_years < 9) return {kChild1To9, 0.8, 0};
  if (p.age_years < 12) return {kChild9To12, 0.7, 0};
  if (p.smokes) return {kSmoker, 0.7, 0};
  if (p.age_years < 16) return {kAdolescentNonSmoker, 0.5, 900};
  return {kAdultNonSmoker, 0.4, 900};
}

// The label's table, its actions for an infusion. The label rechecks after
// 12 hours in children and 24 hours in adults.
constexpr LevelAdjustment kAdjustments[] = {
    {LevelBand::kBelow10, 10, false, "below 10",
     "On a running infusion: if symptoms persist and the rate is tolerated, raise it about "
     "25 %; recheck the level after 12 h (children) or 24 h (adults).",
     true},
    {LevelBand::k10To15, 15, false, "10-14.9",
     "On a running infusion: keep the rate if symptoms are controlled and it is tolerated; "
     "recheck the level every 24 h. If symptoms persist, consider adding another drug.",
     true},
    {LevelBand::k15To20, 20, false, "15-19.9",
     "On a running infusion: consider a rate 10 % lower for a wider margin of safety, even "
     "if it is tolerated.",
     true},
    {LevelBand::k20To25, 25, false, "20-24.9",
     "Lower the rate by 25 %, even without adverse effects; recheck the level after 12 h "
     "(children) or 24 h (adults).",
     false},
    {LevelBand::k25To30, 30, true, "25-30",
     "Stop the infusion for 12 h (children) or 24 h (adults), then give a rate at least 25 % "
     "lower, even without adverse effects; recheck the level after 12 h (children) or 24 h "
     "(adults). If there are symptoms, treat as an overdose.",
     false},
    {LevelBand::kAbove30, 0, false, "above 30",
     "Stop the infusion and treat as an overdose: consider repeated activated charcoal and "
     "call a poison centre (label: Overdosage). If theophylline is restarted, give a rate at "
     "least 50 % lower; recheck the level after 12 h (children) or 24 h (adults).",
     false},
};

}  // namespace

const LevelAdjustment& AdjustmentForLevel(double level) {
  for (const LevelAdjustment& band : kAdjustments) {
    if (band.band == LevelBand::kAbove30) break;
    if (level < band.up_to || (band.up_to_included && level == band.up_to)) return band;
  }
  return kAdjustments[std::size(kAdjustments) - 1];
}

AminophyllineDose ComputeAminophylline(const AminophyllinePatient& patient) {
  AminophyllineDose d;
  d.dosing_weight = patient.weight_kg;
  if (patient.age_years >= 18 && patient.height_cm > 0 && !patient.sex.empty()) {
    d.ideal_weight = DevineIdealWeight(patient.sex, patient.height_cm);
    if (patient.weight_kg > kObeseShareOfIdeal * d.ideal_weight) {
      d.dosing_weight = d.ideal_weight;
      d.by_ideal_weight = true;
    }
  }
  if (patient.level > 0) {
    d.adjustment = &AdjustmentForLevel(patient.level);
    d.loading_given = patient.level < kTheophyllineLoadingTarget;
    d.infusion_started = d.adjustment->infusion_started;
  }
  if (d.loading_given) {
    // With a level: D = (10 - measured) x Vd, each 0.5 mg/kg raising the
    // level by about 1 mcg/ml.
    const double per_kg = patient.level > 0
                              ? (kTheophyllineLoadingTarget - patient.level) * kVolumeOfDistribution
                              : kLoadingTheophyllinePerKg;
    d.loading_theophylline = per_kg * d.dosing_weight;
    d.loading_dose = d.loading_theophylline / kTheophyllinePerAminophylline;
    // A level a hair below 10 leaves less than the milligram the dose is
    // shown to: no dose rather than "0 mg".
    if (std::round(d.loading_dose) < 1) {
      d.loading_given = false;
      d.loading_dose = d.loading_theophylline = 0;
    }
  }

  const PopulationRate rate = RateFor(patient);
  d.population = rate.population;
  if (!d.infusion_started) return d;
  d.theophylline_rate_per_kg = rate.rate_per_kg;
  d.daily_maximum = rate.daily_maximum;
  d.maintenance_theophylline = rate.rate_per_kg * d.dosing_weight;
  if (rate.daily_maximum > 0 && d.maintenance_theophylline > rate.daily_maximum / 24) {
    d.maintenance_theophylline = rate.daily_maximum / 24;
    d.capped = true;
  }
  d.maintenance_rate = d.maintenance_theophylline / kTheophyllinePerAminophylline;
  return d;
}

std::string_view PopulationName(TheophyllinePopulation population) {
  switch (population) {
    case TheophyllinePopulation::kChild1To9: return "child 1-9 years";
    case TheophyllinePopulation::kChild9To12: return "child 9-12 years";
    case TheophyllinePopulation::kAdolescentNonSmoker: return "non-smoker 12-16 years";
    case TheophyllinePopulation::kAdultNonSmoker: return "adult non-smoker";
    case TheophyllinePopulation::kSmoker: return "smoker";
    case TheophyllinePopulation::kElderly: return "over 60 years";
    case TheophyllinePopulation::kReducedClearance: return "heart failure or liver disease";
  }
  return "";
}

namespace {

TheophyllineRaisersList g_raisers = nullptr;

// The interactions table of the theophylline labels (Theophylline in 5%
// Dextrose Injection, Precautions: Drug Interactions); zileuton from its
// own label.
constexpr std::string_view kInteractionsTable =
    "Theophylline in 5% Dextrose Injection label: Precautions, Drug Interactions";
constexpr TheophyllineInteraction kRaisers[] = {
    {"alcohol (a single large dose)", kInteractionsTable},
    {"allopurinol (600 mg/day or more)", kInteractionsTable},
    {"cimetidine", kInteractionsTable},
    {"ciprofloxacin", kInteractionsTable},
    {"clarithromycin", kInteractionsTable},
    {"disulfiram", kInteractionsTable},
    {"enoxacin", kInteractionsTable},
    {"erythromycin", kInteractionsTable},
    {"estrogen-containing oral contraceptives", kInteractionsTable},
    {"fluvoxamine", kInteractionsTable},
    {"interferon alfa", kInteractionsTable},
    {"methotrexate", kInteractionsTable},
    {"mexiletine", kInteractionsTable},
    {"pentoxifylline", kInteractionsTable},
    {"propafenone", kInteractionsTable},
    {"propranolol", kInteractionsTable},
    {"tacrine", kInteractionsTable},
    {"thiabendazole", kInteractionsTable},
    {"ticlopidine", kInteractionsTable},
    {"troleandomycin", kInteractionsTable},
    {"verapamil", kInteractionsTable},
    {"zileuton (theophylline about doubles: halve its dose)",
     "Zyflo (zileuton) label: Drug Interactions, theophylline"},
};
constexpr TheophyllineInteraction kLowerers[] = {
    {"carbamazepine", kInteractionsTable},
    {"isoproterenol (IV)", kInteractionsTable},
    {"phenobarbital", kInteractionsTable},
    {"phenytoin", kInteractionsTable},
    {"rifampin", kInteractionsTable},
    {"smoking tobacco or marijuana",
     "Theophylline in 5% Dextrose Injection label: Clinical Pharmacology, smoking"},
};

}  // namespace

const TheophyllineInteraction kSmokingCessation{
    "Stopping smoking slows theophylline clearance: the level rises over the following days "
    "and weeks; recheck it and lower the dose.",
    "Theophylline in 5% Dextrose Injection label: Warnings, conditions that reduce clearance "
    "(cessation of smoking)"};

std::span<const TheophyllineInteraction> LabelTheophyllineRaisers() { return kRaisers; }
std::span<const TheophyllineInteraction> LabelTheophyllineLowerers() { return kLowerers; }

void InstallTheophyllineRaisers(TheophyllineRaisersList list) { g_raisers = list; }

std::vector<std::string_view> TheophyllineRaisers() {
  if (g_raisers != nullptr) return g_raisers();
#ifndef NDEBUG
  std::fprintf(stderr, "clinavex: the theophylline interactions seam is not installed\n");
  std::abort();
#else
  return {};
#endif
}

}  // namespace clinavex
