#pragma once
// Draws the message as the sign shows it: every character a block of square
// LED dots in its colour, font slot and aspect, the grey box behind a
// selected character, and the drawing primitives that the text window and the
// layout share.
#include <cstdint>

#include "editor/glyphs/led_preview.h"

namespace orvex {

// A character's first dot row stands this many pixels below the y it is
// drawn at.
constexpr int kCharacterDotTop = 2;

// Draws character `code` (a text byte) with its top-left corner at (x0, y0):
// colour index 0 to 11, font slot 0 to 9, whether it lies in the selection,
// aspect 0 to 4. The caller advances x by the glyph's advance. An aspect
// outside 0 to 4 is reported ("Attribute" and the value) and nothing is
// drawn.
void drawSignCharacter(PreviewPaint& paint, int code, int x0, int y0, int colour, int slot,
                       bool selected, int aspect);

// The primitives. Rectangles run from (left, top) up to, not including,
// (right, bottom).
void drawDot(platform::Canvas& canvas, int x, int y, int size, platform::Rgb colour);
void fillBox(platform::Canvas& canvas, int left, int top, int right, int bottom,
             platform::Rgb colour);
void fillBlack(platform::Canvas& canvas, int left, int top, int right, int bottom);
// A black one-pixel line, the pen a paint starts with.
void drawLine(platform::Canvas& canvas, int x1, int y1, int x2, int y2);
// The whole picture at (x, y), trunc(width x scale) by trunc(height x scale).
void drawPicture(platform::Canvas& canvas, const platform::Picture& picture, int x, int y,
                 double scale);
// The same across the sign's panel: trunc(xres x 6 x scale) wide whatever the
// picture's own width, trunc(height x scale) high.
void drawSignWidePicture(platform::Canvas& canvas, const platform::Picture& picture, int x, int y,
                         double scale, std::int32_t xres);

}  // namespace orvex
