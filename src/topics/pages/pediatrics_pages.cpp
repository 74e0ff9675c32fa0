// The pages of the Pediatrics... topics: Exanthems, Sports PE, Tylenol OD
// and UTI.
#include <array>
#include <string_view>

#include "base/cp437_glyphs.h"
#include "topics/topic_pages.h"

namespace clinavex {
namespace {

// One connector glyph, and a run of ─ from column `from` to `to`, in the
// page colour.
PageStep Join(int column, int row, char glyph) {
  return Text(PageColour, column, row, {std::string(1, glyph)});
}
PageStep Rule(int row, int from, int to) {
  return Text(PageColour, from, row,
              {std::string(static_cast<std::size_t>(to - from + 1), kSingleHorizontal)});
}

std::string Padded(std::string_view text, std::size_t width) {
  std::string line(text);
  line.resize(width, ' ');
  return line;
}

// ---------------------------------------------------------------- Exanthems

struct Exanthem {
  int row;
  std::vector<std::string> disease;  // as written, over several rows
  std::string incubation;
  std::vector<std::string> prodrome;
  std::vector<std::string> signs;
};

// A table page: the column heads, then each disease's four text columns.
Page ExanthemPage(const std::vector<Exanthem>& diseases) {
  Page page = {
      Text(AccentColour, 2, 4, {" Disease "}),
      Text(AccentColour, 13, 4, {" Incubation "}),
      Text(AccentColour, 30, 4, {" Prodrome "}),
      Text(AccentColour, 50, 4, {" Exanthem/other signs "}),
  };
  for (const Exanthem& d : diseases) {
    page.push_back(Text(PageColour, 2, d.row, d.disease));
    page.push_back(Text(PageColour, 15, d.row, {d.incubation}));
    page.push_back(Text(PageColour, 28, d.row, d.prodrome));
    page.push_back(Text(PageColour, 48, d.row, d.signs));
  }
  return page;
}

// A line of the participation table, 76 characters: the condition from the
// second character, a remark from the twentieth across the columns it
// needs, and each value centred in its column (characters 19-30, 32-42,
// 44-58 and 60-76, between the bars of the column head).
std::string TableLine(std::string_view condition, std::array<std::string_view, 4> values = {},
                      std::string_view remark = {}) {
  constexpr std::array<std::size_t, 4> kFirst = {19, 32, 44, 60};
  constexpr std::array<std::size_t, 4> kWidth = {12, 11, 15, 17};
  std::string line(76, ' ');
  line.replace(1, condition.size(), condition);
  line.replace(19, remark.size(), remark);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::size_t at = kFirst[i] - 1 + (kWidth[i] - values[i].size()) / 2;
    line.replace(at, values[i].size(), values[i]);
  }
  return line;
}

constexpr std::array<std::string_view, 4> kAllYes = {"Yes", "Yes", "Yes", "Yes"};
constexpr std::array<std::string_view, 4> kAllNo = {"No", "No", "No", "No"};

// The column head every table page repeats, then its body from row 7.
Page SportsTablePage(std::vector<std::string> body) {
  return {
      Text(AccentColour, 3, 2, {" F4-sport summary "}),
      Text(AccentColour, 3, 4,
                         {"   Medical       |    Full    |  Limited  |  Non-contact  |   Non-contact   ",
                          "  Condition      |   Contact  |  Contact  |   Strenuous   |  Less strenuous ",
                          std::string(76, '-')}),
      Text(NormalColour, 3, 7, std::move(body)),
  };
}

// The group's pages, each named, then listed by topic. The accessor below
// builds them once, at their first use, not at every start of the program.
PageTable BuildPages() {
  const Page kExanthems1 = ExanthemPage({
      {6,
       {"Measles", " (rubeola)"},
       "9-14 days",
       {"3-4 days of fever,", "malaise, cough,", "coryza and", "conjunctivitis"},
       {"Red-brown maculopapular rash,", "face and neck first, then trunk",
        "and extremities. Koplik's spots", "(bluish-white dots on a red",
        "areola) on the buccal mucosa", "precede the rash by 1-2 days."}},
      {13,
       {"Rubella", " (german", "   measles)"},
       "14-21 days",
       {"Usually none;", "adolescents may", "have low fever and", "malaise"},
       {"Pink-red maculopapular rash,", "face first, spreading fast to",
        "trunk and extremities; lasts", "3-5 days. Postauricular and", "occipital nodes typical.",
        "Avoid exposure in pregnancy."}},
  });

  const Page kExanthems2 = ExanthemPage({
      {6,
       {"Scarlet", "   fever"},
       "2-4 days",
       {"12-48 hours: abrupt", "fever, headache,", "pharyngitis, chills", "and malaise",
        "(often vomiting)"},
       {"Bright red punctate blanching", "rash, sandpaper-like; flexor",
        "surfaces first, then general-", "ized, most intense in skin",
        "folds (Pastia's lines); circum-", "oral pallor. Beefy red tonsils,",
        "palatal petechiae, strawberry", "tongue (white, then red); later",
        "desquamation of palms and soles."}},
      // The rash spreads from the trunk outward, as the fever falls.
      {16,
       {"Roseola", " (exanthem", "   subitum)"},
       "10-14 days",
       {"3-4 days of high", std::string("fever (to 40") + kDegree + "C) and", "irritability"},
       {"Rose-pink maculopapular rash", "on the trunk, spreading out to",
        "neck, face and limbs; appears", "as the fever falls abruptly to",
        "normal and lasts 12-48 hours.", "Febrile seizures may occur."}},
  });

  const Page kExanthems3 = ExanthemPage({
      {6,
       {"Fifth's", " Disease", " (erythema", "  infectiosum)"},
       "6-14 days",
       {"Usually none, or", "mild fever and", "coryza a week", "before the rash"},
       {"Bright red 'slapped cheek' rash", "on the face, then a discrete",
        "maculopapular rash of the limbs", "that turns lacelike as it fades",
        "and may recur with heat. Risks:", "aplastic crisis, fetal hydrops."}},
  });

  // ---------------------------------------------------------------- Sports PE

  const Page kSportsIntroduction = {
      Box(NormalColour, 8, 3, 65, 13),
      Text(NormalColour, 10, 5,
                         {Padded("These pages summarize the American Academy of", 52),
                          Padded("Pediatrics (Council on Sports Medicine and Fitness)", 52),
                          Padded("advice on sports for children with medical", 52),
                          Padded("conditions, sports being classed as contact,", 52),
                          Padded("limited contact or noncontact. Use it with a careful", 52),
                          Padded("history and examination; decide for each child.", 52),
                          Padded("Concussion: the Amsterdam consensus (2023).", 52)}),
      Text(AccentColour, 15, 14, {" F4: press at any time for a summary of "}),
      Text(AccentColour, 15, 15, {" the system used to categorize sports.  "}),
  };

  const Page kSports1 = SportsTablePage({
      TableLine("Atlantoaxial", {"No", "No", "Yes (no comp.", "Yes"}),
      TableLine("   instability", {"", "", "swimming)", ""}),
      TableLine(""),
      TableLine("Cardiovascular:"),
      TableLine("  congenital dz", {}, "(requires cardiology evaluation unless mild)"),
      TableLine("  carditis", kAllNo),
      TableLine("  mild Htn", kAllYes),
      TableLine("  mod/sev Htn", {}, "(requires individual assessment of patient)"),
      TableLine(""),
      TableLine("Cryptorchidism", {"Yes (cup)", "Yes", "Yes", "Yes"}),
      TableLine(""),
      // No return on the day of a concussion; return to learn, then a graded
      // return to sport, and no contact before a clinician's clearance
      // (Patricios JS et al., Amsterdam consensus on concussion in sport, Br
      // J Sports Med 2023;57:695-711).
      TableLine("Concussion", {}, "(none the same day; return to learn, then graded"),
      TableLine("   (or history)", {}, " return to sport; medical clearance before contact)"),
      TableLine(""),
      // An enlarged liver or spleen and a solitary kidney: individual
      // assessment (Rice SG, AAP Council on Sports Medicine and Fitness,
      // Pediatrics 2008;121:841-848).
      TableLine("Hepatomegaly", {}, "(individual assessment; acute: no contact)"),
  });

  // No sport during a fever; a functionally one-eyed athlete wears protective
  // eyewear and avoids boxing and full-contact martial arts.
  const Page kSports2 = SportsTablePage({
      TableLine("Illness (acute)", {}, "(assess contagion, effect on pt.; no sports with fever)"),
      TableLine(""),
      TableLine("Inguinal hernia", kAllYes),
      TableLine(""),
      TableLine("Musculoskeletal", {}, "(requires individual assessment of patient)"),
      TableLine(""),
      TableLine("Opthalmologic:"),
      TableLine("  Absence 1 eye", {}, "Yes (eye protection required; no boxing, martial arts)"),
      TableLine("  Detached retina", {}, "(ophthalmologic consultation required)"),
      TableLine(""),
      TableLine("Ovarian absence", kAllYes),
      TableLine(""),
      TableLine("Pulmonary"),
      TableLine("  asthma", kAllYes),
      TableLine("  insufficiency", {}, "Yes (if oxygenation adequate during stress test)"),
  });

  const Page kSports3 = SportsTablePage({
      TableLine("Seizure disorder"),
      TableLine("  poor control", {"No", "No", "Yes (no swim,", "Yes (no archery,"}),
      TableLine("", {"", "", "weightlifting)", "riflery, heights)"}),
      TableLine("  good control", kAllYes),
      TableLine(""),
      TableLine("Sickle cell", kAllYes),
      TableLine("     trait", {}, "(exertional collapse risk: heat, dehydration, altitude)"),
      TableLine(""),
      TableLine("Skin lesions", {"", "", "Yes", "Yes"}, "Not if contagious"),
      TableLine(""),
      TableLine("Solitary kidney", {}, "(individual assessment; protective gear)"),
      TableLine(""),
      TableLine("Splenomegaly", {}, "(individual assessment; acute: no sports)"),
  });

  // --------------------------------------------------------------- Tylenol OD

  // Activated charcoal in place of ipecac and lavage; the treatment line of
  // 150 mcg/ml at 4 hours; N-acetylcysteine also for an unknown time of
  // ingestion and for late presentation with a detectable level or raised
  // ALT; a second level for extended-release tablets and for co-ingested
  // opioids or anticholinergics; a larger dose above the 300 line; no fixed
  // course, NAC stopped when the level is below 10 mcg/ml, the INR below 2,
  // the ALT falling and the patient well (Dart RC et al., management of
  // acetaminophen poisoning in the US and Canada: a consensus statement,
  // JAMA Netw Open 2023).
  const Page kAcetaminophenOverdose = {
      Text(AccentColour, 3, 3, {" Acetaminophen overdose "}),
      Text(AccentColour, 45, 3, {" F4 - nomogram "}),
      Text(PageColour, 3, 5,
                       {"Possibly toxic ingestion: act at once; call a poison center (1-800-222-1222).",
                        "1. Amount: 150 mg/kg or more (adults 7.5-10 g or more) is potentially toxic.",
                        "   US liquids 160 mg/5 ml, chewables 80/160 mg, tablets 325/500 mg, extended-",
                        "   release 650 mg. Activated charcoal 1 g/kg (max 50 g) if within 1-2 h.",
                        "2. Level 4 h or more after ingestion (an earlier one cannot be plotted), with",
                        "   ALT and INR. Extended-release, or opioids or anticholinergics taken too: a",
                        "   second level 4 h after the first; treat if either is on or above the line.",
                        "   Time unknown, or staggered intake: no nomogram; give NAC if the level is",
                        "   detectable or the ALT raised.",
                        "3. N-acetylcysteine (NAC) on or above the treatment line (150 mcg/ml at 4 h,",
                        "   F4); load at once if no level can be back by 8 h after ingestion.",
                        "   IV: 150 mg/kg over 1 h, 50 mg/kg over 4 h, then 100 mg/kg over 16 h (or",
                        "   200 mg/kg over 4 h, then 100 mg/kg over 16 h); oral: 140 mg/kg, then",
                        "   70 mg/kg every 4 h. On or above the 300 line (300 mcg/ml at 4 h): a larger",
                        "   dose (as a rule the 16-hour bag doubled, 200 mg/kg); call a toxicologist.",
                        "4. No fixed end: stop NAC when acetaminophen < 10 mcg/ml, INR < 2, ALT falling",
                        "   (or normal) and the patient well; if not, go on at the last bag's rate (or",
                        "   the oral doses) and retest. NAC works best within 8 h, still after 24 h."}),
  };

  // ---------------------------------------------------------------------- UTI

  const Page kUtiIntroduction = {
      Box(NormalColour, 7, 5, 53, 17),
      Text(NormalColour, 9, 7,
           {"Urinary tract infection is common in young", "children, and febrile UTI can scar the",
            "kidney. Diagnosis needs urine collected by", "catheter or suprapubic tap in children not",
            "toilet trained. Current practice favors", "non-invasive testing to find the children",
            "at risk of renal injury: ultrasound after", "a first febrile UTI, cystography only when",
            "it is abnormal or febrile UTI recurs."}),
  };

  // A catheter specimen needs a urinalysis showing infection and 50,000
  // colonies or more of one uropathogen.
  const Page kUtiDefinition = {
      Text(NormalColour, 4, 4, {" Definition: "}),
      Text(NormalColour, 4, 11, {" Incidence: "}),
      Text(NormalColour, 4, 15, {" Pathogenesis: "}),
      Text(PageColour, 20, 4,
           {"Bacteria in properly collected urine with pyuria or signs",
            "of infection. Febrile infants 2-24 months (AAP): pyuria or",
            std::string("bacteriuria on urinalysis and ") + kGreaterEqual + " 50,000 CFU/ml of one uro-",
            "pathogen by catheter; any growth of a uropathogen by supra-",
            std::string("pubic tap; ") + kGreaterEqual + " 100,000 CFU/ml of one organism by clean catch."}),
      Text(PageColour, 20, 11,
           {" 1.7 cases/1000 boys, 3.1 cases/1000 girls.", " Highest in the first year of life."}),
      Text(PageColour, 20, 15,
           {"Ascending infection by bowel flora: E. coli (about 80%),",
            "Klebsiella, Proteus, Enterococcus. Host factors:",
            "  - infrequent or dysfunctional voiding, constipation", "  - periurethral colonization in girls",
            "  - uncircumcised boys, mostly in the first months",
            "  - obstructive uropathy; vesicoureteral reflux", "  - abnormal secretory IgA production"}),
  };

  // Seven to fourteen days for a febrile infection, the drug chosen by local
  // resistance; prophylaxis kept for high-grade reflux or frequent febrile UTI.
  const Page kUtiSignsAndTreatment = {
      Text(NormalColour, 4, 4, {" Signs/symptoms: "}),
      Text(NormalColour, 4, 12, {" Treatment: "}),
      Text(PageColour, 20, 4,
                       {" Infants --  fever (often the only sign), irritability,",
                        "           poor feeding, vomiting, failure to thrive,",
                        "           weight loss; jaundice in newborns.",
                        " Children--  frequency, urgency, dysuria, new wetting,",
                        "           foul-smelling urine, abdominal or flank pain;",
                        "           girls of 5-10 may squat to hold back urine."}),
      // Ceftriaxone serves where cefotaxime is unavailable, past the newborn
      // period: not in a jaundiced newborn nor with IV calcium under 28 days
      // (ceftriaxone label, Contraindications).
      Text(PageColour, 20, 12,
                       {" Infants --  7-14 days, chosen by local resistance. Under",
                        "           2 months or toxic: IV ampicillin + gentamicin",
                        "           (cefotaxime, or ceftriaxone > 28 d). Others: oral",
                        "           cephalosporin, amoxi-clav or TMP/SMX (> 2 mo).",
                        " Children--  cystitis: 3-5 days of oral cephalexin, TMP/SMX",
                        "           or nitrofurantoin; febrile UTI: 7-14 days, IV",
                        "           ceftriaxone or ampicillin + gentamicin if severe.",
                        " Recurrent-  treat bladder-bowel dysfunction/constipation;",
                        "           prophylaxis (TMP/SMX, nitrofurantoin) only for",
                        "           high-grade reflux or frequent febrile UTI."}),
  };

  // Imaging starts with a renal and bladder ultrasound; a voiding cystogram
  // is kept for an abnormal ultrasound or a recurrent febrile infection.
  const Page kUtiImaging = {
      Text(AccentColour, 58, 16, {" F4 - specific ", "      studies  "}),
      Text(NormalColour, 30, 2, {" Any boy, and girls < 6 ", "  years old with a UTI  "}),
      DownArrow(42, 4, 5),
      Text(PageColour, 30, 6, {" Treat infection until ", "  culture negative..."}),
      Rule(8, 16, 59),
      Join(42, 8, kSingleTeeUp),
      Join(15, 8, kSingleTopLeft),
      Join(60, 8, kSingleTopRight),
      DownArrow(15, 9, 11),
      DownArrow(60, 9, 9),
      Text(PageColour, 54, 10, {" ? Acute pyelo "}),
      DownArrow(60, 11, 12),
      Text(PageColour, 49, 13, {" 99-Tc-DMSA renal scan ", " to r/o pyelonephritis "}),
      Text(PageColour, 6, 12,
                       {"  Obtain a renal and     ", "bladder ultrasound; VCUG ", "only if it is abnormal or",
                        "a febrile UTI recurs.    "}),
      Rule(16, 11, 40),
      Join(15, 16, kSingleTeeUp),
      Join(10, 16, kSingleTopLeft),
      Join(41, 16, kSingleTopRight),
      DownArrow(10, 17, 18),
      Text(PageColour, 3, 19, {"No dilation of the", "collecting system "}),
      DownArrow(10, 21, 22),
      DownArrow(41, 17, 18),
      Text(PageColour, 32, 19, {" Dilation of the", "collecting system"}),
      DownArrow(41, 21, 22),
  };

  // The two stems of the ultrasound result continue from the top.
  const Page kUtiFollowUp = {
      Text(AccentColour, 3, 14, {" F4 - specific ", "      studies  "}),
      Join(10, 1, kSingleVertical),
      Rule(2, 8, 28),
      Join(10, 2, kSingleTeeUp),
      Join(7, 2, kSingleTopLeft),
      Join(29, 2, kSingleTopRight),
      DownArrow(7, 3, 4),
      DownArrow(29, 3, 4),
      Text(NormalColour, 3, 5, {"   No vesico-    ", " ureteral reflux "}),
      Text(PageColour, 24, 5, {"Vesicoureteral", "   reflux"}),
      Join(41, 1, kSingleVertical),
      Rule(2, 33, 53),
      Join(41, 2, kSingleTeeUp),
      Join(32, 2, kSingleTopLeft),
      Join(54, 2, kSingleTopRight),
      DownArrow(32, 3, 4),
      DownArrow(54, 3, 4),
      Text(PageColour, 48, 5, {"   No vesico-  ", "ureteral reflux"}),
      DownArrow(30, 7, 9),
      DownArrow(54, 7, 9),
      Text(PageColour, 24, 10, {"Obtain a 99-Tc-", "   DMSA scan   "}),
      Text(PageColour, 48, 10, {"Obtain a 99-Tc-", "   DTPA scan   "}),
      DownArrow(30, 12, 18),
      Text(NormalColour, 27, 19, {" Surveillance "}),
      Rule(12, 44, 63),
      Join(54, 12, kSingleTeeUp),
      Join(43, 12, kSingleTopLeft),
      Join(64, 12, kSingleTopRight),
      DownArrow(43, 13, 14),
      DownArrow(64, 13, 14),
      Text(PageColour, 35, 15, {"No obstruction"}),
      Text(PageColour, 60, 15, {"Obstruction"}),
      DownArrow(38, 16, 18),
      DownArrow(64, 16, 18),
      Text(NormalColour, 60, 19, {" Surgery "}),
  };

  return {
      {"Exanthems", {kExanthems1, kExanthems2, kExanthems3}},
      {"Sports PE", {kSportsIntroduction, kSports1, kSports2, kSports3}},
      {"Tylenol OD", {kAcetaminophenOverdose}},
      {"UTI", {kUtiIntroduction, kUtiDefinition, kUtiSignsAndTreatment, kUtiImaging, kUtiFollowUp}},
  };
}

}  // namespace

const PageTable& PediatricsPages() {
  static const PageTable table = BuildPages();
  return table;
}

}  // namespace clinavex
