// The drawing operations of the topic pages: a filled box with a double
// frame, the two arrowed connectors of the flowcharts, and the notice at
// the end of every topic. Coordinates are the current window's (for topic
// pages the page window, whose (1, 1) is screen column 1, row 2).
#pragma once

#include "base/colour_roles.h"

namespace clinavex {

// Fills columns left..right, rows top..bottom with the fill blank and draws
// a double frame on their edge, in `colour`, which stays selected.
void FillFramedBox(int left, int top, int right, int bottom, ColourPair colour);
// In the page colour: ─ from `from_column` to `to_column` - 1, ► at
// `to_column`. Equal columns draw the arrowhead alone.
void DrawRightArrow(int from_column, int to_column, int row);
// In the page colour: │ from `from_row` to `to_row` - 1, ▼ at `to_row`. A
// `from_row` at or below `to_row` draws the arrowhead alone.
void DrawDownArrow(int column, int from_row, int to_row);

// The notice on the page after a topic's last content page: a beep, then
// "End of topic..." with the keys that go on from there.
void EndOfTopicBox();

}  // namespace clinavex
