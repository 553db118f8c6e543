#include "editor/glyphs/preview_metrics.h"

namespace orvex {

namespace {

constexpr PreviewMetrics kZoomLevels[kZoomLevelCount] = {
    {2, 3, 0.5},
    {3, 4, 0.75},
    {4, 6, 1.0},
};

}  // namespace

bool setPreviewZoom(PreviewMetrics& metrics, std::int32_t zoomIndex) {
  if (zoomIndex < 0 || zoomIndex >= kZoomLevelCount) return false;
  metrics = kZoomLevels[zoomIndex];
  return true;
}

std::int32_t scaledLength(const PreviewMetrics& metrics, double units) {
  return static_cast<std::int32_t>(units * metrics.scale);
}

}  // namespace orvex
