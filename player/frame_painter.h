#pragma once
// Paints a frame of the sign's dots the way the preview draws LEDs: every
// dot a square of `dotSize` pixels, `dotPitch` apart, on black; unlit dots
// glow dimly as on a real sign. The eight-line signs get a dark bar between
// their line strips.
#include "platform/canvas.h"
#include "player/dot_frame.h"

namespace player {

constexpr platform::Rgb kUnlitDot{40, 36, 34};

struct FrameLayout {
  int dotSize = 3, dotPitch = 4;
  int stripRows = 0;  // rows of one strip of the eight-line signs, else 0
};

// Pixels the painted frame takes.
int paintedWidth(const DotFrame& frame, const FrameLayout& layout);
int paintedHeight(const DotFrame& frame, const FrameLayout& layout);

// Paints the frame with its top-left corner at (left, top) of the canvas,
// which is first filled black over the painted size.
void paintFrame(const DotFrame& frame, const FrameLayout& layout, platform::Canvas& canvas,
                int left = 0, int top = 0);

}  // namespace player
