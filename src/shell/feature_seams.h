// Connects the lower folders to the features above them, before the first
// key is read: the reference keys (entry/) to the help and bibliography
// tables (aids/) and the more-information table (topics/); the list
// chooser's "Antibiotics..." and "Patient educ..." lists (topics/) to the
// antibiotic screens (checker/) and the patient sheets (print/).
#pragma once

namespace clinavex {

void InstallFeatureSeams();

}  // namespace clinavex
