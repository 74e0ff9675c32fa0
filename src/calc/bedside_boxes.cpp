// The texts of the result boxes. Reals are written with the decimals a
// clinician reads them with: BMI and doses per hour to one, BSA to two,
// whole milligrams for a loading dose.
#include "calc/bedside_boxes.h"

#include <string>
#include <algorithm>
#include <utility>

#include "calc/decimal.h"

namespace clinavex {
namespace {

constexpr ColourPair N = NormalColour;
constexpr ColourPair A = AccentColour;

ResultBox Box(WindowCorners corners, std::string title, std::vector<ScreenLine> lines,
              bool heading = false) {
  return {{corners, NormalColour, std::move(title), std::move(lines)}, heading};
}

std::string Fixed(double x, int decimals) { return FormatFixed(x, decimals); }

// A label at column 3 of `row` and its value in accent just after it.
void Labelled(std::vector<ScreenLine>& lines, int row, std::string label, std::string value) {
  const int column = 3 + static_cast<int>(label.size());
  lines.push_back({3, row, N, std::move(label)});
  lines.push_back({column, row, A, std::move(value)});
}

}  // namespace

ResultBox BmiBox(const BodyMassIndex& bmi, const Unit& unit) {
  std::vector<ScreenLine> lines;
  Labelled(lines, 3, "  Body Mass Index: ", Fixed(bmi.bmi, 1) + " kg/m2");
  Labelled(lines, 4, "  Weight class: ", std::string(BmiClassName(bmi.category)));
  lines.push_back({3, 5, N, "(adults, WHO: 18.5-24.9 normal, 25-29.9 overweight)"});
  std::string weight = Fixed(bmi.weight_for_target, 1) + " kg";
  if (!unit.name.empty() && unit.name != "kg") {
    weight += " (" + Fixed(FromCalculatorUnit(unit, bmi.weight_for_target), 0) + " " +
              std::string(unit.name) + ")";
  }
  Labelled(lines, 7, "  Weight for a BMI of " + FormatShortest(bmi.target_bmi) + ": ", weight);
  return Box({12, 5, 68, 15}, "Body Mass Index", std::move(lines));
}

// A dose in mg with the decimals its size needs: whole mg from 100 up, one
// decimal from 10, two below (1.4 mg/m2 at 1.23 m2 is 1.72 mg).
std::string DoseMg(double mg) {
  return FormatShortest(std::stod(Fixed(mg, mg >= 100 ? 0 : mg >= 10 ? 1 : 2))) + " mg";
}

ResultBox BsaBox(const BodySurfaceArea& bsa, const std::optional<BsaDose>& dose) {
  std::vector<ScreenLine> lines;
  Labelled(lines, 3, "  Body surface area (Mosteller): ", Fixed(bsa.mosteller, 2) + " m2");
  Labelled(lines, 5, "  Body surface area (Haycock):   ", Fixed(bsa.haycock, 2) + " m2");
  if (!dose) return Box({15, 5, 65, 13}, "BSA", std::move(lines));
  Labelled(lines, 7, "  Dose by the Mosteller BSA: ", DoseMg(dose->mg));
  const std::string area = Fixed(dose->bsa, 2) + " m2";
  lines.push_back({3, 8, N,
                   dose->basis == BsaDoseBasis::kPerSquareMetre
                       ? "(" + area + " x " + FormatShortest(dose->given) + " mg/m2)"
                       : "(" + area + " / 1.73 m2 x adult " + FormatShortest(dose->given) + " mg)"});
  lines.push_back({3, 9, A, "Arithmetic only: check it against the drug's"});
  lines.push_back({3, 10, A, "own label and the patient's protocol."});
  return Box({15, 5, 65, 17}, "BSA", std::move(lines));
}

ResultBox OsmolalityBox(const Osmolality& o) {
  std::vector<ScreenLine> lines;
  Labelled(lines, 3, "  Calculated osmolality: ", Fixed(o.calculated, 0) + " mOsm/kg");
  lines.push_back({3, 4, N, "(normal 275-295 mOsm/kg)"});
  if (o.measured_given) {
    Labelled(lines, 6, "  Osmolal gap: ", Fixed(o.gap, 0) + " mOsm/kg");
    if (o.gap_raised) {
      // Kraut JA, Kurtz I, Clin J Am Soc Nephrol 2008;3:208-225.
      lines.push_back({3, 8, A, "A gap above 10 points to an unmeasured osmole:"});
      lines.push_back({3, 9, N, "ethanol, methanol, ethylene glycol, isopropanol,"});
      lines.push_back({3, 10, N, "propylene glycol, mannitol, glycerol; also severe"});
      lines.push_back({3, 11, N, "ketoacidosis, lactic acidosis or renal failure."});
    } else {
      lines.push_back({3, 8, N, "A gap of 10 or less is normal, but a normal gap"});
      lines.push_back({3, 9, N, "does not rule out a toxic alcohol taken some"});
      lines.push_back({3, 10, N, "hours ago (already metabolised)."});
    }
  }
  return Box({12, 4, 68, o.measured_given ? 18 : 12}, "Osmolality", std::move(lines));
}

std::string_view SecondDisorderName(const BloodGasReading& r) {
  return r.second == AcidBaseDisorder::kNone ? std::string_view("none") : DisorderName(r.second);
}

std::string GasPressureText(double mm_hg, const Unit& unit) {
  if (unit.name.empty() || unit.factor == 1) return FormatShortest(mm_hg) + " mm Hg";
  return Fixed(FromCalculatorUnit(unit, mm_hg), 1) + " " + std::string(unit.name);
}

ResultBox BloodGasBox(double ph, double paco2, const BloodGasReading& r, const Unit& pressure) {
  const bool kpa = !pressure.name.empty() && pressure.factor != 1;
  std::vector<ScreenLine> lines = {
      {3, 3, N,
       "  pH " + Fixed(ph, 2) + "   pCO2 " + GasPressureText(paco2, pressure) + "   HCO3 " +
           Fixed(r.hco3, 0) + " mEq/l" + (r.hco3_calculated ? " (calc.)" : "")}};
  Labelled(lines, 5, "  Primary disorder: ", std::string(DisorderName(r.primary)));
  using enum AcidBaseDisorder;
  switch (r.primary) {
    case kMetabolicAcidosis:
    case kMetabolicAlkalosis:
      lines.push_back({3, 6, N,
                       r.primary == kMetabolicAcidosis ? "  Expected pCO2 (Winter's, 1.5 x HCO3 + 8):"
                                                       : "  Expected pCO2 (0.7 x HCO3 + 21):"});
      lines.push_back({3, 7, A,
                       kpa ? "    " + Fixed(FromCalculatorUnit(pressure, r.expected_low), 1) +
                                 " to " + GasPressureText(r.expected_high, pressure)
                           : "    " + Fixed(r.expected_low, 0) + " to " +
                                 Fixed(r.expected_high, 0) + " mm Hg"});
      break;
    case kRespiratoryAcidosis:
    case kRespiratoryAlkalosis:
      lines.push_back({3, 6, N, "  Expected HCO3, acute and chronic:"});
      lines.push_back({3, 7, A,
                       "    " + Fixed(r.expected_low, 0) + " (acute), " + Fixed(r.expected_high, 0) +
                           " (chronic) mEq/l"});
      break;
    case kNone: lines.push_back({3, 6, N, "  pH, pCO2 and HCO3 within normal limits."}); break;
  }
  if (r.primary != kNone) {
    Labelled(lines, 9, "  Second disorder: ", std::string(SecondDisorderName(r)));
  }
  switch (r.phase) {
    case RespiratoryPhase::kAcute: lines.push_back({3, 10, N, "  HCO3 fits an acute change."}); break;
    case RespiratoryPhase::kChronic: lines.push_back({3, 10, N, "  HCO3 fits a chronic change."}); break;
    case RespiratoryPhase::kBetween:
      lines.push_back({3, 10, N, "  HCO3 between the rules: acute on chronic, or evolving."});
      break;
    case RespiratoryPhase::kNotRespiratory: break;
  }
  if (r.hco3_disagrees) {
    lines.push_back({3, 11, AccentColour,
                     "  pH and pCO2 give HCO3 " + Fixed(r.hco3_from_gas, 0) + ": check the values."});
  }
  return Box({10, 5, 70, 18}, "Blood gas", std::move(lines));
}

ResultBox FamilyApgarBox(const FamilyApgar& apgar) {
  std::vector<ScreenLine> lines;
  Labelled(lines, 3, "  Family APGAR score: ", std::to_string(apgar.score));
  Labelled(lines, 4, "  Family function: ", std::string(FamilyFunctionName(apgar.reading)));
  lines.push_back({3, 6, N, "(7-10 highly functional, 4-6 moderately"});
  lines.push_back({3, 7, N, "dysfunctional, 0-3 severely dysfunctional)"});
  return Box({12, 5, 68, 14}, "Family Apgar", std::move(lines));
}

ResultBox AminophyllineBox(const AminophyllineDose& d) {
  std::vector<ScreenLine> lines;
  Labelled(lines, 3, "  Population: ", std::string(PopulationName(d.population)));
  if (d.loading_given) {
    Labelled(lines, 5, "  Loading dose: ", Fixed(d.loading_dose, 0) + " mg aminophylline");
    lines.push_back({3, 6, N,
                     "    (" + Fixed(d.loading_theophylline, 0) +
                         " mg theophylline) IV over 30 minutes"});
  } else {
    Labelled(lines, 5, "  Loading dose: ", "none");
    lines.push_back({3, 6, N, "    (the level is already about 10 mcg/ml or more)"});
  }
  if (!d.infusion_started) {
    Labelled(lines, 8, "  Maintenance: ", "none started");
    lines.push_back({3, 9, N, "    (the level calls for less: see the next box)"});
  } else {
    Labelled(lines, 8, "  Maintenance: ", Fixed(d.maintenance_rate, 1) + " mg/hr aminophylline");
    lines.push_back({3, 9, N,
                     "    (" + Fixed(d.maintenance_theophylline, 1) + " mg/hr theophylline, " +
                         FormatShortest(d.theophylline_rate_per_kg) + " mg/kg/hr)"});
  }
  if (d.capped) {
    lines.push_back({3, 10, A,
                     "    held at " + FormatShortest(d.daily_maximum) +
                         " mg/day theophylline unless levels call for more"});
  }
  if (d.loading_given) {
    lines.push_back({3, 12, N, "  Target serum theophylline 5-15 mcg/ml; check a"});
    lines.push_back({3, 13, N, "level 30 minutes after the loading dose."});
  } else {
    lines.push_back({3, 12, N, "  Target serum theophylline 5-15 mcg/ml."});
  }
  return Box({8, 4, 72, 20}, "Aminophylline", std::move(lines));
}

ResultBox TheophyllineLevelBox(double level, const LevelAdjustment& adjustment) {
  std::vector<ScreenLine> lines;
  Labelled(lines, 3, "  Serum theophylline: ",
           FormatShortest(level) + " mcg/ml (" + std::string(adjustment.name) + ")");
  ResultBox box = Box({8, 4, 72, 8}, "Theophylline level", std::move(lines), true);
  AddLines(box, {std::string(adjustment.action)},
           adjustment.infusion_started ? NormalColour : AccentColour);
  return box;
}

ResultBox TheophyllineLabelBox(std::span<const TheophyllineInteraction> raisers,
                               std::span<const TheophyllineInteraction> lowerers,
                               const TheophyllineInteraction& smoking_cessation) {
  const auto names = [](std::string_view heading, std::span<const TheophyllineInteraction> list) {
    std::string text(heading);
    for (std::size_t i = 0; i < list.size(); ++i) {
      text += (i == 0 ? " " : ", ") + std::string(list[i].name);
    }
    return text + ".";
  };
  ResultBox box = Box({6, 2, 74, 4}, "Theophylline levels (label)", {}, true);
  AddLines(box, {names("Raise the level:", raisers)}, NormalColour);
  AddLines(box, {names("Lower the level:", lowerers)}, NormalColour);
  AddLines(box, {std::string(smoking_cessation.name)}, AccentColour);
  return box;
}

ResultBox TheophyllineInteractionsBox(const std::vector<std::string_view>& drugs) {
  std::vector<ScreenLine> lines = {{3, 3, A, "  Drugs that may raise theophylline levels:"}};
  std::string line;
  int row = 5;
  for (std::string_view drug : drugs) {
    if (!line.empty() && line.size() + 2 + drug.size() > 60) {
      lines.push_back({3, row++, N, line + ","});
      line.clear();
    }
    line += (line.empty() ? "" : ", ") + std::string(drug);
  }
  if (!line.empty()) lines.push_back({3, row++, N, line});
  return Box({6, 3, 74, std::max(row + 5, 12)}, "Theophylline interactions", std::move(lines), true);
}

}  // namespace clinavex
