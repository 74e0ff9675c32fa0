// The one drawer of text screens (base/text_screen_model.h). A screen shown this
// way opens its window framed, writes its lines, waits for one key and
// closes the window. Inside such a window no reference key is served: any
// key, Esc included, closes it, and no context string changes, so the form
// underneath goes on as it was.
//
// A screen whose lines reach below its window (RowsBelowWindow) is drawn
// scrolled: its lines moved up by a number of rows, only those that fall
// on the window's text rows written, and a mark on the frame, an arrow at
// its right end, where more lie above or below. Frame, title and footer
// stay where they are.
#pragma once

#include "base/text_screen_model.h"

namespace clinavex {

// Opens the screen's window and writes its lines, scrolled by `scrolled`
// rows when it scrolls; the window stays open.
void DrawTextScreen(const TextScreen& screen, int scrolled = 0);
// Writes the lines again, scrolled by `scrolled` rows, into the screen's
// window, open already.
void DrawScrolledLines(const TextScreen& screen, int scrolled);
// DrawTextScreen, one key waited for, the window closed.
void ShowTextScreen(const TextScreen& screen);

}  // namespace clinavex
