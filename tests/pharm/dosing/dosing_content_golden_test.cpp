// The dosing table as the user meets it, against files kept in
// tests/pharm/golden/dosing/: the list, every drug's page as text and as
// JSON (alone, and with a child's weight and a kidney function), and the
// renal band and child's dose chosen over a grid of kidney functions and
// weights. The table is generated from data/content/dosing/ at build time;
// these files hold what the program printed before, so a change to the
// data that changes an output shows here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "golden_file.h"
#include "pharm/dosing/dosing_table.h"

namespace clinavex {
namespace {

using testing::ExpectGolden;
using testing::RunBinary;

const char kFolder[] = "tests/pharm/golden/dosing";

// The output of `clinavex dose NAME OPTIONS...` for every drug, each after
// the command that printed it.
std::string EveryDrug(const std::vector<std::string>& options) {
  std::string all;
  for (const DoseEntry& e : DoseTable()) {
    std::vector<std::string> words = {"dose", std::string(e.generic)};
    words.insert(words.end(), options.begin(), options.end());
    std::string shown = "$ clinavex";
    for (const std::string& w : words) shown += " " + w;
    all += shown + "\n" + RunBinary(words);
  }
  return all;
}

TEST(DosingContent, TheListIsUnchanged) {
  ExpectGolden(kFolder, "list.txt",
               RunBinary({"dose", "--list"}) + RunBinary({"dose", "--list", "--json"}));
}

TEST(DosingContent, EveryDrugsPageIsUnchanged) {
  ExpectGolden(kFolder, "pages.txt", EveryDrug({}));
  ExpectGolden(kFolder, "pages_18kg_egfr25.txt", EveryDrug({"--weight", "18", "--egfr", "25"}));
}

TEST(DosingContent, EveryDrugsJsonIsUnchanged) {
  ExpectGolden(kFolder, "drugs.json", EveryDrug({"--json"}));
  ExpectGolden(kFolder, "drugs_18kg_egfr25.json",
               EveryDrug({"--json", "--weight", "18", "--egfr", "25"}));
}

// Kidney functions at and beside every bound the table uses, whole and
// with a decimal: the lines that hold at each.
TEST(DosingContent, TheRenalLineChosenIsUnchanged) {
  const double functions[] = {
      0,    2,    3,    4.9,  5,    9.9,  10,   10.4, 10.5, 11, 14.9, 15,   19,   20,   20.4, 20.5,
      24.9, 25,   29.9, 30,   30.2, 30.5, 31,   31.5, 34.9, 35, 35.5, 39.9, 40,   44.9, 45,   49.9,
      50,   50.2, 50.5, 59.9, 60,   60.5, 60.7, 61,   69.9, 70, 79.9, 80,   80.5, 89.9, 90,   120};
  std::string all;
  for (const DoseEntry& e : DoseTable()) {
    all += std::string(e.generic) + ":";
    for (const double f : functions) {
      std::string held;
      for (const std::size_t i : RenalLinesFor(e, f)) {
        held += (held.empty() ? "" : ",") + std::to_string(i);
      }
      all += " " + (held.empty() ? std::string("-") : held);
    }
    all += "\n";
  }
  ExpectGolden(kFolder, "renal_lines.txt", all);
}

TEST(DosingContent, TheChildsDoseByWeightIsUnchanged) {
  const double weights[] = {0.5, 2.5, 4, 7.5, 10, 14, 20, 25, 33, 40, 47, 60, 80, 120, 250};
  std::string all;
  for (const DoseEntry& e : DoseTable()) {
    for (const WeightDose& d : e.child) {
      all += std::string(e.generic) + ", " + std::string(d.use) + "\n";
      for (const double kg : weights) {
        all += "  " + std::to_string(kg) + " kg: " + WeightDoseFor(d, kg, e.liquids) + "\n";
      }
    }
    for (const BandDose& b : e.child_bands) {
      all += std::string(e.generic) + ", " + std::string(b.use) + "\n";
      for (const double kg : weights) {
        const auto mg = BandDoseFor(b, kg);
        all += "  " + std::to_string(kg) + " kg: " + (mg ? std::to_string(*mg) : "-") + "\n";
      }
    }
  }
  ExpectGolden(kFolder, "weights.txt", all);
}

}  // namespace
}  // namespace clinavex
