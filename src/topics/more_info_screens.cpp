// The more-information table: for each topic, calculator and antibiotic
// context, the pages it answers on and the screen or screens F4 shows
// there, in the order they are tested. Every text screen is a framed
// window in AccentColour; its lines are written in the normal colour unless
// marked accent, and the accent lines are written first.
#include "topics/more_info_screens.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <utility>

#include "base/context_keys.h"
#include "base/cp437_glyphs.h"
#include "charts/nomograms.h"
#include "console/text_screen_drawer.h"

namespace clinavex {
namespace {

const std::string kUp(1, kArrowUp);
const std::string kDown(1, kArrowDown);

// Texts at `column` from `first_row` down, one a row; "" leaves a row blank.
std::vector<ScreenLine> Rows(int column, int first_row, const std::vector<std::string>& texts,
                             ColourPair colour = NormalColour) {
  std::vector<ScreenLine> out;
  int row = first_row;
  for (const std::string& text : texts) {
    if (!text.empty()) out.push_back({column, row, colour, text});
    ++row;
  }
  return out;
}

std::vector<ScreenLine> Accent(int column, int first_row, const std::vector<std::string>& texts) {
  return Rows(column, first_row, texts, AccentColour);
}

// The parts of a screen in the order they are written.
std::vector<ScreenLine> Lines(std::initializer_list<std::vector<ScreenLine>> parts) {
  std::vector<ScreenLine> out;
  for (const std::vector<ScreenLine>& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

MoreInfoScreen Text(WindowCorners window, std::string title, std::vector<ScreenLine> lines) {
  return {nullptr, TextScreen{window, AccentColour, std::move(title), std::move(lines)}};
}

// `line` with each value placed at its character (1 = the line's first),
// blanks filling any gap.
std::string Placed(std::string line, std::initializer_list<std::pair<int, std::string>> values) {
  for (const auto& [character, value] : values) {
    const std::size_t at = static_cast<std::size_t>(character - 1);
    if (line.size() < at + value.size()) line.resize(at + value.size(), ' ');
    line.replace(at, value.size(), value);
  }
  return line;
}

// `text` padded with blanks to `width`.
std::string Padded(std::string text, std::size_t width) {
  if (text.size() < width) text.resize(width, ' ');
  return text;
}

// An entry with a hanging indent: `head` before its first line, `indent`
// blanks before each line after it.
std::vector<std::string> Hanging(const std::string& head, int indent,
                                 std::initializer_list<std::string> lines) {
  std::vector<std::string> rows;
  for (const std::string& line : lines) {
    rows.push_back((rows.empty() ? head : std::string(static_cast<std::size_t>(indent), ' ')) + line);
  }
  return rows;
}

// A row of the parathyroid table: serum Ca+, PO4- and alkaline phosphatase,
// urine Ca+ and PO4-, each under the middle of its head.
std::string ParathyroidRow(std::string disease, const std::string& ca, const std::string& po4,
                           const std::string& alk_phos, const std::string& urine_ca,
                           const std::string& urine_po4) {
  return Placed(std::move(disease),
                {{26, ca}, {35, po4}, {44, alk_phos}, {54, urine_ca}, {63, urine_po4}});
}

// --- Medicine

// The tables are made at their first use rather than at every start of the
// program, which would build (and at exit destroy) them all.
struct Tables {
  const MoreInfoScreen kHypoalbuminemia = Text(
      {10, 4, 63, 20}, "Hypoalbuminemia correction",
      Lines({Accent(3, 9, {"  Adjusted", "    Calcium = Ca+ + ((4.0 - albumin) x 0.8)"}),
             Rows(3, 3,
                  {"  About 45% of the serum calcium is bound to",
                   "protein, mostly albumin.  A fall in albumin lowers",
                   "the total calcium but not the free (ionized)",
                   "calcium, the active fraction.  To correct the",
                   "total calcium for a low albumin use:"}),
             Rows(3, 12,
                  {"  Use the adjusted value (Ca+ in mg/dl, albumin in",
                   "g/dl) to decide whether the patient is hypo- or",
                   "hypercalcemic; when in doubt check a free calcium."})}));

  const MoreInfoScreen kParathyroid = Text(
      {3, 4, 77, 17}, "Parathyroid disease",
      Lines({Accent(3, 3,
                    {"                       Serum    Serum    Serum     Urine    Urine ",
                     "      Disease           Ca+      PO4-   Alk Phos    Ca+      PO4- "}),
             Rows(3, 6,
                  {ParathyroidRow("Hyperparathyroidism", kUp, kDown, kUp, kUp, kUp),
                   ParathyroidRow("Hypoparathyroidism", kDown, kUp, "nl", kDown, kDown),
                   ParathyroidRow("Pseudohypoparathyroid", kDown, kUp, "nl", kDown, kDown),
                   "Secondary hyperpara-",
                   Placed("  thyroidism (renal)", {{25, kUp + "/" + kDown},
                                                   {35, kUp},
                                                   {43, kUp + "/nl"},
                                                   {53, kDown + "/nl"},
                                                   {63, kDown}})})}));

  const MoreInfoScreen kReticulocytes = Text(
      {20, 4, 68, 20}, "The reticulocyte count",
      Lines({Accent(2, 7, {"   Retic ct (adj.) = Retic ct x Hgb / 15 "}),
             Rows(2, 3,
                  {" The reticulocyte count (percent of red cells)",
                   " reads high when the red cells are few, so",
                   " adjust it for the degree of anemia:"}),
             Rows(2, 9,
                  {" An adjusted count of about 1 is normal; 2 to",
                   " 6 is the appropriate marrow response to a low",
                   " hemoglobin from blood loss or hemolysis; a",
                   " lower count means too little red cell output.",
                   " An elevated bilirubin suggests hemolysis."})}));

  const MoreInfoScreen kIronDeficiency = Text(
      {18, 4, 66, 18}, "Iron-deficiency anemia",
      Rows(2, 3,
           {" In adults iron deficiency is rarely dietary.",
            " Blood loss is by far the commonest cause in",
            " men and postmenopausal women: search all of",
            " them for GI and other losses, with upper",
            " endoscopy and colonoscopy when no source is",
            " obvious, and test for celiac disease.",
            " In younger women take a careful menstrual and",
            " pregnancy history, and look for GI loss when",
            " the menses do not explain the deficit."}));

  // Two columns, one pair a row.
  std::vector<ScreenLine> Pairs(int first_row, std::initializer_list<std::pair<std::string, std::string>> pairs) {
    std::vector<ScreenLine> out;
    int row = first_row;
    for (const auto& [left, right] : pairs) {
      out.push_back({3, row, NormalColour, left});
      out.push_back({26, row, NormalColour, right});
      ++row;
    }
    return out;
  }

  // Amoxicillin/clavulanate is the commonest cause of drug-induced liver
  // injury (Chalasani NP et al., ACG clinical guideline, Am J Gastroenterol
  // 2021;116:878-898); valproic acid carries a boxed warning of hepatotoxicity
  // (label, Boxed Warning).
  const MoreInfoScreen kHepatotoxicDrugs = Text(
      {20, 2, 68, 23}, "Hepatotoxic drugs (partial list)",
      Pairs(3, {{"Acetaminophen", "Isoniazid"},
                {"Allopurinol", "Ketoconazole"},
                {"Aminosalicylic acid", "Methotrexate"},
                {"Amoxicillin/clav.", "Methyldopa"},
                {"Anabolic steroids", "MAO inhibitors"},
                {"Captopril", "Nicotinic acid"},
                {"Carbamazepine", "Nitrofurantoin"},
                {"Chlorpromazine", "Oral contraceptives"},
                {"Chlorpropamide", "Penicillamine"},
                {"Cimetidine", "Phenylbutazone"},
                {"Dacarbazine", "Phenytoin"},
                {"Dantrolene", "Propylthiouracil"},
                {"Disulfiram", "Quinidine"},
                {"Erythromycin", "Rifampin"},
                {"Flucytosine", "Sulfonamides"},
                {"Griseofulvin", "Tetracycline"},
                {"Halothane", "Valproic acid"}}));

  // A test and its meaning: the name padded to 18 after a blank, then ":  ";
  // a row with no name continues the meaning at character 23.
  std::string Test(const std::string& name, const std::string& meaning) {
    if (name.empty()) return std::string(22, ' ') + meaning;
    std::string line(1, ' ');
    line += Padded(name, 18);
    line += ":  ";
    line += meaning;
    return line;
  }

  // Hemochromatosis by transferrin saturation and ferritin (Kowdley KV et
  // al., ACG, Am J Gastroenterol 2019;114:1202-1218); primary biliary
  // cholangitis by AMA and alkaline phosphatase without a biopsy (Lindor KD
  // et al., AASLD, Hepatology 2019;69:394-419); fatty liver by ultrasound and
  // FIB-4 (Rinella ME et al., AASLD, Hepatology 2023;77:1797-1835); Wilson's
  // disease by ceruloplasmin and the 24-hour urine copper in any unexplained
  // liver disease (Schilsky ML et al., AASLD, Hepatology 2022); a liver
  // cancer by contrast CT or MRI, not by AFP alone (Singal AG et al., AASLD
  // practice guidance on hepatocellular carcinoma, Hepatology 2023).
  const MoreInfoScreen kLiverTests = Text(
      {20, 2, 76, 24}, "Tests for specific diagnoses",
      Rows(2, 3,
           {Test("Hep B Surface Ag", "acute or chronic hepatitis B"),
            Test("Hep B Core Ab", "past or current hepatitis B"),
            Test("Hep B Surface Ab", "immunity (infection or vaccine)"),
            Test("IgM to CMV, EBV or", "acute viral infection"), " Hepatitis A",
            Test("Ultrasound, FIB-4", "fatty liver (MASLD), the"), Test("", "commonest cause; its fibrosis"),
            Test("Smooth muscle Ab", "autoimmune hepatitis (consider"), Test("", "biopsy)"),
            Test("Mitochondrial Ab", "with ALP >= 1.5 x ULN: primary"),
            Test("", "biliary cholangitis, no biopsy"),
            Test("Ceruloplasmin", "< 20 mg/dl: Wilson's; urine Cu"),
            Test("A1AT, tTG-IgA", "A1AT deficiency, celiac disease"),
            Test("Transferrin sat.", ">= 45% with a raised ferritin:"),
            Test("", "HFE gene test (hemochromatosis)"),
            Test("Contrast CT or MRI", "liver mass: hepatocellular CA"),
            Test("", "(AFP alone does not diagnose)"),
            " ACG 2019 (iron); AASLD 2019 (PBC), 2023 (MASLD, HCC)"}));

  // The risk-enhancing factors that refine a PREVENT estimate (2018 AHA/ACC
  // cholesterol guideline, Grundy SM et al., Circulation
  // 2019;139:e1082-e1143; Lp(a) in nmol/l as the 2026 ACC/AHA dyslipidemia
  // guideline gives it).
  const MoreInfoScreen kChdRiskFactors = Text(
      {20, 3, 60, 20}, "Risk-enhancing factors",
      Rows(2, 3,
           {" Family history of early ASCVD", "   (men < 55, women < 65 years)",
            " LDL 160-189 mg/dl; TG >= 175", " Chronic kidney disease", " Metabolic syndrome",
            " RA, psoriasis, HIV, lupus", " Preeclampsia, early menopause", " South Asian ancestry",
            " Lp(a) >= 125 nmol/l (50 mg/dl)", " ApoB >= 130 mg/dl", " hs-CRP >= 2 mg/l",
            " Ankle-brachial index < 0.9"}));

  // Four food groups, each a label padded to 8 with its continuation rows
  // indented as far, one blank row between groups.
  std::vector<std::string> FoodGroup(const std::string& label, std::initializer_list<std::string> foods) {
    return Hanging(Padded(label, 8), 8, foods);
  }

  const MoreInfoScreen kCholesterolDiet = Text(
      {10, 2, 69, 22}, "Low cholesterol diet",
      Lines({Rows(2, 3,
                  FoodGroup(" Meat:", {kUp + " fish, poultry without skin, lean cuts of meat",
                                       kDown + " fatty cuts, organ meats, hot dogs, bacon,",
                                       "sausage, spare ribs, fish roe"})),
             Rows(2, 7,
                  FoodGroup(" Dairy:", {kUp + " skim or 1% milk, low-fat yogurt and cheeses",
                                        "(cottage, farmer's); " + kDown + " whole milk, egg yolks"})),
             Rows(2, 10,
                  FoodGroup(" Grain:", {kDown + " egg noodles, commercial baked goods made with",
                                        "saturated or trans fats; " + kUp + " oat bran and beans"})),
             Rows(2, 13,
                  FoodGroup(" Oils:", {kUp + " olive, canola (rapeseed), safflower, sunflower",
                                       "and other mono- and polyunsaturated oils",
                                       kDown + " coconut and palm oils, lard and butter"}))}));

  // The formula's screen; from the hyponatraemia topic it points on to the
  // calculator, which shows it without that line.
  static MoreInfoScreen OsmolalityScreen(bool points_to_calculator) {
    std::vector<ScreenLine> lines =
        Lines({Accent(3, 6, {" mOsm/l = (2 x Na) + glucose/18 + BUN/2.8 "}),
               Rows(2, 3, {"   Serum osmolality can be estimated by", " applying the following formula:"})});
    if (points_to_calculator) {
      const std::vector<ScreenLine> see_also = Rows(3, 8, {"   See also Formulas Osmolality "});
      lines.insert(lines.end(), see_also.begin(), see_also.end());
    }
    return Text({20, 4, 66, 15}, "Calculation of osmolality", std::move(lines));
  }
  const MoreInfoScreen kOsmolality = OsmolalityScreen(true);
  const MoreInfoScreen kOsmolalityFormula = OsmolalityScreen(false);

  // --- Gynecology

  const MoreInfoScreen kPcod = Text(
      {10, 4, 63, 20}, "PCOD",
      Rows(3, 3,
           {"  Polycystic ovarian disease (polycystic ovary",
            "syndrome): anovulation or oligo-ovulation with",
            "irregular menses, hirsutism or acne, and often",
            "obesity.  The LH:FSH ratio is often 3:1 or more,",
            "though a normal ratio does not exclude it.",
            "  Treatment: weight loss if obese; an oral contra-",
            "ceptive, with spironolactone 75-200 mg po qd for",
            "hair growth and acne (only with contraception).",
            "  If the patient is anovulatory, otherwise fertile",
            "and wants to conceive, induce ovulation: letrozole",
            "is now preferred to clomiphene as the first agent."}));

  const MoreInfoScreen kTemperatureChart = Text(
      {3, 3, 76, 23}, "Basal body temperature: sample chart",
      Rows(3, 3,
           {"             |                   1 1 1 1 1 1 1 1 1 1 2 2 2 2 2 2 2 2 2",
            "Day of cycle-> 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8 9 0 1 2 3 4 5 6 7 8",
            "             |",
            "Day of month-> _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _ _",
            "             |" + std::string(56, ' '),
            "        99.0 |",
            "          .8 |                ovulation " + kDown,
            "          .6 |                                   * o     o o   o",
            "  Temp.   .4 |                               o o     o *     o   o o o",
            "  (F)     .2 |                             o",
            "        98.0 | x x x x x                 o",
            "          .8 |           *   o     o o ",
            "          .6 |             o   * o     *",
            "          .4 |",
            "          .2 |              x: menses",
            "        97.0 |              *: intercourse"}));

  const MoreInfoScreen kClomiphene = Text(
      {20, 3, 70, 22}, "Clomiphene",
      Rows(3, 3,
           {"  Indicated for anovulation (a BBT chart with",
            "no sustained rise, or a low mid-luteal",
            "progesterone) with a normal pelvic examination",
            "and no other cause (thyroid, prolactin) found.",
            "  A safe starting dose is 50 mg/day po on days",
            "5 to 9 of the cycle; ovulation is expected 5 to",
            "10 days after the last tablet.  If she does not",
            "ovulate, raise the dose by 50 mg/day for the",
            "5-day course in each of the next two cycles,",
            "again from day 5, to at most 150 mg/day.",
            "  Exclude pregnancy and ovarian enlargement",
            "before each course; stop after 6 ovulatory",
            "cycles.  Failure to ovulate may require",
            "referral for other treatment."}));

  const MoreInfoScreen kOcpPotency = Text(
      {10, 3, 74, 17}, std::string(kContextMark),
      {{3, 3, AccentColour, "Endometrial activity: "},
       {3, 6, AccentColour, "Estrogenic activity: "},
       {3, 8, AccentColour, "Progestational activity: "},
       {3, 10, AccentColour, "Androgenic activity: "},
       {24, 3, NormalColour, " percentage of patients with spotting"},
       {3, 4, NormalColour, "   or bleeding in 3rd cycle"},
       {23, 6, NormalColour, std::string(" equivalent to ") + kMicro + "g of ethinyl estradiol"},
       {27, 8, NormalColour, " equivalent to mg of norethindrone"},
       {23, 10, NormalColour, " equivalent to mg of methyltestosterone"},
       {3, 11, NormalColour, "   per 28 day period."}});

  // --- Pediatrics

  const MoreInfoScreen kUtiTests = Text(
      {20, 3, 67, 21}, "Explanation of diagnostic tests",
      Rows(2, 3,
           {" Ultrasound:  renal size and shape, cortical",
            "             thickness, dilatation of the",
            "             collecting system; it gives no",
            "             information about function.",
            " Voiding cystogram:  contrast study (boys):",
            "             shows urethra and bladder; the",
            "             isotope study (girls, follow-up)",
            "             has less radiation, no anatomy.",
            "             Both show reflux well.",
            " 99-Tc-DMSA:  renal parenchyma: " + kDown + " uptake",
            "             with scarring or infection.",
            " 99-Tc-DTPA:  function and drainage of a",
            "             dilated collecting system."}));

  const MoreInfoScreen kSportsClasses = Text(
      {10, 3, 70, 22}, "Classification of Sports",
      Lines({Accent(3, 3, {"Full contact:"}), Accent(3, 6, {"Limited contact:"}),
             Accent(3, 12, {"Strenuous non-contact:"}), Accent(3, 16, {"Less strenuous non-contact:"}),
             Rows(16, 3, {" boxing, field hockey, football, ice hockey,"}),
             Rows(3, 4, {"lacrosse, martial arts, soccer, wrestling"}),
             Rows(19, 6, {" baseball, basketball, bicycling, diving,"}),
             Rows(3, 7,
                  {"high jump, hurdles, pole vault, gymnastics, handball,",
                   "horseback riding, figure, speed and roller skating,",
                   "cross-country, downhill and water skiing, softball,", "squash, volleyball"}),
             Rows(25, 12, {" aerobics, crew, fencing,"}),
             Rows(3, 13,
                  {"shot put, discus, javelin, running and track,", "swimming, tennis, weightlifting"}),
             Rows(30, 16, {" archery, badminton, curling,"}),
             Rows(3, 17, {"golf, table tennis, riflery"})}));

  // --- Surgery

  const MoreInfoScreen kRabies = Text(
      {20, 3, 70, 22}, "Rabies management",
      Rows(3, 3,
           {"Healthy domestic dog, cat or ferret: observe it",
            "  for 10 days; treat only if it falls ill.",
            "",
            "Rabid-appearing domestic dog or cat: human",
            "  rabies immune globulin and human diploid cell",
            "  (or other cell-culture) vaccine at once.",
            "",
            "Skunk, bat, fox, coyote, raccoon or other wild",
            "  carnivore: regard as rabid; immune globulin",
            "  and vaccine unless the animal is tested at",
            "  once and found negative (no observation).",
            "",
            "Livestock, rabbit, rat, mouse: consult the",
            "  local health department; anti-rabies",
            "  treatment is generally not indicated."}));

  // A nipple discharge: its colour padded to 7 and ":  ", continuation rows
  // indented nine blanks.
  std::vector<std::string> Discharge(const std::string& colour, std::initializer_list<std::string> text) {
    return Hanging(Padded(colour, 7) + ":  ", 9, text);
  }

  const MoreInfoScreen kNippleDischarges = Text(
      {20, 3, 62, 20}, "Nipple discharges",
      Lines({Rows(3, 3,
                  Discharge("Bloody", {"intraductal papilloma most", "often, but carcinoma must be",
                                       "excluded: imaging and biopsy."})),
             Rows(3, 7,
                  Discharge("Milky", {"pregnancy or lactation,", "prolactinoma, phenothiazines,",
                                      "thyroid disease, other drugs."})),
             Rows(3, 11, Discharge("Clear", {"usually normal if bilateral"})),
             Rows(3, 13,
                  Discharge("Yellow", {"galactocele, duct ectasia,", "cystic hyperplasia, infection;",
                                       "malignancy unlikely."}))}));

  // Ranson JHC et al., Surg Gynecol Obstet 1974;139:69-81 (the criteria for
  // pancreatitis without gallstones, and the mortality by number present).
  const MoreInfoScreen kRanson = Text(
      {20, 3, 70, 22}, "Ranson criteria",
      Rows(3, 3,
           {"On admission:  Age > 55 yrs", "               WBC > 16,000 cells/mm",
            "               Glucose > 200 mg/dl", "               LDH > 350 IU/L",
            "               SGOT > 250 IU/L", "", "Within 48 hrs: Hct drop > 10%",
            "               BUN increase > 5 mg/dl", "               PO2 < 60 mmHg",
            "               Base deficit > 4", "               Fluid sequestration > 6 L",
            "               Serum calcium < 8 mg/dl", "",
            " 3-4 present -- 15%, 5-6 -- 40% mortality",
            " 7 or more present -- 95-100% mortality"}));

  // --- Calculators

  // Devine's ideal body weight.
  const MoreInfoScreen kIdealWeight = Text(
      {20, 4, 60, 14}, std::string(kContextMark),
      Rows(3, 3,
           {"Male ideal weight: ", "    50 kg + 2.3 kg/inch over 5 feet", "", "Female ideal weight:",
            "    45.5 kg + 2.3 kg/inch over 5 feet"}));

  // A dehydration class: its label, then its signs; continuation rows
  // indented nine blanks.
  std::vector<std::string> Deficit(const std::string& label, std::initializer_list<std::string> signs) {
    return Hanging(label + " ", 9, signs);
  }

  const MoreInfoScreen kFluidDeficit = Text(
      {15, 3, 72, 24}, std::string(kContextMark),
      Lines({Rows(3, 3,
                  {"  Comparing the previous and the present weight gives",
                   "the best estimate of the deficit (1 kg = 1 liter)."}),
             Rows(3, 6, Deficit(" 0 - 5%  deficit:", {"positive history, but no physical",
                                                       "signs or symptoms"})),
             Rows(3, 9, Deficit(" 5 - 10% deficit:", {"lethargy, sunken eyes and fontanel,",
                                                       "decreased urine output, tenting of skin,",
                                                       "mucous membranes somewhat dry"})),
             Rows(3, 13, Deficit("10 - 15% deficit:", {"severe lethargy, very dry mucous",
                                                        "membranes, urine output greatly decreased,",
                                                        "tachycardia, slow capillary refill"})),
             Rows(3, 17, Deficit("   > 15% deficit:", {"imminent circulatory collapse, coma",
                                                        "or severe lethargy, hypotension, no urine",
                                                        "output for more than 12 hours"}))}));

  // The window shows interior rows 2 to 15, so the mask's setting shares the
  // row of its label.
  const MoreInfoScreen kFio2 = Text(
      {20, 4, 55, 21}, "FIO2 definitions",
      Lines({Rows(3, 3,
                  {"Room air: .21", "", "O2 per nasal cannula:", "   1 liter  = .25", "   2 liters = .29",
                   "   3 liters = .33", "   4 liters = .37", "   6 liters = .45", "", "Ventimask:"}),
             Rows(13, 12, {"   setting = FIO2"}),
             Rows(3, 14, {"Nonrebreather: ", "   about .90 if well fitted"})}));

  // Knaus WA et al., Crit Care Med 1985;13:818-829: chronic health points
  // need the insufficiency to have been evident before this admission.
  const MoreInfoScreen kOrganInsufficiency = Text(
      {20, 4, 72, 23}, "Severe organ insufficiency",
      Lines({Accent(3, 3, {"  This must be present and documented at the", "time of hospital admission."}),
             Rows(3, 6,
                  {"Liver: biopsy-proven cirrhosis with portal",
                   "  hypertension, or past hepatic failure,",
                   "  encephalopathy or coma.",
                   "Cardiovascular: NYHA Class IV.",
                   "Respiratory: COPD or other lung disease with",
                   "  inability to perform ADL's; chronic hypoxia,",
                   "  hypercapnia or pulmonary HTN > 40 mm Hg.",
                   "Renal: receiving chronic dialysis.",
                   "Immunocompromised: chemotherapy, radiation or",
                   "  long-term or high-dose steroids, or a disease",
                   "  such as lymphoma, leukemia or AIDS."})}));

  // The risk tables' model: Anderson KM, Wilson PWF, Odell PM, Kannel WB.
  // An updated coronary risk profile. Circulation 1991;83:356-362.
  // USPSTF grade definitions (uspreventiveservicestaskforce.org, "Grade
  // Definitions"); pack-years as the lung cancer statement of 2021 counts
  // them.
  const MoreInfoScreen kPreventionTerms = Text(
      {8, 3, 72, 19}, std::string(kContextMark),
      Lines({Accent(3, 3, {"USPSTF grades and pack-years"}),
             Rows(3, 4,
                  {"  A: high certainty of substantial net benefit.",
                   "  B: high certainty of moderate, or moderate certainty",
                   "     of moderate to substantial net benefit.",
                   "  Both mean: offer or provide the service. C, D and I",
                   "statements are not listed.",
                   "",
                   "  Pack-years: packs (20 cigarettes) a day times the",
                   "years smoked; 1 pack a day for 20 years is 20.",
                   "  The 10-year CVD risk is the pooled cohort equations'",
                   "estimate (ACC/AHA); statins at 7.5-10% are a C grade."})}));
  // Kidney function bands of the labels' renal sections; Cockcroft DW,
  // Gault MH, Nephron 1976;16:31-41.
  const MoreInfoScreen kRenalDosing = Text(
      {8, 3, 72, 20}, std::string(kContextMark),
      Lines({Accent(3, 3, {"Doses and kidney function"}),
             Rows(3, 4,
                  {"  Labels state renal doses by creatinine clearance",
                   "(Cockcroft-Gault, ml/min) or by eGFR (ml/min/1.73 m2):",
                   "  CrCl = (140 - age) x weight (kg) / (72 x Cr mg/dl),",
                   "  x 0.85 for women (Formulas > Cr clearance).",
                   "  The window asks a child's weight, the age and the",
                   "kidney function only where the drug's dose uses them.",
                   "With a patient set (Alt-P) nothing is asked: the",
                   "patient's figures are used. The kidney function is",
                   "compared with the label's bands as it is given.",
                   "  Paediatric doses are per kg of actual body weight",
                   "and never exceed the adult maximum shown.",
                   "  Confirm every dose against the current label."})}));
  const MoreInfoScreen kInterpreting = Text(
      {8, 3, 72, 17}, std::string(kContextMark),
      Lines({Accent(3, 3, {"Using the phrases"}),
             Rows(3, 4,
                  {"  The phrases help with simple questions and",
                   "instructions. For consent, bad news, complex",
                   "histories and medication changes use a trained",
                   "medical interpreter (in person, phone or video);",
                   "family members, and children above all, are not",
                   "interpreters.",
                   "  Ask the patient to repeat instructions back",
                   "(teach-back) to check they were understood."})}));
  const MoreInfoScreen kCardiacRiskModel = Text(
      {8, 3, 72, 21}, std::string(kContextMark),
      Lines({Accent(3, 3, {"What the risk figures assume"}),
             Rows(3, 4,
                  {"  The figure is the chance of developing coronary heart",
                   "disease (angina, infarction, coronary death) within six",
                   "years, from the Framingham equation of Anderson et al.,",
                   "Circulation 1991;83:356-362, for adults free of heart",
                   "disease.  The tables assume an HDL cholesterol of",
                   "45 mg/dl in men and 55 mg/dl in women and no left",
                   "ventricular hypertrophy on the ECG; a lower HDL or LVH",
                   "means a higher true risk.",
                   "  Ages outside the bands (men 33 to 67, women 43 to 67)",
                   "are scored on the nearest band: the risk is overstated",
                   "below the bands and understated above them.  Cholesterol",
                   "outside 185 to 335 mg/dl and systolic pressure outside",
                   "105 to 195 mm Hg are likewise scored on the nearest band."})}));

  // F4 in the PREVENT form and its result: the two risk models.
  const MoreInfoScreen kPreventModel = Text(
      {8, 3, 72, 22}, std::string(kContextMark),
      Lines({Accent(3, 3, {"The two risk models"}),
             Rows(3, 4,
                  {"  Cardiac risk: six-year coronary risk from the",
                   "Framingham equation (Anderson et al., Circulation",
                   "1991;83:356-362), read from tables.",
                   "  PREVENT (Khan et al., Circulation 2024;149:430-449):",
                   "ten-year risks of total cardiovascular disease,",
                   "atherosclerotic CVD and heart failure for adults of 30",
                   "to 79 without CVD, from cholesterol, HDL, systolic",
                   "pressure and its treatment, statin, diabetes, smoking,",
                   "eGFR and (heart failure) BMI; no race term.",
                   "  The current ACC/AHA guidance takes the ten-year",
                   "ASCVD risk from PREVENT, not from the older models:",
                   "low below 3 %, borderline 3 to 5, intermediate 5 to",
                   "10, high 10 % or more."})}));

  // F4 in the eGFR box: the equations and the categories.
  const MoreInfoScreen kEgfrEquations = Text(
      {8, 3, 72, 21}, std::string(kContextMark),
      Lines({Accent(3, 3, {"The eGFR equations"}),
             Rows(3, 4,
                  {"  Adults: CKD-EPI 2021 creatinine equation, without",
                   "race (Inker et al., N Engl J Med 2021;385:1737-1749).",
                   "  Under 18: bedside Schwartz, 0.413 x height (cm) /",
                   "creatinine (mg/dl) (Schwartz et al., J Am Soc Nephrol",
                   "2009;20:629-637).",
                   "  GFR categories (KDIGO 2012), ml/min/1.73 m2: G1 90",
                   "or more, G2 60-89, G3a 45-59, G3b 30-44, G4 15-29,",
                   "G5 below 15; G1 and G2 are chronic kidney disease",
                   "only with markers of kidney damage.",
                   "  Cockcroft-Gault estimates the creatinine clearance",
                   "in ml/min, not indexed, for drug doses."})}));

  // --- Antibiotics of choice

  // An abbreviation: two blanks, the abbreviation padded to 13, the meaning.
  std::string Abbreviation(const std::string& short_form, const std::string& meaning) {
    return "  " + Padded(short_form, 13) + meaning;
  }

  // The abbreviations the four systems' screens use, in two columns: the
  // second holds the drugs and terms the current regimens brought in.
  const MoreInfoScreen kAbbreviations = Text(
      {2, 3, 78, 24}, "Abbreviations",
      Lines({Rows(3, 2,
                  {Abbreviation("AmGly", "Aminoglycoside"), Abbreviation("Amox", "Amoxicillin"),
                   Abbreviation("Amp", "Ampicillin"),
                   Abbreviation("C1,C2,C3", "Cephalosporin (gener.)"),
                   Abbreviation("Cefot", "Cefotaxime"), Abbreviation("Ceftr", "Ceftriaxone"),
                   Abbreviation("Cefur", "Cefuroxime"), Abbreviation("Clav", "Clavulanic acid"),
                   Abbreviation("Doxy", "Doxycycline"), Abbreviation("Erythro", "Erythromycin"),
                   Abbreviation("Metro", "Metronidazole"), Abbreviation("Naf", "Nafcillin"),
                   Abbreviation("(p)", "parenteral"), Abbreviation("Pen", "Penicillin"),
                   Abbreviation("Pip/tazo", "Piperacil./tazobactam"),
                   Abbreviation("Sulfa", "Sulfamethoxazole"), Abbreviation("Trim", "Trimethoprim"),
                   Abbreviation("Vanco", "Vancomycin")}),
             Rows(40, 2,
                  {Abbreviation("Azithro", "Azithromycin"),
                   Abbreviation("Benz Pen G", "Benzathine penicillin"),
                   Abbreviation("BV", "Bacterial vaginosis"), Abbreviation("Cefox", "Cefoxitin"),
                   Abbreviation("Cipro", "Ciprofloxacin"), Abbreviation("Clinda", "Clindamycin"),
                   Abbreviation("ID", "Infectious diseases"),
                   Abbreviation("Levoflox", "Levofloxacin"),
                   Abbreviation("MRSA", "Methicillin-resistant"),
                   Abbreviation("", "Staph. aureus"), Abbreviation("MU", "Million units"),
                   Abbreviation("PCP", "Pneumocystis"), Abbreviation("", "pneumonia"),
                   Abbreviation("Pen V", "Penicillin V (oral)"),
                   Abbreviation("Resp. quin.", "Levofloxacin or"), Abbreviation("", "moxifloxacin"),
                   Abbreviation("STI", "Sexually transmitted"), Abbreviation("", "infection")})}));

  // The two graphics charts draw, wait and restore the screen themselves.
  const MoreInfoScreen kAcidBaseNomogram{ShowAcidBaseNomogram, {}};
  const MoreInfoScreen kAcetaminophenNomogram{ShowAcetaminophenNomogram, {}};

  const std::vector<MoreInfoRow> kMoreInfoRows = {
      {{{key::kCalcium}}, Pages({1}), {&kHypoalbuminemia}},
      {{{key::kCalcium}}, PageRange(2, 3), {&kParathyroid}},
      {{{key::kAnemia}}, Pages({2}), {&kReticulocytes}},
      {{{key::kAnemia}}, PageRange(3, 4), {&kIronDeficiency}},
      {{{key::kAbnormalLft}}, Pages({2}), {&kHepatotoxicDrugs}},
      {{{key::kAbnormalLft}}, PageRange(3, 5), {&kLiverTests}},
      {{{key::kCholesterol}}, PageRange(4, 6), {&kChdRiskFactors, &kCholesterolDiet}},
      {{{key::kCholesterol}}, PageRange(1, 3), {&kCholesterolDiet}},
      {{{key::kHyponatremia}}, Pages({2}), {&kOsmolality}},
      {{{key::kAcidBase}}, AnyPage(), {&kAcidBaseNomogram}},
      {{{key::kBloodGas}}, AnyPage(), {&kAcidBaseNomogram}},
      {{{key::kOsmolality}}, AnyPage(), {&kOsmolalityFormula}},
      {{{key::kInfertility}}, Pages({4}), {&kPcod}},
      {{{key::kInfertility}}, Pages({5}), {&kTemperatureChart, &kClomiphene}},
      {{{key::kInfertility}}, Pages({6}), {&kClomiphene}},
      {{{key::kOcpUse}}, PageRange(2, 3), {&kOcpPotency}},
      {{{key::kUti}}, PageRange(4, 5), {&kUtiTests}},
      {{{key::kSportsPe}}, AnyPage(), {&kSportsClasses}},
      {{{key::kTylenolOd}}, AnyPage(), {&kAcetaminophenNomogram}},
      {{{key::kBiteWounds}}, Pages({1, 2, 3, 5}), {&kRabies}},
      {{{key::kBreastMass}}, PageRange(2, 3), {&kNippleDischarges}},
      {{{key::kPancreatitis}}, AnyPage(), {&kRanson}},
      {{{key::kCrClearance}}, AnyPage(), {&kIdealWeight}},
      {{{key::kPediatricIv}}, AnyPage(), {&kFluidDeficit}},
      {{{"APACHE II - 3"}}, AnyPage(), {&kFio2}},
      {{{"APACHE II - 6"}}, AnyPage(), {&kOrganInsufficiency}},
      {{{key::kCardiacRisk}}, AnyPage(), {&kCardiacRiskModel}},
      {{{key::kHealthMaintenance}}, AnyPage(), {&kPreventionTerms}},
      {{{key::kDrugDosing}}, AnyPage(), {&kRenalDosing}},
      {{{key::kTranslator}}, AnyPage(), {&kInterpreting}},
      {{{key::kPrevent}}, AnyPage(), {&kPreventModel}},
      {{{key::kEgfr}}, AnyPage(), {&kEgfrEquations}},
      {{{key::kLung, key::kPharynxSinus, key::kSystemic, key::kStds}}, AnyPage(), {&kAbbreviations}},
  };
};

const Tables& Built() {
  static const Tables tables;
  return tables;
}

}  // namespace

namespace {

// What adds rows, in the order given; how many of them the table holds.
std::vector<std::vector<MoreInfoRow> (*)()>& RowMakers() {
  static std::vector<std::vector<MoreInfoRow> (*)()> makers;
  return makers;
}
std::size_t rows_made = 0;

// The table's rows, then those added (made at the table's first use).
std::vector<MoreInfoRow>& AllRows() {
  static std::vector<MoreInfoRow> rows = Built().kMoreInfoRows;
  for (; rows_made < RowMakers().size(); ++rows_made) {
    for (const MoreInfoRow& row : RowMakers()[rows_made]()) {
      const std::string_view first =
          row.contexts.exact.empty() ? row.contexts.containing : row.contexts.exact.front();
      const bool known = std::any_of(rows.begin(), rows.end(), [&](const MoreInfoRow& held) {
        return held.contexts.Answers(first) && held.pages.any == row.pages.any &&
               held.pages.pages == row.pages.pages;
      });
      if (!known) rows.push_back(row);
    }
  }
  return rows;
}

}  // namespace

const std::vector<MoreInfoRow>& MoreInfoRows() { return AllRows(); }

void AddMoreInfoRows(std::vector<MoreInfoRow> (*make)()) {
  std::vector<std::vector<MoreInfoRow> (*)()>& makers = RowMakers();
  if (std::find(makers.begin(), makers.end(), make) == makers.end()) makers.push_back(make);
}

void ShowMoreInfoScreens(std::string_view context, int page) {
  ShowMoreInfoFrom(AllRows(), context, page);
}

namespace {

std::vector<MoreInfoRow>::const_iterator FoundRow(const std::vector<MoreInfoRow>& rows,
                                                  std::string_view context, int page) {
  return std::find_if(rows.begin(), rows.end(), [&](const MoreInfoRow& row) {
    return row.pages.Holds(page) && row.contexts.Answers(context);
  });
}

}  // namespace

bool HasMoreInfoScreens(std::string_view context, int page) {
  const std::vector<MoreInfoRow>& rows = Built().kMoreInfoRows;
  return FoundRow(rows, context, page) != rows.end();
}

void ShowMoreInfoFrom(const std::vector<MoreInfoRow>& rows, std::string_view context, int page) {
  const auto found = FoundRow(rows, context, page);
  if (found == rows.end()) return;
  // Each screen is closed, after its key, before the next one opens.
  for (const MoreInfoScreen* screen : found->screens) {
    if (screen->chart != nullptr) {
      screen->chart();
    } else {
      ShowTextScreen(WithContext(screen->screen, context));
    }
  }
}

}  // namespace clinavex
