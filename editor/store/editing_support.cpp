#include "editor/store/editing_support.h"

#include "editor/shell/editor.h"
#include "editor/store/editing.h"
#include "editor/store/line_breaking.h"

namespace orvex {

int textCapacity(const Editor& e) {
  return e.store.editingHeader ? kMaxHeaderLength : kMaxTextLength;
}

namespace {

bool animationAt(const MessageStore& s, int p) {
  return p >= 0 && p < s.length && s.text[p] == kAnimationPlaceholder &&
         s.fieldMark[p] == kAnimationMark;
}

}  // namespace

bool removalMovesAnimation(const MessageStore& s, int at, int end) {
  return animationAt(s, end) && at > 0 && s.text[at - 1] != kHardBreak;
}

bool insertionMovesAnimation(const MessageStore& s, int p, std::uint8_t last) {
  return animationAt(s, p) && last != kHardBreak;
}

bool hasSelection(const MessageStore& s) { return s.selAnchor != s.selEnd; }

void selectionSpan(const MessageStore& s, int& start, int& end) {
  auto onText = [&](int p) { return p < 0 ? 0 : p > s.length ? s.length : p; };
  start = onText(s.selAnchor < s.selEnd ? s.selAnchor : s.selEnd);
  end = onText(s.selAnchor < s.selEnd ? s.selEnd : s.selAnchor);
}

bool selectionOnText(const MessageStore& s) {
  auto onText = [&](int p) { return p >= 0 && p <= s.length; };
  return onText(s.selAnchor) && onText(s.selEnd);
}

bool removeSelection(Editor& e) {
  MessageStore& s = e.store;
  int start = 0, end = 0;
  selectionSpan(s, start, end);
  if (!selectionOnText(s) || removalMovesAnimation(s, start, end) || !deleteSelectedText(s))
    return false;
  focusMainWindow(e);
  repaintText(e, false);
  return true;
}

void openGap(MessageStore& s, int at, int n) {
  for (int i = s.length; i >= at; --i) moveCell(s, i + n, i);
}

void closeGap(MessageStore& s, int at, int n) {
  for (int i = at + n; i < s.length; ++i) moveCell(s, i - n, i);
  s.length -= n;
  s.text[s.length] = 0;
}

void repaintTextWindow(Editor& e, bool erase) {
  e.view.windows->invalidateAll(e.view.textWindow, erase);
}

void repaintCaretLine(Editor& e) {
  e.view.windows->invalidate(e.view.textWindow, e.view.caretRow, false);
}

void repaintCaretArea(Editor& e) {
  e.view.windows->invalidate(e.view.textWindow, e.view.caretBox, false);
}

void updateTextWindow(Editor& e) { e.view.windows->updateNow(e.view.textWindow); }

void focusMainWindow(Editor& e) { e.view.windows->setFocus(e.view.mainWindow); }

void showHeaderPresence(Editor& e) {
  if (e.store.editingHeader) e.view.toolbar->showHeaderIcon(e.store.length > 0);
}

}  // namespace orvex
