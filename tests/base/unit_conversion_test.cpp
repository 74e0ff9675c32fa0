// The unit conversions both ways against their exact factors, the units
// Setup's choices show, the quantity of each form's field, and values given
// with a unit on the command line.
#include "base/unit_conversion.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "calc/calc_command.h"
#include "calc/calculator.h"

namespace clinavex {
namespace {

TEST(UnitConversion, BothWaysByTheExactFactors) {
  struct {
    Quantity quantity;
    const char* unit;
    double given, in_calculator_unit;
  } cases[] = {
      {Quantity::kWeight, "lb", 154, 69.85322498},   // 154 x 0.45359237
      {Quantity::kWeight, "LBS", 1, 0.45359237},
      {Quantity::kWeight, "kg", 70, 70},
      {Quantity::kLength, "in", 68, 172.72},         // 68 x 2.54
      {Quantity::kTemperature, "F", 101.3, 38.5},    // (101.3 - 32) x 5/9
      {Quantity::kTemperature, "f", 32, 0},
      {Quantity::kTemperature, "F", -40, -40},
      {Quantity::kCreatinine, "umol/l", 88.42, 1},   // 88.42 umol/l per mg/dl
      {Quantity::kCholesterol, "mmol/L", 5.2, 201.084},  // 38.67 mg/dl per mmol/l
      {Quantity::kGlucose, "mmol/l", 5.5, 99.088},   // 18.016
      {Quantity::kBun, "mmol/l", 5, 14},             // urea 2.8 mg/dl BUN per mmol/l
      {Quantity::kGasPressure, "kPa", 5.3, 39.753286},  // 7.50062 mm Hg per kPa
      {Quantity::kGasPressure, "mmHg", 40, 40},
      {Quantity::kLength, "ft", 5, 152.4},           // typed only: 30.48 cm a foot
      {Quantity::kLength, "m", 1.78, 178},
  };
  for (const auto& c : cases) {
    const auto unit = UnitNamed(c.quantity, c.unit);
    ASSERT_TRUE(unit) << c.unit;
    const double to = ToCalculatorUnit(*unit, c.given);
    EXPECT_NEAR(to, c.in_calculator_unit, 1e-8) << c.given << " " << c.unit;
    EXPECT_NEAR(FromCalculatorUnit(*unit, to), c.given, 1e-9) << "back to " << c.unit;
  }
  EXPECT_FALSE(UnitNamed(Quantity::kWeight, "stone"));
  EXPECT_FALSE(UnitNamed(Quantity::kNone, "kg"));
}

// Every declared quantity: each unit found by its name and converted both
// ways; the calculators' own unit first and exact; Setup's choice that the
// quantity follows picks its other unit; an analyte's SI factor agrees with
// its molar mass (mg/dl per mmol/l is M/10) to the factor's rounding.
TEST(UnitConversion, EveryDeclaredQuantityConvertsBothWays) {
  for (const QuantityFacts& facts : QuantityTable()) {
    SCOPED_TRACE(std::string(facts.name));
    EXPECT_EQ(&FactsOf(facts.quantity), &facts);
    if (facts.quantity == Quantity::kNone) {
      EXPECT_TRUE(facts.units.empty());
      continue;
    }
    ASSERT_EQ(facts.units.size(), 2u);
    EXPECT_EQ(facts.units[0].factor, 1);
    EXPECT_EQ(facts.units[0].offset, 0);
    for (const Unit& unit : facts.units) {
      const auto named = UnitNamed(facts.quantity, unit.name);
      ASSERT_TRUE(named) << unit.name;
      EXPECT_EQ(named->name, unit.name);
      for (double value : {0.0, 1.0, 37.5, 140.0, 886.0}) {
        const double there = ToCalculatorUnit(unit, value);
        EXPECT_NEAR(FromCalculatorUnit(unit, there), value, 1e-9) << value << " " << unit.name;
        EXPECT_NEAR(ToCalculatorUnit(unit, FromCalculatorUnit(unit, value)), value, 1e-9);
      }
    }
    const bool body = facts.chosen_by == ChosenBy::kUnitSystem;
    EXPECT_EQ(ShownUnit(facts.quantity, {UnitSystem::kMetric, LabUnits::kConventional}).name,
              facts.units[0].name);
    EXPECT_EQ(ShownUnit(facts.quantity, {UnitSystem::kEnglish, LabUnits::kConventional}).name,
              facts.units[body ? 1 : 0].name);
    EXPECT_EQ(ShownUnit(facts.quantity, {UnitSystem::kMetric, LabUnits::kSi}).name,
              facts.units[body ? 0 : 1].name);
    // Every laboratory analyte; a blood gas's pressure is no concentration.
    if (facts.chosen_by == ChosenBy::kLabUnits && facts.quantity != Quantity::kGasPressure) {
      ASSERT_GT(facts.molar_mass, 0);
      const Unit& si = facts.units[1];
      const double per_mmol = si.name.starts_with("umol") ? si.factor * 1000 : si.factor;
      EXPECT_NEAR(per_mmol / (facts.molar_mass / 10), 1, 5e-4) << si.name;
    }
  }
}

TEST(UnitConversion, ShownUnitsFollowSetupsChoices) {
  using enum Quantity;
  EXPECT_EQ(ShownUnit(kWeight, UnitSystem::kEnglish, LabUnits::kSi).name, "lb");
  EXPECT_EQ(ShownUnit(kLength, UnitSystem::kMetric, LabUnits::kSi).name, "cm");
  EXPECT_EQ(ShownUnit(kTemperature, UnitSystem::kEnglish, LabUnits::kConventional).name, "F");
  EXPECT_EQ(ShownUnit(kCreatinine, UnitSystem::kEnglish, LabUnits::kSi).name, "umol/l");
  EXPECT_EQ(ShownUnit(kGlucose, UnitSystem::kMetric, LabUnits::kConventional).name, "mg/dl");
  EXPECT_EQ(ShownUnit(kNone, UnitSystem::kEnglish, LabUnits::kSi).name, "");
  // The quantity a field holds is declared in its row, not read from its key.
  const auto quantity = [](std::string_view calculator, std::string_view key) {
    return FindField(CalculatorNamed(calculator)->fields, key).quantity;
  };
  EXPECT_EQ(quantity("apache", "creatinine"), kCreatinine);
  EXPECT_EQ(quantity("cardiac-risk", "chol"), kCholesterol);
  EXPECT_EQ(quantity("apache", "temp"), kTemperature);
  EXPECT_EQ(quantity("osmolality", "na"), kNone);
}

std::string CalcJson(const std::string& name, const std::vector<std::string>& words) {
  std::ostringstream out, err;
  RunCalcCommand(name, words, true, out, err);
  return out.str() + err.str();
}

TEST(UnitConversion, CommandLineValuesWithTheirUnits) {
  struct {
    const char* name;
    std::vector<std::string> with_units, without;
  } same[] = {
      // A whole-number field takes the nearest whole number: 154 lb is 70 kg.
      {"crcl", {"age=40", "sex=F", "weight=154lb", "creatinine=88.42umol/l"},
       {"age=40", "sex=F", "weight=70", "creatinine=1"}},
      {"cardiac-risk", {"age=55", "sex=M", "chol=5.2mmol/l", "sbp=150", "smokes=Y", "diabetic=N"},
       {"age=55", "sex=M", "chol=201", "sbp=150", "smokes=Y", "diabetic=N"}},
  };
  for (const auto& c : same) {
    EXPECT_EQ(CalcJson(c.name, c.with_units), CalcJson(c.name, c.without)) << c.name;
  }
  // A real field keeps the exact conversion: 154 lb and 68 in.
  const std::string bmi = CalcJson("bmi", {"weight=154lb", "height=68in"});
  const double expected = 154 * 0.45359237 / (1.7272 * 1.7272);
  EXPECT_NEAR(nlohmann::json::parse(bmi)["bmi"].get<double>(), expected, 1e-12) << bmi;
  EXPECT_EQ(CalcJson("bmi", {"weight=70st", "height=170"}),
            "clinavex: calc bmi: weight=70st: the units it takes are kg or lb\n");
  EXPECT_EQ(CalcJson("anion-gap", {"na=140mmol/l", "hco3=24", "cl=100"}),
            "clinavex: calc anion-gap: na=140mmol/l: the field takes a whole number from 60 to 250, "
            "up to 3 digits\n");
  // Converted, then held to the field's bounds: 1200 lb is above 500 kg.
  EXPECT_NE(CalcJson("bmi", {"weight=1200lb", "height=170"}).find("weight=1200lb: the field takes"),
            std::string::npos);
}

}  // namespace
}  // namespace clinavex
