// CURB-65 and the Centor score with McIsaac's age points.
#include "calc/scores/infection_scores.h"

#include "base/unit_conversion.h"
#include "calc/decimal.h"

namespace clinavex {
namespace {

std::int32_t Point(bool present) { return present ? 1 : 0; }  // a measured criterion met

// Lim 2003's urea above 7 mmol/l, as BUN in mg/dl (19.6), compared in
// thousandths so that 7 mmol/l converted (19.599999...) does not score.
bool UreaAboveSeven(double bun) {
  const std::optional<Unit> urea = UnitNamed(Quantity::kBun, "mmol/l");
  return Thousandths(bun) > Thousandths(ToCalculatorUnit(*urea, 7.0));
}

}  // namespace

Computed<Curb65> ScoreCurb65(const Curb65Input& in) {
  InputCheck check;
  check.Answered(in.confusion, "confusion");
  check.WithinReal(in.urea, "urea", 1, 300, "mg/dl (BUN)");
  check.WithinReal(in.rr, "rr", 4, 80, "/min");
  check.Within(in.sbp, "sbp", 40, 300, "mm Hg");
  check.Within(in.dbp, "dbp", 10, 200, "mm Hg");
  check.Within(in.age, "age", 1, 120, "years");
  if (!check.Failed() && *in.dbp >= *in.sbp) check.Refuse("dbp", "must be below the systolic");
  if (check.Failed()) return check.Refusal();

  // Lim 2003: confusion; urea > 7 mmol/l; respiratory rate >= 30/min;
  // systolic < 90 or diastolic <= 60 mm Hg; age >= 65; one point each.
  Curb65 r;
  r.score = Point(*in.confusion) + Point(UreaAboveSeven(*in.urea)) + Point(*in.rr >= 30) +
            Point(*in.sbp < 90 || *in.dbp <= 60) + Point(*in.age >= 65);
  if (r.score <= 1) {
    r.reading = {"0 or 1: low risk, 30-day mortality 1.5 %;",
                 "\"likely suitable for home treatment\"",
                 "(Lim 2003)."};
  } else if (r.score == 2) {
    r.reading = {"2: mortality 9.2 %; consider hospital-",
                 "supervised treatment, a short stay or",
                 "hospital-supervised outpatient care (Lim 2003)."};
  } else {
    r.reading = {"3 or more: severe pneumonia, mortality 22 %;",
                 "manage in hospital, and at 4 or 5 assess for",
                 "intensive care (Lim 2003)."};
  }
  r.reading.insert(r.reading.end(), {"ATS/IDSA 2019 prefers the PSI to CURB-65, with",
                                     "clinical judgement, for the site of care."});
  if (*in.age < 18) r.warnings.push_back("the score was derived in adults with pneumonia");
  return r;
}

const ScoreTexts& Curb65Texts() {
  static const ScoreTexts texts{
      "curb-65",
      "CURB-65",
      {"confusion", "urea", "rr", "sbp", "dbp", "age"},
      {"score"},
      {"Severity of community-acquired pneumonia (Lim 2003),",
       "one point each:",
       "  C  new confusion",
       "  U  urea above 7 mmol/l (BUN above 19.6 mg/dl)",
       "  R  respiratory rate 30/min or more",
       "  B  systolic below 90 or diastolic 60 mm Hg or less",
       "  65 age 65 or older",
       "0 or 1: low risk (30-day mortality 1.5 %), likely",
       "  suitable for home treatment.",
       "2: mortality 9.2 %, hospital-supervised treatment.",
       "3 to 5: severe pneumonia (22 %), manage in hospital;",
       "  4 or 5: assess for intensive care.",
       "ATS/IDSA 2019 prefers the Pneumonia Severity Index,",
       "with clinical judgement, to decide on admission."},
      {{{"Lim WS, et al. Defining community acquired pneumonia",
         "severity on presentation to hospital: an",
         "international derivation and validation study.",
         "Thorax 2003;58:377-382."}},
       {{"Metlay JP, et al. Diagnosis and treatment of adults",
         "with community-acquired pneumonia. Am J Respir Crit",
         "Care Med 2019;200:e45-e67."}}}};
  return texts;
}

Computed<Centor> ScoreCentor(const CentorInput& in) {
  InputCheck check;
  check.Within(in.age, "age", 1, 120, "years");
  check.Answered(in.fever, "fever");
  check.Answered(in.exudate, "exudate");
  check.Answered(in.nodes, "nodes");
  check.Answered(in.cough, "cough");
  if (check.Failed()) return check.Refusal();

  // McIsaac 1998: fever > 38 C, absent cough, tender anterior cervical
  // nodes, tonsillar swelling or exudate one point each; age 3 to 14 +1,
  // 15 to 44 0, 45 or older -1.
  const std::int32_t age = *in.age;
  Centor r;
  r.score = Point(*in.fever) + Point(!*in.cough) + Point(*in.nodes) + Point(*in.exudate) +
            (age >= 45 ? -1 : age <= 14 ? 1 : 0);
  // McIsaac 1998's table: the chance of streptococcal infection and the
  // advice for each score; the IDSA 2012 guideline then asks for a rapid
  // antigen test or culture before any antibiotic.
  if (r.score <= 1) {
    r.reading = {r.score <= 0 ? "0 or less: streptococcus 2-3 % (McIsaac 1998);"
                              : "1: streptococcus 4-6 % (McIsaac 1998);",
                 "no culture and no antibiotic."};
  } else if (r.score <= 3) {
    r.reading = {r.score == 2 ? "2: streptococcus 10-12 % (McIsaac 1998);"
                              : "3: streptococcus 27-28 % (McIsaac 1998);",
                 "test, and treat only if positive."};
  } else {
    r.reading = {"4 or more: streptococcus 38-63 % (McIsaac 1998).",
                 "IDSA 2012: confirm by rapid antigen test or",
                 "culture; treat when positive."};
  }
  r.reading.insert(r.reading.end(), {"IDSA 2012: clinical features alone do not tell",
                                     "GAS from viral pharyngitis; no testing when",
                                     "cough, rhinorrhoea, hoarseness or oral ulcers",
                                     "suggest a virus. Adults: a negative rapid test",
                                     "needs no back-up culture; children do."});
  if (age < 3) {
    r.warnings.push_back("IDSA 2012: testing for GAS is not routinely indicated under 3 years");
  }
  return r;
}

const ScoreTexts& CentorTexts() {
  static const ScoreTexts texts{
      "centor",
      "Centor (McIsaac)",
      {"age", "fever", "exudate", "nodes", "cough"},
      {"score"},
      {"Streptococcal pharyngitis (McIsaac 1998):",
       "  Temperature above 38 C                       1",
       "  No cough                                     1",
       "  Tender, swollen anterior cervical nodes      1",
       "  Tonsillar swelling or exudate                1",
       "  Age 3 to 14                                  1",
       "  Age 15 to 44                                 0",
       "  Age 45 or older                             -1",
       "Chance of GAS: 0 or less 2-3 %, 1 4-6 %, 2 10-12 %,",
       "3 27-28 %, 4 or more 38-63 %.",
       "0-1: no test, no antibiotic; 2 or more: rapid",
       "antigen test or culture, treat only if positive",
       "(IDSA 2012). No routine testing under 3 years;",
       "a negative rapid test needs a back-up culture in",
       "children and adolescents, not in adults."},
      {{{"McIsaac WJ, et al. A clinical score to reduce",
         "unnecessary antibiotic use in patients with sore",
         "throat. CMAJ 1998;158:75-83."}},
       {{"Shulman ST, et al. Clinical practice guideline for the",
         "diagnosis and management of group A streptococcal",
         "pharyngitis: 2012 update by the Infectious Diseases",
         "Society of America. Clin Infect Dis 2012;55:e86-e102."}}}};
  return texts;
}

}  // namespace clinavex
