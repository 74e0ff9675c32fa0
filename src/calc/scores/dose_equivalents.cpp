// Morphine milligram equivalents and corticosteroid equivalents.
#include "calc/scores/dose_equivalents.h"

#include <algorithm>
#include <cmath>

namespace clinavex {
namespace {

// CDC 2022, Table: the factor that turns each opioid's daily dose into MME.
// Buprenorphine has none: the guideline leaves it out, a partial agonist
// whose risk does not follow the MME.
constexpr OpioidFactor kOpioids[] = {
    {"codeine", "Codeine", "mg/day", 0.15},
    {"fentanyl", "Fentanyl patch", "mcg/hr", 2.4},
    {"hydrocodone", "Hydrocodone", "mg/day", 1.0},
    {"hydromorphone", "Hydromorphone", "mg/day", 5.0},
    {"methadone", "Methadone", "mg/day", 4.7},
    {"morphine", "Morphine", "mg/day", 1.0},
    {"oxycodone", "Oxycodone", "mg/day", 1.5},
    {"oxymorphone", "Oxymorphone", "mg/day", 3.0},
    {"tapentadol", "Tapentadol", "mg/day", 0.4},
    {"tramadol", "Tramadol", "mg/day", 0.2},
    {"buprenorphine", "Buprenorphine", "mg/day", 0.0},
};

// Liu 2013, Table: doses of equal glucocorticoid effect.
constexpr SteroidEquivalent kSteroids[] = {
    {"prednisone", "Prednisone", 5},
    {"prednisolone", "Prednisolone", 5},
    {"methylprednisolone", "Methylprednisolone", 4},
    {"dexamethasone", "Dexamethasone", 0.75},
    {"hydrocortisone", "Hydrocortisone", 20},
};

const OpioidFactor* OpioidOf(std::string_view key) {
  for (const OpioidFactor& opioid : kOpioids) {
    if (opioid.key == key) return &opioid;
  }
  return nullptr;
}

}  // namespace

std::span<const OpioidFactor> OpioidFactors() { return kOpioids; }
std::span<const SteroidEquivalent> SteroidEquivalents() { return kSteroids; }

Computed<Mme> ComputeMme(const MmeInput& in) {
  InputCheck check;
  if (in.doses.empty()) check.Refuse("morphine", "no opioid given (e.g. morphine=60)");
  for (const OpioidDose& dose : in.doses) {
    const OpioidFactor* opioid = OpioidOf(dose.key);
    if (!opioid) {
      check.Refuse(dose.key, "not an opioid of the CDC 2022 table");
      continue;
    }
    const bool patch = opioid->unit == "mcg/hr";
    check.WithinReal(dose.amount, dose.key, patch ? 12 : 0.1, patch ? 400 : 5000, opioid->unit);
    const auto same = std::count_if(in.doses.begin(), in.doses.end(),
                                    [&](const OpioidDose& d) { return d.key == dose.key; });
    if (same > 1) check.Refuse(dose.key, "given twice; give the day's total once");
  }
  if (check.Failed()) return check.Refusal();

  Mme r;
  bool methadone = false;
  bool fentanyl = false;
  bool buprenorphine = false;
  for (const OpioidDose& dose : in.doses) {
    const OpioidFactor& opioid = *OpioidOf(dose.key);
    r.lines.push_back({dose.key, dose.amount, dose.amount * opioid.factor});
    r.total += dose.amount * opioid.factor;
    methadone = methadone || dose.key == "methadone";
    fentanyl = fentanyl || dose.key == "fentanyl";
    buprenorphine = buprenorphine || dose.key == "buprenorphine";
  }
  r.reading = {"Total " + Figure(r.total, 0) + " MME/day (CDC 2022 factors)."};
  if (std::round(r.total) >= 50) {
    r.reading.insert(r.reading.end(), {"50 MME/day or more: CDC 2022 counts this a",
                                       "higher dosage that raises the risk of overdose;",
                                       "offer naloxone, and avoid increasing the dose",
                                       "above levels likely to yield diminishing",
                                       "returns in benefits relative to risks."});
  }
  r.reading.insert(r.reading.end(), {"Do not use the MME to convert one opioid to",
                                     "another: dose the new opioid substantially",
                                     "lower (incomplete cross-tolerance)."});
  if (methadone) {
    r.warnings.push_back("methadone: use particular caution; its half-life is long and variable, "
                         "and its peak respiratory depressant effect comes later and lasts longer "
                         "than its analgesia");
  }
  if (fentanyl) {
    r.warnings.push_back("fentanyl patch: use particular caution; it is dosed in mcg/hr, not "
                         "mg/day, and heat and other factors change its absorption");
  }
  if (buprenorphine) {
    r.warnings.push_back("buprenorphine is not counted: the CDC 2022 table gives it no "
                         "conversion factor");
  }
  return r;
}

const ScoreTexts& MmeTexts() {
  static const ScoreTexts texts{
      "mme",
      "Morphine equivalents",
      {"codeine", "fentanyl", "hydrocodone", "hydromorphone", "methadone", "morphine",
       "oxycodone", "oxymorphone", "tapentadol", "tramadol", "buprenorphine"},
      {"mme"},
      {"MME/day = each opioid's daily dose x its factor,",
       "summed (CDC 2022):",
       "  Codeine                 0.15",
       "  Fentanyl patch (mcg/hr) 2.4",
       "  Hydrocodone             1.0",
       "  Hydromorphone           5.0",
       "  Methadone               4.7",
       "  Morphine                1.0",
       "  Oxycodone               1.5",
       "  Oxymorphone             3.0",
       "  Tapentadol              0.4",
       "  Tramadol                0.2",
       "Buprenorphine has no factor and is not counted.",
       "The factors are estimates: never use them to",
       "convert one opioid to another. Methadone and the",
       "fentanyl patch call for particular caution."},
      {{{"Dowell D, Ragan KR, Jones CM, Baldwin GT, Chou R.",
         "CDC clinical practice guideline for prescribing",
         "opioids for pain - United States, 2022. MMWR Recomm",
         "Rep 2022;71(No. RR-3):1-95."}}}};
  return texts;
}

Computed<SteroidDoses> ConvertSteroid(const SteroidInput& in) {
  InputCheck check;
  const SteroidEquivalent* from = nullptr;
  if (!in.drug) {
    check.Refuse("drug", "not given (prednisone, prednisolone, methylprednisolone, "
                         "dexamethasone or hydrocortisone)");
  } else {
    for (const SteroidEquivalent& steroid : kSteroids) {
      if (steroid.key == *in.drug) from = &steroid;
    }
    if (!from) check.Refuse("drug", "not one of the five corticosteroids");
  }
  check.WithinReal(in.dose, "dose", 0.1, 2000, "mg");
  if (check.Failed()) return check.Refusal();

  SteroidDoses r;
  const double prednisone = *in.dose * 5.0 / from->dose;
  for (const SteroidEquivalent& steroid : kSteroids) {
    r.doses.emplace_back(steroid.key, prednisone * steroid.dose / 5.0);
  }
  r.reading = {"Equal glucocorticoid effect (Liu 2013):",
               "prednisone 5 = prednisolone 5 = methylpred-",
               "nisolone 4 = dexamethasone 0.75 = hydro-",
               "cortisone 20 mg."};
  r.warnings.push_back("the equivalence is of glucocorticoid effect only: hydrocortisone has the "
                       "most mineralocorticoid effect and dexamethasone none, and their "
                       "durations differ");
  return r;
}

const ScoreTexts& SteroidTexts() {
  static const ScoreTexts texts{
      "steroid",
      "Steroid equivalents",
      {"drug", "dose"},
      {"prednisone", "prednisolone", "methylprednisolone", "dexamethasone", "hydrocortisone"},
      {"Doses of equal glucocorticoid effect (Liu 2013):",
       "  Hydrocortisone       20 mg   short-acting",
       "  Prednisone            5 mg   intermediate",
       "  Prednisolone          5 mg   intermediate",
       "  Methylprednisolone    4 mg   intermediate",
       "  Dexamethasone      0.75 mg   long-acting",
       "Mineralocorticoid effect differs: greatest with",
       "hydrocortisone, none with dexamethasone."},
      {{{"Liu D, et al. A practical guide to the monitoring",
         "and management of the complications of systemic",
         "corticosteroid therapy. Allergy Asthma Clin Immunol",
         "2013;9:30."}}}};
  return texts;
}

}  // namespace clinavex
