#include "editor/store/edit_session.h"
#include "editor/store/caret_view.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"

namespace orvex {
namespace {

// Room kept free below the lines that one page movement steps over.
constexpr std::int32_t kPageMargin = 150;

// The position of the last break in front of the caret, or 0.
int breakBefore(const MessageStore& s, int cursor) {
  for (int i = (cursor < s.length ? cursor : s.length) - 1; i >= 0; --i)
    if (isBreak(s.text[i])) return i;
  return 0;
}

// The position of the first break behind the caret, or the end of the text.
int breakAfter(const MessageStore& s, int cursor) {
  for (int i = cursor + 1; i < s.length; ++i)
    if (isBreak(s.text[i])) return i;
  return s.length;
}

int lineStartTarget(const MessageStore& s) {
  const int b = breakBefore(s, s.cursor);
  return b == 0 ? 0 : b + 1;
}

// Which part of the text window a movement repaints.
enum class Around { caretLine, caret };

// Moves the caret to `target`, extending the selection while Shift is held.
// With Shift the selection is repainted (the caret's line area is enough
// when the move stays on it); without, only the area around the caret.
void moveCaret(EditSession& e, int target, Around withShift, Around withoutShift) {
  MessageStore& s = e.store;
  if (s.shiftHeld && s.selAnchor == s.selEnd) s.selAnchor = s.cursor;
  s.cursor = target;
  ViewState& v = e.view;
  if (s.shiftHeld) {
    s.selEnd = s.cursor;
    if (withShift == Around::caretLine)
      noteTextArea(v.changes, v.caretRow);
    else
      noteTextRepaint(v.changes, false);
  } else if (withoutShift == Around::caretLine) {
    noteTextArea(v.changes, v.caretRow);
  } else {
    noteTextArea(v.changes, v.caretBox);
  }
  syncPenFromCaret(e);
}

// Lines that Page Up and Page Down step over: as many as the main window
// shows, less a margin.
int linesPerScreen(const EditSession& e) {
  const std::int32_t lineHeight = scaledLength(e.preview.metrics, e.metrics.lineStep);
  if (lineHeight <= 0) return 0;
  return (e.view.mainClientHeight - kPageMargin) / lineHeight;
}

}  // namespace

void moveLeft(EditSession& e) {
  if (e.store.cursor > 0) moveCaret(e, e.store.cursor - 1, Around::caretLine, Around::caret);
}

void moveRight(EditSession& e) {
  const MessageStore& s = e.store;
  if (s.cursor < s.length) moveCaret(e, s.cursor + 1, Around::caretLine, Around::caret);
}

void moveUp(EditSession& e) {
  const MessageStore& s = e.store;
  if (s.cursor >= 1) moveCaret(e, breakBefore(s, s.cursor), Around::caret, Around::caret);
}

void moveDown(EditSession& e) {
  const MessageStore& s = e.store;
  if (s.cursor < s.length) moveCaret(e, breakAfter(s, s.cursor), Around::caret, Around::caret);
}

void moveLineStart(EditSession& e) {
  const MessageStore& s = e.store;
  if (s.cursor >= 1) moveCaret(e, lineStartTarget(s), Around::caretLine, Around::caret);
}

void moveLineEnd(EditSession& e) {
  const MessageStore& s = e.store;
  int target = s.cursor >= 1 ? lineStartTarget(s) : s.cursor;
  if (target < 0) target = 0;
  while (target < s.length && !isBreak(s.text[target])) ++target;
  moveCaret(e, target, Around::caretLine, Around::caret);
}

void pageUp(EditSession& e) {
  const MessageStore& s = e.store;
  if (s.cursor <= 0) return;
  int target = s.cursor;
  for (int k = linesPerScreen(e); k > 0 && target > 0; --k) target = breakBefore(s, target);
  moveCaret(e, target, Around::caret, Around::caretLine);
}

void pageDown(EditSession& e) {
  const MessageStore& s = e.store;
  if (s.cursor >= s.length) return;
  int target = s.cursor;
  for (int k = linesPerScreen(e); k > 0 && target < s.length; --k) target = breakAfter(s, target);
  moveCaret(e, target, Around::caret, Around::caretLine);
}

}  // namespace orvex
