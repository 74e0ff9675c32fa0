// The two graphics charts of the more-information screens: the acid-base
// nomogram (F4 in "Acid-base") and the acetaminophen nomogram (F4 in
// "Tylenol OD"). Each leaves the text screen for the 640 x 480 graphics
// screen, draws its chart, waits for a key and puts the text screen back
// exactly as it was; without graphics it shows the "Error" window instead.
#pragma once

#include <cstdint>

#include "platform/graphics/graphics_screen.h"

namespace clinavex {

// The 4000 bytes of VideoMemory into the saved-screen buffer, and back.
void SaveTextScreen();
void RestoreTextScreen();

// Detects the adapter and starts its 640 x 480 mode. `result`: 0 when
// graphics runs, -2 when no accepted adapter is present, otherwise the
// graphics library's code.
void StartGraphics(std::int16_t& result);

void ShowAcidBaseNomogram();
void ShowAcetaminophenNomogram();

// The charts alone, drawn on `screen` (also for the PNG export).
void DrawAcidBaseNomogram(platform::GraphicsScreen& screen);
void DrawAcetaminophenNomogram(platform::GraphicsScreen& screen);

}  // namespace clinavex
