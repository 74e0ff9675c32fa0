// The antibiotic-of-choice screens: for each of the four body systems of
// the "Antibiotics..." list, one or two fixed tables of its infections,
// the patient group where it matters and the antibiotics of choice in
// abbreviated form (F4 explains the abbreviations).
#pragma once

#include <string_view>
#include <vector>

#include "base/text_screen_model.h"

namespace clinavex {

// "Lung", "Pharynx/sinus", "STD's", "Systemic", in the list's order.
const std::vector<std::string_view>& DrugOfChoiceSystems();

// The screens of a body system, shown one after another; nullptr for any
// other text.
const std::vector<TextScreen>* DrugOfChoiceScreens(std::string_view system);

}  // namespace clinavex
