#include "editor/store/edit_session.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"
#include "editor/store/line_breaking.h"
#include "editor/store/message_files.h"
#include "editor/store/message_list.h"
#include "editor/store/save_report.h"

namespace orvex {
namespace {

constexpr std::uint8_t kTwoCharacterCode = 255;  // Delete takes the next character with it
// Deleting two time fields that touch stops behind this character of the
// second one.
constexpr std::uint8_t kTimeFieldStop = 'M';

// Length of the group at p: its breaks in front, its placeholder, its breaks
// behind, in that order.
int animationGroupLength(const MessageStore& store, int p) {
  int q = p;
  for (std::uint8_t mark : {kBreakBeforeAnimation, kAnimationMark, kBreakAfterAnimation})
    while (q < store.length && store.fieldMark[q] == mark) ++q;
  return q - p;
}

// What goes when Delete is pressed at the caret: [at, at + count).
struct Span {
  int at = 0;
  int count = 1;
};

// A time or date field at p goes with the space in front of it (the one the
// line breaking keeps there; a field that begins a line has none, and the
// break there stays). Two fields that touch are taken together, up to and
// with the stop character of the second: a field's last character left
// behind on its own would still be sent as a whole field.
Span fieldSpan(const MessageStore& store, int p, std::uint8_t mark, int sampleLength,
               std::uint8_t stop) {
  int start = p;
  while (start > 0 && store.fieldMark[start - 1] == mark) --start;
  int n = sampleLength;
  for (int q = start + sampleLength; q < store.length && store.fieldMark[q] == mark; ++q) {
    ++n;
    if (store.text[q] == stop) break;
  }
  if (start == 0 || store.text[start - 1] != ' ' || store.fieldMark[start - 1] != kPlainCharacter)
    return {start, n};
  return {start - 1, n + 1};
}

// The characters that Delete removes at the caret: one, a whole animation
// group (in the two-line small-font state), a whole field, or a 255 with
// the character behind it; never more than the text holds.
Span deletionAtCaret(const EditSession& session) {
  const MessageStore& store = session.store;
  Span span{store.cursor, 1};
  if (animationGroupMark(store.fieldMark[span.at])) {
    span.at = animationGroupStart(store, span.at);
    if (twoLineSmallFont(session.store, session.metrics))
      span.count = animationGroupLength(store, span.at);
  }
  const EditorSettings& settings = session.settings;
  if (store.fieldMark[span.at] == kDateFieldMark)
    span = fieldSpan(store, span.at, kDateFieldMark, settings.dateSampleLength,
                     static_cast<std::uint8_t>(settings.dateLast));
  else if (store.fieldMark[span.at] == kTimeFieldMark)
    span = fieldSpan(store, span.at, kTimeFieldMark, settings.timeSampleLength, kTimeFieldStop);
  if (store.text[span.at] == kTwoCharacterCode) span.count = 2;
  if (span.count > store.length - span.at) span.count = store.length - span.at;
  return span;
}

// While the header is edited and has become empty, its file goes and the
// header button shows that the message has no header.
void headerCheck(EditSession& session) {
  MessageStore& store = session.store;
  if (!store.editingHeader || store.length != 0) return;
  if (!deleteHeaderOrReport(session, store.currentMessage, "The header stays in its file.")) return;
  session.view.changes.headerShown = 0;
}

// What one Delete did.
struct Deletion {
  bool removedAtCaret = false;
  bool messageDeleted = false;
};

Deletion deleteAtCaret(EditSession& session) {
  MessageStore& store = session.store;
  Deletion done;
  if (hasSelection(store)) {
    removeSelection(session);
  } else if (store.cursor < 0) {
    store.cursor = 0;
    return done;
  } else if (store.cursor < store.length) {
    const Span span = deletionAtCaret(session);
    if (removalMovesAnimation(session, span.at, span.at + span.count)) return done;
    saveUndo(store);
    store.cursor = span.at;
    if (store.text[span.at] == kTwoCharacterCode)
      session.boxes.showMaintenanceNumber(kInternalMessageReport, 1);
    closeGap(store, span.at, span.count);
    reflow(session);
    noteTextRepaint(session.view.changes, false);
    done.removedAtCaret = true;
  } else if (store.length == 0 && !store.editingHeader) {
    deleteCurrentMessage(session);
    done.messageDeleted = true;
  }
  headerCheck(session);
  return done;
}

}  // namespace

int deleteForward(EditSession& session) { return deleteAtCaret(session).removedAtCaret ? 1 : 0; }

void backspace(EditSession& session) {
  MessageStore& store = session.store;
  // With a selection Backspace removes the selection, and the caret stays
  // where it is until then: the undo copy and a refused removal keep it.
  if (!hasSelection(store)) --store.cursor;
  const Deletion done = deleteAtCaret(session);
  // Removing the last character, or a selection of the whole text, removes
  // the message from the list.
  if (!done.messageDeleted && store.length == 0 && !store.editingHeader)
    deleteCurrentMessage(session);
  noteTextRepaint(session.view.changes, false);
}

}  // namespace orvex
