// The quantities a form's field may hold, each declared once with the
// units it may be given in and their exact conversion to the unit the
// calculators compute in (kg, cm, degrees Celsius, mg/dl). A field names
// its quantity in its table row; the unit it is shown and asked in, the
// conversion and the bounds in that unit all follow from the quantity, so
// a new field of a declared quantity converts without further code. Setup
// chooses English or metric units for the body's measures and
// conventional or SI units for the laboratory's analytes; the command line
// takes a unit written after a value (weight=154lb).
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace clinavex {

enum class Quantity {
  kNone,         // a count, a score, or a value asked in the one unit it has here
  kWeight,       // body mass
  kLength,       // height
  kTemperature,  // body temperature
  kCreatinine,   // serum creatinine
  kCholesterol,  // total and HDL cholesterol
  kGlucose,      // plasma glucose
  kBun,          // blood urea nitrogen (urea)
  kCalcium,      // total serum calcium
  kBilirubin,    // total serum bilirubin
  kGasPressure,  // a blood gas's partial pressure (pCO2)
};

// value in the calculator's unit = value in this unit x factor + offset
struct Unit {
  std::string_view name;  // as shown beside a field: "lb", "umol/l"
  double factor = 1;
  double offset = 0;
  // What the analyte is called where it is given in this unit, when that
  // differs ("BUN" in mg/dl, "Urea" in mmol/l); empty for most.
  std::string_view label = {};
};

// Which of Setup's choices picks the unit a quantity is shown in.
enum class ChosenBy {
  kNothing,     // one unit only
  kUnitSystem,  // metric (the first unit) or English
  kLabUnits,    // conventional (the first) or SI
};

// One row of the quantity table.
struct QuantityFacts {
  Quantity quantity;
  std::string_view name;         // "body weight", "serum creatinine"
  std::span<const Unit> units;   // the calculators' own first, then the other choice's
  ChosenBy chosen_by;
  // An analyte's molar mass, g/mol; its SI factor is the one laboratories
  // use, which agrees with the molar mass to the rounding of that factor.
  double molar_mass = 0;
};

// The declared quantities, kNone first.
std::span<const QuantityFacts> QuantityTable();
const QuantityFacts& FactsOf(Quantity quantity);

// The units of `quantity`, the calculators' own first; none for kNone.
std::span<const Unit> UnitsOf(Quantity quantity);

// The unit of `quantity` written `text` (letter case aside; "lbs", "F",
// "mmol/L" and the like), or nothing. Besides the units a field is shown
// in, a few are taken when typed: feet and metres for a height.
std::optional<Unit> UnitNamed(Quantity quantity, std::string_view text);

// The names of every unit a value of `quantity` may be typed in, the
// shown ones first, then those only taken when typed ("ft", "m").
std::vector<std::string_view> UnitNamesTaken(Quantity quantity);

double ToCalculatorUnit(const Unit& unit, double value);
double FromCalculatorUnit(const Unit& unit, double value);

// What Setup chooses.
enum class UnitSystem { kMetric, kEnglish };
enum class LabUnits { kConventional, kSi };

// The two choices together, as a form hands them to a calculator that
// shows a figure in the user's units (the command line: the defaults).
struct UnitChoice {
  UnitSystem system = UnitSystem::kMetric;
  LabUnits lab = LabUnits::kConventional;
};

// The unit `quantity` is shown and asked in under the two choices.
Unit ShownUnit(Quantity quantity, UnitSystem system, LabUnits lab);
Unit ShownUnit(Quantity quantity, const UnitChoice& choice);

}  // namespace clinavex
