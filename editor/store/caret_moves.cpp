#include "editor/store/edit_session.h"
#include "editor/store/caret_view.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"

namespace orvex {
namespace {

// Room kept free below the lines that one page movement steps over.
constexpr std::int32_t kPageMargin = 150;

// The position of the last break in front of the caret, or 0.
int breakBefore(const MessageStore& store, int cursor) {
  for (int i = (cursor < store.length ? cursor : store.length) - 1; i >= 0; --i)
    if (isBreak(store.text[i])) return i;
  return 0;
}

// The position of the first break behind the caret, or the end of the text.
int breakAfter(const MessageStore& store, int cursor) {
  for (int i = cursor + 1; i < store.length; ++i)
    if (isBreak(store.text[i])) return i;
  return store.length;
}

int lineStartTarget(const MessageStore& store) {
  const int b = breakBefore(store, store.cursor);
  return b == 0 ? 0 : b + 1;
}

// Which part of the text window a movement repaints.
enum class Around { caretLine, caret };

// Moves the caret to `target`, extending the selection while Shift is held.
// With Shift the selection is repainted (the caret's line area is enough
// when the move stays on it); without, only the area around the caret.
void moveCaret(EditSession& session, int target, Around withShift, Around withoutShift) {
  MessageStore& store = session.store;
  if (store.shiftHeld && store.selAnchor == store.selEnd) store.selAnchor = store.cursor;
  store.cursor = target;
  ViewState& view = session.view;
  if (store.shiftHeld) {
    store.selEnd = store.cursor;
    if (withShift == Around::caretLine)
      noteTextArea(view.changes, view.caretRow);
    else
      noteTextRepaint(view.changes, false);
  } else if (withoutShift == Around::caretLine) {
    noteTextArea(view.changes, view.caretRow);
  } else {
    noteTextArea(view.changes, view.caretBox);
  }
  syncPenFromCaret(session);
}

// Lines that Page Up and Page Down step over: as many as the main window
// shows, less a margin.
int linesPerScreen(const EditSession& session) {
  const std::int32_t lineHeight = scaledLength(session.preview.metrics, session.metrics.lineStep);
  if (lineHeight <= 0) return 0;
  return (session.view.mainClientHeight - kPageMargin) / lineHeight;
}

}  // namespace

void moveLeft(EditSession& session) {
  if (session.store.cursor > 0)
    moveCaret(session, session.store.cursor - 1, Around::caretLine, Around::caret);
}

void moveRight(EditSession& session) {
  const MessageStore& store = session.store;
  if (store.cursor < store.length)
    moveCaret(session, store.cursor + 1, Around::caretLine, Around::caret);
}

void moveUp(EditSession& session) {
  const MessageStore& store = session.store;
  if (store.cursor >= 1)
    moveCaret(session, breakBefore(store, store.cursor), Around::caret, Around::caret);
}

void moveDown(EditSession& session) {
  const MessageStore& store = session.store;
  if (store.cursor < store.length)
    moveCaret(session, breakAfter(store, store.cursor), Around::caret, Around::caret);
}

void moveLineStart(EditSession& session) {
  const MessageStore& store = session.store;
  if (store.cursor >= 1)
    moveCaret(session, lineStartTarget(store), Around::caretLine, Around::caret);
}

void moveLineEnd(EditSession& session) {
  const MessageStore& store = session.store;
  int target = store.cursor >= 1 ? lineStartTarget(store) : store.cursor;
  if (target < 0) target = 0;
  while (target < store.length && !isBreak(store.text[target])) ++target;
  moveCaret(session, target, Around::caretLine, Around::caret);
}

void pageUp(EditSession& session) {
  const MessageStore& store = session.store;
  if (store.cursor <= 0) return;
  int target = store.cursor;
  for (int k = linesPerScreen(session); k > 0 && target > 0; --k)
    target = breakBefore(store, target);
  moveCaret(session, target, Around::caret, Around::caretLine);
}

void pageDown(EditSession& session) {
  const MessageStore& store = session.store;
  if (store.cursor >= store.length) return;
  int target = store.cursor;
  for (int k = linesPerScreen(session); k > 0 && target < store.length; --k)
    target = breakAfter(store, target);
  moveCaret(session, target, Around::caret, Around::caretLine);
}

}  // namespace orvex
