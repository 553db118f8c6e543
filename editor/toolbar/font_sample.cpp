#include "editor/toolbar/font_sample.h"

#include "editor/render/led_renderer.h"
#include "editor/glyphs/sign_fonts.h"
#include "editor/store/edit_session.h"

namespace orvex {
namespace {

constexpr int kSampleLeft = 2, kSampleTop = 6;
// The auto colour starts at its third entry, so that the three letters show
// three neighbouring colours of the cycle.
constexpr std::int32_t kFirstAutoColour = 2;

bool doubleWide(int aspect) {
  return aspect == kAspectDoubleWide || aspect == kAspectWideDoubleWide;
}

void paintSample(EditSession& e, platform::Canvas& canvas) {
  const MessageStore& s = e.store;
  PreviewPaint paint{canvas, e.preview, e.fonts, e.profile, e.boxes};
  paint.autoColourStep = kFirstAutoColour;
  const int p = e.preview.metrics.dotPitch;
  // Double wide letters stand two dot columns apart instead of one.
  const int gap = doubleWide(s.penAspect) ? 2 : 1;
  const int a = glyphAdvance(e.fonts, s.penFont, 'A', s.penAspect);
  const int b = glyphAdvance(e.fonts, s.penFont, 'B', s.penAspect);
  const int x[3] = {kSampleLeft, (a + gap) * p + kSampleLeft, (a + b + 2 * gap) * p + kSampleLeft};
  const char letters[3] = {'A', 'B', 'C'};
  for (int i = 0; i < 3; ++i) {
    if (i > 0) stepAutoColour(paint);
    drawSignCharacter(paint, letters[i], x[i], kSampleTop, s.penColor, s.penFont, false,
                      s.penAspect);
  }
}

}  // namespace

void fontSampleWindowProc(EditSession& e, const platform::Message& m) {
  if (m.kind == platform::MessageKind::Paint && m.canvas != nullptr) paintSample(e, *m.canvas);
}

}  // namespace orvex
