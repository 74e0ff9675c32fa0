// CHA2DS2-VASc and HAS-BLED: their points, their readings and their texts.
#include "calc/scores/af_scores.h"

namespace clinavex {
namespace {

const SourceReference kAfGuideline2023{{"Joglar JA, et al. 2023 ACC/AHA/ACCP/HRS guideline for",
                                        "the diagnosis and management of atrial fibrillation.",
                                        "Circulation 2024;149:e1-e156."}};

}  // namespace

Computed<Cha2ds2Vasc> ScoreCha2ds2Vasc(const Cha2ds2VascInput& in) {
  InputCheck check;
  check.Within(in.age, "age", 1, 120, "years");
  check.Sex(in.sex, "sex");
  check.Answered(in.chf, "chf");
  check.Answered(in.hypertension, "hypertension");
  check.Answered(in.diabetes, "diabetes");
  check.Answered(in.stroke, "stroke");
  check.Answered(in.vascular, "vascular");
  if (check.Failed()) return check.Refusal();

  // Lip 2010: C 1, H 1, A2 (75 or older) 2, D 1, S2 2, V 1, A (65-74) 1,
  // Sc (female) 1.
  const std::int32_t age = *in.age;
  const bool female = *in.sex == 'F';
  Cha2ds2Vasc r;
  r.score = Point(in.chf) + Point(in.hypertension) + (age >= 75 ? 2 : age >= 65 ? 1 : 0) +
            Point(in.diabetes) + Point(in.stroke, 2) + Point(in.vascular) + (female ? 1 : 0);
  // The guideline's thresholds: 2 or more in men and 3 or more in women for
  // 2 %/year or more; 1 in men and 2 in women for 1 to under 2 %/year.
  const std::int32_t beyond_sex = r.score - (female ? 1 : 0);
  if (beyond_sex >= 2) {
    r.risk = StrokeRisk::kHigh;
    r.reading = {"Annual thromboembolic risk 2 %/year or more:",
                 "\"anticoagulation is recommended to prevent",
                 "stroke and systemic thromboembolism\" (2023",
                 "ACC/AHA/ACCP/HRS, class 1)."};
  } else if (beyond_sex == 1) {
    r.risk = StrokeRisk::kIntermediate;
    r.reading = {"Annual thromboembolic risk 1 % to under 2 %/year:",
                 "\"anticoagulation is reasonable to prevent",
                 "stroke and systemic thromboembolism\" (2023",
                 "ACC/AHA/ACCP/HRS, class 2a); when uncertain,",
                 "weigh factors that modify the risk of stroke."};
  } else {
    r.risk = StrokeRisk::kLow;
    r.reading = {"No risk factor for stroke beyond sex: \"aspirin",
                 "monotherapy for prevention of thromboembolic",
                 "events is of no benefit\" (2023 ACC/AHA/ACCP/HRS,",
                 "class 3)."};
  }
  if (age < 18) r.warnings.push_back("the score was derived in adults with atrial fibrillation");
  return r;
}

const ScoreTexts& Cha2ds2VascTexts() {
  static const ScoreTexts texts{
      "cha2ds2-vasc",
      "CHA2DS2-VASc",
      {"age", "sex", "chf", "hypertension", "diabetes", "stroke", "vascular"},
      {"score"},
      {"Stroke risk in atrial fibrillation (Lip 2010):",
       "  C   heart failure or LV dysfunction         1",
       "  H   hypertension                            1",
       "  A2  age 75 or older                         2",
       "  D   diabetes                                1",
       "  S2  prior stroke, TIA or thromboembolism    2",
       "  V   vascular disease (prior MI, PAD,        1",
       "      aortic plaque)",
       "  A   age 65 to 74                            1",
       "  Sc  female sex                              1",
       "2023 ACC/AHA/ACCP/HRS guideline:",
       "  2 or more in men, 3 or more in women (2 %/year",
       "  or more): anticoagulation recommended (class 1).",
       "  1 in men, 2 in women (1 to under 2 %/year):",
       "  anticoagulation reasonable (class 2a).",
       "  0 in men, 1 in women: aspirin monotherapy is of",
       "  no benefit (class 3).",
       "Mechanical valve or moderate to severe rheumatic",
       "mitral stenosis: warfarin, whatever the score."},
      {{{"Lip GY, et al. Refining clinical risk stratification for",
         "predicting stroke and thromboembolism in atrial",
         "fibrillation using a novel risk factor-based approach:",
         "the Euro Heart Survey on atrial fibrillation.",
         "Chest 2010;137:263-272."}},
       kAfGuideline2023}};
  return texts;
}

Computed<HasBled> ScoreHasBled(const HasBledInput& in) {
  InputCheck check;
  check.Answered(in.hypertension, "hypertension");
  check.Answered(in.renal, "renal");
  check.Answered(in.liver, "liver");
  check.Answered(in.stroke, "stroke");
  check.Answered(in.bleeding, "bleeding");
  check.Answered(in.labile, "labile");
  check.Within(in.age, "age", 1, 120, "years");
  check.Answered(in.drugs, "drugs");
  check.Answered(in.alcohol, "alcohol");
  if (check.Failed()) return check.Refusal();

  // Pisters 2010: one point each; abnormal renal and liver function, and
  // drugs and alcohol, count one each.
  HasBled r;
  r.score = Point(in.hypertension) + Point(in.renal) + Point(in.liver) + Point(in.stroke) +
            Point(in.bleeding) + Point(in.labile) + (*in.age > 65 ? 1 : 0) + Point(in.drugs) +
            Point(in.alcohol);
  r.high_risk = r.score >= 3;
  if (r.high_risk) {
    r.reading = {"3 or more: high risk of major bleeding",
                 "(Pisters 2010)."};
  } else {
    r.reading = {"Below 3: not in the high-risk group",
                 "(3 or more, Pisters 2010)."};
  }
  r.reading.insert(r.reading.end(),
                   {"2023 ACC/AHA/ACCP/HRS: bleeding risk scores",
                    "\"should not be used in isolation to determine",
                    "eligibility for oral anticoagulation but instead",
                    "to identify and modify bleeding risk factors\"."});
  if (*in.age < 18) r.warnings.push_back("the score was derived in adults with atrial fibrillation");
  return r;
}

const ScoreTexts& HasBledTexts() {
  static const ScoreTexts texts{
      "has-bled",
      "HAS-BLED",
      {"hypertension", "renal", "liver", "stroke", "bleeding", "labile", "age", "drugs",
       "alcohol"},
      {"score"},
      {"Major bleeding on anticoagulation (Pisters 2010):",
       "  H  uncontrolled hypertension, systolic > 160    1",
       "  A  abnormal renal function (dialysis,           1",
       "     transplant, creatinine >= 200 umol/l)",
       "     abnormal liver function (cirrhosis, or       1",
       "     bilirubin > 2 x and AST/ALT/ALP > 3 x ULN)",
       "  S  prior stroke                                 1",
       "  B  bleeding history or predisposition           1",
       "  L  labile INR (time in range < 60 %)            1",
       "  E  elderly, age > 65                            1",
       "  D  antiplatelet drugs or NSAIDs                 1",
       "     alcohol, 8 or more drinks a week             1",
       "A score of 3 or more: high risk of bleeding.",
       "The score marks the risk factors to correct; by",
       "the 2023 guideline it is not used alone to withhold",
       "anticoagulation."},
      {{{"Pisters R, et al. A novel user-friendly score",
         "(HAS-BLED) to assess 1-year risk of major bleeding in",
         "patients with atrial fibrillation: the Euro Heart",
         "Survey. Chest 2010;138:1093-1100."}},
       kAfGuideline2023}};
  return texts;
}

}  // namespace clinavex
