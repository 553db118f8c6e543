#include "editor/store/editing_support.h"

#include "editor/store/edit_session.h"
#include "editor/store/editing.h"
#include "editor/store/line_breaking.h"

namespace orvex {

int textCapacity(const MessageStore& s) {
  return s.editingHeader ? kMaxHeaderLength : kMaxTextLength;
}

namespace {

bool animationAt(const MessageStore& s, int p) {
  return placeholderAt(s, p) && p < s.length && s.fieldMark[p] == kAnimationMark;
}

}  // namespace

bool removalMovesAnimation(const EditSession& e, int at, int end) {
  const MessageStore& s = e.store;
  // The animation behind the removal would lose its line start.
  if (animationAt(s, end) && at > 0 && s.text[at - 1] != kHardBreak) return true;
  // The one in front of it needs a break behind it; on a two-line page a
  // second one too, which the line breaking adds only in front of more text.
  const bool breakBehind = end < s.length && isBreak(s.text[end]);
  if (animationAt(s, at - 1)) return !breakBehind || (twoLineSmallFont(e.store, e.metrics) && end + 1 >= s.length);
  return twoLineSmallFont(e.store, e.metrics) && animationAt(s, at - 2) && end >= s.length;
}

bool insertionMovesAnimation(const MessageStore& s, int p, std::uint8_t last) {
  return animationAt(s, p) && last != kHardBreak;
}

bool animationGroupMark(std::uint8_t mark) {
  return mark == kBreakBeforeAnimation || mark == kAnimationMark || mark == kBreakAfterAnimation;
}

// Back over the breaks behind the placeholder, then over the placeholder and
// the breaks in front of it.
int animationGroupStart(const MessageStore& s, int p) {
  if (s.fieldMark[p] == kBreakAfterAnimation)
    while (p > 0 && s.fieldMark[p - 1] == kBreakAfterAnimation) --p;
  while (p > 0 &&
         (s.fieldMark[p - 1] == kBreakBeforeAnimation || s.fieldMark[p - 1] == kAnimationMark))
    --p;
  return p;
}

bool insideAnimationGroup(const MessageStore& s, int p) {
  return p > 0 && p < s.length && animationGroupMark(s.fieldMark[p]) &&
         animationGroupStart(s, p) != p;
}

bool hasSelection(const MessageStore& s) { return s.selAnchor != s.selEnd; }

bool selectionRemovable(const EditSession& e, int start, int end) {
  const MessageStore& s = e.store;
  if (!selectionOnText(s)) return false;
  for (int p : {s.selAnchor, s.selEnd, end})
    if (insideField(s, p) || insideAnimationGroup(s, p)) return false;
  return !removalMovesAnimation(e, start, end);
}

void selectionSpan(const MessageStore& s, int& start, int& end) {
  auto onText = [&](int p) { return p < 0 ? 0 : p > s.length ? s.length : p; };
  start = onText(s.selAnchor < s.selEnd ? s.selAnchor : s.selEnd);
  end = onText(s.selAnchor < s.selEnd ? s.selEnd : s.selAnchor);
}

bool selectionOnText(const MessageStore& s) {
  auto onText = [&](int p) { return p >= 0 && p <= s.length; };
  return onText(s.selAnchor) && onText(s.selEnd);
}

bool removeSelection(EditSession& e) {
  MessageStore& s = e.store;
  int start = 0, end = 0;
  selectionSpan(s, start, end);
  if (!selectionRemovable(e, start, end) || !deleteSelectedText(s)) return false;
  e.view.changes.focusMain = true;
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

void noteHeaderPresence(const MessageStore& s, ViewChanges& changes) {
  if (s.editingHeader) changes.headerShown = s.length > 0 ? 1 : 0;
}

}  // namespace orvex
