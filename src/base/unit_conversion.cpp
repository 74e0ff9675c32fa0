// The quantity table. The factors, each exact by definition or the
// conversion in common use:
//   pound 0.45359237 kg (International Yard and Pound Agreement, 1959);
//   inch 2.54 cm (the same agreement);
//   degree Fahrenheit: C = (F - 32) x 5/9;
//   creatinine 88.42 umol/l per mg/dl (molar mass 113.12 g/mol);
//   cholesterol 38.67 mg/dl per mmol/l (molar mass 386.65 g/mol);
//   glucose 18.016 mg/dl per mmol/l (molar mass 180.16 g/mol);
//   BUN 2.8 mg/dl per mmol/l of urea (two nitrogens, 28.01 g/mol), i.e.
//   0.357 mmol/l per mg/dl;
//   calcium 4.008 mg/dl per mmol/l (molar mass 40.08 g/mol);
//   bilirubin 17.1 umol/l per mg/dl (molar mass 584.66 g/mol);
//   pressure 7.50062 mm Hg per kPa (760 mm Hg = 101.325 kPa, the standard
//   atmosphere);
//   foot 30.48 cm, metre 100 cm.
#include "base/unit_conversion.h"

#include <cctype>

namespace clinavex {
namespace {

constexpr Unit kWeightUnits[] = {{"kg", 1, 0}, {"lb", 0.45359237, 0}};
constexpr Unit kLengthUnits[] = {{"cm", 1, 0}, {"in", 2.54, 0}};
constexpr Unit kTemperatureUnits[] = {{"C", 1, 0}, {"F", 5.0 / 9.0, -32.0 * 5.0 / 9.0}};
constexpr Unit kCreatinineUnits[] = {{"mg/dl", 1, 0}, {"umol/l", 1 / 88.42, 0}};
constexpr Unit kCholesterolUnits[] = {{"mg/dl", 1, 0}, {"mmol/l", 38.67, 0}};
constexpr Unit kGlucoseUnits[] = {{"mg/dl", 1, 0}, {"mmol/l", 18.016, 0}};
constexpr Unit kBunUnits[] = {{"mg/dl", 1, 0, "BUN"}, {"mmol/l", 2.8, 0, "Urea"}};
constexpr Unit kCalciumUnits[] = {{"mg/dl", 1, 0}, {"mmol/l", 4.008, 0}};
constexpr Unit kBilirubinUnits[] = {{"mg/dl", 1, 0}, {"umol/l", 1 / 17.1, 0}};
constexpr Unit kGasPressureUnits[] = {{"mm Hg", 1, 0}, {"kPa", 7.50062, 0}};

// Units taken when typed, never shown: a height in feet (with inches after
// it, "5ft10in") or in metres.
struct AlsoTaken {
  Quantity quantity;
  Unit unit;
};
constexpr AlsoTaken kAlsoTaken[] = {{Quantity::kLength, {"ft", 30.48, 0}},
                                    {Quantity::kLength, {"m", 100, 0}}};

using enum Quantity;
using enum ChosenBy;
constexpr QuantityFacts kQuantities[] = {
    {kNone, "a count, score or value in its one unit", {}, kNothing},
    {kWeight, "body weight", kWeightUnits, kUnitSystem},
    {kLength, "height", kLengthUnits, kUnitSystem},
    {kTemperature, "body temperature", kTemperatureUnits, kUnitSystem},
    {kCreatinine, "serum creatinine", kCreatinineUnits, kLabUnits, 113.12},
    {kCholesterol, "cholesterol", kCholesterolUnits, kLabUnits, 386.65},
    {kGlucose, "glucose", kGlucoseUnits, kLabUnits, 180.16},
    {kBun, "blood urea nitrogen", kBunUnits, kLabUnits, 28.01},
    {kCalcium, "serum calcium", kCalciumUnits, kLabUnits, 40.08},
    {kBilirubin, "serum bilirubin", kBilirubinUnits, kLabUnits, 584.66},
    {kGasPressure, "blood gas pressure", kGasPressureUnits, kLabUnits},
};

// Other spellings of a unit's name: as users type them, and as the prompts
// and --help write the calculators' own units.
struct Alias {
  std::string_view written;
  std::string_view name;
};
constexpr Alias kAliases[] = {{"lbs", "lb"},           {"kgs", "kg"},
                              {"inch", "in"},          {"inches", "in"},
                              {"\xB5mol/l", "umol/l"}, {"\xE6mol/l", "umol/l"},
                              {"mg/100ml", "mg/dl"},   {"mg/100 ml", "mg/dl"},
                              {"\xF8" "C", "C"},       {"degrees Celsius", "C"},
                              {"\xF8" "F", "F"},       {"feet", "ft"},
                              {"foot", "ft"},          {"mmHg", "mm Hg"},
                              {"torr", "mm Hg"}};

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  }
  return true;
}

}  // namespace

std::span<const QuantityFacts> QuantityTable() { return kQuantities; }

const QuantityFacts& FactsOf(Quantity quantity) {
  for (const QuantityFacts& facts : kQuantities) {
    if (facts.quantity == quantity) return facts;
  }
  return kQuantities[0];
}

std::span<const Unit> UnitsOf(Quantity quantity) { return FactsOf(quantity).units; }

std::optional<Unit> UnitNamed(Quantity quantity, std::string_view text) {
  for (const Alias& alias : kAliases) {
    if (SameLetters(text, alias.written)) text = alias.name;
  }
  for (const Unit& unit : UnitsOf(quantity)) {
    if (SameLetters(text, unit.name)) return unit;
  }
  for (const AlsoTaken& also : kAlsoTaken) {
    if (also.quantity == quantity && SameLetters(text, also.unit.name)) return also.unit;
  }
  return std::nullopt;
}

std::vector<std::string_view> UnitNamesTaken(Quantity quantity) {
  std::vector<std::string_view> names;
  for (const Unit& unit : UnitsOf(quantity)) names.push_back(unit.name);
  for (const AlsoTaken& also : kAlsoTaken) {
    if (also.quantity == quantity) names.push_back(also.unit.name);
  }
  return names;
}

double ToCalculatorUnit(const Unit& unit, double value) { return value * unit.factor + unit.offset; }

double FromCalculatorUnit(const Unit& unit, double value) { return (value - unit.offset) / unit.factor; }

Unit ShownUnit(Quantity quantity, UnitSystem system, LabUnits lab) {
  const QuantityFacts& facts = FactsOf(quantity);
  if (facts.units.empty()) return {};
  bool other = false;
  switch (facts.chosen_by) {
    case ChosenBy::kUnitSystem: other = system == UnitSystem::kEnglish; break;
    case ChosenBy::kLabUnits: other = lab == LabUnits::kSi; break;
    case ChosenBy::kNothing: break;
  }
  return facts.units[other && facts.units.size() > 1 ? 1 : 0];
}

Unit ShownUnit(Quantity quantity, const UnitChoice& choice) {
  return ShownUnit(quantity, choice.system, choice.lab);
}

}  // namespace clinavex
