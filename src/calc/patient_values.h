// The patient values shared by the main loop and the clearance and dosing
// forms: the clearance form stores them, the dosing box reads them at once.
#pragma once

#include <cstdint>

namespace clinavex {

// Body weight in kg, as last entered in the clearance form.
extern std::int32_t PatientWeight;
// The last estimated creatinine clearance, ml/min.
extern double CreatinineClearance;

}  // namespace clinavex
