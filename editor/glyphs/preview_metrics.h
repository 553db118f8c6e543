#pragma once
// The size of the LED preview: how large a dot is, how far apart dots are,
// and the scale that every other preview length is multiplied by. The zoom
// index (0 to 2) chooses all three.
#include <cstdint>

namespace orvex {

constexpr std::int32_t kZoomLevelCount = 3;

struct PreviewMetrics {
  std::int32_t dotSize = 3;   // pixels; a dot is a square of this side
  std::int32_t dotPitch = 4;  // pixels from one dot to the next
  double scale = 0.75;
};

// Sets the metrics of zoom index 0, 1 or 2. Any other index leaves them as
// they are and returns false.
bool setPreviewZoom(PreviewMetrics& metrics, std::int32_t zoomIndex);

// A length in layout units at the preview's scale, truncated toward zero.
std::int32_t scaledLength(const PreviewMetrics& metrics, double units);

}  // namespace orvex
