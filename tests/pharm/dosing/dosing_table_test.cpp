// The drug dosing table: its invariants (every drug has an adult dose, a
// renal line and a source, and a pregnancy and a lactation line with
// theirs; every child's dose by weight has a maximum; every name resolves
// to its own drug), doses worked out by weight at and
// past their caps, the renal band chosen, and `clinavex dose`.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "base/bounded_string.h"
#include "base/text_case.h"
#include "pharm/dosing/dose_command.h"
#include "pharm/dosing/dosing_table.h"
#include "pharm/names/drug_dictionary.h"

namespace clinavex {
namespace {

const DoseEntry& Drug(std::string_view generic) {
  const DoseEntry* e = FindDose(generic);
  EXPECT_NE(e, nullptr) << generic;
  return *e;
}

TEST(DosingTable, EveryDrugHasAdultDoseRenalLineAndSource) {
  const auto& table = DoseTable();
  ASSERT_FALSE(table.empty());
  for (const DoseEntry& e : table) {
    const std::string name(e.generic);
    EXPECT_FALSE(e.adult.empty()) << name;
    EXPECT_FALSE(e.renal.empty()) << name;
    EXPECT_FALSE(e.renal_basis.empty()) << name;
    EXPECT_FALSE(e.strengths.empty()) << name;
    EXPECT_FALSE(e.drug_class.empty()) << name;
    EXPECT_NE(e.source.find("label"), std::string_view::npos) << name << ": " << e.source;
    for (const WeightDose& d : e.child) {
      EXPECT_GT(d.per_kg, 0) << name;
      EXPECT_GT(d.max_dose, 0) << name << " " << d.use;
      EXPECT_LT(d.per_kg_low, d.per_kg) << name;
      EXPECT_EQ(d.per_day, d.doses > 0) << name << " " << d.use;
    }
    for (const BandDose& b : e.child_bands) {
      ASSERT_FALSE(b.bands.empty()) << name;
      for (std::size_t i = 1; i < b.bands.size(); ++i) {
        EXPECT_LT(b.bands[i - 1].up_to_kg, b.bands[i].up_to_kg) << name;
      }
    }
    // Every line of the page fits the window, with a weight and a kidney
    // function given.
    for (const DosePatient& p : {DosePatient{18.5, std::nullopt, 25.0}, DosePatient{18.5, 30.0, 25.0},
                                  DosePatient{3.5, std::nullopt, 5.0}}) {
      for (const std::string& line : DoseLines(e, p)) EXPECT_LE(line.size(), kDoseLineWidth) << line;
    }
  }
}

// Each drug's page ends with a pregnancy and a lactation line, each with
// the source it is taken from.
TEST(DosingTable, EveryDrugHasSourcedPregnancyAndLactationLines) {
  for (const DoseEntry& e : DoseTable()) {
    for (const auto& [what, line] : {std::pair{"pregnancy", e.pregnancy},
                                     std::pair{"lactation", e.lactation}}) {
      EXPECT_FALSE(line.text.empty()) << e.generic << " " << what;
      EXPECT_FALSE(line.source.empty()) << e.generic << " " << what;
    }
    const std::vector<std::string> page = DoseLines(e, {});
    const auto pregnancy = std::find(page.begin(), page.end(), "Pregnancy");
    const auto lactation = std::find(page.begin(), page.end(), "Lactation");
    ASSERT_LT(pregnancy, lactation) << e.generic;
    EXPECT_EQ(*std::prev(lactation), "  Source: " + std::string(e.pregnancy.source)) << e.generic;
  }
}

TEST(DosingTable, EveryNameResolvesToItsOwnDrugAlone) {
  std::map<std::string, std::string_view> owner;
  for (const DoseEntry& e : DoseTable()) {
    std::vector<std::string_view> names = e.brands;
    names.push_back(e.generic);
    for (std::string_view n : names) {
      EXPECT_TRUE(owner.emplace(std::string(n), e.generic).second)
          << n << " in " << e.generic << " and " << owner[std::string(n)];
      EXPECT_EQ(FindDose(n), &e) << n;
      // Where the interaction checker's dictionary knows the name, its
      // canonical name never leads to another drug of the table.
      NameString canonical;
      if (RecogniseDrug(n, canonical)) {
        const DoseEntry* through = FindDose(canonical.str());
        EXPECT_TRUE(through == nullptr || through == &e) << n << " -> " << canonical.str();
      }
    }
  }
}

TEST(DosingTable, SearchEntriesAreTheDrugsPages) {
  const auto entries = DosingSearchEntries();
  ASSERT_EQ(entries.size(), DoseTable().size());
  EXPECT_EQ(entries.front().title, "Drug dosing: Acetaminophen");
  EXPECT_EQ(entries.front().lines, DoseLines(DoseTable().front(), {}));
}

TEST(DosingTable, NamesAsTyped) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"amoxicillin", "AMOXICILLIN"}, {" Amoxil ", "AMOXICILLIN"},
      {"Tylenol", "ACETAMINOPHEN"},   {"tylenol extra strength", "ACETAMINOPHEN"},  // dictionary
      {"Bactrim DS", "TRIMETHOPRIM/SULFAMETHOXAZOLE"}, {"toprol-xl", "METOPROLOL SUCCINATE"},
      // A combination typed with a hyphen.
      {"amoxicillin-clavulanate", "AMOXICILLIN/CLAVULANATE"},
      {"Trimethoprim-Sulfamethoxazole", "TRIMETHOPRIM/SULFAMETHOXAZOLE"},
      {"z-pak", "AZITHROMYCIN"},
      // Short names as clinicians type them.
      {"amox", "AMOXICILLIN"}, {"toprol", "METOPROLOL SUCCINATE"}, {"zpak", "AZITHROMYCIN"},
      {"Z Pak", "AZITHROMYCIN"}, {"metformin er", "METFORMIN"}, {"Metformin XR", "METFORMIN"},
      // Drugs primary care doses daily, by a common name.
      {"Norco", "HYDROCODONE/ACETAMINOPHEN"}, {"hydrocodone-acetaminophen", "HYDROCODONE/ACETAMINOPHEN"},
      {"OxyContin", "OXYCODONE"}, {"Suboxone", "BUPRENORPHINE"}, {"Narcan", "NALOXONE"},
      {"Rocephin", "CEFTRIAXONE"}, {"Monurol", "FOSFOMYCIN"}, {"Lanoxin", "DIGOXIN"},
      {"amiodarone", "AMIODARONE"}, {"Entresto", "SACUBITRIL/VALSARTAN"}, {"Lovenox", "ENOXAPARIN"},
      {"Humalog", "RAPID-ACTING INSULIN"}, {"insulin aspart", "RAPID-ACTING INSULIN"},
      {"Apidra", "RAPID-ACTING INSULIN"}, {"methotrexate", "METHOTREXATE"},
      {"Plaquenil", "HYDROXYCHLOROQUINE"}, {"dexamethasone", "DEXAMETHASONE"},
      {"Advair", "FLUTICASONE/SALMETEROL"}, {"Symbicort", "BUDESONIDE/FORMOTEROL"},
      {"Atrovent", "IPRATROPIUM"}, {"Klor-Con", "POTASSIUM CHLORIDE"}, {"KCl", "POTASSIUM CHLORIDE"},
      {"lithium", "LITHIUM"}, {"Seroquel", "QUETIAPINE"}, {"Yaz", "COMBINED ORAL CONTRACEPTIVE"},
      {"the pill", "COMBINED ORAL CONTRACEPTIVE"}, {"Estrace", "ESTRADIOL"}, {"Depakote", "VALPROATE"},
      {"divalproex", "VALPROATE"}, {"Tegretol", "CARBAMAZEPINE"}, {"Phenergan", "PROMETHAZINE"},
      {"Stromectol", "IVERMECTIN"},
  };
  for (const auto& [typed, generic] : cases) {
    const DoseEntry* e = FindDose(typed);
    ASSERT_NE(e, nullptr) << typed;
    EXPECT_EQ(e->generic, generic) << typed;
  }
  EXPECT_EQ(FindDose("xyzzy"), nullptr);
  EXPECT_EQ(FindDose(""), nullptr);
  EXPECT_EQ(FindDose("   "), nullptr);
}

TEST(DosingTable, WeightBasedDoses) {
  struct Case {
    std::string_view drug;
    std::size_t row;
    double kg;
    std::string expected;
  };
  const Case cases[] = {
      {"AMOXICILLIN", 0, 20, "250 mg every 12 h (3.1 ml of 400 mg/5 ml; 5 ml of 250 mg/5 ml)"},
      {"AMOXICILLIN", 1, 20, "450 mg every 12 h (5.6 ml of 400 mg/5 ml; 9 ml of 250 mg/5 ml)"},
      // 45 mg/kg/day at 50 kg is 1125 mg a dose: capped at the adult 875 mg.
      {"AMOXICILLIN", 1, 50, "875 mg every 12 h (the maximum) (10.9 ml of 400 mg/5 ml; 17.5 ml of 250 mg/5 ml)"},
      {"TRIMETHOPRIM/SULFAMETHOXAZOLE", 0, 10, "40 mg every 12 h (5 ml of 40 mg/5 ml)"},
      // 7 mg/kg at 50 kg is 350 mg: capped at 300 mg a dose.
      {"CEFDINIR", 0, 50, "300 mg every 12 h (the maximum) (6 ml of 250 mg/5 ml; 12 ml of 125 mg/5 ml)"},
      // A range: 10-15 mg/kg at 18 kg.
      {"ACETAMINOPHEN", 0, 18, "180-270 mg every 4-6 h (5.6-8.4 ml of 160 mg/5 ml)"},
      // Small doses keep two decimals, rounded: 0.0667 mg is 0.07.
      {"CLONAZEPAM", 0, 20, "0.07-0.2 mg every 8 h"},
      // The daily cap: cefuroxime pharyngitis 20 mg/kg/day, max 500 mg a day.
      {"CEFUROXIME", 0, 40, "250 mg every 12 h (the maximum) (5 ml of 250 mg/5 ml)"},
      // The 12-hourly amoxicillin/clavulanate suspensions only: ES-600 holds
      // another ratio of clavulanate and is not worked for these doses.
      {"AMOXICILLIN/CLAVULANATE", 1, 18, "405 mg every 12 h (5.1 ml of 400 mg/5 ml; 10.1 ml of 200 mg/5 ml)"},
      // No volume: the valsartan suspension is not dosed as the tablets are.
      {"VALSARTAN", 0, 20, "20 mg every day"},
      // Against exact arithmetic: rounded to the nearest step (whole mg from
      // 10 up, 0.1 mg from 1, 0.01 below; 0.1 ml, 0.01 ml below 1 ml), the
      // volume from the dose shown, never past the maximum.
      // 25 mg/kg/day in 2 at 15.1 kg: 188.75 mg is 189 mg; 189 x 5/400 = 2.3625 ml.
      {"AMOXICILLIN", 0, 15.1, "189 mg every 12 h (2.4 ml of 400 mg/5 ml; 3.8 ml of 250 mg/5 ml)"},
      // 80-90 mg/kg/day in 2 at 15 kg: 600-675 mg; 7.5-8.4375 ml of 400 mg/5 ml.
      {"AMOXICILLIN", 2, 15, "600-675 mg every 12 h (7.5-8.4 ml of 400 mg/5 ml; 12-13.5 ml of 250 mg/5 ml)"},
      // ES-600 90 mg/kg/day at 15.1 kg: 679.5 mg is 680 mg, 5.67 ml (0.375 ml/kg).
      {"AMOXICILLIN/CLAVULANATE", 2, 15.1, "680 mg every 12 h (5.7 ml of 600 mg/5 ml)"},
      // 4.4 mg/kg/day in 2 at 30 kg: 66 mg; 13.2 ml of 25 mg/5 ml.
      {"DOXYCYCLINE", 0, 30, "66 mg every 12 h (13.2 ml of 25 mg/5 ml; 6.6 ml of 50 mg/5 ml)"},
      // 10-15 mg/kg at 7.3 kg: 73-109.5 mg is 73-110 mg; 2.28-3.44 ml.
      {"ACETAMINOPHEN", 0, 7.3, "73-110 mg every 4-6 h (2.3-3.4 ml of 160 mg/5 ml)"},
      // 3 mg/kg at 4.1 kg: 12.3 mg is 12 mg; 2 ml of 6 mg/ml.
      {"OSELTAMIVIR", 0, 4.1, "12 mg every 12 h (2 ml of 6 mg/1 ml)"},
  };
  for (const Case& c : cases) {
    const DoseEntry& e = Drug(c.drug);
    ASSERT_LT(c.row, e.child.size()) << c.drug;
    EXPECT_EQ(WeightDoseFor(e.child[c.row], c.kg, e.liquids), c.expected) << c.drug << " " << c.kg;
  }
}

// Facts of the page that were once wrong, and must stay as the labels give
// them.
TEST(DosingTable, PageSaysWhatTheLabelSays) {
  struct Case {
    std::string_view drug;
    std::string_view text;
    bool present;
  };
  const Case cases[] = {
      {"DULAGLUTIDE", "up to 1.5 mg after 4 weeks; max 1.5 mg", true},  // not the adult 4.5 mg
      {"DULAGLUTIDE", "as adults", false},
      {"LEVETIRACETAM", "30 mg/kg twice daily (4-15 years)", true},
      {"ZOLPIDEM", "women 1.75 mg, men 3.5 mg", true},  // Intermezzo is a brand of it
      {"FAMCICLOVIR", "Zoster, CrCl 20-39: 500 mg every 24 h.", true},
      {"AMOXICILLIN/CLAVULANATE", "10 days (0.375", true},
      {"CEFPODOXIME", "2 months-12 years", true},
      {"KETOROLAC", "oral 10 mg first (not 20 mg)", true},  // the elderly and the small
      {"VALSARTAN", "1 year and older, start: 1 mg/kg", true},
  };
  for (const Case& c : cases) {
    // The page's lines run on as one text, so that a fact reads the same
    // wherever the window's width breaks it.
    std::string page;
    for (const std::string& line : DoseLines(Drug(c.drug), {})) {
      const std::size_t start = line.find_first_not_of(' ');
      if (start != std::string::npos) page += line.substr(start) + " ";
    }
    EXPECT_EQ(page.find(c.text) != std::string::npos, c.present) << c.drug << ": " << c.text << "\n" << page;
  }
}

TEST(DosingTable, WeightBandsAndTheirEdges) {
  const BandDose& tylenol = Drug("ACETAMINOPHEN").child_bands.at(0);
  EXPECT_EQ(BandDoseFor(tylenol, 10.8), std::nullopt);  // below the chart
  EXPECT_EQ(BandDoseFor(tylenol, 10.9), 160);
  EXPECT_EQ(BandDoseFor(tylenol, 16), 240);
  EXPECT_EQ(BandDoseFor(tylenol, 43.1), 480);
  EXPECT_EQ(BandDoseFor(tylenol, 44), std::nullopt);  // above it
  const BandDose& tamiflu = Drug("OSELTAMIVIR").child_bands.at(0);
  EXPECT_EQ(BandDoseFor(tamiflu, 15), 30);
  EXPECT_EQ(BandDoseFor(tamiflu, 15.1), 45);
  EXPECT_EQ(BandDoseFor(tamiflu, 40.1), 75);
}

TEST(DosingTable, EveryRenalLineThatHoldsIsMarked) {
  struct Case {
    std::string_view drug;
    double function;
    std::vector<std::size_t> lines;
  };
  const Case cases[] = {
      // A band and the line under it: only the band that holds.
      {"LISINOPRIL", 40, {}},          {"LISINOPRIL", 30, {0}},        {"LISINOPRIL", 29, {0, 1}},
      {"LISINOPRIL", 9, {1, 2}},
      {"GABAPENTIN", 60, {}},          {"GABAPENTIN", 59, {0}},        {"GABAPENTIN", 14, {2}},
      {"OSELTAMIVIR", 60, {0}},        {"OSELTAMIVIR", 30, {1}},       {"OSELTAMIVIR", 61, {}},
      {"ATORVASTATIN", 5, {}},
      // Two lines that hold together.
      {"AMOXICILLIN/CLAVULANATE", 25, {0, 1}}, {"AMOXICILLIN/CLAVULANATE", 5, {0, 2}},
      {"METFORMIN", 40, {0, 1}},       {"METFORMIN", 45, {0}},          {"METFORMIN", 29, {2}},
      // A line without a figure on its label, marked from KDIGO's.
      {"KETOROLAC", 10, {0}},          {"KETOROLAC", 30, {}},
      {"QUINAPRIL", 60.4, {0}},        {"QUINAPRIL", 60.5, {}},
      // The guideline lines.
      {"ALLOPURINOL", 59, {0}},        {"ALLOPURINOL", 15, {0, 1}},
      {"SPIRONOLACTONE", 29, {1}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RenalLinesFor(Drug(c.drug), c.function), c.lines) << c.drug << " " << c.function;
  }
}

// Every bounded line holds just inside each of its bounds and not just
// outside: below 30 at 29.9 and not at 30; at or below 30 up to 30.4 and
// not at 30.5; from 30 at 30 and not at 29.9; above 30 from 30.5 and not at
// 30.4.
TEST(DosingTable, EachRenalBoundHoldsJustInsideAndNotJustOutside) {
  for (const DoseEntry& e : DoseTable()) {
    for (const RenalLine& r : e.renal) {
      const std::string what = std::string(e.generic) + ": " + std::string(r.text);
      if (r.below > 0) {
        const double inside = r.at_or_below ? r.below + 0.4 : r.below - 0.1;
        const double outside = r.at_or_below ? r.below + 0.5 : r.below;
        EXPECT_TRUE(r.Holds(inside)) << what << " at " << inside;
        EXPECT_FALSE(r.Holds(outside)) << what << " at " << outside;
      }
      if (r.from > 0) {
        const double inside = r.above ? r.from + 0.5 : r.from;
        const double outside = r.above ? r.from + 0.4 : r.from - 0.1;
        EXPECT_TRUE(r.Holds(inside)) << what << " at " << inside;
        EXPECT_FALSE(r.Holds(outside)) << what << " at " << outside;
      }
      EXPECT_TRUE(r.measure == "CrCl" || r.measure == "eGFR" || r.measure == "GFR") << what;
    }
  }
}

// A line that says a drug is contraindicated, not recommended or to be
// avoided for the kidneys holds at a kidney function of 5, unless it is a
// band with a lower bound (the line under it then holds).
TEST(DosingTable, EveryRenalContraindicationHoldsAtFive) {
  for (const DoseEntry& e : DoseTable()) {
    for (const RenalLine& r : e.renal) {
      const std::string text = UpperCase(r.text);
      const bool forbids = text.find("CONTRAINDICATED") != std::string::npos ||
                           text.find("NOT RECOMMENDED") != std::string::npos ||
                           text.find("AVOID") != std::string::npos;
      if (forbids && r.from == 0) {
        EXPECT_TRUE(r.Holds(5)) << e.generic << ": " << r.text;
      }
      // No line is left a placeholder for the label's table.
      EXPECT_EQ(text.find("(LABEL TABLE)"), std::string::npos) << e.generic << ": " << r.text;
      EXPECT_EQ(text.find("REDUCED SCHEDULE"), std::string::npos) << e.generic << ": " << r.text;
    }
  }
}

// A child's dose that depends on the age is worked out only with an age
// that fits, or a weight no younger child has; under the label's youngest
// age, or at a newborn's weight without an age, a warning stands in place
// of the dose.
TEST(DosingTable, ChildsDoseOnlyForTheAgeItIsFor) {
  struct Case {
    std::string_view drug;
    std::size_t row;
    bool band;
    DosePatient patient;
    std::string_view expected;  // the start of the dose, or of the reason
  };
  const Case cases[] = {
      {"DOXYCYCLINE", 0, false, {3.9, std::nullopt, std::nullopt}, "under 4 kg"},
      {"DOXYCYCLINE", 0, false, {4, std::nullopt, std::nullopt}, "the dose depends on the age"},
      {"DOXYCYCLINE", 0, false, {20, std::nullopt, std::nullopt}, "the dose depends on the age"},
      {"DOXYCYCLINE", 0, false, {20, 48, std::nullopt}, "not for a child of 4 years"},
      {"DOXYCYCLINE", 0, false, {30, 108, std::nullopt}, ""},
      {"DOXYCYCLINE", 0, false, {45, 150, std::nullopt}, "this dose is for children under 45 kg"},
      {"TRIMETHOPRIM/SULFAMETHOXAZOLE", 0, false, {2.7, std::nullopt, std::nullopt}, "under 4 kg"},
      {"TRIMETHOPRIM/SULFAMETHOXAZOLE", 0, false, {4.5, 1, std::nullopt}, "under 2 months: younger than any"},
      {"TRIMETHOPRIM/SULFAMETHOXAZOLE", 0, false, {5, 3, std::nullopt}, ""},
      {"TRIMETHOPRIM/SULFAMETHOXAZOLE", 0, false, {2.4, 3, std::nullopt}, "under 2.5 kg"},
      // The infant row at a weight no infant has; the row from 1 year at it.
      {"OSELTAMIVIR", 0, false, {20, std::nullopt, std::nullopt}, "for infants"},
      {"OSELTAMIVIR", 0, true, {20, std::nullopt, std::nullopt}, ""},
      {"OSELTAMIVIR", 0, true, {12, std::nullopt, std::nullopt}, "the dose depends on the age"},
      {"OSELTAMIVIR", 0, false, {8, 6, std::nullopt}, ""},
      {"OSELTAMIVIR", 0, false, {3.5, 0.25, std::nullopt}, "under 2 weeks"},
      // No age on the row: a newborn gets no dose.
      {"CEPHALEXIN", 0, false, {3.5, 0.5, std::nullopt}, "a newborn"},
      {"CEPHALEXIN", 0, false, {10, std::nullopt, std::nullopt}, ""},
  };
  for (const Case& c : cases) {
    const DoseEntry& e = Drug(c.drug);
    const std::string why = c.band ? WhyNoDose(e, e.child_bands.at(c.row).ages, 0, c.patient)
                                   : WhyNoDose(e, e.child.at(c.row).ages, e.child.at(c.row).under_kg,
                                               c.patient);
    if (c.expected.empty()) {
      EXPECT_EQ(why, "") << c.drug << " " << *c.patient.kg << " kg";
    } else {
      EXPECT_TRUE(why.starts_with(c.expected)) << c.drug << " " << *c.patient.kg << " kg: " << why;
    }
  }
}

// Weights are kept to 0.1 kg, as shown.
TEST(DosingTable, WeightsToOneDecimal) {
  EXPECT_EQ(ShownWeight(15.14), 15.1);
  EXPECT_EQ(ShownWeight(15.15), 15.2);
}

TEST(DosingTable, AgesAsTyped) {
  const std::pair<std::string_view, std::optional<double>> cases[] = {
      {"4", 48.0},          {"18m", 18.0},       {"0.5", 6.0},        {"2w", 24.0 / 52},
      {"120", 1440.0},      {"121", std::nullopt}, {"", std::nullopt}, {"-1", std::nullopt},
      {"4y", std::nullopt}, {"m", std::nullopt},  {"four", std::nullopt},
  };
  for (const auto& [typed, months] : cases) EXPECT_EQ(AgeInMonths(typed), months) << typed;
}

struct Outcome {
  int code;
  std::string out, err;
};

Outcome Dose(const DoseRequest& r) {
  std::ostringstream out, err;
  const int code = RunDoseCommand(r, out, err);
  return {code, out.str(), err.str()};
}

TEST(DoseCommand, AmoxicillinForATwentyKiloChild) {
  const Outcome run = Dose({"amoxicillin", false, 20.0, std::nullopt, false, ""});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("    20 kg: 250 mg every 12 h"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("    20 kg: 450 mg every 12 h"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Source: US label: Amoxil"), std::string::npos);
}

// The dose for this patient only: the row the weight and age call for, a
// warning where none fits, and --age as typed.
TEST(DoseCommand, TheRowForTheWeightAndAge) {
  struct Case {
    DoseRequest request;
    std::string present, absent;
  };
  const Case cases[] = {
      // At 20 kg the weight bands from 1 year, not the infant's 3 mg/kg.
      {{"oseltamivir", false, 20.0, std::nullopt, false, ""}, "    20 kg: 45 mg every 12 h", "20 kg: 60 mg"},
      {{"tamiflu", false, 8.0, std::nullopt, false, "6m"}, "    8 kg: 24 mg every 12 h", "8 kg: 30 mg"},
      {{"tamiflu", false, 15.1, std::nullopt, false, "3"}, "    15.1 kg: 45 mg every 12 h", "15 kg:"},
      {{"doxycycline", false, 4.0, std::nullopt, false, ""}, "4 kg: no dose: the dose depends on the age",
       "mg every 12 h ("},
      {{"bactrim", false, 4.5, std::nullopt, false, "6w"}, "no dose: under 2 months: younger", "mg every 12 h ("},
  };
  for (const Case& c : cases) {
    const Outcome run = Dose(c.request);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find(c.present), std::string::npos) << c.request.name << "\n" << run.out;
    EXPECT_EQ(run.out.find(c.absent), std::string::npos) << c.request.name << "\n" << run.out;
  }
  const Outcome bad = Dose({"tamiflu", false, 8.0, std::nullopt, false, "six months"});
  EXPECT_EQ(bad.code, 2);
  EXPECT_NE(bad.err.find("--age takes"), std::string::npos) << bad.err;
}

TEST(DoseCommand, KidneyBandMarkedAndJson) {
  const Outcome text = Dose({"Glucophage", false, std::nullopt, 40.0, false, ""});
  EXPECT_NE(text.out.find("> eGFR 30-45: do not start"), std::string::npos) << text.out;
  const Outcome json = Dose({"keflex", false, 20.0, 10.0, true, ""});
  ASSERT_EQ(json.code, 0) << json.err;
  const auto doc = nlohmann::json::parse(json.out);
  EXPECT_EQ(doc["generic"], "Cephalexin");
  EXPECT_EQ(doc["children"][0]["for_weight"], "125-250 mg every 6 h (2.5-5 ml of 250 mg/5 ml)");
  EXPECT_EQ(doc["renal"][1]["applies"], true);  // CrCl 5-14
  EXPECT_EQ(doc["renal"][0]["applies"], false);
  EXPECT_EQ(doc["pregnancy"]["source"], "US label: Keflex 8.1");
  EXPECT_EQ(doc["lactation"]["source"], "LactMed (NLM): cephalexin");
  EXPECT_NE(doc["lactation"]["text"].get<std::string>().find("Compatible"), std::string::npos);
}

TEST(DoseCommand, ListAndRefusals) {
  const Outcome list = Dose({"", true, std::nullopt, std::nullopt, false, ""});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(static_cast<std::size_t>(std::count(list.out.begin(), list.out.end(), '\n')),
            DoseTable().size());
  EXPECT_NE(list.out.find("Amoxicillin (Amoxil, Moxatag, Amox)\n"), std::string::npos);
  const std::pair<DoseRequest, std::string> cases[] = {
      {{"", false, std::nullopt, std::nullopt, false, ""}, "NAME is required"},
      {{"amoxil", true, std::nullopt, std::nullopt, false, ""}, "not both"},
      {{"amoxil", false, 0.0, std::nullopt, false, ""}, "--weight takes"},
      {{"amoxil", false, 300.0, std::nullopt, false, ""}, "--weight takes"},
      {{"amoxil", false, std::nullopt, -1.0, false, ""}, "--egfr takes"},
  };
  for (const auto& [request, error] : cases) {
    const Outcome run = Dose(request);
    EXPECT_EQ(run.code, 2) << error;
    EXPECT_NE(run.err.find(error), std::string::npos) << run.err;
  }
  const Outcome unknown = Dose({"frobnil", false, std::nullopt, std::nullopt, false, ""});
  EXPECT_EQ(unknown.code, 1);
  EXPECT_EQ(unknown.err, "clinavex: dose: \"frobnil\" is not in the dosing table (try clinavex dose --list)\n");
  // A slip in a name the table holds: the nearest name, generic or brand.
  const Outcome slip = Dose({"amoxicilin", false, std::nullopt, std::nullopt, false, ""});
  EXPECT_EQ(slip.code, 1);
  EXPECT_EQ(slip.err, "clinavex: dose: \"amoxicilin\" is not in the dosing table; did you mean AMOXICILLIN?\n");
  EXPECT_EQ(SuggestDoseName("zestrill").value_or(""), "ZESTRIL");
  EXPECT_EQ(SuggestDoseName("frobnil"), std::nullopt);
}

}  // namespace
}  // namespace clinavex
