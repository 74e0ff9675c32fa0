// Storage of the shared patient values; both are zero at start.
#include "calc/patient_values.h"

namespace clinavex {

std::int32_t PatientWeight = 0;
double CreatinineClearance = 0.0;

}  // namespace clinavex
