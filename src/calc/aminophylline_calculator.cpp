// Pharm > "Aminophylline" and `clinavex calc aminophylline`: the loading
// dose and maintenance infusion, then the drugs that raise theophylline
// levels. The form starts again while a yes/no answer is left empty.
#include "base/context_keys.h"
#include "calc/aminophylline.h"
#include "calc/bedside_boxes.h"
#include "calc/calculator.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kWeight, kAge, kSmokes, kHeartFailure, kLiverDisease, kLevel };

constexpr FormField kFields[] = {
    {"weight", "weight (ideal body weight when obese)", "kg", Quantity::kWeight,
     {kReal, 5, 3, 300}, 40, 5, {{{3, 5, N, "Weight ({kg}; ideal weight if obese):"}}}},
    {"age", "age", "years", Quantity::kNone, {kInteger, 3, 1, 120}, 40, 6,
     {{{3, 6, N, "Age (years, 1 and over):"}}}},
    {"smokes", "smokes tobacco or marijuana", "", Quantity::kNone, {kYesNo, 1}, 40, 7,
     {{{3, 7, N, "Smoker (Y/N):"}}}},
    {"heart_failure", "heart failure or cor pulmonale", "", Quantity::kNone, {kYesNo, 1}, 40, 8,
     {{{3, 8, N, "Heart failure, cor pulmonale (Y/N):"}}}},
    {"liver_disease", "liver disease (cirrhosis, hepatitis)", "", Quantity::kNone, {kYesNo, 1}, 40,
     9, {{{3, 9, N, "Liver disease (Y/N):"}}}},
    {"level", "serum theophylline level if any was taken in 24 h (left out: none taken)",
     "mcg/ml", Quantity::kNone, {kReal, 4, 0, 60}, 40, 12,
     {{{3, 11, N, "Theophylline level, if any taken"}, {3, 12, N, "  in 24 h (Enter: none taken):"}}},
     true},
};
static_assert(KeyAt(kFields, Field::kLevel) == "level");

constexpr EntryWindowLook kWindows[] = {
    {.corners = {8, 4, 72, 19}, .footer = kQuitHelpFooter, .all_must_be_answered = true}};

std::vector<std::string_view> Unanswered(const Answers& a) {
  using enum Field;
  std::vector<std::string_view> missing;
  for (Field key : {kSmokes, kHeartFailure, kLiverDisease}) {
    if (a.Text(key).empty()) missing.push_back(kFields[FieldIndex(key)].key);
  }
  return missing;
}

CalculatorResult Compute(const Answers& a, const UnitChoice&) {
  using enum Field;
  AminophyllinePatient p;
  p.weight_kg = a.Number(kWeight);
  p.age_years = a.Number(kAge);
  p.smokes = a.Text(kSmokes) == "Y";
  p.heart_failure = a.Text(kHeartFailure) == "Y";
  p.liver_disease = a.Text(kLiverDisease) == "Y";
  p.level = a.Number(kLevel);
  const AminophyllineDose d = ComputeAminophylline(p);
  const std::vector<std::string_view> raisers = TheophyllineRaisers();
  return {.boxes = {AminophyllineBox(d), TheophyllineInteractionsBox(raisers)},
          .json = {{"loading_dose", d.loading_dose},
                   {"maintenance_rate", d.maintenance_rate},
                   {"loading_theophylline", d.loading_theophylline},
                   {"maintenance_theophylline", d.maintenance_theophylline},
                   {"population", PopulationName(d.population)},
                   {"capped", d.capped},
                   {"target_range", {kTheophyllineTargetLow, kTheophyllineTargetHigh}},
                   {"raise_level", raisers}},
          .units = {{"loading_dose", "mg"},
                    {"maintenance_rate", "mg/h"},
                    {"loading_theophylline", "mg"},
                    {"maintenance_theophylline", "mg/h"},
                    {"target_range", "mcg/ml"}}};
}

}  // namespace

extern const Calculator kAminophyllineCalculator{
    .name = "aminophylline",
    .summary = "aminophylline loading dose and maintenance infusion",
    .example = "weight=70 age=40 smokes=N heart_failure=N liver_disease=N",
    .fields = kFields,
    .windows = kWindows,
    .unanswered = Unanswered,
    .compute = Compute,
    .item = key::kAminophylline,
    .context = key::kAminophylline,
    .help = key::kAminophylline,
    .bibliography = key::kAminophylline,
};

}  // namespace clinavex
