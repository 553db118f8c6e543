#pragma once
// The motion of each display mode: how a screen comes onto the sign over the
// one before it, step by step. What each mode does is described in
// player/README.md; this file is its one implementation.
#include "player/dot_frame.h"

namespace player {

// Steps a screen of `mode` takes to come in (0: it is there at once).
int entrySteps(int mode);

// The frame at `step` (0 to entrySteps) of the entry of `after` over
// `before` in `mode`: rows from `top` move, the rows above (the header) show
// `after`. All three frames are as large as the sign.
void composeEntry(int mode, const DotFrame& before, const DotFrame& after, int step, int top,
                  DotFrame& out);

// A rotating screen `offset` columns into its run: its line (as wide as
// `line`) comes in at the right edge and leaves at the left one. The rows
// above `top` show the line frame's first columns.
void composeRotation(const DotFrame& line, int offset, int top, DotFrame& out);

// Columns a rotating screen moves each step, and the steps its whole run
// takes across a sign `signWidth` wide.
int rotationColumnsPerStep(int mode);
int rotationSteps(int mode, int lineWidth, int signWidth);

// The mode Automode shows its `ordinal`-th screen in.
int automodeChoice(int ordinal);

}  // namespace player
