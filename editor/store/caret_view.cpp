#include "editor/store/caret_view.h"

#include "editor/store/edit_session.h"
#include "editor/store/message_files.h"

namespace orvex {
namespace {

constexpr std::int32_t kCaretHeights[kFontSlotCount] = {40, 44, 64, 90, 140, 44, 90, 140, 90, 90};
constexpr std::int32_t kFontSizes[kFontSlotCount] = {0, 1, 2, 3, 4, 1, 3, 4, 8, 9};

constexpr std::int32_t kCaretWidthUnits = 2;
// The caret stands this far left of the position the layout pass found.
constexpr std::int32_t kCaretLeftOfPosition = 3;

// A line-up request of the scroll bar moves three lines.
constexpr std::int32_t kLineScroll = 3;

}  // namespace

std::int32_t caretHeightUnits(int slot) { return isFontSlot(slot) ? kCaretHeights[slot] : 0; }
std::int32_t fontSizeOfSlot(int slot) { return isFontSlot(slot) ? kFontSizes[slot] : 0; }

platform::Point caretPosition(const ViewState& view) {
  return {view.caretX - kCaretLeftOfPosition, view.caretY - view.scrollOffset};
}

platform::Placement penCaretSize(const EditSession& session) {
  const PreviewMetrics& metrics = session.preview.metrics;
  return {0, 0, scaledLength(metrics, kCaretWidthUnits),
          scaledLength(metrics, caretHeightUnits(session.store.penFont))};
}

void syncPenFromCaret(EditSession& session) {
  MessageStore& store = session.store;
  ViewChanges& changes = session.view.changes;
  const int p = store.cursor - 1 < 0 ? 0 : store.cursor - 1;
  store.penFlash = store.colorFlash[p] & kFlashBit;
  store.penColor = store.colorFlash[p] & kColorBits;
  store.penFont = store.font[p];
  store.penAspect = store.aspect[p];
  store.penJustify = store.lineJustify[p];
  store.penSize = fontSizeOfSlot(store.penFont);

  changes.toolbarRepaint = changes.sizeShown = changes.penShown = true;
  // The new caret stands where the last layout pass put the old one.
  changes.penCaret = true;
  const platform::Point caret = caretPosition(session.view);
  changes.penCaretArea = penCaretSize(session);
  changes.penCaretArea.x = caret.x;
  changes.penCaretArea.y = caret.y;
  // No mode may be chosen for an animation's own page.
  changes.modeChoice = !placeholderAt(store, p - 1) && !placeholderAt(store, p) ? 1 : 0;
}

void refreshStatus(EditSession& session) {
  ViewState& view = session.view;
  const MessageStore& store = session.store;
  const std::int32_t count = countMessages(session.profile);
  const std::int32_t message = store.currentMessage;
  const std::int32_t line = lineOf(store, store.cursor);
  // Header editing changes the counter ("Hdr"), and the header's lines the
  // page a line is on.
  const std::int32_t editingHeader = store.editingHeader;
  const std::int32_t headerLines = store.headerLineCount;
  if (view.statusSeen && count == view.seenMessageCount && message == view.seenMessage &&
      line == view.seenLine && editingHeader == view.seenEditingHeader &&
      headerLines == view.seenHeaderLines)
    return;
  view.statusSeen = true;
  view.seenMessageCount = count;
  view.seenMessage = message;
  view.seenLine = line;
  view.seenEditingHeader = editingHeader;
  view.seenHeaderLines = headerLines;
  view.changes.statusChanged = true;
}

void scrollTextBy(EditSession& session, std::int32_t lines) {
  ViewState& view = session.view;
  const std::int32_t lineHeight = scaledLength(session.preview.metrics, session.metrics.lineStep);
  view.scrollPosition += lines;
  view.scrollOffset = lineHeight * view.scrollPosition;
  noteScroll(view.changes, -lineHeight * lines);
}

void scrollWithinRange(EditSession& session, std::int32_t lines) {
  const ViewState& view = session.view;
  // The bottom limit first, then the top one: with an empty range the
  // position must not go above the first line.
  if (lines > view.scrollRange - view.scrollPosition - 1)
    lines = view.scrollRange - view.scrollPosition - 1;
  if (lines < -view.scrollPosition) lines = -view.scrollPosition;
  if (lines != 0) scrollTextBy(session, lines);
}

void setZoom(EditSession& session, std::int32_t zoomIndex) {
  if (!setPreviewZoom(session.preview.metrics, zoomIndex)) return;
  ViewState& view = session.view;
  if (zoomIndex == view.zoomInForce) return;
  reflow(session);
  view.zoomInForce = zoomIndex;
  view.changes.zoomChanged = true;
  scrollWithinRange(session, -kLineScroll);
}

void keepCaretVisible(EditSession& session) {
  ViewState& view = session.view;
  const double top = (session.metrics.textTop - 1) * session.preview.metrics.scale;
  while (view.caretY - view.scrollOffset < top && view.scrollPosition > 0)
    scrollWithinRange(session, -kLineScroll);
  if (view.caretY - view.scrollOffset > view.mainClientHeight - 200) scrollTextBy(session, 4);
}

}  // namespace orvex
