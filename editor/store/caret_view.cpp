#include "editor/store/caret_view.h"

#include "editor/store/edit_session.h"
#include "editor/store/message_files.h"

namespace orvex {
namespace {

constexpr std::int32_t kCaretHeights[kFontSlotCount] = {40, 44, 64, 90, 140, 44, 90, 140, 90, 90};
constexpr std::int32_t kFontSizes[kFontSlotCount] = {0, 1, 2, 3, 4, 1, 3, 4, 8, 9};

// The status corner of the main window and the caret's start position.
constexpr std::int32_t kStatusCornerWidth = 200;
constexpr std::int32_t kStatusCornerHeight = 18;
constexpr std::int32_t kCaretStartX = 12;
constexpr std::int32_t kCaretStartY = 11;
constexpr std::int32_t kCaretStartHeight = 43;
// The caret stands this far left of the position the layout pass found.
constexpr std::int32_t kCaretLeftOfPosition = 3;

// Line scroll requests move three lines, page requests six.
constexpr std::int32_t kLineScroll = 3;
constexpr std::int32_t kPageScroll = 6;

std::int32_t caretWidth(const PreviewMetrics& metrics) { return scaledLength(metrics, 2); }

std::int32_t scrollChange(const ViewState& v, platform::ScrollRequest request) {
  using Kind = platform::ScrollRequestKind;
  switch (request.kind) {
    case Kind::LineUp:
      return -kLineScroll;
    case Kind::LineDown:
      return kLineScroll;
    case Kind::PageUp:
      return -kPageScroll;
    case Kind::PageDown:
      return kPageScroll;
    case Kind::ThumbTrack:
      return request.thumbPosition - v.scrollPosition;
    case Kind::Top:
      return -v.scrollPosition;
    case Kind::Bottom:
      return v.scrollRange - v.scrollPosition - 1;
    case Kind::Other:
      break;
  }
  return 0;
}

}  // namespace

std::int32_t caretHeightUnits(int slot) { return isFontSlot(slot) ? kCaretHeights[slot] : 0; }
std::int32_t fontSizeOfSlot(int slot) { return isFontSlot(slot) ? kFontSizes[slot] : 0; }

void syncPenFromCaret(EditSession& e) {
  MessageStore& s = e.store;
  ViewState& v = e.view;
  const int p = s.cursor - 1 < 0 ? 0 : s.cursor - 1;
  s.penFlash = s.colorFlash[p] & kFlashBit;
  s.penColor = s.colorFlash[p] & kColorBits;
  s.penFont = s.font[p];
  s.penAspect = s.aspect[p];
  s.penJustify = s.lineJustify[p];

  v.toolbar->repaintToolbar();
  createPenCaret(e);
  // The new caret stands where the last layout pass put the old one.
  placeCaret(v);
  v.windows->showCaret();

  s.penSize = fontSizeOfSlot(s.penFont);
  v.toolbar->selectListValue(ToolbarList::Size, s.penSize);
  // No mode may be chosen for an animation's own page.
  v.toolbar->enableModeList(!placeholderAt(s, p - 1) && !placeholderAt(s, p));
  v.toolbar->showFlashIcon(s.penFlash != 0);
  v.toolbar->showJustification(s.penJustify);
}

void createPenCaret(EditSession& e) {
  const ViewState& v = e.view;
  v.windows->createCaret(v.textWindow, caretWidth(e.preview.metrics),
                         scaledLength(e.preview.metrics, caretHeightUnits(e.store.penFont)));
}

void refreshStatus(EditSession& e) {
  ViewState& v = e.view;
  const std::int32_t count = countMessages(e.profile);
  const std::int32_t message = e.store.currentMessage;
  const std::int32_t line = lineOf(e.store, e.store.cursor);
  // Header editing changes the counter ("Hdr"), and the header's lines the
  // page a line is on.
  const std::int32_t editingHeader = e.store.editingHeader;
  const std::int32_t headerLines = e.store.headerLineCount;
  if (v.statusSeen && count == v.seenMessageCount && message == v.seenMessage &&
      line == v.seenLine && editingHeader == v.seenEditingHeader &&
      headerLines == v.seenHeaderLines)
    return;
  v.statusSeen = true;
  v.seenMessageCount = count;
  v.seenMessage = message;
  v.seenLine = line;
  v.seenEditingHeader = editingHeader;
  v.seenHeaderLines = headerLines;
  const platform::Rect client = v.windows->clientRect(v.mainWindow);
  // The status line is drawn without a background of its own: erase first.
  v.windows->invalidate(v.mainWindow,
                        {client.right - kStatusCornerWidth, client.bottom - kStatusCornerHeight,
                         client.right, client.bottom},
                        true);
  v.toolbar->repaintMessageNumber();
}

void scrollTextBy(EditSession& e, std::int32_t lines) {
  ViewState& v = e.view;
  const std::int32_t lineHeight = scaledLength(e.preview.metrics, e.metrics.lineStep);
  v.scrollPosition += lines;
  v.scrollOffset = lineHeight * v.scrollPosition;
  v.windows->scrollContents(v.textWindow, -lineHeight * lines);
  v.windows->setScrollPosition(v.textWindow, v.scrollPosition);
}

void onVerticalScroll(EditSession& e, platform::ScrollRequest request) {
  const ViewState& v = e.view;
  std::int32_t d = scrollChange(v, request);
  // The bottom limit first, then the top one: with an empty range the
  // position must not go above the first line.
  if (d > v.scrollRange - v.scrollPosition - 1) d = v.scrollRange - v.scrollPosition - 1;
  if (d < -v.scrollPosition) d = -v.scrollPosition;
  if (d != 0) scrollTextBy(e, d);
}

void setZoom(EditSession& e, std::int32_t zoomIndex) {
  if (!setPreviewZoom(e.preview.metrics, zoomIndex)) return;
  ViewState& v = e.view;
  if (zoomIndex == v.zoomInForce) return;
  reflow(e);
  v.windows->destroyCaret();
  v.zoomInForce = zoomIndex;
  v.windows->sendSizeNotice(v.mainWindow);
  onVerticalScroll(e, {platform::ScrollRequestKind::LineUp, 0});
  v.windows->setFocus(v.mainWindow);
  createTextCaret(e);
}

void placeCaret(ViewState& v) {
  v.windows->setCaretPosition(v.caretX - kCaretLeftOfPosition, v.caretY - v.scrollOffset);
}

void createTextCaret(EditSession& e) {
  ViewState& v = e.view;
  v.windows->createCaret(v.textWindow, caretWidth(e.preview.metrics),
                         scaledLength(e.preview.metrics, kCaretStartHeight));
  v.windows->setCaretPosition(kCaretStartX, kCaretStartY);
  v.windows->showCaret();
}

void keepCaretVisible(EditSession& e) {
  ViewState& v = e.view;
  const double top = (e.metrics.textTop - 1) * e.preview.metrics.scale;
  while (v.caretY - v.scrollOffset < top && v.scrollPosition > 0)
    onVerticalScroll(e, {platform::ScrollRequestKind::LineUp, 0});
  const std::int32_t clientHeight = v.windows->clientRect(v.mainWindow).bottom;
  if (v.caretY - v.scrollOffset > clientHeight - 200) scrollTextBy(e, 4);
}

}  // namespace orvex
