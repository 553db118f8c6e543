#include "editor/render/animation_pictures.h"

#include "editor/render/led_renderer.h"
#include "editor/config/layout_metrics.h"
#include "editor/config/settings.h"

namespace orvex {

namespace {

struct PicturePair {
  std::int32_t normal;
  std::int32_t selected;
};

// Per picture index: Welcome, slot machine, trumpet / Thank You, no smoking,
// don't drink, fish / animal, fireworks, balloons / turbo car, cherry bomb.
constexpr PicturePair kSetA[kAnimationPictureCount] = {{202, 203}, {204, 205}, {207, 208},
                                                       {210, 211}, {212, 213}, {215, 216},
                                                       {218, 219}, {221, 222}, {224, 225}};
constexpr PicturePair kSetF[kAnimationPictureCount] = {{202, 203}, {204, 205}, {206, 209},
                                                       {210, 211}, {212, 213}, {214, 217},
                                                       {218, 219}, {220, 223}, {224, 225}};

constexpr int kPictureSetNameIndex = 5;
constexpr double kPitchFourPictureScale = 0.67;

const PicturePair* pictureTable(AnimationPictureSet set) {
  switch (set) {
    case AnimationPictureSet::setA:
      return kSetA;
    case AnimationPictureSet::setF:
      return kSetF;
    case AnimationPictureSet::none:
      break;
  }
  return nullptr;
}

}  // namespace

AnimationPictureSet animationPictureSetFor(const DisplayProfile& profile) {
  switch (profile.animationName[kPictureSetNameIndex][0]) {
    case 'A':
    case 'a':
      return AnimationPictureSet::setA;
    case 'F':
    case 'f':
      return AnimationPictureSet::setF;
    default:
      return AnimationPictureSet::none;
  }
}

std::int32_t animationPictureId(AnimationPictureSet set, int index, bool selected) {
  const PicturePair* table = pictureTable(set);
  if (table == nullptr || index < 0 || index >= kAnimationPictureCount) return 0;
  return selected ? table[index].selected : table[index].normal;
}

int loadPreviewPictures(LedPreview& preview, const char* resourceFolder) {
  int missing = 0;
  for (const std::int32_t arrow : {kArrowPicture, kSmallArrowPicture}) {
    if (!preview.pictures.load(resourceFolder, arrow)) ++missing;
  }
  const PicturePair* table = pictureTable(preview.pictureSet);
  if (table == nullptr) return missing;
  for (int i = 0; i < kAnimationPictureCount; ++i) {
    if (!preview.pictures.load(resourceFolder, table[i].normal)) ++missing;
    if (!preview.pictures.load(resourceFolder, table[i].selected)) ++missing;
  }
  return missing;
}

double animationPictureScale(const PreviewMetrics& metrics) {
  return metrics.dotPitch == 4 ? kPitchFourPictureScale : metrics.scale;
}

void drawAnimationPicture(PreviewPaint& paint, int y, char code, bool selected) {
  const std::int32_t id =
      animationPictureId(paint.preview.pictureSet, pictureIndexForCode(code), selected);
  const platform::Picture* picture = paint.preview.pictures.find(id);
  if (picture == nullptr) return;
  const PreviewMetrics& m = paint.preview.metrics;
  drawSignWidePicture(paint.canvas, *picture, scaledLength(m, kPanelLeft), y,
                      animationPictureScale(m), paint.profile.xres);
}

void drawRotateArrow(PreviewPaint& paint, int x, int y) {
  const std::int32_t id = paint.preview.metrics.dotPitch == 3 ? kSmallArrowPicture : kArrowPicture;
  const platform::Picture* picture = paint.preview.pictures.find(id);
  if (picture != nullptr) drawPicture(paint.canvas, *picture, x, y, 1.0);
}

}  // namespace orvex
