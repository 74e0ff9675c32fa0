// The result boxes of the body measure, blood chemistry, Family APGAR and
// aminophylline forms, as data (see result_boxes.h): the forms draw them and
// the command line prints their lines.
#pragma once

#include <optional>

#include <span>
#include <string_view>
#include <vector>

#include "base/unit_conversion.h"
#include "calc/aminophylline.h"
#include "calc/blood_chemistry.h"
#include "calc/body_measures.h"
#include "calc/family_apgar.h"
#include "calc/result_boxes.h"

namespace clinavex {

// The weight for the target is given in `weight_unit` as well when that
// is not kg (the form's English units; the command line stays in kg).
ResultBox BmiBox(const BodyMassIndex& bmi, const Unit& weight_unit);
// With a dose, the box shows it below the two areas, how it was reached,
// and that it is to be checked against the drug's label.
ResultBox BsaBox(const BodySurfaceArea& bsa, const std::optional<BsaDose>& dose = std::nullopt);
ResultBox OsmolalityBox(const Osmolality& osmolality);
// pCO2 (mm Hg) and the expected pCO2 shown in `pressure_unit` (kPa under
// SI units, to one decimal).
ResultBox BloodGasBox(double ph, double paco2, const BloodGasReading& reading,
                      const Unit& pressure_unit);
// "40 mm Hg", "5.3 kPa".
std::string GasPressureText(double mm_hg, const Unit& unit);
ResultBox FamilyApgarBox(const FamilyApgar& apgar);
ResultBox AminophyllineBox(const AminophyllineDose& dose);
// The measured level, its band and what the label says to do.
ResultBox TheophyllineLevelBox(double level, const LevelAdjustment& adjustment);
// The label's drugs and habits that raise and lower the level, and the
// rise after smoking stops.
ResultBox TheophyllineLabelBox(std::span<const TheophyllineInteraction> raisers,
                               std::span<const TheophyllineInteraction> lowerers,
                               const TheophyllineInteraction& smoking_cessation);
// The drugs recorded as raising theophylline levels, a few a line.
ResultBox TheophyllineInteractionsBox(const std::vector<std::string_view>& drugs);

// The second disorder as the boxes name it: "none" when there is none.
std::string_view SecondDisorderName(const BloodGasReading& reading);

}  // namespace clinavex
