// The bibliography table: the literature behind each topic and calculator,
// line by line as it stands in the window. Authors are named in full up to
// two, otherwise the first with "et al."; books give their edition,
// publisher and year.
#include "aids/bibliography.h"

#include <algorithm>

#include "base/context_keys.h"

namespace clinavex {
namespace {

constexpr std::string_view kTitleWithContext = "Bibliography: {context}";

}  // namespace

namespace {

// Built at its first use rather than at every start of the program.
std::vector<Bibliography>& OwnEntries() {
  // The guidelines behind the antibiotic screens, each named once: the menu
  // item's list and the body systems' lists share them.
  static const Reference kMetlay = {
      {"Metlay JP, et al. Diagnosis and treatment of adults with community-",
       "acquired pneumonia. Am J Respir Crit Care Med 2019;200:e45-e67."}};
  static const Reference kBradley = {
      {"Bradley JS, et al. The management of community-acquired pneumonia in",
       "infants and children older than 3 months of age. Clin Infect Dis",
       "2011;53:e25-76."}};
  static const Reference kHarris = {
      {"Harris AM, et al. Appropriate antibiotic use for acute respiratory",
       "tract infection in adults. Ann Intern Med 2016;164:425-34."}};
  static const Reference kShulman = {
      {"Shulman ST, et al. Clinical practice guideline for the diagnosis and",
       "management of group A streptococcal pharyngitis: 2012 update by the",
       "IDSA. Clin Infect Dis 2012;55:e86-102."}};
  static const Reference kChow = {
      {"Chow AW, et al. IDSA clinical practice guideline for acute bacterial",
       "rhinosinusitis in children and adults.", "Clin Infect Dis 2012;54:e72-112."}};
  static const Reference kWorkowski = {
      {"Workowski KA, et al. Sexually transmitted infections treatment",
       "guidelines, 2021. MMWR Recomm Rep 2021;70(4):1-187."}};
  static const Reference kEvans = {
      {"Evans L, et al. Surviving Sepsis Campaign: international guidelines for",
       "management of sepsis and septic shock 2021. Crit Care Med",
       "2021;49:e1063-e1143."}};
  static const Reference kMazuski = {
      {"Mazuski JE, et al. The Surgical Infection Society revised guidelines on",
       "the management of intra-abdominal infection. Surg Infect 2017;18:1-76."}};
  static std::vector<Bibliography> table = {
      // Widened for the current guidelines behind the liver-test screen.
      {{{key::kAbnormalLft}},
       {3, 2, 78, 24},
       "Bibliography: Abnormal LFT's",
       {{{"Pratt DS, Kaplan MM. Evaluation of abnormal liver-enzyme results in",
          "asymptomatic patients. N Engl J Med 2000;342:1266-71."}},
        {{"Lee WM. Drug-induced hepatotoxicity. N Engl J Med 2003;349:474-85."}},
        {{"Lee WM. Hepatitis B virus infection. N Engl J Med 1997;337:1733-45."}},
        {{"Sherlock S, Dooley J. Diseases of the Liver and Biliary System.",
          "9th ed. Blackwell, 1993."}},
        {{"Kowdley KV, et al. ACG clinical guideline: hereditary hemochromatosis.",
          "Am J Gastroenterol 2019;114:1202-18."}},
        {{"Lindor KD, et al. Primary biliary cholangitis: 2018 practice guidance",
          "from the AASLD. Hepatology 2019;69:394-419."}},
        {{"Rinella ME, et al. AASLD practice guidance on the clinical assessment",
          "and management of nonalcoholic fatty liver disease.",
          "Hepatology 2023;77:1797-835."}},
        {{"Chalasani NP, et al. ACG clinical guideline: diagnosis and management",
          "of idiosyncratic drug-induced liver injury.",
          "Am J Gastroenterol 2021;116:878-98."}},
        {{"Schilsky ML, et al. 2022 practice guidance on Wilson disease from the",
          "AASLD. Hepatology 2022."}}}},
      {{{key::kCalcium}},
       {20, 4, 73, 13},
       kTitleWithContext,
       {{{"Payne RB, et al. Interpretation of serum calcium",
          "in patients with abnormal serum proteins.", "Br Med J 1973;4:643-6."}},
        {{"Bilezikian JP. Management of acute hypercalcemia.",
          "N Engl J Med 1992;326:1196-203."}}}},
      // The second reference continues one column further in.
      {{{key::kChestPain, key::kGiBleedUpper}},
       {20, 4, 73, 14},
       kTitleWithContext,
       {{{"Goroll AH, et al., eds. Primary Care Medicine:",
          "Office Evaluation and Management of the Adult",
          "Patient. 2nd ed. JB Lippincott, 1987."}},
        {{"Wilson JD, et al., eds. Harrison's Principles",
          "of Internal Medicine. 12th ed.", "McGraw-Hill, 1991."},
         6}}},
      {{{key::kAnemia}},
       {20, 4, 72, 18},
       "Bibliography:  Anemia",
       {{{"Finch CA, Huebers H. Perspectives in iron",
          "metabolism. N Engl J Med 1982;306:1520-8."}},
        {{"Williams WJ, et al., eds. Hematology. 4th ed.", "McGraw-Hill, 1990."}},
        {{"Lee GR, et al., eds. Wintrobe's Clinical",
          "Hematology. 9th ed. Lea & Febiger, 1993."}},
        {{"Ko CW, et al. AGA clinical practice guidelines",
          "on the gastrointestinal evaluation of iron",
          "deficiency anemia.", "Gastroenterology 2020;159:1085-94."}}}},
      // The current guideline and risk equations first.
      {{{key::kCholesterol}},
       {3, 2, 78, 24},
       "Bibliography: Cholesterol",
       {{{"Blumenthal RS, Morris PB, et al. 2026 ACC/AHA guideline on the",
          "management of dyslipidemia. Circulation 2026;153."}},
        {{"Khan SS, et al. Development and validation of the American Heart",
          "Association's PREVENT equations. Circulation 2024;149:430-49."}},
        {{"Grundy SM, et al. 2018 AHA/ACC guideline on the management of blood",
          "cholesterol. Circulation 2019;139:e1082-e1143."}},
        {{"Grundy SM. HMG-CoA reductase inhibitors for",
          "treatment of hypercholesterolemia.", "N Engl J Med 1988;319:24-33."}},
        {{"Consensus Conference. Lowering blood cholesterol",
          "to prevent heart disease. JAMA 1985;253:2080-6."}},
        {{"Havel RJ, Rapaport E. Management of primary",
          "hyperlipidemia. N Engl J Med 1995;332:1491-8."}},
        {{"Scriver CR, et al., eds. The Metabolic Basis of",
          "Inherited Disease. 6th ed. McGraw-Hill, 1989."}},
        {{"Braunwald E, ed. Heart Disease: A Textbook of",
          "Cardiovascular Medicine. 4th ed. Saunders, 1992."}}}},
      {{{key::kHyponatremia}},
       {20, 4, 73, 19},
       "Bibliography: Hyponatremia",
       {{{"Adrogu\x82"
          " HJ, Madias NE. Hyponatremia.",
          "N Engl J Med 2000;342:1581-9."}},
        {{"Berl T. Treating hyponatremia: damned if we do and",
          "damned if we don't. Kidney Int 1990;37:1006-18."}},
        {{"Spasovski G, et al. Clinical practice guideline on",
          "diagnosis and treatment of hyponatraemia.", "Eur J Endocrinol 2014;170:G1-47."}},
        {{"Verbalis JG, et al. Diagnosis, evaluation, and",
          "treatment of hyponatremia: expert panel",
          "recommendations. Am J Med 2013;126:S1-42."}}}},
      {{{key::kAcidBase}},
       {20, 4, 72, 17},
       kTitleWithContext,
       {{{"Narins RG, Emmett M. Simple and mixed acid-base",
          "disorders: a practical approach.", "Medicine (Baltimore) 1980;59:161-87."}},
        {{"Emmett M, Narins RG. Clinical use of the", "anion gap.",
          "Medicine (Baltimore) 1977;56:38-54."}},
        {{"Rose BD. Clinical Physiology of Acid-Base and", "Electrolyte Disorders. 3rd ed.",
          "McGraw-Hill, 1989."}}}},
      {{{key::kInfertility}},
       {20, 4, 73, 13},
       "Bibliography: Infertility",
       {{{"Yen SSC, Jaffe RB, eds. Reproductive", "Endocrinology. 3rd ed. Saunders, 1991."}},
        {{"Franks S. Polycystic ovary syndrome.", "N Engl J Med 1995;333:853-61."}}}},
      {{{key::kOcpUse}},
       {18, 4, 74, 11},
       "Bibliography: OCP potency",
       {{{"Dickey RP. Managing Contraceptive Pill Patients.", "17th ed. EMIS, 2021."}}}},
      {{{key::kExanthems}},
       {20, 4, 73, 12},
       kTitleWithContext,
       {{{"Feigin RD, Cherry JD, eds. Textbook of Pediatric",
          "Infectious Diseases. 3rd ed. Saunders, 1992."}},
        {{"Behrman RE, et al., eds. Nelson Textbook of",
          "Pediatrics. 14th ed. Saunders, 1992."}}}},
      {{{key::kUti}},
       {20, 4, 73, 19},
       "Bibliography: Pediatric UTI's",
       {{{"Barratt TM, et al., eds. Pediatric Nephrology.",
          "4th ed. Lippincott Williams & Wilkins, 1999."}},
        {{"Kelalis PP, et al., eds. Clinical Pediatric", "Urology. 3rd ed. Saunders, 1992."}},
        {{"Walsh PC, et al., eds. Campbell's Urology.", "6th ed. Saunders, 1992."}},
        {{"Feigin RD, Cherry JD, eds. Textbook of Pediatric",
          "Infectious Diseases. 3rd ed. Saunders, 1992."}},
        {{"Behrman RE, et al., eds. Nelson Textbook of",
          "Pediatrics. 14th ed. Saunders, 1992."}}}},
      // Placed one column further left than the others.
      {{{key::kSportsPe}},
       {20, 4, 72, 21},
       kTitleWithContext,
       {{{"American Academy of Pediatrics Committee on Sports",
          "Medicine. Recommendations for participation in",
          "competitive sports. Pediatrics 1988;81:737-9."}},
        {{"Dyment PG, ed. Sports Medicine: Health Care for",
          "Young Athletes. 2nd ed. AAP, 1991."}},
        {{"Rice SG, AAP Council on Sports Medicine and",
          "Fitness. Medical conditions affecting sports",
          "participation. Pediatrics 2008;121:841-8."}},
        {{"Patricios JS, et al. Consensus statement on",
          "concussion in sport: the 6th International",
          "Conference, Amsterdam, October 2022.",
          "Br J Sports Med 2023;57:695-711."}}},
       2,
       4},
      // The continuation line starts one column further in.
      {{{key::kTylenolOd}},
       {20, 4, 73, 14},
       "Bibliography: Tylenol Overdose",
       {{{"Rumack BH, Matthew H. Acetaminophen poisoning and",
          "toxicity. Pediatrics 1975;55:871-6."}},
        {{"Dart RC, et al. Management of acetaminophen",
          "poisoning in the US and Canada: a consensus",
          "statement. JAMA Netw Open 2023."}}},
       3,
       6},
      {{{key::kBiteWounds}},
       {20, 4, 71, 16},
       kTitleWithContext,
       {{{"Goldstein EJ. Bite wounds and infection.", "Clin Infect Dis 1992;14:633-8."}},
        {{"Talan DA, et al. Bacteriologic analysis of", "infected dog and cat bites.",
          "N Engl J Med 1999;340:85-92."}},
        {{"Fishbein DB, Robinson LE. Rabies.", "N Engl J Med 1993;329:1632-8."}}}},
      {{{key::kBreastMass}},
       {20, 4, 71, 17},
       kTitleWithContext,
       {{{"Donegan WL. Evaluation of a palpable breast",
          "mass. N Engl J Med 1992;327:937-42."}},
        {{"Mushlin AI. Diagnostic tests in breast cancer:",
          "clinical strategies based on diagnostic",
          "probabilities. Ann Intern Med 1985;103:79-85."}},
        {{"American College of Radiology. ACR",
          "Appropriateness Criteria: Palpable Breast",
          "Masses, 2022 update."}}}},
      {{{key::kGlasgowComa}},
       {20, 4, 73, 11},
       kTitleWithContext,
       {{{"Jennett B, Teasdale G. Management of Head", "Injuries. FA Davis, 1981."}}}},
      {{{key::kPancreatitis}},
       {20, 4, 73, 16},
       kTitleWithContext,
       {{{"Ranson JHC, et al. Prognostic signs and the role",
          "of operative management in acute pancreatitis.",
          "Surg Gynecol Obstet 1974;139:69-81."}},
        {{"Steinberg W, Tenner S. Acute pancreatitis.", "N Engl J Med 1994;330:1198-210."}},
        {{"Sleisenger MH, Fordtran JS, eds. Gastrointestinal",
          "Disease. 5th ed. Saunders, 1993."}}}},
      // The three calculators of clearance, dosing and fluids.
      {{{key::kPediatricIv, key::kCrClearance, key::kGentTobraDose}},
       {20, 4, 70, 20},
       kTitleWithContext,
       {{{"Cockcroft DW, Gault MH. Prediction of",
          "creatinine clearance from serum creatinine.", "Nephron 1976;16:31-41."}},
        {{"Devine BJ. Gentamicin therapy.", "Drug Intell Clin Pharm 1974;8:650-5."}},
        {{"Behrman RE, et al., eds. Nelson Textbook of",
          "Pediatrics. 14th ed. Saunders, 1992."}},
        {{"AHFS Drug Information 2016. ASHP, 2016."}},
        // The isotonic maintenance fluid the fluid form suggests.
        {{"Feld LM, et al. Clinical practice guideline:",
          "maintenance intravenous fluids in children.", "Pediatrics 2018;142(6):e20183083."}}}},
      {{{key::kBodyMassIndex}},
       {20, 4, 72, 12},
       kTitleWithContext,
       {{{"World Health Organization. Obesity: preventing",
          "and managing the global epidemic. WHO Technical", "Report Series 894. WHO, 2000."}}}},
      {{{key::kBsa}},
       {20, 4, 72, 17},
       kTitleWithContext,
       {{{"Mosteller RD. Simplified calculation of body-", "surface area. N Engl J Med 1987;317:1098."}},
        {{"Haycock GB, et al. Geometric method for measuring",
          "body surface area: a height-weight formula", "validated in infants, children, and adults.",
          "J Pediatr 1978;93:62-6."}}}},
      {{{key::kOsmolality}},
       {20, 4, 72, 12},
       kTitleWithContext,
       {{{"Kraut JA, Kurtz I. Toxic alcohol ingestions:",
          "clinical features, diagnosis, and management.",
          "Clin J Am Soc Nephrol 2008;3:208-25."}}}},
      {{{key::kBloodGas}},
       {20, 4, 72, 17},
       kTitleWithContext,
       {{{"Berend K, et al. Physiological approach to",
          "assessment of acid-base disturbances.", "N Engl J Med 2014;371:1434-45."}},
        {{"Albert MS, et al. Quantitative displacement of",
          "acid-base equilibrium in metabolic acidosis.", "Ann Intern Med 1967;66:312-22."}}}},
      {{{key::kFamilyApgar}},
       {20, 4, 72, 17},
       kTitleWithContext,
       {{{"Smilkstein G. The family APGAR: a proposal for a",
          "family function test and its use by physicians.", "J Fam Pract 1978;6:1231-9."}},
        {{"Smilkstein G, et al. Validity and reliability of",
          "the family APGAR as a test of family function.", "J Fam Pract 1982;15:303-11."}}}},
      {{{key::kAminophylline}},
       {20, 4, 72, 12},
       kTitleWithContext,
       {{{"Theophylline in 5% Dextrose Injection: US",
          "prescribing information, Dosage and",
          "Administration (DailyMed)."}}}},
      // The PREVENT form and the eGFR box.
      {{{key::kPrevent}},
       {20, 4, 72, 14},
       kTitleWithContext,
       {{{"Khan SS, et al. Development and validation of the",
          "American Heart Association's PREVENT equations.",
          "Circulation 2024;149:430-449."}}}},
      {{{key::kEgfr}},
       {20, 4, 72, 16},
       kTitleWithContext,
       {{{"Inker LA, et al. New creatinine- and cystatin",
          "C-based equations to estimate GFR without race.", "N Engl J Med 2021;385:1737-49."}},
        {{"Schwartz GJ, et al. New equations to estimate",
          "GFR in children with CKD.", "J Am Soc Nephrol 2009;20:629-37."}}}},
      // The menu item and every page of the APACHE II form.
      {{{}, key::kApache},
       {20, 4, 67, 15},
       kTitleWithContext,
       {{{"Knaus WA, et al. APACHE II: a severity of", "disease classification system.",
          "Crit Care Med 1985;13:818-29."}},
        {{"Knaus WA, et al. An evaluation of outcome", "from intensive care in major medical",
          "centers. Ann Intern Med 1986;104:410-8."}}}},
      {{{key::kMedicalQuotes}},
       {20, 4, 72, 11},
       kTitleWithContext,
       {{{"Strauss MB, ed. Familiar Medical Quotations.", "Little, Brown, 1968."}}}},
      {{{key::kDrugInteractions}},
       {20, 4, 71, 20},
       kTitleWithContext,
       {{{"Gilman AG, et al., eds. Goodman and Gilman's The",
          "Pharmacological Basis of Therapeutics. 8th ed.", "Pergamon Press, 1990."}},
        {{"Tatro DS, ed. Drug Interaction Facts.", "Facts and Comparisons, 1992."}},
        {{"Hirsh J. Oral anticoagulant drugs.", "N Engl J Med 1991;324:1865-75."}},
        {{"Katzung BG, ed. Basic and Clinical",
          "Pharmacology. 5th ed. Appleton & Lange, 1992."}},
        {{"Speight TM, ed. Avery's Drug Treatment. 3rd ed.", "ADIS Press, 1987."}}}},
      // The antibiotic-of-choice menu item: the main guidelines of the four
      // body systems' screens.
      {{{key::kAntibiotics}},
       {3, 2, 78, 24},
       "Bibliography: Drug of choice",
       {kMetlay,
        kBradley,
        kShulman,
        kChow,
        kWorkowski,
        kEvans,
        kMazuski}},
      // Each body system's screens, with the guideline behind every row.
      {{{key::kLung}},
       {3, 2, 78, 24},
       "Bibliography: Drug of choice",
       {kMetlay,
        kBradley,
        kHarris,
        {{"Global Initiative for Chronic Obstructive Lung Disease. Global",
          "strategy for prevention, diagnosis and management of COPD: 2025",
          "report. goldcopd.org, 2025."}},
        {{"Panel on Opportunistic Infections in Adults and Adolescents with HIV.",
          "Guidelines for the prevention and treatment of opportunistic",
          "infections (Pneumocystis pneumonia). NIH, CDC, HIVMA/IDSA.",
          "clinicalinfo.hiv.gov."}}}},
      {{{key::kPharynxSinus}},
       {3, 2, 78, 24},
       "Bibliography: Drug of choice",
       {kShulman,
        kChow,
        {{"Wald ER, et al. Clinical practice guideline for the diagnosis and",
          "management of acute bacterial sinusitis in children aged 1 to 18",
          "years. Pediatrics 2013;132:e262-80."}},
        {{"Rosenfeld RM, et al. Clinical practice guideline (update): adult",
          "sinusitis. Otolaryngol Head Neck Surg 2015;152(2 Suppl):S1-39."}},
        kWorkowski}},
      {{{key::kStds}},
       {3, 2, 78, 24},
       "Bibliography: Drug of choice",
       {kWorkowski}},
      {{{key::kSystemic}},
       {3, 2, 78, 24},
       "Bibliography: Drug of choice",
       {kEvans,
        {{"Habib G, et al. 2015 ESC guidelines for the management of infective",
          "endocarditis. Eur Heart J 2015;36:3075-128."}},
        {{"Baddour LM, et al. Infective endocarditis in adults: diagnosis,",
          "antimicrobial therapy, and management of complications. AHA",
          "scientific statement. Circulation 2015;132:1435-86."}},
        {{"Delgado V, et al. 2023 ESC guidelines for the management of",
          "endocarditis. Eur Heart J 2023; doi:10.1093/eurheartj/ehad193."}},
        kMazuski}},
      {{{key::kHealthMaintenance}},
       {14, 3, 77, 23},
       kTitleWithContext,
       {{{"US Preventive Services Task Force. Final",
          "recommendation statements, A and B grades.",
          "uspreventiveservicestaskforce.org (to May 2025)."}},
        {{"US Preventive Services Task Force. Screening for",
          "breast cancer. JAMA 2024;331:1918-30."}},
        {{"US Preventive Services Task Force. Screening for",
          "colorectal cancer. JAMA 2021;325:1965-77."}},
        {{"US Preventive Services Task Force. Screening for",
          "lung cancer. JAMA 2021;325:962-70."}},
        {{"US Preventive Services Task Force. Screening for",
          "cervical cancer. JAMA 2018;320:674-86."}},
        {{"CDC, ACIP. Recommended adult immunization",
          "schedule, United States, 2025. cdc.gov/vaccines."}}}},
      {{{key::kDrugDosing}},
       {14, 4, 77, 17},
       kTitleWithContext,
       {{{"US Food and Drug Administration. Prescribing",
          "information of each drug (Dosage and Administration,",
          "Use in Specific Populations). DailyMed,",
          "dailymed.nlm.nih.gov, 2025-2026."}},
        {{"Cockcroft DW, Gault MH. Prediction of creatinine",
          "clearance from serum creatinine.",
          "Nephron 1976;16:31-41."}}}},
      {{{key::kTranslator}},
       {14, 4, 77, 14},
       kTitleWithContext,
       {{{"Real Academia Espa\xA4ola. Diccionario de la",
          "lengua espa\xA4ola. 23rd ed. Espasa, 2014."}},
        {{"US Department of Health and Human Services.",
          "National CLAS Standards. Think Cultural Health, 2013."}}}},
  };
  return table;
}

// What adds entries, in the order given; how many of them the table holds.
std::vector<std::vector<Bibliography> (*)()>& EntryMakers() {
  static std::vector<std::vector<Bibliography> (*)()> makers;
  return makers;
}
std::size_t entries_made = 0;

// The table's own entries, then those added (made at the table's first use).
std::vector<Bibliography>& Table() {
  std::vector<Bibliography>& table = OwnEntries();
  for (; entries_made < EntryMakers().size(); ++entries_made) {
    for (const Bibliography& entry : EntryMakers()[entries_made]()) {
      const std::string_view first =
          entry.contexts.exact.empty() ? entry.contexts.containing : entry.contexts.exact.front();
      const bool known = std::any_of(table.begin(), table.end(), [&](const Bibliography& held) {
        return held.contexts.Answers(first);
      });
      if (!known) table.push_back(entry);
    }
  }
  return table;
}

}  // namespace

const std::vector<Bibliography>& Bibliographies() { return Table(); }

void AddBibliographies(std::vector<Bibliography> (*make)()) {
  std::vector<std::vector<Bibliography> (*)()>& makers = EntryMakers();
  if (std::find(makers.begin(), makers.end(), make) == makers.end()) makers.push_back(make);
}

}  // namespace clinavex
