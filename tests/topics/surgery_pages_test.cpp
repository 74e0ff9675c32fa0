// The Surgery pages: one golden picture per page, drawn as the viewer draws
// it, and where each topic ends.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/page_picture.h"
#include "support/screen_harness.h"
#include "topics/topic_pages.h"

namespace clinavex {
namespace {

using namespace testing;

constexpr std::string_view kGroup = "Surgery...";

class SurgeryPages : public ScreenTest {};

std::string Repeated(std::string_view piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

struct Golden {
  std::string_view topic;
  int page;
  PagePicture picture;
};

// Page-window rows 1 to 23 (trailing blanks and empty last rows left out);
// colour letters: blank page colour, N normal, A accent.
const Golden kGoldens[] = {
    {"Bite wounds",
     1,
     {{"",
       "",
       "",
       "          Bite management (general)          F4 - rabies",
       "",
       "         1. Thorough history and physical",
       "            -- Animal, circumstances (provoked?) and time since the bite",
       "            -- Location, extent and depth; tendon, joint, bone or nerve injury",
       "            -- Infection risk (hand, puncture, host); culture only if infected",
       "            -- Tetanus: Tdap/Td if last dose > 5 years; < 3 doses: vaccine + TIG",
       "            -- Risk of rabies: species, behaviour, rabies in local animals",
       "",
       "         2. Anesthesia",
       "            -- Regional (nerve or digital) block preferred: infiltrating a",
       "               contaminated wound distorts its edges and may spread bacteria",
       "            -- Avoid epinephrine: vasoconstriction in a contaminated wound",
       "               raises the risk of infection",
       "",
       "         3. Preparation",
       "            -- Copious pressure irrigation with saline (35 ml syringe, 19 G",
       "               needle); debride devitalised tissue; no scrubbing in the wound",
       "            -- 1% povidone-iodine on surrounding skin only, not in the wound"},
      {"", "", "", "         AAAAAAAAAAAAAAAAAAAAAAAAAAA        AAAAAAAAAAAAA"}}},
    {"Bite wounds",
     2,
     {{"",
       "",
       "",
       "          Specific bites: dog                F4 - rabies",
       "",
       "         Close primarily if seen within 6 hours, thoroughly cleaned and not",
       "         infected, except wounds of the hand or foot (distal extremity): leave",
       "         these open for delayed closure. Facial wounds are closed after careful",
       "         irrigation; consider a plastic surgeon for complex facial wounds.",
       "",
       "         Organism:  < 24 hours: Pasteurella (canis, multocida), streptococci",
       "                    > 24 hours: Staph. aureus, streptococci, anaerobes",
       "                    Capnocytophaga: sepsis risk in asplenia, alcohol misuse",
       "",
       "         Antibiotic: < 24 and > 24 hours alike: amoxicillin-clavulanate",
       "                    875/125 mg PO bid (Pasteurella, Staph, strep, anaerobes);",
       "                    IV ampicillin-sulbactam. Penicillin allergy: doxycycline,",
       "                    or TMP-SMX plus metronidazole or clindamycin",
       "",
       "         Prophylaxis: not recommended for low-risk wounds. Give 3-5 days of the",
       "                    above for hand, face, genital or puncture wounds, closed",
       "                    wounds, immunocompromise, asplenia or liver disease"},
      {"", "", "", "         AAAAAAAAAAAAAAAAAAAAA              AAAAAAAAAAAAA"}}},
    {"Bite wounds",
     3,
     {{"", "", "", "          Specific bites: cat                F4 - rabies", "",
       "         Cat bites are mostly deep punctures and infect far more often than",
       "         dog bites; on the hand they may reach tendon sheath, joint or bone.",
       "         Do not close puncture wounds. Consider delayed primary closure",
       "         (after 3-5 days) for complicated lacerations.",
       "         Antibiotics are always given.", "",
       "         Organism:  Pasteurella multocida; also streptococci, Staph, anaerobes", "",
       "         Antibiotic: amoxicillin-clavulanate 875/125 mg PO bid; IV ampicillin-",
       "                    sulbactam. Penicillin allergy: doxycycline or moxifloxacin", "",
       "         Prophylaxis: recommended (use one of above antibiotics)"},
      {"", "", "", "         AAAAAAAAAAAAAAAAAAAAA              AAAAAAAAAAAAA"}}},
    {"Bite wounds",
     4,
     {{"", "", "", "          Specific bites: human", "",
       "         Human bites, including clenched-fist injuries over the knuckles, carry",
       "         a high risk of infection. Close only facial wounds, after thorough",
       "         irrigation; leave the others open.",
       "         Antibiotics are always given; assess hepatitis B, C and HIV exposure.",
       "         Any wound over a joint (fist injury): X-ray, orthopaedic or hand",
       "         surgery consultation for exploration, and IV antibiotics.", "",
       "         Organism:  streptococci, Staph. aureus, Eikenella corrodens and oral",
       "                    anaerobes (Prevotella, Fusobacterium, Peptostreptococcus)", "",
       "         Antibiotic: amoxicillin-clavulanate 875/125 mg PO bid; IV ampicillin-",
       "                    sulbactam. Allergy: doxycycline, or TMP-SMX + metronidazole", "",
       "         Prophylaxis: recommended."},
      {"", "", "", "         AAAAAAAAAAAAAAAAAAAAAAA"}}},
    {"Bite wounds",
     5,
     {{"", "", "", "          Specific bites: other animal       F4 - rabies", "",
       "         Bat, raccoon, skunk, fox: start rabies post-exposure prophylaxis",
       "         unless the animal tests negative; bat contact counts even without a",
       "         visible bite. Rats and other rodents: rabies is rare, PEP seldom",
       "         needed. All: prophylactic antibiotics; call the health department."},
      {"", "", "", "         AAAAAAAAAAAAAAAAAAAAAAAAAAAAAA     AAAAAAAAAAAAA"}}},
    {"Breast mass",
     1,
   {{
     "",
     "",
     "",
     "       ╔═════════════════════════════════════════════════╗",
     "       ║                                                 ║",
     "       ║ This protocol aids the evaluation of a          ║",
     "       ║ breast mass in an adult woman with no           ║",
     "       ║ previous breast malignancy. Evaluation          ║",
     "       ║ must always be individualised. Imaging          ║",
     "       ║ (ultrasound; mammogram from age 30) now         ║",
     "       ║ usually comes before aspiration or biopsy       ║",
     "       ║ (ACR Appropriateness Criteria, 2022).           ║",
     "       ║                                                 ║",
     "       ╚═════════════════════════════════════════════════╝",
    }, {
     "",
     "",
     "",
     "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
     "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
     "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
     "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
     "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
     "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
     "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
     "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
     "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
     "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
     "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
    }}},
    {"Breast mass",
     2,
     {{"", "", "", "          Begin with a careful H & P:", "",
       "          History:  duration and any change, prior",
       "                    masses, nipple discharge, relation",
       "                    to menses, trauma, prior breast",
       "                    surgery or disease, hormone use,",
       "                    breast or ovarian cancer in a",
       "                    first-degree relative", "",
       "          Physical: skin changes (dimpling, redness,",
       "                    nipple retraction); size, location;",
       "                    consistency and mobility; discharge",
       "                    that can be elicited (which duct?);",
       "                    axillary and supraclavicular nodes", "",
       "                      F4 - discharges"},
      {"", "", "         AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
       "         AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "         NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN", "",
       "                     AAAAAAAAAAAAAAAAA"}}},
    {"Breast mass",
     3,
   {{
     "",
     "",
     "",
     "     Breast mass(es)   solitary    Imaging:      suspicious",
     "     noted on physi-  ──────────►  US if < 30 y,  ─────►  Core biopsy",
     "     cal examination               mammo+US >=30",
     "                                     │",
     "          │                          │benign",
     "          │                          ▼             no",
     "          │ multiple                Simple cyst?  ─────►  Probably benign:",
     "          │                          │                    US in 6 months",
     "          │                          │yes                 or core biopsy",
     "          │                          │",
     "          │                          ▼",
     "          │    F4 - nipple          Aspirate if     yes   Imaging and",
     "          │      discharge          painful; bloody────►  core biopsy",
     "          │                         or persists?",
     "          │                          │no",
     "          │                          ▼                    Suspicious on exam,",
     "          │                         Clinical f/u and      imaging negative:",
     "          │                         routine screening     biopsy or surgeon",
     "          ▼",
    }, {
     "",
     "",
     "",
     "    NNNNNNNNNNNNNNNNN             NNNNNNNNNNNNNNN",
     "    NNNNNNNNNNNNNNNNN             NNNNNNNNNNNNNNN        NNNNNNNNNNNNN",
     "    NNNNNNNNNNNNNNNNN             NNNNNNNNNNNNNNN",
     "",
     "",
     "",
     "                                   NNNNNNNNNNNNNN        NNNNNNNNNNNNNNNNNN",
     "                                                         NNNNNNNNNNNNNNNNNN",
     "                                                         NNNNNNNNNNNNNNNNNN",
     "",
     "",
     "              AAAAAAAAAAAAA        NNNNNNNNNNNNNNNN      NNNNNNNNNNNNN",
     "              AAAAAAAAAAAAA        NNNNNNNNNNNNNNNN      NNNNNNNNNNNNN",
     "                                   NNNNNNNNNNNNNNNN",
     "",
     "                                                         NNNNNNNNNNNNNNNNNNNN",
     "                                   NNNNNNNNNNNNNNNNNN    NNNNNNNNNNNNNNNNNNNN",
     "                                   NNNNNNNNNNNNNNNNNN    NNNNNNNNNNNNNNNNNNNN",
    }}},
    {"Breast mass",
     4,
   {{
     "",
     "          │",
     "          ▼              masses do",
     "     Reexamine patient   not persist                   (-)    Routine",
     "     post-menstrually   ──────────────►  US/mammogram  ────►  screening",
     "          │                                │",
     "          │ masses                         │ (+)",
     "          │ persist                        │",
     "          │                                │",
     "          ▼                                │",
     "     Imaging: any        yes               ▼",
     "     suspicious?      ──────────────────► Core biopsy",
     "          │                                 ▲",
     "          │ no                             │",
     "          │                                │",
     "          ▼            grows               │",
     "     US in 6 months  ──────────────────────┘",
     "          │",
     "          │ stable",
     "          ▼",
     "     Stable: imaging f/u as advised;",
     "     biopsy if mass changes/enlarges",
    }, {
     "",
     "",
     "",
     "    NNNNNNNNNNNNNNNNNNN                                      NNNNNNNNNNNNNN",
     "    NNNNNNNNNNNNNNNNNNN                 NNNNNNNNNNNNNN       NNNNNNNNNNNNNN",
     "",
     "",
     "",
     "",
     "",
     "    NNNNNNNNNNNNNNNNN",
     "    NNNNNNNNNNNNNNNNN                    NNNNNNNNNNNNN",
     "",
     "",
     "",
     "",
     "    NNNNNNNNNNNNNNNN",
     "",
     "",
     "",
     "    NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
     "    NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
    }}},
    {"Glasgow coma",
     1,
     {{"", "", "", "", "       ╔═══════════════════════════════════════════════╗",
       "       ║                                               ║",
       "       ║ The Glasgow Coma Scale grades consciousness   ║",
       "       ║ and estimates prognosis after neurologic      ║",
       "       ║ injury from three responses: eye opening,     ║",
       "       ║ best verbal and best motor response. Record   ║",
       "       ║ each part and the total (E2 V3 M5 = 10).      ║",
       "       ║                                               ║",
       "       ╚═══════════════════════════════════════════════╝"},
      {"", "", "", "", "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "       NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN"}}},
    {"Glasgow coma",
     2,
     {{"",
       "     Add the appropriate # of points for parts 1-3:",
       "",
       "    1. Eye opening response: spontaneous          4",
       "                             to voice             3",
       "                             to pain              2",
       "                             none                 1",
       "",
       "    2. Best verbal response: oriented             5",
       "                             confused             4",
       "                             inappropriate words  3",
       "                             incomprehensible     2",
       "                             none                 1",
       "",
       "    3. Best motor response:  obeys commands       6",
       "                             localizes (pain)     5",
       "                             withdraws (pain)     4",
       "                             flexion (pain)       3",
       "                             extension (pain)     2",
       "                             none                 1",
       "                                                =====",
       "        Glasgow Coma Score ---> Sum of 1+2+3:   3-15"},
      {"", "    NNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNNN",
       "", "",
       "", "",
       "", "",
       "", "",
       "", "",
       "", "",
       "", "",
       "", "",
       "", "",
       "", "       AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"}}},
    {"Glasgow coma",
     3,
     {{"", "", "", "          Prognosis:", "",
       "         A score below 7 carries a poor prognosis, especially in coma not due",
       "         to trauma when no reversible cause (drugs, metabolic) can be found",
       "         and corrected. A score of 8 or less is severe: protect the airway."},
      {"", "", "", "         AAAAAAAAAAAA"}}},
    {"Pancreatitis",
     1,
     {{"",
       "",
       "          Pancreatitis: Presentation              F4 - Ranson criteria",
       "",
       "         History        : steady, boring epigastric pain",
       "                          radiates to the back in about 50%",
       "                          onset often 12-24 hours after an alcohol binge",
       "                          or a large fatty meal",
       "                          nausea and vomiting",
       "                          eased by sitting forward",
       "                          if severe: fever, dyspnea, hypotension, shock,",
       "                          confusion or coma",
       "",
       "         Past med hx    : gallstones, alcohol use, hypertriglyceridemia, drugs",
       "",
       "         Physical exam  : epigastric tenderness and guarding, distension,",
       "                          reduced bowel sounds, fever, tachycardia; rarely",
       "                          flank or periumbilical bruising (Grey Turner, Cullen)",
       "",
       "         Laboratory     : lipase > 3 x upper limit (preferred to amylase);",
       "                          WBC, glucose and LFTs raised; calcium low if severe"},
      {"", "", "         AAAAAAAAAAAAAAAAAAAAAAAAAAAA            AAAAAAAAAAAAAAAAAAAAAA"}}},
    {"Pancreatitis",
     2,
     {{"", "", "         Pancreatitis: Differential Diagnosis     F4 - Ranson criteria", "",
       "         Abdominal abscess", "         Acute cholecystitis", "         Aortic aneurysm",
       "         Appendicitis", "         Familial Mediterranean fever",
       "         Gastritis/dyspepsia", "         Ischemic bowel", "         Myocardial infarction",
       "         Peptic ulcer disease", "         Porphyria", "         Renal lithiasis/colic",
       "         Small bowel obstruction"},
      {"", "", "         AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA   AAAAAAAAAAAAAAAAAAAAAA"}}},
    {"Pancreatitis",
     3,
     {{"",
       "",
       "          Pancreatitis: Causes               F4 - Ranson criteria",
       "",
       "",
       "         Major : Gallstones (biliary tract disease)",
       "                 Alcoholism",
       "",
       "         Minor : Hypertriglyceridemia         Drugs: Azathioprine, 6-MP",
       "                 Post-traumatic                      Thiazides, valproate",
       "                 Post-operative, post-ERCP           Sulfonamides, others",
       "                 Post-renal transplant",
       "                 Peptic ulcer disease (penetrating)",
       "                 Infection (mumps, CMV, others)",
       "                 Hypercalcemia",
       "",
       "         Rare  : Pancreatic cancer      (rare)",
       "                 Cystic fibrosis        (rare)",
       "                 Vasculitic disease     (rare)",
       "                 Ischemia               (rare)"},
      {"", "", "         AAAAAAAAAAAAAAAAAAAAAA             AAAAAAAAAAAAAAAAAAAAAA"}}},
    {"Pancreatitis",
     4,
     {{"",
       "",
       "          Pancreatitis: Treatment                 F4 - Ranson criteria",
       "",
       "         Basic         : IV fluids, preferably lactated Ringer's, at a",
       "                         moderate, goal-directed rate (avoid overload)",
       "                         early oral feeding as tolerated; NG suction only",
       "                         for ileus or vomiting; no prophylactic antibiotics",
       "                         analgesia (opioids if needed); follow closely:",
       "                         calcium, glucose, WBC, oxygenation, BP, urine output",
       "",
       "         Complications : acute renal failure",
       "                         ARDS, pleural effusion",
       "                         cardiovascular collapse (shock)",
       "                         GI bleeding",
       "                         electrolyte imbalance (low calcium, magnesium)",
       "",
       "         Surgery       : consult for symptomatic pseudocyst, abscess or",
       "                         infected necrosis (drain, ideally after 4 weeks),",
       "                         cholangitis (urgent ERCP) or failure of standard",
       "                         therapy; mild biliary case: cholecystectomy same stay"},
      {"", "", "         AAAAAAAAAAAAAAAAAAAAAAAAA               AAAAAAAAAAAAAAAAAAAAAA"}}},
};

TEST_F(SurgeryPages, EveryPageMatchesItsPicture) {
  for (const Golden& golden : kGoldens) {
    SCOPED_TRACE(std::string(golden.topic) + " page " + std::to_string(golden.page));
    ExpectPicture(DrawnPage(kGroup, golden.topic, golden.page), golden.picture);
  }
}

// The notice, with its beep, on the page after the last content page, and
// nothing at all on the page after that.
TEST_F(SurgeryPages, EachTopicEndsWithTheNoticeAndThenNothing) {
  const PagePicture empty;
  const struct {
    std::string_view topic;
    int notice_page;
  } kEnds[] = {{"Bite wounds", 6}, {"Breast mass", 5}, {"Glasgow coma", 4}, {"Pancreatitis", 5}};
  for (const auto& end : kEnds) {
    SCOPED_TRACE(end.topic);
    terminal().ClearTones();
    const PagePicture notice = DrawnPage(kGroup, end.topic, end.notice_page);
    EXPECT_EQ(notice.text[9], "                            ║  End of topic...  ║");
    ASSERT_EQ(terminal().tones().size(), 1u);
    EXPECT_EQ(terminal().tones()[0].hertz, 200u);

    terminal().ClearTones();
    ExpectPicture(DrawnPage(kGroup, end.topic, end.notice_page + 1), empty);
    EXPECT_TRUE(terminal().tones().empty());
  }
}

TEST_F(SurgeryPages, UnknownTopicsAndPagesDrawNothing) {
  const PagePicture empty;
  ExpectPicture(DrawnPage(kGroup, "Appendicitis", 1), empty);
  ExpectPicture(DrawnPage(kGroup, "breast mass", 1), empty);  // names compare exactly
  ExpectPicture(DrawnPage(kGroup, "Breast mass", 0), empty);
  ExpectPicture(DrawnPage("Medicine...", "Breast mass", 1), empty);  // not that group's topic
}

// Details a reader checks first: the rabies hint on every bite page but the
// human one, and the corner where a mass that grows turns up to the biopsy.
TEST_F(SurgeryPages, HintsAndTheFollowUpCorner) {
  for (int page = 1; page <= 5; ++page) {
    const PagePicture drawn = DrawnPage(kGroup, "Bite wounds", page);
    EXPECT_EQ(drawn.text[3].find("F4 - rabies") != std::string::npos, page != 4) << page;
  }
  const PagePicture breast = DrawnPage(kGroup, "Breast mass", 4);
  EXPECT_EQ(breast.text[16], "     US in 6 months  " + Repeated("─", 22) + "┘") << "┘ at (44, 17)";
  EXPECT_EQ(breast.text[12], std::string(10, ' ') + "│" + std::string(33, ' ') + "▲")
      << "▲ at (45, 13), beside the line";
}

}  // namespace
}  // namespace clinavex
