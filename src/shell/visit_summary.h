// Print > "Visit summary": the patient of the visit and what was found
// for them, in the print preview (print, save as PDF or text, created
// readable by the owner only).
#pragma once

namespace clinavex {

void ShowVisitSummary();

}  // namespace clinavex
