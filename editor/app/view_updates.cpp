#include "editor/app/view_updates.h"

#include <utility>

#include "editor/app/window_set.h"
#include "editor/store/caret_view.h"
#include "editor/store/edit_session.h"
#include "editor/toolbar/bar_changes.h"

namespace orvex {
namespace {

// The status corner of the main window.
constexpr std::int32_t kStatusCornerWidth = 200;
constexpr std::int32_t kStatusCornerHeight = 18;
// The caret's start position and height.
constexpr std::int32_t kCaretStartX = 12;
constexpr std::int32_t kCaretStartY = 11;
constexpr std::int32_t kCaretStartHeight = 43;

// Line scroll requests move three lines, page requests six.
constexpr std::int32_t kLineScroll = 3;
constexpr std::int32_t kPageScroll = 6;

std::int32_t scrollChange(const ViewState& view, platform::ScrollRequest request) {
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
      return request.thumbPosition - view.scrollPosition;
    case Kind::Top:
      return -view.scrollPosition;
    case Kind::Bottom:
      return view.scrollRange - view.scrollPosition - 1;
    case Kind::Other:
      break;
  }
  return 0;
}

// The status line is drawn without a background of its own: erased first.
void repaintStatusCorner(WindowSet& set) {
  const platform::Rect client = set.windows.clientRect(set.mainWindow);
  set.windows.invalidate(set.mainWindow,
                         {client.right - kStatusCornerWidth, client.bottom - kStatusCornerHeight,
                          client.right, client.bottom},
                         true);
}

void showTextChanges(WindowSet& set, const ViewChanges& changes) {
  platform::Windows& windows = set.windows;
  if (changes.wholeText) windows.invalidateAll(set.textWindow, changes.eraseText);
  for (int i = 0; i < changes.textAreaCount; ++i)
    windows.invalidate(set.textWindow, changes.textAreas[i], false);
}

}  // namespace

void showViewChanges(WindowSet& set, EditSession& session) {
  ViewState& view = session.view;
  platform::Windows& windows = set.windows;
  // Taken whole first: what the window system delivers meanwhile (a focus,
  // a size notice, a paint) is shown by its own procedure.
  const ViewChanges changes = std::exchange(view.changes, ViewChanges{});
  if (changes.scrolled) {
    windows.scrollContents(set.textWindow, changes.scrolledPixels);
    windows.setScrollPosition(set.textWindow, view.scrollPosition);
  }
  if (changes.penCaret) {
    const platform::Placement& caret = changes.penCaretArea;
    windows.createCaret(set.textWindow, caret.width, caret.height);
    windows.setCaretPosition(caret.x, caret.y);
    windows.showCaret();
  }
  showBarChanges(set.toolbar, session.store, changes);
  if (changes.zoomChanged) {
    windows.destroyCaret();
    windows.sendSizeNotice(set.mainWindow);
  }
  if (changes.focusMain || changes.zoomChanged) windows.setFocus(set.mainWindow);
  if (changes.zoomChanged) createTextCaret(set, session);
  showTextChanges(set, changes);
  if (changes.statusChanged) repaintStatusCorner(set);
  if (changes.mainRepaint) windows.invalidateAll(set.mainWindow, true);
  if (changes.paintTextNow) windows.updateNow(set.textWindow);
  if (!changes.followCaret) return;
  keepCaretVisible(session);
  showViewChanges(set, session);
}

void noteMainWindowSize(const WindowSet& set, ViewState& view) {
  view.mainClientHeight = set.windows.clientRect(set.mainWindow).bottom;
}

void createPenCaret(WindowSet& set, const EditSession& session) {
  const platform::Placement caret = penCaretSize(session);
  set.windows.createCaret(set.textWindow, caret.width, caret.height);
}

void createTextCaret(WindowSet& set, const EditSession& session) {
  const platform::Placement caret = penCaretSize(session);
  set.windows.createCaret(set.textWindow, caret.width,
                          scaledLength(session.preview.metrics, kCaretStartHeight));
  set.windows.setCaretPosition(kCaretStartX, kCaretStartY);
  set.windows.showCaret();
}

void showLayoutResults(WindowSet& set, const ViewState& view) {
  const platform::Point caret = caretPosition(view);
  set.windows.setCaretPosition(caret.x, caret.y);
  set.windows.setScrollRange(set.textWindow, 0, view.lineCount - 1);
}

void onVerticalScroll(EditSession& session, platform::ScrollRequest request) {
  scrollWithinRange(session, scrollChange(session.view, request));
}

}  // namespace orvex
