// The patient panel (File > "Patient...", and Alt-P from anywhere): the
// patient of this visit entered once, every value offered again the next
// time (Enter keeps it), the derived figures shown, the medication list
// kept, and the record cleared with one key. The menu bar's right end
// shows the patient in one line while one is set.
#pragma once

#include <string_view>

namespace clinavex {

void ShowPatientPanel();

// The menu bar from column 53 on: the patient's summary while one is set,
// else the bar's own end (the demonstration mark).
void DrawMenuBarEnd();

}  // namespace clinavex
