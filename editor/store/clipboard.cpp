#include "editor/store/edit_session.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"
#include "editor/store/line_breaking.h"

namespace orvex {
namespace {

// The longest text a paste may leave: a paste never reaches the last
// character of a text; a header may be filled up to its 255 characters.
int pasteLimit(const MessageStore& store) {
  return store.editingHeader ? kMaxHeaderLength : kMaxTextLength - 1;
}

bool holdsPlaceholder(const MessageStore& store) {
  for (int k = 0; k < store.clipCount; ++k)
    if (store.clipboard[k].text == kAnimationPlaceholder) return true;
  return false;
}

}  // namespace

void copySelection(EditSession& session) {
  MessageStore& store = session.store;
  saveUndo(store);
  int start = 0, end = 0;
  selectionSpan(store, start, end);
  store.clipCount = 0;
  for (int i = start; i < end && store.clipCount < kClipboardSize; ++i)
    store.clipboard[store.clipCount++] = {store.text[i], store.colorFlash[i], store.font[i],
                                          store.aspect[i], store.animCode[i]};
  session.view.changes.focusMain = true;
}

void cutSelection(EditSession& session) {
  MessageStore& store = session.store;
  int start = 0, end = 0;
  selectionSpan(store, start, end);
  const int cut = end - start < kClipboardSize ? end - start : kClipboardSize;
  if (!selectionRemovable(session, start, start + cut)) return;
  saveUndo(store);
  copySelection(session);
  closeGap(store, start, store.clipCount);
  store.cursor = store.selAnchor = store.selEnd = start;
  session.view.changes.focusMain = true;
  repaintText(session, false);
}

void deleteSelection(EditSession& session) { removeSelection(session); }

void paste(EditSession& session) {
  MessageStore& store = session.store;
  // A placeholder goes in only as an animation, from the animation panel.
  // Pasted it would be a plain character that nothing keeps where a line
  // begins, the only place where the message files keep its code; without
  // its code the sign is sent nothing for it and loses the character behind
  // it. The paste is refused before the undo copy, so an undo still brings
  // back what a cut took.
  if (holdsPlaceholder(store)) {
    session.view.changes.focusMain = true;
    return;
  }
  saveUndo(store);
  if (hasSelection(store)) removeSelection(session);
  const int n = store.clipCount;
  // Pasting is refused where typing is: inside a field, behind an
  // animation's placeholder, in front of an animation that begins its line.
  if (n > 0 && store.length + n <= pasteLimit(store) &&
      !insertionRefused(session, store.clipboard[0].text, store.clipboard[n - 1].text)) {
    // The gap keeps the page and line values that stood at its positions.
    openGap(store, store.cursor, n);
    for (int k = 0; k < n; ++k) {
      const ClipboardEntry& c = store.clipboard[k];
      const int p = store.cursor + k;
      store.text[p] = c.text;
      store.colorFlash[p] = c.colorFlash;
      store.font[p] = c.font;
      store.aspect[p] = c.aspect;
      store.animCode[p] = c.animCode;
      store.fieldMark[p] = kPlainCharacter;
    }
    store.cursor += n;
    store.length += n;
  }
  session.view.changes.focusMain = true;
  noteHeaderPresence(store, session.view.changes);
  repaintText(session, false);
}

}  // namespace orvex
