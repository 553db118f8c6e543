#include "editor/render/text_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "editor/render/animation_pictures.h"
#include "platform/headless/headless_canvas.h"
#include "tests/support/editor_fixture.h"
#include "tests/support/headless_view.h"

namespace orvex {
namespace {

using platform::Rgb;

constexpr Rgb kBackground{192, 192, 192};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kSelectionGrey{102, 102, 102};
constexpr Rgb kSeparator{68, 68, 68};
constexpr Rgb kHeaderGrey{119, 119, 119};

// Every letter used below has one lit dot, in the top-left cell of slot 1,
// and a Normal advance of 5 columns (Double wide 10); control codes have none.
struct TextLayoutTest : ::testing::Test {
  testing_support::EditorFixture f;
  EditSession& e = f.editor->edit;
  MessageStore& s = e.store;
  ViewState& v = e.view;
  testing_support::HeadlessView view;
  platform::HeadlessWindows& windows = view.windows;
  platform::HeadlessCanvas canvas{700, 1200, kBackground};

  TextLayoutTest() {
    view.attach(e, 720, 1400, 700, 1200);  // tall enough to draw every line below
    sign(1, 7, 16);
    for (char c : std::string("ABCDX")) letter(c);
  }
  // The sign, the zoom (index 2: pitch 6, scale 1 unless told) and empty buffers.
  void sign(int protocol, int yres, int xres, int zoom = 2) {
    f.configureSign(protocol, yres, xres);
    e.profile.lineCount = e.metrics.signLineCount;
    setPreviewZoom(e.preview.metrics, zoom);
    clearBuffers(e, true);
    fitPages();
  }
  void fitPages() {
    updatePageGeometry(e.metrics, e.profile, s.editingHeader != 0, s.headerLineCount);
  }
  void letter(char c) {
    const int g = c - 32;
    for (int slot = 0; slot < kFontSlotCount; ++slot) {
      e.fonts.slot[slot].rows[g][0] = 1;
      int* a = e.fonts.slot[slot].advance[g];
      a[0] = 5, a[1] = 6, a[2] = 10, a[3] = 11, a[4] = 6;
    }
  }
  void setText(const std::string& t) { f.setText(t); }
  // Each line k starts at 20 + 10 k layout units.
  void lineStarts() {
    for (int k = 0; k < kLineStartCount; ++k) v.lineStartX[k] = 20 + 10 * k;
  }
  void paint() {
    paintTextBackground(e, canvas);
    if (e.profile.protocol < 2)
      paintMessageText(e, canvas);
    else
      paintMessageTextEightLines(e, canvas);
    showLayoutResults(view.set, v);
  }
  // The caret's y after the character at position p.
  std::int32_t caretYAfter(int p) {
    s.cursor = p + 1;
    paint();
    return v.caretY;
  }
  Rgb at(int x, int y) const { return canvas.pixel(x, y); }
};

TEST_F(TextLayoutTest, OneLineSignGivesEachLineAPanelOfItsOwn) {
  setText("A\rB\rC");
  lineStarts();
  paint();
  // Panels 8..61 (the text window's), 68..121 and 128..181.
  const int panels[][2] = {{8, 61}, {68, 121}, {128, 181}};
  for (const auto& panel : panels) {
    EXPECT_EQ(at(10, panel[0] - 1), kBackground) << panel[0];
    EXPECT_EQ(at(10, panel[0]), platform::kBlack) << panel[0];
    EXPECT_EQ(at(10, panel[1] - 1), platform::kBlack) << panel[1];
    EXPECT_EQ(at(10, panel[1]), kBackground) << panel[1];
  }
  // Line 1 starts at 30 with the break (one pixel wide); "B" behind it has its
  // top at 68, and its dot row starts 2 lower.
  EXPECT_EQ(at(31, 70), kRed);
  EXPECT_EQ(at(31, 69), platform::kBlack);
  EXPECT_EQ(at(30, 70), platform::kBlack);
  EXPECT_EQ(v.lineCount, 3);
  EXPECT_EQ(v.scrollRange, 3);
  EXPECT_EQ(windows.window(view.set.textWindow).scrollMaximum, 2);
}

TEST_F(TextLayoutTest, TwoLineSignSharesItsRowsAmongThePagesLines) {
  sign(1, 16, 16);
  setText("A\rB\rC");
  // Two 7-row lines share the 16 rows in bands of 8.
  EXPECT_EQ(caretYAfter(2), 8 + 8 * 6);
  // Alone on its page, "C" stands in the middle of the 16 rows.
  EXPECT_EQ(caretYAfter(4), 108 + 4 * 6);
  EXPECT_EQ(at(10, 107), kBackground);  // the first panel ends at 105
  EXPECT_EQ(at(10, 108), platform::kBlack);

  s.font[0] = 2;  // a 10-row line leaves no room for a 7-row one beside it
  EXPECT_EQ(caretYAfter(2), 108);
}

TEST_F(TextLayoutTest, AOneLineHeaderLeavesAThreeLineSignTheGeometryOfTwoLines) {
  sign(1, 24, 16);
  s.headerLineCount = 1;
  fitPages();
  EXPECT_EQ(e.metrics.pageHeight, 100);
  EXPECT_EQ(e.metrics.pageStep, 100);
  EXPECT_EQ(e.metrics.lineStep, 44);
  setText("A\rB\rC");
  EXPECT_EQ(caretYAfter(2), 8 + 8 * 6);
  // Alone on its page, "C" stands in the middle of the 16 rows.
  EXPECT_EQ(caretYAfter(4), 108 + 4 * 6);
}

TEST_F(TextLayoutTest, APageHoldsTheLinesTheSignsRowsAndLinesHold) {
  struct Row {
    const char* name;
    int yres, slot, headerLines, position;  // the caret after the character at `position`
    std::int32_t y;
  };
  const Row rows[] = {
      // 15 rows on 16: a page each, the line at the page's top row.
      {"FifteenRowsOnTwoLines", 16, 8, 0, 2, 108},
      // 16 rows on 24: a page each, in the middle of its rows.
      {"SixteenRowsOnThreeLines", 24, 3, 0, 2, 158 + 4 * 6},
      // Three 5-row lines a page (the sign's lines), the next two in bands of
      // 12 rows: "D" at row 3 of the second page.
      {"FiveRowsOnThreeLines", 24, 0, 0, 6, 158 + 18},
      // Two 10-row lines fit 24 rows, in bands of 12: the second at row 13.
      {"TenRowsOnThreeLines", 24, 2, 0, 2, 8 + 13 * 6},
      // Below a one-line header a two-line sign shows one line a page,
      // centred in the 8 rows left: 5 rows at row 1.
      {"FiveRowsBelowAHeader", 16, 0, 1, 2, 68 + 6},
  };
  for (const Row& row : rows) {
    sign(1, row.yres, 16);
    setText("A\rB\rC\rD\rX");
    for (int i = 0; i < 9; ++i) s.font[i] = static_cast<std::uint8_t>(row.slot);
    s.headerLineCount = row.headerLines;
    fitPages();
    EXPECT_EQ(caretYAfter(row.position), row.y) << row.name;
  }
}

TEST_F(TextLayoutTest, TheCaretStandsThreePixelsLeftOfWhereTheNextCharacterGoes) {
  setText("AB");
  lineStarts();
  s.cursor = 0;
  paint();
  EXPECT_EQ(windows.caret().x, 20 - 3);
  EXPECT_EQ(windows.caret().y, 8);

  s.cursor = 2;  // behind "A" and "B": 5 columns at pitch 6 and a gap of 6 each
  paint();
  EXPECT_EQ(v.caretX, 20 + 2 * (5 * 6 + 6));
  EXPECT_EQ(windows.caret().x, v.caretX - 3);
  EXPECT_EQ(v.caretBox, (platform::Rect{v.caretX - 8, 6, v.caretX + 8, 8 + 56}));
  EXPECT_EQ(v.caretRow, (platform::Rect{0, 6, 6 * 16 + 10 + 10, 8 + 56}));

  v.scrollOffset = 60;
  paint();
  EXPECT_EQ(windows.caret().y, 8 - 60);
  EXPECT_EQ(v.caretY, 8);  // kept before the scroll offset
  EXPECT_EQ(v.caretBox.top, 8 - 60 - 2);
}

TEST_F(TextLayoutTest, AnEmptyTextDrawsNothingAndPutsTheCaretAtTheFirstLineStart) {
  lineStarts();
  s.cursor = 0;
  paintMessageText(e, canvas);
  EXPECT_EQ(at(10, 10), kBackground);
  EXPECT_EQ(v.caretX, 20);
  EXPECT_EQ(v.lineCount, 1);
}

TEST_F(TextLayoutTest, GapsFollowTheAspectAndTheBlankGlyph) {
  setText("A");
  struct Row {
    const char* name;
    std::uint8_t code;
    int aspect;
    std::int32_t advance;
  } rows[] = {
      {"Normal", 'A', kAspectNormal, 5 * 6 + 6},
      {"Wide", 'A', kAspectWide, 6 * 6 + 6},
      {"Double wide: 2 pitches of gap", 'A', kAspectDoubleWide, 10 * 6 + 12},
      {"Wide double wide", 'A', kAspectWideDoubleWide, 11 * 6 + 12},
      {"a control character: gap of 1 pixel", 27, kAspectNormal, 1},
  };
  for (const Row& row : rows) {
    s.text[0] = row.code;
    s.aspect[0] = static_cast<std::uint8_t>(row.aspect);
    s.cursor = 1;
    paint();
    EXPECT_EQ(v.caretX - v.lineStartX[0], row.advance) << row.name;
  }
}

TEST_F(TextLayoutTest, ZoomOneGivesEveryPanelTheFirstsWidthAndPullsLongTextsUp) {
  sign(1, 7, 16, 1);
  setText("A\rB");
  paint();
  // 106 less a twelfth at scale 0.75, the 16 dots at pitch 4 need 73: the
  // text window's first panel and the second end at 73.
  for (int y : {20, 60}) {
    EXPECT_EQ(at(72, y), platform::kBlack) << y;
    EXPECT_EQ(at(73, y), kBackground) << y;
  }

  std::string lines;
  for (int i = 0; i < 23; ++i) lines += "A\r";
  setText(lines + "B");
  // 6 + 22 x 45 = 996; the 23rd break reaches 1041 and is drawn at 1040.
  EXPECT_EQ(caretYAfter(43), 996);
  EXPECT_EQ(caretYAfter(45), 1040);
}

TEST_F(TextLayoutTest, SelectedCharactersGetTheGreyBox) {
  setText("AB");
  lineStarts();
  s.selAnchor = 1;
  s.selEnd = 0;  // made from right to left: still covers "A"
  paint();
  EXPECT_EQ(at(20 - 2, 8), kSelectionGrey);
  EXPECT_EQ(at(20 + 36 - 2, 8), platform::kBlack);  // "B" is not selected
}

TEST_F(TextLayoutTest, ArrowsSitWhereThePenFontAndLineCountPutThem) {
  s.penFont = 1;
  v.lineCount = 2;
  EXPECT_EQ(arrowY(e), static_cast<std::int32_t>(0.95 * 44 * 2 + 18));
  sign(1, 24, 16);
  s.penFont = 0;
  v.lineCount = 5;
  EXPECT_EQ(arrowY(e), static_cast<std::int32_t>(0.83 * 40 * 5 + 18 * 1));
  v.scrollOffset = 100;
  EXPECT_EQ(arrowY(e), static_cast<std::int32_t>(0.83 * 40 * 5 + 18 * 1 - 100));
  EXPECT_TRUE(f.boxes.log().empty());

  s.penFont = 8;
  v.scrollOffset = 0;
  EXPECT_EQ(arrowY(e), 90 * 5 + 18 * 4);
  ASSERT_EQ(f.boxes.log().size(), 1u);
  EXPECT_EQ(f.boxes.log()[0].text, "Error font : 8");
}

TEST_F(TextLayoutTest, LinesInARotatingModeAreMarkedWithArrows) {
  e.preview.pictureSet = AnimationPictureSet::setF;
  ASSERT_EQ(loadPreviewPictures(e.preview, ORVEX_SOURCE_DIR "/editor/resources"), 0);
  auto whiteDots = [&] {
    int white = 0;
    for (int y = 0; y < 200; ++y)
      for (int x = 0; x < 200; ++x) white += at(x, y) == Rgb{255, 255, 255};
    return white;
  };
  setText("A\rB");
  lineStarts();
  paint();
  EXPECT_EQ(whiteDots(), 0);
  for (int i = 0; i <= 3; ++i) s.pageMode[i] = 5;  // "Rotate c." on both pages
  paint();
  EXPECT_GT(whiteDots(), 0);
}

TEST_F(TextLayoutTest, EightLineLayoutDrawsTheNextPagesStripsWhenTheEighthLineEnds) {
  sign(2, 7, 80);
  std::string text;
  for (int i = 0; i < 8; ++i) text += "A\r";
  setText(text + "B");
  EXPECT_EQ(caretYAfter(16), 406);
  // The text window's strips: 45 pixels of black behind 5 of dark grey.
  EXPECT_EQ(at(10, 4), kBackground);
  EXPECT_EQ(at(10, 5), platform::kBlack);
  EXPECT_EQ(at(10, 50), kSeparator);
  EXPECT_EQ(at(10, 55), platform::kBlack);
  // Page 2 begins with a strip from 405 to 450, then a separator.
  EXPECT_EQ(at(10, 404), kBackground);
  EXPECT_EQ(at(10, 405), platform::kBlack);
  EXPECT_EQ(at(10, 449), platform::kBlack);
  EXPECT_EQ(at(10, 450), kSeparator);
  EXPECT_EQ(at(597, 420), platform::kBlack);  // band right 108 + 490
  EXPECT_EQ(at(598, 420), kBackground);
  EXPECT_EQ(v.caretRow.right, 108 + 500);
  EXPECT_EQ(v.caretRow.bottom, 406 + 55);
}

TEST_F(TextLayoutTest, EightHeaderLinesLeaveNoPageAndReportEachBreak) {
  sign(2, 7, 80);
  s.headerLineCount = 8;
  setText("A\rB\rC");
  EXPECT_EQ(caretYAfter(4), 6 + 2 * 50);  // characters are still placed
  ASSERT_EQ(f.boxes.log().size(), 2u);
  EXPECT_EQ(f.boxes.log()[0].text, "Zero Divide : 1");
}

TEST_F(TextLayoutTest, TheHeaderBandIsDrawnWhileTheHeaderIsEdited) {
  sign(1, 16, 16);
  s.editingHeader = 1;
  paintTextBackground(e, canvas);
  EXPECT_EQ(at(10, 180), kHeaderGrey);
  EXPECT_EQ(at(10, 219), kHeaderGrey);
  EXPECT_EQ(at(10, 220), kBackground);
  bool lettered = false;  // "HEADER" in black somewhere on the band
  for (int x = 8; x < 106; ++x)
    for (int y = 185; y < 220; ++y) lettered = lettered || at(x, y) == platform::kBlack;
  EXPECT_TRUE(lettered);

  s.editingHeader = 0;
  canvas.clear(kBackground);
  paintTextBackground(e, canvas);
  EXPECT_EQ(at(10, 190), kBackground);
}

TEST_F(TextLayoutTest, LinesOutsideTheWindowAreLaidOutButNotDrawn) {
  setText("A\rB");
  lineStarts();
  v.scrollOffset = 60;  // line 0 is at 8 - 60, above the window
  s.cursor = 3;
  paint();
  EXPECT_EQ(at(20, 10), platform::kBlack);  // "A" is not drawn where line 1 now is
  EXPECT_EQ(at(31, 10), kRed);              // "B" at 68 - 60
  EXPECT_EQ(v.caretY, 68);
}

}  // namespace
}  // namespace orvex
