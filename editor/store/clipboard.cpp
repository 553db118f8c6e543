#include "editor/store/edit_session.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"
#include "editor/store/line_breaking.h"

namespace orvex {
namespace {

// The longest text a paste may leave: a paste never reaches the last
// character of a text; a header may be filled up to its 255 characters.
int pasteLimit(const MessageStore& s) {
  return s.editingHeader ? kMaxHeaderLength : kMaxTextLength - 1;
}

bool holdsPlaceholder(const MessageStore& s) {
  for (int k = 0; k < s.clipCount; ++k)
    if (s.clipboard[k].text == kAnimationPlaceholder) return true;
  return false;
}

}  // namespace

void copySelection(EditSession& e) {
  MessageStore& s = e.store;
  saveUndo(s);
  int start = 0, end = 0;
  selectionSpan(s, start, end);
  s.clipCount = 0;
  for (int i = start; i < end && s.clipCount < kClipboardSize; ++i)
    s.clipboard[s.clipCount++] = {s.text[i], s.colorFlash[i], s.font[i], s.aspect[i],
                                  s.animCode[i]};
  e.view.changes.focusMain = true;
}

void cutSelection(EditSession& e) {
  MessageStore& s = e.store;
  int start = 0, end = 0;
  selectionSpan(s, start, end);
  const int cut = end - start < kClipboardSize ? end - start : kClipboardSize;
  if (!selectionRemovable(e, start, start + cut)) return;
  saveUndo(s);
  copySelection(e);
  closeGap(s, start, s.clipCount);
  s.cursor = s.selAnchor = s.selEnd = start;
  e.view.changes.focusMain = true;
  repaintText(e, false);
}

void deleteSelection(EditSession& e) { removeSelection(e); }

void paste(EditSession& e) {
  MessageStore& s = e.store;
  // A placeholder goes in only as an animation, from the animation panel.
  // Pasted it would be a plain character that nothing keeps where a line
  // begins, the only place where the message files keep its code; without
  // its code the sign is sent nothing for it and loses the character behind
  // it. The paste is refused before the undo copy, so an undo still brings
  // back what a cut took.
  if (holdsPlaceholder(s)) {
    e.view.changes.focusMain = true;
    return;
  }
  saveUndo(s);
  if (hasSelection(s)) removeSelection(e);
  const int n = s.clipCount;
  // Pasting is refused where typing is: inside a field, behind an
  // animation's placeholder, in front of an animation that begins its line.
  if (n > 0 && s.length + n <= pasteLimit(s) &&
      !insertionRefused(e, s.clipboard[0].text, s.clipboard[n - 1].text)) {
    // The gap keeps the page and line values that stood at its positions.
    openGap(s, s.cursor, n);
    for (int k = 0; k < n; ++k) {
      const ClipboardEntry& c = s.clipboard[k];
      const int p = s.cursor + k;
      s.text[p] = c.text;
      s.colorFlash[p] = c.colorFlash;
      s.font[p] = c.font;
      s.aspect[p] = c.aspect;
      s.animCode[p] = c.animCode;
      s.fieldMark[p] = kPlainCharacter;
    }
    s.cursor += n;
    s.length += n;
  }
  e.view.changes.focusMain = true;
  noteHeaderPresence(s, e.view.changes);
  repaintText(e, false);
}

}  // namespace orvex
