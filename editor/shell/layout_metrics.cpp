#include "editor/shell/layout_metrics.h"

#include "editor/shell/settings.h"

namespace orvex {

LayoutMetrics computeLayoutMetrics(const DisplayProfile& profile) {
  LayoutMetrics m;
  // Both widths are fixed before the left margin and never include it.
  m.wrapWidth = 6 * profile.xres + 1;
  m.bandWidth = 6 * profile.xres + 10;
  m.paletteWidth = 123;
  m.paletteHeight = 94;
  if (profile.protocol < 2) {
    const bool twoLines = profile.yres > 8;
    const bool threeLines = profile.yres > 20;
    m.leftMargin = 0;
    m.textTop = 8;
    m.pageHeight = threeLines ? 150 : twoLines ? 100 : 56;
    m.pageStep = threeLines ? 150 : twoLines ? 100 : 60;
    m.lineStep = twoLines ? 44 : 60;
    m.signLineCount = threeLines ? 3 : twoLines ? 2 : 1;
    m.sampleWidth = 160;
    m.sampleHeight = 50;
  } else {
    m.leftMargin = 108;
    m.textTop = 6;
    m.pageHeight = 56;
    m.pageStep = 0;
    m.lineStep = 50;
    m.signLineCount = 1;
    m.sampleWidth = 110;
    m.sampleHeight = 50;
  }
  return m;
}

}  // namespace orvex
