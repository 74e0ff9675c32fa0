// Wells for DVT and PE, and the PE rule-out criteria: points, readings, texts.
#include "calc/scores/thrombosis_scores.h"

namespace clinavex {
namespace {

const SourceReference kWells2003{{"Wells PS, et al. Evaluation of D-dimer in the diagnosis",
                                  "of suspected deep-vein thrombosis. N Engl J Med",
                                  "2003;349:1227-1235."}};
const SourceReference kWells2000{{"Wells PS, et al. Derivation of a simple clinical model",
                                  "to categorize patients probability of pulmonary",
                                  "embolism: increasing the models utility with the",
                                  "SimpliRED D-dimer. Thromb Haemost 2000;83:416-420."}};
const SourceReference kKline2004{{"Kline JA, et al. Clinical criteria to prevent",
                                  "unnecessary diagnostic testing in emergency",
                                  "department patients with suspected pulmonary",
                                  "embolism. J Thromb Haemost 2004;2:1247-1255."}};

}  // namespace

Computed<WellsDvt> ScoreWellsDvt(const WellsDvtInput& in) {
  InputCheck check;
  check.Answered(in.cancer, "cancer");
  check.Answered(in.paralysis, "paralysis");
  check.Answered(in.bedridden, "bedridden");
  check.Answered(in.tenderness, "tenderness");
  check.Answered(in.leg, "leg");
  check.Answered(in.calf, "calf");
  check.Answered(in.pitting, "pitting");
  check.Answered(in.collaterals, "collaterals");
  check.Answered(in.previous, "previous");
  check.Answered(in.alternative, "alternative");
  if (check.Failed()) return check.Refusal();

  // Wells 2003: one point each, minus two for an alternative diagnosis at
  // least as likely; 2 or more: DVT likely.
  WellsDvt r;
  r.score = Point(in.cancer) + Point(in.paralysis) + Point(in.bedridden) + Point(in.tenderness) +
            Point(in.leg) + Point(in.calf) + Point(in.pitting) + Point(in.collaterals) +
            Point(in.previous) - 2 * Point(in.alternative);
  r.likely = r.score >= 2;
  if (r.likely) {
    r.reading = {"2 or more: DVT likely (Wells 2003).",
                 "Compression ultrasound is needed."};
  } else {
    r.reading = {"Below 2: DVT unlikely (Wells 2003).",
                 "With a negative D-dimer, DVT is ruled out",
                 "without ultrasound; a positive D-dimer needs",
                 "an ultrasound."};
  }
  return r;
}

const ScoreTexts& WellsDvtTexts() {
  static const ScoreTexts texts{
      "wells-dvt",
      "Wells DVT",
      {"cancer", "paralysis", "bedridden", "tenderness", "leg", "calf", "pitting", "collaterals",
       "previous", "alternative"},
      {"score", "likely"},
      {"Clinical probability of DVT (Wells 2003):",
       "  Active cancer (within 6 months or palliative)    1",
       "  Paralysis, paresis or recent plaster of a leg    1",
       "  Bedridden 3 days or more, or major surgery",
       "  within 12 weeks                                  1",
       "  Tenderness along the deep veins                  1",
       "  Entire leg swollen                               1",
       "  Calf 3 cm or more larger than the other side",
       "  (10 cm below the tibial tuberosity)              1",
       "  Pitting oedema of the symptomatic leg only       1",
       "  Collateral superficial veins (not varicose)      1",
       "  Previously documented DVT                        1",
       "  Alternative diagnosis at least as likely        -2",
       "2 or more: DVT likely; below 2: DVT unlikely.",
       "Unlikely with a negative D-dimer: no ultrasound."},
      {kWells2003}};
  return texts;
}

Computed<WellsPe> ScoreWellsPe(const WellsPeInput& in) {
  InputCheck check;
  check.Answered(in.dvt, "dvt");
  check.Answered(in.alternative, "alternative");
  check.Answered(in.hr, "hr");
  check.Answered(in.immobilised, "immobilised");
  check.Answered(in.previous, "previous");
  check.Answered(in.haemoptysis, "haemoptysis");
  check.Answered(in.cancer, "cancer");
  if (check.Failed()) return check.Refusal();

  // Wells 2000: 3, 3, 1.5, 1.5, 1.5, 1, 1; counted in half points so the
  // bands compare whole numbers.
  const std::int32_t halves = 6 * Point(in.dvt) + 6 * Point(in.alternative) + 3 * Point(in.hr) +
                              3 * Point(in.immobilised) + 3 * Point(in.previous) +
                              2 * Point(in.haemoptysis) + 2 * Point(in.cancer);
  WellsPe r;
  r.score = halves / 2.0;
  r.likely = halves > 8;
  r.probability = halves < 4    ? PeProbability::kLow
                  : halves <= 12 ? PeProbability::kModerate
                                 : PeProbability::kHigh;
  r.reading = {r.likely ? "Above 4: PE likely (two levels, Wells 2000)."
                        : "4 or less: PE unlikely (two levels, Wells 2000).",
               r.probability == PeProbability::kLow        ? "Below 2: low probability (three levels)."
               : r.probability == PeProbability::kModerate ? "2 to 6: moderate probability (three levels)."
                                                           : "Above 6: high probability (three levels)."};
  if (r.likely) {
    r.reading.push_back("PE likely: CT pulmonary angiography.");
  } else {
    r.reading.push_back("PE unlikely: a negative D-dimer excludes PE.");
  }
  if (r.probability == PeProbability::kLow) {
    r.reading.push_back("Low probability: PERC may spare the D-dimer.");
  }
  return r;
}

const ScoreTexts& WellsPeTexts() {
  static const ScoreTexts texts{
      "wells-pe",
      "Wells PE",
      {"dvt", "alternative", "hr", "immobilised", "previous", "haemoptysis", "cancer"},
      {"score", "likely", "probability"},
      {"Clinical probability of PE (Wells 2000):",
       "  Clinical signs and symptoms of DVT             3",
       "  Alternative diagnosis less likely than PE      3",
       "  Heart rate above 100                           1.5",
       "  Immobilisation 3 days or more, or surgery",
       "  in the previous 4 weeks                        1.5",
       "  Previous DVT or PE                             1.5",
       "  Haemoptysis                                    1",
       "  Cancer (treated within 6 months, palliative)   1",
       "Two levels: 4 or less PE unlikely; above 4 likely.",
       "Three levels: below 2 low, 2 to 6 moderate,",
       "above 6 high probability."},
      {kWells2000}};
  return texts;
}

Computed<Perc> ScorePerc(const PercInput& in) {
  InputCheck check;
  check.Within(in.age, "age", 1, 120, "years");
  check.Within(in.hr, "hr", 20, 300, "/min");
  check.Within(in.sao2, "sao2", 50, 100, "%");
  check.Answered(in.haemoptysis, "haemoptysis");
  check.Answered(in.oestrogen, "oestrogen");
  check.Answered(in.previous, "previous");
  check.Answered(in.leg, "leg");
  check.Answered(in.surgery, "surgery");
  if (check.Failed()) return check.Refusal();

  // Kline 2004: age 50 or more, pulse 100 or more, SaO2 below 95 %, and the
  // five yes-or-no criteria.
  Perc r;
  r.criteria = (*in.age >= 50 ? 1 : 0) + (*in.hr >= 100 ? 1 : 0) + (*in.sao2 < 95 ? 1 : 0) +
               Point(in.haemoptysis) + Point(in.oestrogen) + Point(in.previous) + Point(in.leg) +
               Point(in.surgery);
  r.negative = r.criteria == 0;
  if (r.negative) {
    r.reading = {"PERC negative: none of the eight criteria.",
                 "With a low clinical probability (below 15 %),",
                 "no further testing for PE (Kline 2004)."};
  } else {
    r.reading = {"PERC positive: " + std::to_string(r.criteria) + " of the eight criteria.",
                 "PE is not ruled out: D-dimer or imaging by",
                 "the clinical probability."};
  }
  r.warnings.push_back("the rule holds only when the clinical probability is already low");
  if (*in.age < 18) r.warnings.push_back("the rule was derived in adults");
  return r;
}

const ScoreTexts& PercTexts() {
  static const ScoreTexts texts{
      "perc",
      "PERC",
      {"age", "hr", "sao2", "haemoptysis", "oestrogen", "previous", "leg", "surgery"},
      {"negative", "criteria"},
      {"PE rule-out criteria (Kline 2004), for a patient",
       "whose clinical probability is already low (below",
       "15 %). Each present counts against ruling out:",
       "  Age 50 or more",
       "  Heart rate 100 or more",
       "  SaO2 below 95 % on room air",
       "  Haemoptysis",
       "  Oestrogen use",
       "  Prior DVT or PE",
       "  Unilateral leg swelling",
       "  Surgery or trauma within 4 weeks",
       "None present: no further testing for PE.",
       "Any present: D-dimer or imaging."},
      {kKline2004}};
  return texts;
}

}  // namespace clinavex
