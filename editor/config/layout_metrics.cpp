#include "editor/config/layout_metrics.h"

#include "editor/config/settings.h"

namespace orvex {
namespace {

// How tall a page panel is, how far one page stands below the last, and how
// far one line below the last, by the lines a page shows.
struct PageGeometry {
  std::int32_t pageHeight, pageStep, lineStep;
};
constexpr PageGeometry kOneLinePage{56, 60, 60};
constexpr PageGeometry kTwoLinePage{100, 100, 44};
constexpr PageGeometry kThreeLinePage{150, 150, 44};
// Eight-line signs show one line a page, their lines a strip apart.
constexpr PageGeometry kEightLinePage{56, 60, kStripHeight};

// At dot pitch 4 the dots stand closer than the scale of 0.75 says, and the
// band and the strips end short of their scaled widths.
constexpr std::int32_t kPitchFour = 4;
constexpr std::int32_t kStripRight = 490;
constexpr std::int32_t kStripRightAtPitchFour = 440;

void setPageGeometry(LayoutMetrics& m, std::int32_t linesShown, std::int32_t protocol) {
  PageGeometry g = protocol >= 2 ? kEightLinePage : kOneLinePage;
  if (linesShown == 2) g = kTwoLinePage;
  if (linesShown == 3) g = kThreeLinePage;
  m.pageHeight = g.pageHeight;
  m.pageStep = g.pageStep;
  m.lineStep = g.lineStep;
}

}  // namespace

LayoutMetrics computeLayoutMetrics(const DisplayProfile& profile) {
  LayoutMetrics m;
  // Both widths are fixed before the left margin and never include it.
  m.wrapWidth = kUnitsPerColumn * profile.xres + 1;
  m.bandWidth = kUnitsPerColumn * profile.xres + 10;
  m.paletteWidth = 123;
  m.paletteHeight = 94;
  if (profile.protocol < 2) {
    const bool twoLines = profile.yres > 8;
    const bool threeLines = profile.yres > 20;
    m.leftMargin = 0;
    m.textTop = 8;
    m.signLineCount = threeLines ? 3 : twoLines ? 2 : 1;
    setPageGeometry(m, m.signLineCount, profile.protocol);
    m.sampleWidth = 160;
    m.sampleHeight = 50;
  } else {
    m.leftMargin = 108;
    m.textTop = 6;
    m.signLineCount = 1;
    setPageGeometry(m, m.signLineCount, profile.protocol);
    m.pageStep = 0;  // the eight-line layout steps by lines, never by pages
    m.sampleWidth = 110;
    m.sampleHeight = 50;
  }
  return m;
}

void updatePageGeometry(LayoutMetrics& m, const DisplayProfile& profile, bool editingHeader,
                        std::int32_t headerLineCount) {
  // A header that would leave the text no line is not shown by the sign.
  const std::int32_t header = headerLineCount < m.signLineCount ? headerLineCount : 0;
  if (editingHeader || (m.headerInPanels && header > 0)) {
    setPageGeometry(m, m.signLineCount, profile.protocol);
    // Scrolling by lines keeps pace with the pages the text's lines fill.
    if (!editingHeader) m.lineStep = m.pageStep / (m.signLineCount - header);
    return;
  }
  setPageGeometry(m, m.signLineCount - header, profile.protocol);
}

std::int32_t shownBandWidth(const LayoutMetrics& m, std::int32_t dotPitch) {
  return m.bandWidth - (dotPitch == kPitchFour ? m.bandWidth / 12 : 0);
}

std::int32_t stripRight(std::int32_t dotPitch) {
  return dotPitch == kPitchFour ? kStripRightAtPitchFour : kStripRight;
}

std::int32_t backgroundStripCount(bool editingHeader, std::int32_t headerLineCount) {
  return editingHeader ? 2 : kEightLineScreen - headerLineCount;
}

}  // namespace orvex
