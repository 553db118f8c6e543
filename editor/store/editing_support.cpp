#include "editor/store/editing_support.h"

#include "editor/store/edit_session.h"
#include "editor/store/editing.h"
#include "editor/store/line_breaking.h"

namespace orvex {

int textCapacity(const MessageStore& store) {
  return store.editingHeader ? kMaxHeaderLength : kMaxTextLength;
}

namespace {

bool animationAt(const MessageStore& store, int p) {
  return placeholderAt(store, p) && p < store.length && store.fieldMark[p] == kAnimationMark;
}

}  // namespace

bool removalMovesAnimation(const EditSession& session, int at, int end) {
  const MessageStore& store = session.store;
  // The animation behind the removal would lose its line start.
  if (animationAt(store, end) && at > 0 && store.text[at - 1] != kHardBreak) return true;
  // The one in front of it needs a break behind it; on a two-line page a
  // second one too, which the line breaking adds only in front of more text.
  const bool breakBehind = end < store.length && isBreak(store.text[end]);
  if (animationAt(store, at - 1))
    return !breakBehind ||
           (twoLineSmallFont(session.store, session.metrics) && end + 1 >= store.length);
  return twoLineSmallFont(session.store, session.metrics) && animationAt(store, at - 2) &&
         end >= store.length;
}

bool insertionMovesAnimation(const MessageStore& store, int p, std::uint8_t last) {
  return animationAt(store, p) && last != kHardBreak;
}

bool animationGroupMark(std::uint8_t mark) {
  return mark == kBreakBeforeAnimation || mark == kAnimationMark || mark == kBreakAfterAnimation;
}

// Back over the breaks behind the placeholder, then over the placeholder and
// the breaks in front of it.
int animationGroupStart(const MessageStore& store, int p) {
  if (store.fieldMark[p] == kBreakAfterAnimation)
    while (p > 0 && store.fieldMark[p - 1] == kBreakAfterAnimation) --p;
  while (p > 0 && (store.fieldMark[p - 1] == kBreakBeforeAnimation ||
                   store.fieldMark[p - 1] == kAnimationMark))
    --p;
  return p;
}

bool insideAnimationGroup(const MessageStore& store, int p) {
  return p > 0 && p < store.length && animationGroupMark(store.fieldMark[p]) &&
         animationGroupStart(store, p) != p;
}

bool hasSelection(const MessageStore& store) { return store.selAnchor != store.selEnd; }

bool selectionRemovable(const EditSession& session, int start, int end) {
  const MessageStore& store = session.store;
  if (!selectionOnText(store)) return false;
  for (int p : {store.selAnchor, store.selEnd, end})
    if (insideField(store, p) || insideAnimationGroup(store, p)) return false;
  return !removalMovesAnimation(session, start, end);
}

void selectionSpan(const MessageStore& store, int& start, int& end) {
  auto onText = [&](int p) { return p < 0 ? 0 : p > store.length ? store.length : p; };
  start = onText(store.selAnchor < store.selEnd ? store.selAnchor : store.selEnd);
  end = onText(store.selAnchor < store.selEnd ? store.selEnd : store.selAnchor);
}

bool selectionOnText(const MessageStore& store) {
  auto onText = [&](int p) { return p >= 0 && p <= store.length; };
  return onText(store.selAnchor) && onText(store.selEnd);
}

bool removeSelection(EditSession& session) {
  MessageStore& store = session.store;
  int start = 0, end = 0;
  selectionSpan(store, start, end);
  if (!selectionRemovable(session, start, end) || !deleteSelectedText(store)) return false;
  session.view.changes.focusMain = true;
  repaintText(session, false);
  return true;
}

void openGap(MessageStore& store, int at, int n) {
  for (int i = store.length; i >= at; --i) moveCell(store, i + n, i);
}

void closeGap(MessageStore& store, int at, int n) {
  for (int i = at + n; i < store.length; ++i) moveCell(store, i - n, i);
  store.length -= n;
  store.text[store.length] = 0;
}

void noteHeaderPresence(const MessageStore& store, ViewChanges& changes) {
  if (store.editingHeader) changes.headerShown = store.length > 0 ? 1 : 0;
}

}  // namespace orvex
