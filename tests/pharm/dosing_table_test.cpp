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
#include "pharm/dose_command.h"
#include "pharm/dosing_table.h"
#include "pharm/drug_dictionary.h"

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
    for (const std::string& line : DoseLines(e, 18.5, 25)) EXPECT_LE(line.size(), kDoseLineWidth) << line;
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
    const std::vector<std::string> page = DoseLines(e, std::nullopt, std::nullopt);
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
  EXPECT_EQ(entries.front().lines, DoseLines(DoseTable().front(), std::nullopt, std::nullopt));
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
      // Small doses keep two decimals, truncated.
      {"CLONAZEPAM", 0, 20, "0.06-0.2 mg every 8 h"},
      // The daily cap: cefuroxime pharyngitis 20 mg/kg/day, max 500 mg a day.
      {"CEFUROXIME", 0, 40, "250 mg every 12 h (the maximum) (5 ml of 250 mg/5 ml)"},
      // The 12-hourly amoxicillin/clavulanate suspensions only: ES-600 holds
      // another ratio of clavulanate and is not worked for these doses.
      {"AMOXICILLIN/CLAVULANATE", 1, 18, "405 mg every 12 h (5 ml of 400 mg/5 ml; 10.1 ml of 200 mg/5 ml)"},
      // No volume: the valsartan suspension is not dosed as the tablets are.
      {"VALSARTAN", 0, 20, "20 mg every day"},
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
    std::string page;
    for (const std::string& line : DoseLines(Drug(c.drug), std::nullopt, std::nullopt)) page += line + "\n";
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

TEST(DosingTable, RenalBandThatApplies) {
  struct Case {
    std::string_view drug;
    double function;
    std::optional<std::size_t> line;
  };
  const Case cases[] = {
      {"LISINOPRIL", 40, std::nullopt}, {"LISINOPRIL", 30, 0}, {"LISINOPRIL", 9, 1},
      {"METFORMIN", 45, std::nullopt},  {"METFORMIN", 44, 0},  {"METFORMIN", 29, 1},
      {"GABAPENTIN", 60, std::nullopt}, {"GABAPENTIN", 59, 0}, {"GABAPENTIN", 14, 2},
      {"OSELTAMIVIR", 60, 0},           {"OSELTAMIVIR", 30, 1}, {"OSELTAMIVIR", 61, std::nullopt},
      {"ATORVASTATIN", 5, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RenalLineFor(Drug(c.drug), c.function), c.line) << c.drug << " " << c.function;
  }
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
  const Outcome run = Dose({"amoxicillin", false, 20.0, std::nullopt, false});
  EXPECT_EQ(run.code, 0) << run.err;
  EXPECT_NE(run.out.find("    20 kg: 250 mg every 12 h"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("    20 kg: 450 mg every 12 h"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Source: US label: Amoxil"), std::string::npos);
}

TEST(DoseCommand, KidneyBandMarkedAndJson) {
  const Outcome text = Dose({"Glucophage", false, std::nullopt, 40.0, false});
  EXPECT_NE(text.out.find("> eGFR 30-45: do not start"), std::string::npos) << text.out;
  const Outcome json = Dose({"keflex", false, 20.0, 10.0, true});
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
  const Outcome list = Dose({"", true, std::nullopt, std::nullopt, false});
  EXPECT_EQ(list.code, 0);
  EXPECT_EQ(static_cast<std::size_t>(std::count(list.out.begin(), list.out.end(), '\n')),
            DoseTable().size());
  EXPECT_NE(list.out.find("Amoxicillin (Amoxil, Moxatag)\n"), std::string::npos);
  const std::pair<DoseRequest, std::string> cases[] = {
      {{"", false, std::nullopt, std::nullopt, false}, "NAME is required"},
      {{"amoxil", true, std::nullopt, std::nullopt, false}, "not both"},
      {{"amoxil", false, 0.0, std::nullopt, false}, "--weight takes"},
      {{"amoxil", false, 300.0, std::nullopt, false}, "--weight takes"},
      {{"amoxil", false, std::nullopt, -1.0, false}, "--egfr takes"},
  };
  for (const auto& [request, error] : cases) {
    const Outcome run = Dose(request);
    EXPECT_EQ(run.code, 2) << error;
    EXPECT_NE(run.err.find(error), std::string::npos) << run.err;
  }
  const Outcome unknown = Dose({"frobnil", false, std::nullopt, std::nullopt, false});
  EXPECT_EQ(unknown.code, 1);
  EXPECT_EQ(unknown.err, "clinavex: dose: \"frobnil\" is not in the dosing table (try clinavex dose --list)\n");
}

}  // namespace
}  // namespace clinavex
