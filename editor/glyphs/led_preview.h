#pragma once
// What the LED preview keeps for a program run (its metrics, the automatic
// colour cycle, the animation pictures) and what one paint draws with.
#include <cstdint>

#include "editor/glyphs/preview_colours.h"
#include "editor/glyphs/preview_metrics.h"
#include "platform/canvas.h"
#include "platform/pictures.h"

namespace orvex {

class Boxes;
struct DisplayProfile;
struct SignFonts;

// Which nine pairs of animation pictures the profile's animations use; the
// sixth animation's name decides (animationPictureSetFor).
enum class AnimationPictureSet { none, setA, setF };

// Owned by the editor's run. Start-up sets the zoom (setPreviewZoom), the
// cycle (setAutoColourCycle) and the picture set, then loads the pictures
// (loadPreviewPictures); afterwards only the zoom changes.
struct LedPreview {
  PreviewMetrics metrics;
  AutoColours autoColours;
  AnimationPictureSet pictureSet = AnimationPictureSet::none;
  platform::PictureLibrary pictures;
};

// One paint of the preview: the target and the records the drawing reads.
// The layout pass makes one per paint and steps autoColourStep once per
// character (stepAutoColour). The fonts are not const: drawing slot 6's
// built-in "w" in Wide double wide sets that glyph's advance to its width.
struct PreviewPaint {
  platform::Canvas& canvas;
  const LedPreview& preview;
  SignFonts& fonts;
  const DisplayProfile& profile;  // protocol and width (xres)
  Boxes& boxes;                   // "Attribute" reports
  std::int32_t autoColourStep = 0;
};

// The automatic colour cycle's next entry: 0, 1, 2, 3, 4, 0, ...
inline void stepAutoColour(PreviewPaint& paint) {
  paint.autoColourStep = (paint.autoColourStep + 1) % kAutoColourCount;
}

}  // namespace orvex
