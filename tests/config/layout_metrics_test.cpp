#include "editor/config/layout_metrics.h"

#include <gtest/gtest.h>

#include "editor/config/settings.h"

namespace orvex {
namespace {

DisplayProfile sign(int protocol, int yres, int xres = 16) {
  DisplayProfile p;
  p.protocol = protocol;
  p.yres = yres;
  p.xres = xres;
  return p;
}

TEST(LayoutMetricsTest, StartUpFixesTheMetricsFromTheProfile) {
  struct Row {
    const char* name;
    int protocol, yres;
    std::int32_t leftMargin, textTop, signLineCount, pageHeight, pageStep, lineStep;
  } rows[] = {
      {"one line up to 8 rows", 1, 8, 0, 8, 1, 56, 60, 60},
      {"two lines above 8 rows", 1, 16, 0, 8, 2, 100, 100, 44},
      {"two lines up to 20 rows", 0, 20, 0, 8, 2, 100, 100, 44},
      {"three lines above 20 rows", 0, 24, 0, 8, 3, 150, 150, 44},
      {"eight-line sign has no page step, however tall", 2, 24, 108, 6, 1, 56, 0, 50},
      {"protocol 3 is an eight-line sign too", 3, 7, 108, 6, 1, 56, 0, 50},
  };
  for (const Row& row : rows) {
    const LayoutMetrics m = computeLayoutMetrics(sign(row.protocol, row.yres, 80));
    EXPECT_EQ(m.leftMargin, row.leftMargin) << row.name;
    EXPECT_EQ(m.textTop, row.textTop) << row.name;
    EXPECT_EQ(m.signLineCount, row.signLineCount) << row.name;
    EXPECT_EQ(m.pageHeight, row.pageHeight) << row.name;
    EXPECT_EQ(m.pageStep, row.pageStep) << row.name;
    EXPECT_EQ(m.lineStep, row.lineStep) << row.name;
    // The widths never include the left margin.
    EXPECT_EQ(m.wrapWidth, 6 * 80 + 1) << row.name;
    EXPECT_EQ(m.bandWidth, 6 * 80 + 10) << row.name;
  }
}

TEST(LayoutMetricsTest, PageGeometryFollowsTheLinesShown) {
  struct Row {
    const char* name;
    int protocol, yres, headerLines;
    bool editingHeader;
    std::int32_t pageHeight, pageStep, lineStep;
  } rows[] = {
      {"one line", 1, 7, 0, false, 56, 60, 60},
      {"two lines", 1, 16, 0, false, 100, 100, 44},
      {"three lines", 0, 24, 0, false, 150, 150, 44},
      {"two lines less a header line", 1, 16, 1, false, 56, 60, 60},
      {"three lines less a header line", 1, 24, 1, false, 100, 100, 44},
      {"editing the header of a two-line sign", 1, 16, 1, true, 100, 100, 44},
      {"eight lines", 2, 7, 0, false, 56, 60, 50},
  };
  for (const Row& row : rows) {
    const DisplayProfile profile = sign(row.protocol, row.yres);
    LayoutMetrics m = computeLayoutMetrics(profile);
    updatePageGeometry(m, profile, row.editingHeader, row.headerLines);
    EXPECT_EQ(m.pageHeight, row.pageHeight) << row.name;
    EXPECT_EQ(m.pageStep, row.pageStep) << row.name;
    EXPECT_EQ(m.lineStep, row.lineStep) << row.name;
  }
}

TEST(LayoutMetricsTest, TheShownBandAndTheStripsEndShortOnlyAtDotPitchFour) {
  const LayoutMetrics m = computeLayoutMetrics(sign(1, 7));  // bandWidth 106
  EXPECT_EQ(shownBandWidth(m, 3), 106);
  EXPECT_EQ(shownBandWidth(m, 4), 106 - 106 / 12);
  EXPECT_EQ(shownBandWidth(m, 6), 106);
  EXPECT_EQ(stripRight(3), 490);
  EXPECT_EQ(stripRight(4), 440);
  EXPECT_EQ(stripRight(6), 490);
}

TEST(LayoutMetricsTest, TheHeaderTakesBackgroundStripsUnlessItIsEdited) {
  EXPECT_EQ(backgroundStripCount(false, 0), 8);
  EXPECT_EQ(backgroundStripCount(false, 3), 5);
  EXPECT_EQ(backgroundStripCount(true, 3), 2);  // the header's own two strips
}

}  // namespace
}  // namespace orvex
