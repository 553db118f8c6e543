#include "editor/render/header_above_text.h"

#include <algorithm>

#include "editor/render/led_renderer.h"
#include "editor/render/message_pages.h"
#include "editor/render/row_clip_canvas.h"
#include "editor/render/text_layout.h"
#include "editor/store/edit_session.h"

namespace orvex {
namespace {

// Dot rows of the header's line [start, end): its tallest face, an empty
// line the face at its end.
int headerLineRows(const ShownHeader& h, int start, int end) {
  int rows = 0;
  for (int i = start; i < end; ++i) rows = std::max(rows, cellRows(h.font[i]));
  return rows > 0 ? rows : cellRows(h.font[end]);
}

// The line's start in layout units, as the line breaking starts a line.
std::int32_t headerLineStart(const EditSession& e, const ShownHeader& h, int start, int end) {
  std::int32_t x = kLineStartUnits;
  for (int i = start; i < end; ++i)
    x += characterWidth(e.fonts, h.font[i], glyphOf(h.text[i]), h.aspect[i], kUnitsPerColumn);
  return lineStartAfter(e, x, h.lineJustify[end] != 0);
}

}  // namespace

void drawHeaderAboveText(EditSession& e, platform::Canvas& canvas, std::int32_t page) {
  const std::int32_t headerRows = headerRowsAboveText(e);
  const ShownHeader& h = e.view.header;
  if (headerRows == 0 || h.length == 0) return;
  const std::int32_t pitch = e.preview.metrics.dotPitch;
  const std::int32_t scroll = e.view.scrollOffset;
  const std::int32_t top = pageRowY(e, page, 0) - scroll;
  if (top + headerRows * pitch < 0 || top >= e.view.mainClientHeight - kBelowTextWindow) return;
  RowClipCanvas clip(canvas);
  clip.setRows(top + kCharacterDotTop, top + kCharacterDotTop + headerRows * pitch);
  clip.setDimmed(true);
  // The sign draws the header afresh on every screen: its colour cycle
  // starts with it each time.
  PreviewPaint paint{clip, e.preview, e.fonts, e.profile, e.boxes, 0};
  const PageRoom room = headerRoom(e.profile, e.store.headerLineCount);
  int start = 0;
  for (int k = 0; k < room.lines && start <= h.length; ++k) {
    int end = start;
    while (end < h.length && !isBreak(h.text[end])) ++end;
    std::int32_t x = scaledLength(e.preview.metrics, headerLineStart(e, h, start, end));
    const int row = lineTopRow(room, k, room.lines, headerLineRows(h, start, end));
    const std::int32_t y = pageRowY(e, page, row) - scroll;
    for (int i = start; i < end; ++i) {
      drawSignCharacter(paint, h.text[i], x, y, h.colorFlash[i] & kColorBits, h.font[i], false,
                        h.aspect[i]);
      x += characterWidth(e.fonts, h.font[i], glyphOf(h.text[i]), h.aspect[i], pitch);
      stepAutoColour(paint);
    }
    stepAutoColour(paint);  // the line's end counts in the cycle, as on the sign
    start = end + 1;
  }
}

}  // namespace orvex
