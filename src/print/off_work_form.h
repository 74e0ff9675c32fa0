// The "Off-work" item of the Print menu: the certificate's form, then its
// preview and printout. Leaves "Escape" in FormContext after Esc. What was
// typed stays for this run (in memory, never on disk) until the
// certificate is printed or saved: Esc, a refused print or a printer that
// fails does not lose it, and the form opens with it again.
#pragma once

namespace clinavex {

void PrintOffWorkCertificate();

// Forgets what the form holds (a new run's empty form).
void ForgetOffWorkEntries();

}  // namespace clinavex
