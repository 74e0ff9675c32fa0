// Pharm > "Aminophylline" and `clinavex calc aminophylline`: the loading
// dose and maintenance infusion, then the drugs that raise theophylline
// levels. The form starts again while a yes/no answer is left empty.
#include "base/context_keys.h"
#include "calc/aminophylline.h"
#include "calc/bedside_boxes.h"
#include "calc/calculator.h"
#include "calc/decimal.h"

namespace clinavex {
namespace {

using enum FieldKind;
constexpr ColourPair N = NormalColour;

enum class Field { kWeight, kAge, kSmokes, kHeartFailure, kLiverDisease, kLevel, kHeight, kSex };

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
    {"level", "serum theophylline level taken in the last 24 h (left out: none)",
     "mcg/ml", Quantity::kNone, {kReal, 4, 0, 60}, 40, 12,
     {{{3, 11, N, "Theophylline level taken in the"}, {3, 12, N, "  last 24 h (Enter: none):"}}},
     true},
    // An adult's height and sex give the ideal body weight that an obese
    // patient is dosed by.
    {"height", "height, for an adult's ideal body weight (left out: none)", "cm",
     Quantity::kLength, {kInteger, 3, 0, 250}, 40, 14,
     {{{3, 14, N, "Height ({cm}; Enter: none):"}}}, true, {{Above(Field::kAge, 17)}}},
    {"sex", "sex, for the ideal body weight", "", Quantity::kNone, {kSex}, 40, 15,
     {{{3, 15, N, "Sex (M/F):"}}}, false, {{Above(Field::kHeight, 0)}}},
};
static_assert(KeyAt(kFields, Field::kLevel) == "level");
static_assert(KeyAt(kFields, Field::kSex) == "sex");

constexpr EntryWindowLook kWindows[] = {
    {.corners = {8, 4, 72, 21}, .footer = kQuitHelpFooter, .all_must_be_answered = true}};

std::vector<std::string_view> Unanswered(const Answers& a) {
  using enum Field;
  std::vector<std::string_view> missing;
  for (Field key : {kSmokes, kHeartFailure, kLiverDisease}) {
    if (a.Text(key).empty()) missing.push_back(kFields[FieldIndex(key)].key);
  }
  if (a.Asked(kSex) && a.Text(kSex).empty()) missing.push_back(KeyAt(kFields, kSex));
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
  if (a.Asked(kHeight)) p.height_cm = a.Number(kHeight);
  if (a.Asked(kSex)) p.sex = a.Text(kSex);
  const AminophyllineDose d = ComputeAminophylline(p);
  const std::vector<std::string_view> raisers = TheophyllineRaisers();
  const auto loading = [&](double mg) { return d.loading_given ? JsonFields(mg) : JsonFields(nullptr); };
  const auto infusion = [&](double mg) { return d.infusion_started ? JsonFields(mg) : JsonFields(nullptr); };
  const auto listed = [](std::span<const TheophyllineInteraction> list) {
    JsonFields items = JsonFields::array();
    for (const TheophyllineInteraction& item : list) {
      items.push_back({{"name", item.name}, {"source", item.source}});
    }
    return items;
  };
  CalculatorResult result{.json = {{"loading_dose", loading(d.loading_dose)},
                                   {"maintenance_rate", infusion(d.maintenance_rate)},
                                   {"loading_theophylline", loading(d.loading_theophylline)},
                                   {"maintenance_theophylline", infusion(d.maintenance_theophylline)},
                                   {"population", PopulationName(d.population)},
                                   {"capped", d.capped},
                                   {"target_range", {kTheophyllineTargetLow, kTheophyllineTargetHigh}},
                                   {"raise_level", raisers}},
                          .units = {{"loading_dose", "mg"},
                                    {"maintenance_rate", "mg/h"},
                                    {"loading_theophylline", "mg"},
                                    {"maintenance_theophylline", "mg/h"},
                                    {"target_range", "mcg/ml"}}};
  if (d.ideal_weight > 0) {
    result.json["ideal_weight"] = d.ideal_weight;
    result.units["ideal_weight"] = "kg";
  }
  result.json["weight_used"] = d.dosing_weight;
  result.units["weight_used"] = "kg";
  result.boxes.push_back(AminophyllineBox(d));
  if (d.by_ideal_weight) {
    result.warnings.push_back("Weight above 120 % of ideal: dosed by the ideal weight, " +
                              FormatFixed(d.ideal_weight, 1) + " kg.");
    AddWarnings(result.boxes.front(), result.warnings);
  }
  if (d.adjustment != nullptr) {
    result.json["level_band"] = d.adjustment->name;
    result.json["level_action"] = d.adjustment->action;
    result.boxes.push_back(TheophyllineLevelBox(p.level, *d.adjustment));
  }
  result.json["label_raisers"] = listed(LabelTheophyllineRaisers());
  result.json["label_lowerers"] = listed(LabelTheophyllineLowerers());
  result.json["smoking_cessation"] = {{"name", kSmokingCessation.name},
                                      {"source", kSmokingCessation.source}};
  result.boxes.push_back(TheophyllineLabelBox(LabelTheophyllineRaisers(),
                                              LabelTheophyllineLowerers(), kSmokingCessation));
  result.boxes.push_back(TheophyllineInteractionsBox(raisers));
  return result;
}

// The label doses on ideal body weight in obesity (theophylline spreads
// little into fat): a weight above 150 kg that no height brought down to
// the ideal is most likely an actual weight, or mistyped.
constexpr PlausibleRange kPlausible[] = {
    {.figure = "weight_used",
     .what = "Weight",
     .high = 150,
     .reason = "the label doses on ideal body weight (theophylline spreads little into fat): "
               "give the ideal weight, or check the value.",
     .quantity = Quantity::kWeight},
};

std::vector<std::string> Plausibility(const Answers& a, const CalculatorResult& result,
                                      const UnitChoice& shown) {
  return RangeWarnings(kPlausible, kFields, a, result.json, shown);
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
    .plausibility = Plausibility,
    .item = key::kAminophylline,
    .context = key::kAminophylline,
    .help = key::kAminophylline,
    .bibliography = key::kAminophylline,
};

}  // namespace clinavex
