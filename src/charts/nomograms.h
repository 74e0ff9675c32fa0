// The two graphics charts of the more-information screens: the acid-base
// nomogram (F4 in "Acid-base") and the acetaminophen nomogram (F4 in
// "Tylenol OD"). Each leaves the text screen for the 640 x 480 graphics
// screen, draws its chart, waits for a key and puts the text screen back
// exactly as it was; without graphics it shows the "Error" window instead.
#pragma once

#include <cstdint>
#include <optional>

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

// A blood gas marked on the acid-base nomogram: a cross in a ring at its
// point, and its values written under the chart.
struct AcidBaseMark {
  double ph = 7.4;
  double paco2 = 40;  // mm Hg
};

// The acid-base chart with one patient's point on it (AcidBasePosition,
// MarkAcidBasePoint) and its values written under the chart; a point
// outside the chart's frame is not plotted, and the values say so.
void ShowAcidBaseNomogramAt(const AcidBaseMark& mark);
void DrawAcidBaseNomogramAt(platform::GraphicsScreen& screen, const AcidBaseMark& mark);
// The mark and its values alone, over an acid-base chart already on
// `screen` (drawn, or a copy of one prepared with the program).
void DrawAcidBaseMark(platform::GraphicsScreen& screen, const AcidBaseMark& mark);

// Whether the terminal can show the charts at all, as pictures or drawn in
// text (a form that offers the chart as an extra skips it otherwise,
// rather than show the "Error" window).
bool ChartsCanShow();
void ShowAcetaminophenNomogram();

// The charts alone, drawn on `screen` (also for the PNG export, the PDF
// and the text-cell drawing).
void DrawAcidBaseNomogram(platform::GraphicsScreen& screen);
void DrawAcetaminophenNomogram(platform::GraphicsScreen& screen);
// The key prompt under each chart while the screen shows it: not part of
// the chart, so that a picture of the chart holds none.
void DrawAcidBasePrompt(platform::GraphicsScreen& screen);
void DrawAcetaminophenPrompt(platform::GraphicsScreen& screen);

// Where a blood gas lies on the acid-base chart, in its pixels; nullopt
// outside the frame (pCO2 0 to 100 mm Hg, pH about 7.0 to beyond 8.5).
std::optional<platform::Point> AcidBasePosition(double ph, double pco2);
// Plots the point as a blue disc ringed in white; false when it lies
// outside the frame and nothing was drawn.
bool MarkAcidBasePoint(platform::GraphicsScreen& screen, double ph, double pco2);

}  // namespace clinavex
