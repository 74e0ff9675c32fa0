// The antibiotic-of-choice tables, one screen per entry (shown by
// checker/antibiotic_screens.cpp). Each screen: the heading and its underline in
// the normal colour on rows 2 and 3, then the table rows in the reference
// colour, every line written from window column 3. The three columns
// (diagnosis, patient group, drugs) are aligned by blanks.
//
// Choices follow current guidance where resistance, safety or withdrawal
// has retired the older first choice: ceftriaxone 500 mg IM for gonococcal
// infection and no amoxicillin/probenecid (CDC STI Treatment Guidelines
// 2021); metronidazole for bacterial vaginosis and trichomoniasis in
// pregnancy (same); amoxicillin before macrolides for community-acquired
// pneumonia (IDSA/ATS 2019; PIDS/IDSA 2011 for children); amoxicillin or
// amoxicillin/clavulanate, not trimethoprim/sulfa, for acute sinusitis
// (IDSA 2012; AAP 2013); anaerobic cover for empyema (BTS 2010) and
// metronidazole, not clindamycin, for intra-abdominal infection (IDSA
// 2010); ampicillin with an aminoglycoside for the newborn, no
// ceftriaxone; no ticarcillin/clavulanate (withdrawn); antipseudomonal
// beta-lactam monotherapy for febrile neutropenia (IDSA 2010); no routine
// ribavirin for RSV (AAP 2014).
#include "pharm/antibiotics/drug_of_choice.h"

#include <initializer_list>
#include <iterator>
#include <string>

#include "base/bounded_string.h"

namespace clinavex {
namespace {

constexpr std::string_view kFooter = " Esc-quit  F4-abbreviations ";

struct Row {
  int row;
  std::string_view text;
  ColourPair colour = ReferenceColour;
};

TextScreen Screen(std::string_view system, WindowCorners window, std::string_view heading,
                  std::string_view underline, std::initializer_list<Row> rows) {
  TextScreen screen{window, ReferenceColour,
                    "Drug of choice: " + std::string(system) + " infections", {},
                    std::string(kFooter)};
  screen.lines.push_back({3, 2, NormalColour, std::string(heading)});
  screen.lines.push_back({3, 3, NormalColour, std::string(underline)});
  for (const Row& row : rows) screen.lines.push_back({3, row.row, row.colour, std::string(row.text)});
  return screen;
}

std::vector<TextScreen> LungScreens() {
  return {
    Screen("Lung", {7, 3, 79, 24},
           "  Diagnosis       Patient               Drugs of choice ",
           "  =========       =======               =============== ",
           // Acute bronchitis is viral: no antibiotic (Harris AM et al., ACP
           // and CDC, Ann Intern Med 2016;164:425-434); pertussis takes
           // a macrolide (CDC, pertussis treatment and postexposure prophylaxis).
           // A COPD flare takes an antibiotic only with purulent sputum and
           // more dyspnea or sputum volume, chosen by local resistance, for
           // 5 days (GOLD 2025 report). A child's empyema: drainage and a
           // third-generation cephalosporin with vancomycin or clindamycin
           // for Staph. aureus (Bradley JS et al., PIDS/IDSA, Clin Infect
           // Dis 2011;53:e25-e76).
           {{4, "Bronchitis         child        No antibiotic; supportive"},
            {5, "  (acute)                         care (mostly viral, RSV)"},
            {6, "                   adult        No antibiotic (viral), smoker"},
            {7, "                                  or not; pertussis: macrolide"},
            {9, "Bronchitis         flare with   Amox/Clav, Doxy or Azithro (by"},
            {10, " (chronic), COPD   purulent       local resistance) x 5 days;"},
            {11, "                   sputum +       none without purulent sputum"},
            {12, "                   dyspnea/vol.   (unless ventilated)"},
            {14, "Empyema            child        Drainage; C3(p) + Vanco or Clinda"},
            {16, "                   adult        Drainage; Staph: Naf or Vanco"},
            {17, "                                          Strep: Pen G "},
            {18, "                                          H. flu: C3(p)"},
            {19, "                                          empiric: C3(p)+Metro"}}),
    // Children: amoxicillin, ampicillin in hospital, most under 5 viral
    // (Bradley JS et al., PIDS/IDSA, Clin Infect Dis 2011;53:e25-e76).
    // Adults by setting and comorbidity; MRSA or Pseudomonas cover in
    // hospital only after a respiratory isolate of it, or in severe
    // pneumonia after IV antibiotics in hospital within 90 days; no routine
    // anaerobic cover for aspiration unless abscess or empyema (Metlay JP et
    // al., ATS/IDSA, Am J Respir Crit Care Med 2019;200:e45-e67).
    // Pneumocystis: TMP-SMX for 21 days, prednisone added when PaO2 < 70
    // mm Hg or the A-a gradient >= 35 mm Hg, IV pentamidine the alternative
    // (NIH/CDC/IDSA guidelines for opportunistic infections in adults and
    // adolescents with HIV, clinicalinfo.hiv.gov).
    Screen("Lung", {7, 3, 79, 24},
           "  Diagnosis       Patient               Drugs of choice",
           "  =========       =======               ===============",
           {{4, "Pneumonia       neonate            Amp + AmGly"},
            {5, "                < 5 yrs            Amox (Amp in hospital); most viral"},
            {6, "                >= 5 yrs           Amox; macrolide if atypical"},
            {7, "                outpt, healthy     Amox or Doxy"},
            {8, "                outpt, comorbid    Amox/Clav or C2/C3 + macrolide"},
            {9, "                                     or Doxy; or resp. quinolone"},
            {10, "                adult inpatient    Ceftr or Cefot + macrolide, or"},
            {11, "                                     resp. quinolone; + Vanco (MRSA)"},
            {12, "                                     or Pip/tazo (Pseudomonas) only"},
            {13, "                                     if grown before, or if severe"},
            {14, "                                     with IV antibiotics in 90 days"},
            {15, "                ?aspiration        As for pneumonia; anaerobes"},
            {16, "                                     only if abscess/empyema"},
            {17, "                AIDS (PCP)         Trim/Sulfa x 21 d (IV if severe);"},
            {18, "                                     + prednisone if PaO2 < 70 or A-a"},
            {19, "                                     >= 35; alt.: Pentamidine IV"}}),
  };
}

// Group A strep: test before treating, then penicillin or amoxicillin for 10
// days or one IM benzathine dose (Shulman ST et al., IDSA, Clin Infect Dis
// 2012;55:e86-e102); gonococcal pharyngitis ceftriaxone 500 mg IM, 1 g from
// 150 kg (CDC STI Treatment Guidelines 2021). Sinusitis: amoxicillin/
// clavulanate, doxycycline the adult alternative (Chow AW et al., IDSA, Clin
// Infect Dis 2012;54:e72-e112; Wald ER et al., AAP, Pediatrics
// 2013;132:e262-e280); chronic rhinosinusitis: saline irrigation and an
// intranasal steroid (Rosenfeld RM et al., AAO-HNS adult sinusitis
// guideline, Otolaryngol Head Neck Surg 2015;152(2 Suppl):S1-S39).
std::vector<TextScreen> PharynxScreens() {
  return {
    Screen("Pharynx/sinus", {7, 3, 79, 24},
           " Diagnosis       Patient               Drugs of choice ",
           " =========       =======               ===============",
           {{4, "Pharyngitis     child/adult       Test first (rapid antigen; culture"},
            {5, "  (group A                          if negative in a child); if (+):"},
            {6, "   strep)                           Pen V or Amox x 10 days, or Benz"},
            {7, "                                    Pen G 1.2 MU IM (0.6 if < 27 kg)"},
            {8, "                Pen allergy       Cephalexin (if no anaphylaxis),"},
            {9, "                                    Clinda, or Azithro x 5 days"},
            {10, "                gonococcal        Ceftr 500mg IM once (1g >= 150 kg)"},
            {12, "Membranous                        Erythro + diphtheria"},
            {13, "  pharyngitis                       antitoxin if indicated"},
            {14, "Epiglottitis    child/adult       Ceftr or Cefot or Cefur"},
            {15, "Sinusitis       acute             Amox/Clav (Amox in a child);"},
            {16, "                                    Doxy the alternative in adults"},
            {17, "                chronic           Saline irrigation + nasal steroid"},
            {18, "                                    first; antibiotic only for a"},
            {19, "                                    flare; ENT if it persists"}}),
  };
}

// Every regimen, dose and duration by the CDC STI Treatment Guidelines
// (Workowski KA et al., MMWR Recomm Rep 2021;70(4):1-187): syphilis by
// stage, benzathine penicillin G once for primary, secondary and early
// latent, weekly for three weeks for late latent or unknown duration,
// aqueous penicillin G IV for neurosyphilis; PID 14 days with
// metronidazole; epididymitis 10 days, levofloxacin for enteric organisms.
std::vector<TextScreen> StdsScreens() {
  return {
    Screen("STD's", {7, 3, 79, 24},
           " Diagnosis       Patient               Drugs of choice ",
           " =========       =======               ===============",
           {{4, "Chancroid                        Azithro 1g once, or Ceftr 250mg IM"},
            {5, "                                   once, or Cipro 500mg bid x 3 days"},
            {7, "Epididymitis    STI likely       Ceftr 500mg IM once + Doxy 100mg"},
            {8, "                                   bid x 10 days"},
            {9, "                STI + enteric    Ceftr 500mg IM once + Levoflox"},
            {10, "                 (insertive anal)  500mg daily x 10 days"},
            {11, "                enteric only     Levoflox 500mg daily x 10 days"},
            {13, "Gardnerella     (BV)             Metro 500mg bid x 7 days, or Metro"},
            {14, "                                   gel 0.75% 5 d, or Clinda cream 7 d"},
            {15, "                pregnant         the same regimens"},
            {17, "Herpes          1st episode      Acyclovir 400mg tid or Valacyclo-"},
            {18, "  (genital)                        vir 1g bid x 7-10 days"},
            {19, "                recurrence       Valacyclovir 500mg bid x 3 days"}}),
    Screen("STD's", {7, 3, 79, 24},
           " Diagnosis       Patient               Drugs of choice",
           " =========       =======               ===============",
           {{4, "Pelvic          outpatient       Ceftr 500mg IM once + Doxy 100mg"},
            {5, "  inflammatory                     bid + Metro 500mg bid, 14 days"},
            {6, "    disease     inpatient        Ceftr 1g IV qd + Doxy + Metro, or"},
            {7, "                                   Cefox or Cefotetan + Doxy; 14 d"},
            {9, "Syphilis        primary,         Benzathine Pen G 2.4 MU IM once"},
            {10, "                 secondary,"},
            {11, "                 early latent"},
            {12, "                late latent,     Benzathine Pen G 2.4 MU IM weekly"},
            {13, "                 unknown time      x 3 weeks (7.2 MU in all)"},
            {14, "                neuro, ocular,   Aqueous Pen G 18-24 MU/day IV"},
            {15, "                 otic              (3-4 MU q4h) x 10-14 days"},
            {16, "Trichomoniasis  women, pregnant  Metro 500mg bid x 7 days"},
            {17, "                men              Metro 2g once"},
            {18, "Urethritis      empiric tx       Ceftr 500mg IM once + Doxy 100mg"},
            {19, "                                   bid x 7 d (Ceftr 1g if >= 150 kg)"}}),
  };
}

std::vector<TextScreen> SystemicScreens() {
  return {
    Screen("Systemic", {7, 3, 79, 24},
           "Suspected site             Drugs of choice ",
           "==============             ===============",
           // Empiric sepsis: MRSA cover where MRSA is a risk, no second
           // gram-negative agent unless multidrug resistance is likely
           // (Evans L et al., Surviving Sepsis Campaign 2021, Crit Care Med
           // 2021;49:e1063-e1143). Endocarditis: empiric ampicillin with
           // (flu)cloxacillin and gentamicin, vancomycin with gentamicin for
           // penicillin allergy (Habib G et al., ESC 2015, Eur Heart J
           // 2015;36:3075-3128); no gentamicin for staphylococcal native-
           // valve endocarditis (Baddour LM et al., AHA 2015, Circulation
           // 2015;132:1435-1486; Delgado V et al., ESC 2023, Eur Heart J 2023,
           // doi:10.1093/eurheartj/ehad193). Intra-abdominal: no cefoxitin,
           // B. fragilis resists it (Mazuski JE et al., SIS, Surg Infect
           // 2017;18:1-76).
           // Ceftriaxone in place of cefotaxime where it is unavailable, not
           // in a jaundiced newborn nor with IV calcium (ceftriaxone label,
           // Contraindications).
           {{4, "Bacteremia            Pip/tazo or Cefepime or Imipenem;"},
            {5, "  empiric rx            + Vanco if MRSA risk; AmGly"},
            {6, "                        only if resistant gram-neg risk"},
            {8, "Endocarditis          3 blood cultures first; ID consult."},
            {9, "                        Empiric: Amp + Naf + AmGly, or Vanco"},
            {10, "                        + AmGly (MRSA risk, Pen allergy)."},
            {11, "                        Staph, native valve: Naf or Cefazolin"},
            {12, "                        (MSSA), Vanco (MRSA); no AmGly"},
            {13, "Intraabdominal        C3(p) + Metro; if severe: Pip/tazo"},
            {14, "  or pelvic             or Imipenem (pelvic: see STD's)"},
            {15, "Neonatal              Amp + AmGly, or Amp + Cefotaxime"},
            {16, "                        (no Cefot: Ceftr unless jaundiced/IV Ca)"},
            {17, "Neutropenic           Cefepime or Pip/tazo or Imipenem"},
            {18, "                        (+ Vanco if line/MRSA/unstable)"},
            {19, "                        ID consultation advised!", AccentColour}}),
  };
}

struct SystemScreens {
  std::string_view system;
  std::vector<TextScreen> (*screens)();
};

const SystemScreens kSystems[] = {{"Lung", LungScreens},
                                  {"Pharynx/sinus", PharynxScreens},
                                  {"STD's", StdsScreens},
                                  {"Systemic", SystemicScreens}};

}  // namespace

const std::vector<std::string_view>& DrugOfChoiceSystems() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const SystemScreens& s : kSystems) out.push_back(s.system);
    return out;
  }();
  return names;
}

const std::vector<TextScreen>* DrugOfChoiceScreens(std::string_view system) {
  // Made at the first look, not at the program's start, which shows none.
  static const std::vector<std::vector<TextScreen>> screens = [] {
    std::vector<std::vector<TextScreen>> out;
    for (const SystemScreens& s : kSystems) out.push_back(s.screens());
    return out;
  }();
  for (std::size_t i = 0; i < std::size(kSystems); ++i) {
    if (kSystems[i].system == system) return &screens[i];
  }
  return nullptr;
}

}  // namespace clinavex
