// The visit summary as a printed item.
#include "shell/visit_summary.h"

#include "print/print_preview.h"
#include "visit/visit_patient.h"

namespace clinavex {

void ShowVisitSummary() {
  PrintItem item;
  item.title = "Visit summary";
  item.text = TextOfLines(VisitSummaryLines());
  item.holds_patient = true;
  item.copies = true;
  ShowPrintPreview(item);
}

}  // namespace clinavex
