#include "editor/app/text_window.h"

#include <cstdlib>

#include "editor/glyphs/preview_metrics.h"
#include "editor/glyphs/sign_fonts.h"
#include "editor/render/text_layout.h"
#include "editor/app/editor_screen.h"
#include "editor/app/view_updates.h"
#include "editor/store/caret_view.h"

namespace orvex {
namespace {

using platform::Message;
using platform::MessageKind;

constexpr std::int32_t kNearestStart = 9999;
constexpr std::int32_t kFirstSelectionEndTop = 2000;
constexpr std::int32_t kClickLeftEdge = 13;     // layout units; clicks left of it do nothing
constexpr std::int32_t kUnitsPerCellRow = 4;    // layout units of one cell row
constexpr platform::Rect kStartCaretSquare{16, 16, 32, 32};

std::int32_t scaled(const EditSession& e, double units) {
  return scaledLength(e.preview.metrics, units);
}

void onPaint(EditorScreen& screen, platform::Canvas& canvas) {
  Editor& e = screen.editor;
  WindowSet& set = screen.windows;
  paintTextBackground(e.edit, canvas);
  if (e.edit.profile.protocol < 2)
    paintMessageText(e.edit, canvas);
  else
    paintMessageTextEightLines(e.edit, canvas);
  showLayoutResults(set, e.edit.view);
  // A line more or less changes the scroll range and the panels below: once
  // more from the top.
  TextWindowState& t = screen.text;
  if (e.edit.view.lineCount == t.lastLineCount) return;
  t.lastLineCount = e.edit.view.lineCount;
  set.windows.invalidateAll(set.textWindow, true);
}

void onClick(EditorScreen& screen) {
  Editor& e = screen.editor;
  ViewState& v = e.edit.view;
  MessageStore& s = e.edit.store;
  TextWindowState& t = screen.text;
  WindowSet& set = screen.windows;
  if (set.windows.focus() != set.mainWindow) {
    set.windows.setFocus(set.mainWindow);
    return;
  }
  const std::int32_t bandRight =
      shownBandWidth(e.edit.metrics, e.edit.preview.metrics.dotPitch) + e.edit.metrics.leftMargin;
  if (t.mouseX >= scaled(e.edit, bandRight) || t.mouseX <= scaled(e.edit, kClickLeftEdge)) return;
  const std::int32_t p = positionAtMouse(e.edit, t.mouseX, t.mouseY);
  if (p != s.cursor) {
    s.cursor = p;
    syncPenFromCaret(e.edit);
  }
  refreshStatus(e.edit);
  if (t.dragging) return;
  t.dragging = true;
  if (s.selAnchor != s.selEnd) {
    noteTextRepaint(v.changes, false);
  } else {
    noteTextArea(v.changes, v.caretBox);
    noteTextArea(v.changes, kStartCaretSquare);
  }
  s.selAnchor = s.selEnd = s.cursor;
}

void onMouseMove(EditorScreen& screen, const Message& message) {
  TextWindowState& t = screen.text;
  t.mouseKeys = message.keyFlags;
  t.mouseX = message.x;
  t.mouseY = message.y;
  if (!t.dragging || t.mouseKeys == 0) {
    t.dragging = false;
    return;
  }
  Editor& e = screen.editor;
  MessageStore& s = e.edit.store;
  const std::int32_t p = positionAtMouse(e.edit, t.mouseX, t.mouseY);
  s.selEnd = s.cursor = p;
  if (p != s.selAnchor) noteTextArea(e.edit.view.changes, e.edit.view.caretRow);
}

}  // namespace

std::int32_t positionAtMouse(EditSession& e, std::int32_t mouseX, std::int32_t mouseY) {
  const MessageStore& s = e.store;
  ViewState& v = e.view;
  const LayoutMetrics& m = e.metrics;
  const double scale = e.preview.metrics.scale;
  const std::int32_t pitch = e.preview.metrics.dotPitch;
  // Lines stand where the preview draws them, the eight-line signs' a strip
  // apart; the point of a line is half the text's top above its drawn y.
  MessagePages pages;
  layOutPages(e, pages);
  const auto lineY = [&](std::int32_t line) {
    if (e.profile.protocol == 2) return scaled(e, m.textTop / 2) + line * scaled(e, m.lineStep);
    return pageLineY(e, pages.lines[line]) + scaled(e, m.textTop / 2) - scaled(e, m.textTop);
  };
  std::int32_t x = scaled(e, v.lineStartX[0]);
  std::int32_t y = lineY(0);
  std::int32_t breaks = 0;
  std::int32_t best = kNearestStart, result = 0;
  std::int32_t anchorTop = 0, endTop = kFirstSelectionEndTop;
  for (int i = 0; i < s.length && i < kSlots; ++i) {
    const std::uint8_t c = s.text[i];
    const int glyph = glyphOf(c);
    const int slot = isFontSlot(s.font[i]) ? s.font[i] : 0;
    const int aspect = s.aspect[i] % kFontAspectCount;
    const bool wide = aspect == kAspectDoubleWide || aspect == kAspectWideDoubleWide;
    const std::int32_t gap = c == kHardBreak ? 1 : wide ? 2 * pitch : pitch;
    if (isBreak(c)) {
      ++breaks;
      if (breaks < static_cast<std::int32_t>(pages.lines.size())) y = lineY(breaks);
      x = scaled(e, v.lineStartX[breaks < kLineStartCount ? breaks : kLineStartCount - 1]);
    }
    const std::int32_t rows = kSignFontLayouts[slot].cellRows;
    const std::int32_t advance = e.fonts.slot[slot].advance[glyph][aspect];
    const std::int32_t dx = std::abs(x - mouseX);
    const std::int32_t dy =
        std::abs(y + scaled(e, rows * kUnitsPerCellRow) - mouseY - v.scrollOffset);
    if (dx + dy < best && dy < rows * kUnitsPerCellRow * scale) {
      best = dx + dy;
      result = dx > advance * (pitch / 2) + gap ? i + 1 : i;
    }
    if (i == s.selAnchor) anchorTop = y;
    if (i == s.selEnd) endTop = y;
    x += advance * pitch + gap;
  }
  const std::int32_t top = anchorTop < endTop ? anchorTop : endTop;
  const std::int32_t bottom = anchorTop < endTop ? endTop : anchorTop;
  v.caretRow = {0, top - v.scrollOffset, scaled(e, m.bandWidth) + m.leftMargin,
                bottom + scaled(e, m.pageHeight) - v.scrollOffset};
  v.changes.modeShown = pageModeAt(s, result);
  v.changes.speedShown = pageSpeedAt(s, result);
  return result;
}

void textWindowProcedure(EditorScreen& screen, const Message& message) {
  switch (message.kind) {
    case MessageKind::Destroy:
      screen.windows.windows.postQuit(0);
      break;
    case MessageKind::Paint:
      if (message.canvas != nullptr) onPaint(screen, *message.canvas);
      break;
    case MessageKind::MouseActivate:
      onClick(screen);
      break;
    case MessageKind::VerticalScroll:
      onVerticalScroll(screen.editor.edit, message.scroll);
      break;
    case MessageKind::MouseMove:
      onMouseMove(screen, message);
      break;
    default:
      break;
  }
}

}  // namespace orvex
