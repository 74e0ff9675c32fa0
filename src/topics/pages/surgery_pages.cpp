// The pages of the Surgery... topics: Bite wounds, Breast mass, Glasgow coma
// and Pancreatitis. Each page is its steps in drawing order; a flowchart box
// is its lines in the normal colour, each as wide as the box.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp437_glyphs.h"
#include "topics/topic_pages.h"

namespace clinavex {
namespace {

using Lines = std::vector<std::string>;

// Each line blank-padded to `width`, so that a block in the normal colour
// shows as a box of even width.
Lines Padded(std::size_t width, Lines lines) {
  for (std::string& line : lines) line.resize(std::max(width, line.size()), ' ');
  return lines;
}

// A labelled block: the label padded to `width` and ": " on the first line,
// the other lines indented under the first line's text.
Lines Labelled(std::string_view label, std::size_t width, Lines lines) {
  std::string head(label);
  head.resize(width, ' ');
  head += ": ";
  for (std::size_t i = 0; i < lines.size(); ++i) {
    lines[i].insert(0, i == 0 ? head : std::string(head.size(), ' '));
  }
  return lines;
}

// One response line of the coma scale: the part in the first 25 characters,
// the response from the 26th, the points in the 47th.
std::string Score(std::string_view part, std::string_view response, char points) {
  std::string line(part);
  line.resize(25, ' ');
  line += response;
  line.resize(46, ' ');
  return line + points;
}

// The group's pages, each named, then listed by topic. The accessor below
// builds them once, at their first use, not at every start of the program.
PageTable BuildPages() {
  const std::string kRabiesHint = " F4 - rabies ";
  const std::string kRansonHint = " F4 - Ranson criteria ";

  // ---- Bite wounds -----------------------------------------------------------

  const Page kBitesGeneral = {
      Text(AccentColour, 10, 4, {" Bite management (general) "}),
      Text(AccentColour, 45, 4, {kRabiesHint}),
      Text(PageColour, 10, 6,
           {"1. Thorough history and physical",
            "   -- Animal, circumstances (provoked?) and time since the bite",
            "   -- Location, extent and depth; tendon, joint, bone or nerve injury",
            "   -- Infection risk (hand, puncture, host); culture only if infected",
            "   -- Tetanus: Tdap/Td if last dose > 5 years; < 3 doses: vaccine + TIG",
            "   -- Risk of rabies: species, behaviour, rabies in local animals"}),
      Text(PageColour, 10, 13,
           {"2. Anesthesia",
            "   -- Regional (nerve or digital) block preferred: infiltrating a",
            "      contaminated wound distorts its edges and may spread bacteria",
            "   -- Avoid epinephrine: vasoconstriction in a contaminated wound",
            "      raises the risk of infection"}),
      Text(PageColour, 10, 19,
           {"3. Preparation",
            "   -- Copious pressure irrigation with saline (35 ml syringe, 19 G",
            "      needle); debride devitalised tissue; no scrubbing in the wound",
            "   -- 1% povidone-iodine on surrounding skin only, not in the wound"}),
  };

  const Page kBitesDog = {
      Text(AccentColour, 10, 4, {" Specific bites: dog "}),
      Text(AccentColour, 45, 4, {kRabiesHint}),
      Text(PageColour, 10, 6,
           {"Close primarily if seen within 6 hours, thoroughly cleaned and not",
            "infected, except wounds of the hand or foot (distal extremity): leave",
            "these open for delayed closure. Facial wounds are closed after careful",
            "irrigation; consider a plastic surgeon for complex facial wounds."}),
      Text(PageColour, 10, 11,
           {"Organism:  < 24 hours: Pasteurella (canis, multocida), streptococci",
            "           > 24 hours: Staph. aureus, streptococci, anaerobes",
            "           Capnocytophaga: sepsis risk in asplenia, alcohol misuse"}),
      Text(PageColour, 10, 15,
           {"Antibiotic: < 24 and > 24 hours alike: amoxicillin-clavulanate",
            "           875/125 mg PO bid (Pasteurella, Staph, strep, anaerobes);",
            "           IV ampicillin-sulbactam. Penicillin allergy: doxycycline,",
            "           or TMP-SMX plus metronidazole or clindamycin"}),
      // Pre-emptive treatment of high-risk dog bites is the accepted practice,
      // so the rule is qualified on the next two rows.
      Text(PageColour, 10, 20,
           {"Prophylaxis: not recommended for low-risk wounds. Give 3-5 days of the",
            "           above for hand, face, genital or puncture wounds, closed",
            "           wounds, immunocompromise, asplenia or liver disease"}),
  };

  const Page kBitesCat = {
      Text(AccentColour, 10, 4, {" Specific bites: cat "}),
      Text(AccentColour, 45, 4, {kRabiesHint}),
      Text(PageColour, 10, 6,
           {"Cat bites are mostly deep punctures and infect far more often than",
            "dog bites; on the hand they may reach tendon sheath, joint or bone.",
            "Do not close puncture wounds. Consider delayed primary closure",
            "(after 3-5 days) for complicated lacerations.",
            "Antibiotics are always given."}),
      Text(PageColour, 10, 12,
           {"Organism:  Pasteurella multocida; also streptococci, Staph, anaerobes"}),
      Text(PageColour, 10, 14,
           {"Antibiotic: amoxicillin-clavulanate 875/125 mg PO bid; IV ampicillin-",
            "           sulbactam. Penicillin allergy: doxycycline or moxifloxacin"}),
      Text(PageColour, 10, 17, {"Prophylaxis: recommended (use one of above antibiotics)"}),
  };

  const Page kBitesHuman = {
      Text(AccentColour, 10, 4, {" Specific bites: human "}),
      Text(PageColour, 10, 6,
           {"Human bites, including clenched-fist injuries over the knuckles, carry",
            "a high risk of infection. Close only facial wounds, after thorough",
            "irrigation; leave the others open.",
            "Antibiotics are always given; assess hepatitis B, C and HIV exposure.",
            "Any wound over a joint (fist injury): X-ray, orthopaedic or hand",
            "surgery consultation for exploration, and IV antibiotics."}),
      Text(PageColour, 10, 13,
           {"Organism:  streptococci, Staph. aureus, Eikenella corrodens and oral",
            "           anaerobes (Prevotella, Fusobacterium, Peptostreptococcus)"}),
      Text(PageColour, 10, 16,
           {"Antibiotic: amoxicillin-clavulanate 875/125 mg PO bid; IV ampicillin-",
            "           sulbactam. Allergy: doxycycline, or TMP-SMX + metronidazole"}),
      Text(PageColour, 10, 19, {"Prophylaxis: recommended."}),
  };

  // Rabies is a risk after bites of bats and wild carnivores; rodents almost
  // never carry it, so the rat is named apart.
  const Page kBitesOther = {
      Text(AccentColour, 10, 4, {" Specific bites: other animal "}),
      Text(AccentColour, 45, 4, {kRabiesHint}),
      Text(PageColour, 10, 6,
           {"Bat, raccoon, skunk, fox: start rabies post-exposure prophylaxis",
            "unless the animal tests negative; bat contact counts even without a",
            "visible bite. Rats and other rodents: rabies is rare, PEP seldom",
            "needed. All: prophylactic antibiotics; call the health department."}),
  };

  // ---- Breast mass -----------------------------------------------------------

  const Page kBreastIntroduction = {
      Box(NormalColour, 8, 4, 58, 14),
      Text(NormalColour, 10, 6,
           Padded(43, {"This protocol aids the evaluation of a",
                       "breast mass in an adult woman with no",
                       "previous breast malignancy. Evaluation",
                       "must always be individualised. Imaging",
                       "(ultrasound; mammogram from age 30) now",
                       "usually comes before aspiration or biopsy",
                       "(ACR Appropriateness Criteria, 2022)."})),
  };

  const Page kBreastHistory = {
      Text(AccentColour, 10, 3,
           {std::string(47, ' '), " Begin with a careful H & P:                   "}),
      Text(NormalColour, 10, 5,
           Padded(47, {"",
                       " History:  duration and any change, prior",
                       "           masses, nipple discharge, relation",
                       "           to menses, trauma, prior breast",
                       "           surgery or disease, hormone use,",
                       "           breast or ovarian cancer in a",
                       "           first-degree relative",
                       "",
                       " Physical: skin changes (dimpling, redness,",
                       "           nipple retraction); size, location;",
                       "           consistency and mobility; discharge",
                       "           that can be elicited (which duct?);",
                       "           axillary and supraclavicular nodes"})),
      Text(AccentColour, 22, 19, {" F4 - discharges "}),
  };

  // Imaging before any needle: ultrasound under 30, mammogram and
  // ultrasound from 30; an image-guided core biopsy of anything
  // suspicious; aspiration only for a simple cyst, and a bloody aspirate or
  // a mass that persists goes on to imaging and core biopsy (ACR
  // Appropriateness Criteria: Palpable Breast Masses, 2022; NCCN Breast
  // Cancer Screening and Diagnosis guideline); a probably benign finding
  // has short-interval follow-up or a biopsy (ACR BI-RADS Atlas, 5th ed.,
  // 2013).
  const Page kBreastSolitary = {
      Text(NormalColour, 5, 4, {" Breast mass(es) ", " noted on physi- ", " cal examination "}),
      RightArrow(5, 23, 33),
      Text(PageColour, 24, 4, {"solitary"}),
      Text(NormalColour, 35, 4, {" Imaging:      ", " US if < 30 y, ", " mammo+US >=30 "}),
      DownArrow(38, 7, 9),
      Text(PageColour, 39, 8, {"benign"}),
      RightArrow(5, 51, 56),
      Text(PageColour, 50, 4, {"suspicious"}),
      Text(NormalColour, 58, 5, {" Core biopsy "}),
      Text(NormalColour, 36, 10, {" Simple cyst? "}),
      RightArrow(10, 51, 56),
      Text(PageColour, 52, 9, {"no"}),
      DownArrow(38, 11, 14),
      Text(PageColour, 39, 12, {"yes"}),
      Text(NormalColour, 58, 10, {" Probably benign: ", " US in 6 months   ", " or core biopsy   "}),
      Text(NormalColour, 36, 15, {" Aspirate if    ", " painful; bloody", " or persists?   "}),
      RightArrow(16, 52, 56),
      Text(PageColour, 53, 15, {"yes"}),
      DownArrow(38, 18, 19),
      Text(PageColour, 39, 18, {"no"}),
      Text(NormalColour, 58, 15, {" Imaging and ", " core biopsy "}),
      Text(NormalColour, 36, 20, {" Clinical f/u and ", " routine screening"}),
      // Negative imaging does not clear a mass that is suspicious on
      // examination (ACR Appropriateness Criteria: Palpable Breast Masses).
      Text(NormalColour, 58, 19,
           {" Suspicious on exam,", " imaging negative:  ", " biopsy or surgeon  "}),
      // The "multiple" branch runs down the left edge and goes on next page.
      DownArrow(11, 8, 22),
      Text(PageColour, 13, 10, {"multiple"}),
      Text(AccentColour, 15, 15, {" F4 - nipple ", "   discharge "}),
  };

  const Page kBreastMultiple = {
      DownArrow(11, 2, 3),
      Text(NormalColour, 5, 4, {" Reexamine patient ", " post-menstrually  "}),
      RightArrow(5, 25, 39),
      Text(PageColour, 26, 3, {"masses do", "not persist"}),
      DownArrow(11, 6, 10),
      Text(PageColour, 12, 7, {" masses", " persist"}),
      Text(NormalColour, 41, 5, {" US/mammogram "}),
      RightArrow(5, 56, 60),
      Text(PageColour, 56, 4, {"(-)"}),
      DownArrow(44, 6, 11),
      Text(PageColour, 45, 7, {" (+)"}),
      Text(NormalColour, 62, 4, {" Routine      ", " screening    "}),
      Text(NormalColour, 42, 12, {" Core biopsy "}),
      RightArrow(12, 23, 41),
      Text(PageColour, 26, 11, {"yes"}),
      DownArrow(11, 13, 16),
      Text(PageColour, 13, 14, {"no"}),
      Text(NormalColour, 5, 11, {" Imaging: any    ", " suspicious?     "}),
      Text(NormalColour, 5, 17, {" US in 6 months "}),
      // A mass that grows turns up to the biopsy: the arrowhead becomes a
      // corner and the line climbs to just under the biopsy box.
      RightArrow(17, 22, 44),
      Text(PageColour, 24, 16, {"grows"}),
      Glyph(44, 17, kSingleBottomRight),
      Glyph(44, 14, kSingleVertical),
      Glyph(44, 15, kSingleVertical),
      Glyph(44, 16, kSingleVertical),
      Glyph(45, 13, kTriangleUp),
      DownArrow(11, 18, 20),
      Text(PageColour, 12, 19, {" stable"}),
      Text(NormalColour, 5, 21,
           {" Stable: imaging f/u as advised;", " biopsy if mass changes/enlarges"}),
  };

  // ---- Glasgow coma ----------------------------------------------------------

  const Page kComaIntroduction = {
      Box(NormalColour, 8, 5, 56, 13),
      Text(NormalColour, 10, 7,
           Padded(44, {"The Glasgow Coma Scale grades consciousness",
                       "and estimates prognosis after neurologic",
                       "injury from three responses: eye opening,",
                       "best verbal and best motor response. Record",
                       "each part and the total (E2 V3 M5 = 10)."})),
  };

  const Page kComaScoring = {
      Text(NormalColour, 5, 2, {" Add the appropriate # of points for parts 1-3: "}),
      Text(PageColour, 5, 4,
           {Score("1. Eye opening response:", "spontaneous", '4'), Score("", "to voice", '3'),
            Score("", "to pain", '2'), Score("", "none", '1')}),
      Text(PageColour, 5, 9,
           {Score("2. Best verbal response:", "oriented", '5'), Score("", "confused", '4'),
            Score("", "inappropriate words", '3'), Score("", "incomprehensible", '2'),
            Score("", "none", '1')}),
      Text(PageColour, 5, 15,
           {Score("3. Best motor response:", "obeys commands", '6'),
            Score("", "localizes (pain)", '5'), Score("", "withdraws (pain)", '4'),
            Score("", "flexion (pain)", '3'), Score("", "extension (pain)", '2'),
            Score("", "none", '1')}),
      Text(PageColour, 5, 21, {std::string(44, ' ') + "====="}),
      Text(AccentColour, 8, 22, {" Glasgow Coma Score ---> Sum of 1+2+3:   3-15 "}),
  };

  const Page kComaPrognosis = {
      Text(AccentColour, 10, 4, {" Prognosis: "}),
      Text(PageColour, 10, 6,
           {"A score below 7 carries a poor prognosis, especially in coma not due",
            "to trauma when no reversible cause (drugs, metabolic) can be found",
            "and corrected. A score of 8 or less is severe: protect the airway."}),
  };

  // ---- Pancreatitis ----------------------------------------------------------

  const Page kPancreatitisPresentation = {
      Text(AccentColour, 10, 3, {" Pancreatitis: Presentation "}),
      Text(AccentColour, 50, 3, {kRansonHint}),
      Text(PageColour, 10, 5,
           Labelled("History", 15,
                    {"steady, boring epigastric pain", "radiates to the back in about 50%",
                     "onset often 12-24 hours after an alcohol binge", "or a large fatty meal",
                     "nausea and vomiting", "eased by sitting forward",
                     "if severe: fever, dyspnea, hypotension, shock,", "confusion or coma"})),
      Text(PageColour, 10, 14,
           Labelled("Past med hx", 15, {"gallstones, alcohol use, hypertriglyceridemia, drugs"})),
      Text(PageColour, 10, 16,
           Labelled("Physical exam", 15,
                    {"epigastric tenderness and guarding, distension,",
                     "reduced bowel sounds, fever, tachycardia; rarely",
                     "flank or periumbilical bruising (Grey Turner, Cullen)"})),
      // Lipase stays raised longer and is more specific than amylase.
      Text(PageColour, 10, 20,
           Labelled("Laboratory", 15,
                    {"lipase > 3 x upper limit (preferred to amylase);",
                     "WBC, glucose and LFTs raised; calcium low if severe"})),
  };

  const Page kPancreatitisDifferential = {
      Text(AccentColour, 10, 3, {"Pancreatitis: Differential Diagnosis "}),
      Text(AccentColour, 50, 3, {kRansonHint}),
      Text(PageColour, 10, 5,
           {"Abdominal abscess", "Acute cholecystitis", "Aortic aneurysm", "Appendicitis",
            "Familial Mediterranean fever", "Gastritis/dyspepsia", "Ischemic bowel",
            "Myocardial infarction", "Peptic ulcer disease", "Porphyria", "Renal lithiasis/colic",
            "Small bowel obstruction"}),
  };

  const Page kPancreatitisCauses = {
      Text(AccentColour, 10, 3, {" Pancreatitis: Causes "}),
      Text(AccentColour, 45, 3, {kRansonHint}),
      Text(PageColour, 10, 6, {"Major : Gallstones (biliary tract disease)", "        Alcoholism"}),
      Text(PageColour, 10, 9,
           {"Minor : Hypertriglyceridemia",
            "        Post-traumatic",
            "        Post-operative, post-ERCP",
            "        Post-renal transplant",
            "        Peptic ulcer disease (penetrating)",
            "        Infection (mumps, CMV, others)",
            "        Hypercalcemia"}),
      // The drug column starts at the 38th character of the minor causes' lines.
      Text(PageColour, 47, 9,
           {"Drugs: Azathioprine, 6-MP",
            "       Thiazides, valproate",
            "       Sulfonamides, others"}),
      Text(PageColour, 10, 17,
           {"Rare  : Pancreatic cancer      (rare)", "        Cystic fibrosis        (rare)",
            "        Vasculitic disease     (rare)", "        Ischemia               (rare)"}),
  };

  // Moderate goal-directed fluids and early oral feeding have replaced
  // aggressive fluids and routine bowel rest with nasogastric suction.
  const Page kPancreatitisTreatment = {
      Text(AccentColour, 10, 3, {" Pancreatitis: Treatment "}),
      Text(AccentColour, 50, 3, {kRansonHint}),
      Text(PageColour, 10, 5,
           Labelled("Basic", 14,
                    {"IV fluids, preferably lactated Ringer's, at a",
                     "moderate, goal-directed rate (avoid overload)",
                     "early oral feeding as tolerated; NG suction only",
                     "for ileus or vomiting; no prophylactic antibiotics",
                     "analgesia (opioids if needed); follow closely:",
                     "calcium, glucose, WBC, oxygenation, BP, urine output"})),
      Text(PageColour, 10, 12,
           Labelled("Complications", 14,
                    {"acute renal failure",
                     "ARDS, pleural effusion",
                     "cardiovascular collapse (shock)",
                     "GI bleeding",
                     "electrolyte imbalance (low calcium, magnesium)"})),
      Text(PageColour, 10, 18,
           Labelled("Surgery", 14,
                    {"consult for symptomatic pseudocyst, abscess or",
                     "infected necrosis (drain, ideally after 4 weeks),",
                     "cholangitis (urgent ERCP) or failure of standard",
                     "therapy; mild biliary case: cholecystectomy same stay"})),
  };

  // The topics in the order the page procedure tests them.
  return {
      {"Breast mass", {kBreastIntroduction, kBreastHistory, kBreastSolitary, kBreastMultiple}},
      {"Glasgow coma", {kComaIntroduction, kComaScoring, kComaPrognosis}},
      {"Bite wounds", {kBitesGeneral, kBitesDog, kBitesCat, kBitesHuman, kBitesOther}},
      {"Pancreatitis",
       {kPancreatitisPresentation, kPancreatitisDifferential, kPancreatitisCauses,
        kPancreatitisTreatment}},
  };
}

}  // namespace

const PageTable& SurgeryPages() {
  static const PageTable table = BuildPages();
  return table;
}

}  // namespace clinavex
