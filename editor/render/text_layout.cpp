#include "editor/render/text_layout.h"

#include "editor/render/animation_pictures.h"
#include "editor/render/header_above_text.h"
#include "editor/render/led_renderer.h"
#include "editor/render/message_pages.h"
#include "editor/render/row_clip_canvas.h"
#include "editor/store/edit_session.h"
#include "editor/store/caret_view.h"

namespace orvex {
namespace {

constexpr platform::Rgb kHeaderBandColour{119, 119, 119};
// At dot pitch 4 a page of strips counts this many pixels a strip, unscaled.
constexpr std::int32_t kStripPixelsAtPitchFour = 37;

// A character is drawn while the top of its line lies within the text entry
// window, or (page layout) up to kDrawnAboveWindow pixels above it.
constexpr std::int32_t kDrawnAboveWindow = 40;

// The rotating-mode arrow stands, in pixels, left of the break that closes a
// rotating line, or of the first character of one; the first figure is for
// the small arrow of dot pitch 3.
struct ArrowOffset {
  int atPitchThree, otherwise;
};
constexpr ArrowOffset kArrowAtBreak{9, 12};
constexpr ArrowOffset kArrowAtLineStart{4, 6};

// The caret's neighbourhood that editing repaints: the caret box reaches
// kCaretBoxHalfWidth pixels to each side of the caret, and it and the caret
// row begin kAboveCaret pixels above it. The caret row reaches
// kCaretRowBeyondBand beyond the band in the page layout, and
// kEightLineRowRight beyond the margin and kEightLineRowHeight below the caret
// in the eight-line layout (layout units).
constexpr std::int32_t kCaretBoxHalfWidth = 8;
constexpr std::int32_t kAboveCaret = 2;
constexpr std::int32_t kCaretRowBeyondBand = 10;
constexpr std::int32_t kEightLineRowRight = 500;
constexpr std::int32_t kEightLineRowHeight = 55;

std::int32_t scaled(const EditSession& e, double units) {
  return scaledLength(e.preview.metrics, units);
}

// The state of one layout pass: where the next character goes and what the
// pass has found so far.
struct LayoutPass {
  EditSession& e;
  const MessageStore& s;
  platform::Canvas& target;  // the panels are drawn here, the characters through `clip`
  RowClipCanvas clip;
  PreviewPaint paint;
  std::int32_t pitch;
  std::int32_t scroll;
  std::int32_t clientHeight;
  std::int32_t selectionStart, selectionEnd;
  std::int32_t x = 0, y = 0;
  std::int32_t breaks = 0;

  LayoutPass(EditSession& session, platform::Canvas& canvas)
      : e(session),
        s(session.store),
        target(canvas),
        clip(canvas),
        paint{clip, session.preview, session.fonts, session.profile, session.boxes, 0},
        pitch(session.preview.metrics.dotPitch),
        scroll(session.view.scrollOffset),
        clientHeight(session.view.mainClientHeight),
        selectionStart(s.selAnchor < s.selEnd ? s.selAnchor : s.selEnd),
        selectionEnd(s.selAnchor < s.selEnd ? s.selEnd : s.selAnchor) {
    x = lineStart(0);
    y = scaled(e, e.metrics.textTop);
    e.view.caretX = x;
    e.view.caretY = y;
    e.view.lineCount = 1;
  }

  // Texts with more than 255 breaks place their later lines at the last
  // recorded start.
  std::int32_t lineStart(int line) const {
    return scaled(e, e.view.lineStartX[line < kLineStartCount ? line : kLineStartCount - 1]);
  }
  bool selected(int i) const { return selectionStart <= i && i < selectionEnd; }

  void startNextLine() {
    x = lineStart(++breaks);
    ++e.view.lineCount;
  }

  void draw(int i, bool picture) {
    const bool inSelection = selected(i);
    if (picture && s.text[i] == kAnimationPlaceholder)
      drawAnimationPicture(paint, y - scroll, static_cast<char>(s.animCode[i]), inSelection);
    drawSignCharacter(paint, s.text[i], x, y - scroll, s.colorFlash[i] & kColorBits, s.font[i],
                      inSelection, s.aspect[i]);
  }

  // x moves behind the character by its advance and the gap that follows it.
  void advance(int i) {
    x += characterWidth(e.fonts, s.font[i], glyphOf(s.text[i]), s.aspect[i], pitch);
    stepAutoColour(paint);
    if (i + 1 == s.cursor) {
      e.view.caretX = x;
      e.view.caretY = y;
    }
  }

  // Records the rectangles around the caret and the range the scroll bar
  // offers; the text entry window places its caret from the view.
  void finish(std::int32_t rowRight, std::int32_t height) {
    ViewState& v = e.view;
    const std::int32_t top = v.caretY - scroll - kAboveCaret;
    const std::int32_t bottom = v.caretY - scroll + height;
    v.caretBox = {v.caretX - kCaretBoxHalfWidth, top, v.caretX + kCaretBoxHalfWidth, bottom};
    v.caretRow = {0, top, rowRight, bottom};
    v.scrollRange = v.lineCount;
  }
};

void drawArrow(LayoutPass& pass, ArrowOffset offset) {
  const int dx = pass.pitch == 3 ? offset.atPitchThree : offset.otherwise;
  drawRotateArrow(pass.paint, pass.x - dx, arrowY(pass.e));
}

// The page layout's pages: where each line stands on which panel.
struct PagePlaces {
  MessagePages pages;
  std::int32_t page = 0;  // of the line being laid out
};

// The characters of line k are drawn at its row, and only within the rows
// of the sign on its page.
void enterLine(LayoutPass& pass, PagePlaces& places, int k) {
  const LinePlace& line = places.pages.lines[k];
  places.page = line.page;
  pass.y = pageLineY(pass.e, line);
  const std::int32_t top =
      pageRowY(pass.e, line.page, headerRowsAboveText(pass.e)) + kCharacterDotTop - pass.scroll;
  pass.clip.setRows(top, top + places.pages.room.rows * pass.pitch);
}

// The panel of page `page`: as wide as the first one, which the text
// window draws.
void drawPagePanel(LayoutPass& pass, std::int32_t page) {
  EditSession& e = pass.e;
  const std::int32_t pageTop = page * scaled(e, e.metrics.pageStep);
  fillBlack(pass.target, scaled(e, kPanelLeft), pageTop + scaled(e, kPanelTop) - pass.scroll - 1,
            scaled(e, shownBandWidth(e.metrics, pass.pitch)),
            pageTop + scaled(e, e.metrics.pageHeight + kPanelBelowPage) - pass.scroll);
}

// A break of the page layout: the next line goes where the sign shows it,
// on a new panel when it begins a page; a rotating line is marked.
void pageBreak(LayoutPass& pass, PagePlaces& places, int i, int& previousMode) {
  const std::int32_t page = places.page;
  enterLine(pass, places, pass.breaks + 1);
  if (places.page != page) {
    drawPagePanel(pass, places.page);
    drawHeaderAboveText(pass.e, pass.target, places.page);
  }
  const int nextMode = pass.s.pageMode[i + 1];
  if (isRotateMode(previousMode) && isRotateMode(nextMode)) drawArrow(pass, kArrowAtBreak);
  previousMode = nextMode;
  pass.startNextLine();
}

// A break of the eight-line layout: when the line just ended closes a page,
// the next page's line strips are drawn.
void eightLineBreak(LayoutPass& pass) {
  EditSession& e = pass.e;
  const std::int32_t lines = kEightLineScreen - e.store.headerLineCount;
  const std::int32_t lineCount = e.view.lineCount;
  if (lines == 0) {
    e.boxes.showMaintenanceNumber(kZeroDivideReport, 1);
  } else if (lineCount % lines == 0) {
    const std::int32_t q = lineCount / lines;
    const std::int32_t top = pass.pitch == 4
                                 ? lines * q * kStripPixelsAtPitchFour
                                 : scaled(e, static_cast<double>(lines) * q * kStripHeight);
    const std::int32_t step = scaled(e, e.metrics.lineStep);
    const std::int32_t left = scaled(e, kPanelLeft);
    const std::int32_t right = scaled(e, e.metrics.leftMargin + stripRight(pass.pitch));
    for (std::int32_t j = 0; j < lines; ++j) {
      const std::int32_t stripTop = top + j * step - pass.scroll;
      if (j > 0)
        fillBox(pass.paint.canvas, left, stripTop, right, stripTop + scaled(e, kStripSeparator),
                kSeparatorColour);
      fillBlack(pass.paint.canvas, left, stripTop + scaled(e, kStripSeparator), right,
                stripTop + scaled(e, kStripHeight));
    }
  }
  pass.y += scaled(e, e.metrics.lineStep);
  pass.startNextLine();
}

}  // namespace

std::int32_t pageRowY(const EditSession& e, std::int32_t page, std::int32_t row) {
  std::int32_t y = page * scaled(e, e.metrics.pageStep) + scaled(e, e.metrics.textTop) +
                   row * e.preview.metrics.dotPitch;
  // At three quarters the pages drift: pull every thousand pixels back by one.
  if (e.preview.metrics.scale == 0.75) y -= y / 1000;
  return y;
}

std::int32_t pageLineY(const EditSession& e, const LinePlace& line) {
  return pageRowY(e, line.page, headerRowsAboveText(e) + line.row);
}

std::int32_t arrowY(EditSession& e) {
  struct Placement {
    double factor;
    std::int32_t divisor;
  };
  // Per pen slot group, for signs of one, two and three lines.
  static constexpr Placement kSlot0[3] = {{1.06, 1}, {1.025, 2}, {0.83, 4}};
  static constexpr Placement kSlot1[3] = {{0.95, 1}, {0.94, 2}, {1.0, 3}};
  static constexpr Placement kSlot2[3] = {{1.0, 1}, {1.0, 1}, {1.02, 2}};
  static constexpr Placement kSlot3[3] = {{1.0, 1}, {0.92, 2}, {1.02, 2}};
  static constexpr Placement kSlot4[3] = {{1.0, 1}, {1.0, 1}, {0.935, 1}};
  const int slot = e.store.penFont;
  const Placement* group = nullptr;
  switch (slot) {
    case 0:
      group = kSlot0;
      break;
    case 1:
    case 5:
      group = kSlot1;
      break;
    case 2:
      group = kSlot2;
      break;
    case 3:
    case 6:
      group = kSlot3;
      break;
    case 4:
    case 7:
      group = kSlot4;
      break;
    default:
      break;
  }
  Placement placement{1.0, 1};
  if (group) {
    const std::int32_t m = e.metrics.signLineCount;
    placement = group[m <= 1 ? 0 : m >= 3 ? 2 : 1];
  } else {
    e.boxes.showMaintenanceNumber(kErrorFontReport, slot);
  }
  const double s = e.preview.metrics.scale;
  const std::int32_t l = e.view.lineCount;
  return static_cast<std::int32_t>(placement.factor * caretHeightUnits(slot) * l * s +
                                   18 * s * ((l - 1) / placement.divisor) - e.view.scrollOffset);
}

void paintMessageText(EditSession& e, platform::Canvas& canvas) {
  LayoutPass pass(e, canvas);
  const MessageStore& s = e.store;
  PagePlaces places;
  layOutPages(e, places.pages);
  drawHeaderAboveText(e, canvas, 0);
  enterLine(pass, places, 0);
  e.view.caretY = pass.y;
  int previousMode = s.pageMode[1];
  for (int i = 0; !atTextEnd(s, i); ++i) {
    if (isBreak(s.text[i])) pageBreak(pass, places, i, previousMode);
    const std::int32_t top = pass.y - pass.scroll;
    if (-kDrawnAboveWindow < top && top < pass.clientHeight - kBelowTextWindow) pass.draw(i, true);
    if (i > 0 && isBreak(s.text[i - 1]) && isRotateMode(s.pageMode[i]))
      drawArrow(pass, kArrowAtLineStart);
    pass.advance(i);
  }
  pass.finish(scaled(e, e.metrics.bandWidth + kCaretRowBeyondBand),
              scaled(e, e.metrics.pageHeight));
}

void paintMessageTextEightLines(EditSession& e, platform::Canvas& canvas) {
  LayoutPass pass(e, canvas);
  const MessageStore& s = e.store;
  for (int i = 0; !atTextEnd(s, i); ++i) {
    if (isBreak(s.text[i])) eightLineBreak(pass);
    const std::int32_t top = pass.y - pass.scroll;
    if (0 < top && top < pass.clientHeight - kBelowTextWindow) pass.draw(i, false);
    pass.advance(i);
  }
  pass.finish(scaled(e, e.metrics.leftMargin + kEightLineRowRight), scaled(e, kEightLineRowHeight));
}

void paintTextBackground(EditSession& e, platform::Canvas& canvas) {
  const LayoutMetrics& m = e.metrics;
  const std::int32_t scroll = e.view.scrollOffset;
  const std::int32_t pitch = e.preview.metrics.dotPitch;
  const std::int32_t left = scaled(e, kPanelLeft);
  std::int32_t bandRight = 0;  // W of the header band, before the margin
  if (e.profile.protocol < 2) {
    bandRight = shownBandWidth(m, pitch);
    fillBlack(canvas, left, scaled(e, kPanelTop) - 1 - scroll, scaled(e, bandRight),
              scaled(e, m.pageHeight + kPanelBelowPage) - scroll);
  } else {
    bandRight = stripRight(pitch);
    const std::int32_t strips =
        backgroundStripCount(e.store.editingHeader != 0, e.store.headerLineCount);
    const std::int32_t h = scaled(e, kStripHeight);
    const std::int32_t right = scaled(e, bandRight + m.leftMargin);
    for (std::int32_t i = 0; i < strips; ++i) {
      fillBlack(canvas, left, scaled(e, kStripSeparator) + i * h - scroll, right,
                (i + 1) * h - scroll);
      // The bar between two strips is kStripSeparator pixels high at every zoom.
      if (i > 0)
        fillBox(canvas, left, i * h - scroll, right, i * h + kStripSeparator - scroll,
                kSeparatorColour);
    }
  }
  if (!e.store.editingHeader) return;
  const std::int32_t width = bandRight + m.leftMargin;
  fillBox(canvas, left, scaled(e, kHeaderBandTop) - scroll, scaled(e, width),
          scaled(e, kHeaderBandBottom) - scroll, kHeaderBandColour);
  canvas.drawText(scaled(e, width / 2 - kHeaderLabelLeftOfMiddle),
                  scaled(e, kHeaderLabelTop) - scroll, "HEADER", 6, platform::Font{},
                  platform::kBlack);
}

}  // namespace orvex
