#pragma once
// The pictures that stand for inserted animations and the arrows that mark
// lines in the rotating modes.
#include <cstdint>

#include "editor/glyphs/animation_codes.h"
#include "editor/glyphs/led_preview.h"

namespace orvex {

constexpr std::int32_t kArrowPicture = 195;       // 11 x 11
constexpr std::int32_t kSmallArrowPicture = 196;  // 7 x 8, for dot pitch 3

// The set chosen by the first letter of the profile's sixth animation name:
// "A" or "a" set A, "F" or "f" set F, anything else none.
AnimationPictureSet animationPictureSetFor(const DisplayProfile& profile);

// The bitmap resource of picture `index` (0 to 8) of a set in its normal or
// selected form; 0 for no set or an index outside 0 to 8.
std::int32_t animationPictureId(AnimationPictureSet set, int index, bool selected);

// Reads the chosen set's eighteen pictures and the two arrows from the
// resource folder into preview.pictures. Returns how many could not be read;
// a missing picture is simply not drawn.
int loadPreviewPictures(LedPreview& preview, const char* resourceFolder);

// The scale an animation picture is drawn at: the preview's scale, but 0.67
// at dot pitch 4 so that the picture's dots line up with the text's.
double animationPictureScale(const PreviewMetrics& metrics);

// The picture of the animation with code letter `code` across the panel of
// the line whose top is y: at x = trunc(8 x scale), selected form when the
// placeholder is selected. Draws nothing when the set or picture is missing.
void drawAnimationPicture(PreviewPaint& paint, int y, char code, bool selected);

// The rotating-mode arrow with its top-left corner at (x, y): the small one
// at dot pitch 3, the other otherwise, at its own size.
void drawRotateArrow(PreviewPaint& paint, int x, int y);

}  // namespace orvex
