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
int animationGroupLength(const MessageStore& s, int p) {
  int q = p;
  for (std::uint8_t mark : {kBreakBeforeAnimation, kAnimationMark, kBreakAfterAnimation})
    while (q < s.length && s.fieldMark[q] == mark) ++q;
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
Span fieldSpan(const MessageStore& s, int p, std::uint8_t mark, int sampleLength,
               std::uint8_t stop) {
  int start = p;
  while (start > 0 && s.fieldMark[start - 1] == mark) --start;
  int n = sampleLength;
  for (int q = start + sampleLength; q < s.length && s.fieldMark[q] == mark; ++q) {
    ++n;
    if (s.text[q] == stop) break;
  }
  if (start == 0 || s.text[start - 1] != ' ' || s.fieldMark[start - 1] != kPlainCharacter)
    return {start, n};
  return {start - 1, n + 1};
}

// The characters that Delete removes at the caret: one, a whole animation
// group (in the two-line small-font state), a whole field, or a 255 with
// the character behind it; never more than the text holds.
Span deletionAtCaret(const EditSession& e) {
  const MessageStore& s = e.store;
  Span span{s.cursor, 1};
  if (animationGroupMark(s.fieldMark[span.at])) {
    span.at = animationGroupStart(s, span.at);
    if (twoLineSmallFont(e.store, e.metrics)) span.count = animationGroupLength(s, span.at);
  }
  const EditorSettings& t = e.settings;
  if (s.fieldMark[span.at] == kDateFieldMark)
    span = fieldSpan(s, span.at, kDateFieldMark, t.dateSampleLength,
                     static_cast<std::uint8_t>(t.dateLast));
  else if (s.fieldMark[span.at] == kTimeFieldMark)
    span = fieldSpan(s, span.at, kTimeFieldMark, t.timeSampleLength, kTimeFieldStop);
  if (s.text[span.at] == kTwoCharacterCode) span.count = 2;
  if (span.count > s.length - span.at) span.count = s.length - span.at;
  return span;
}

// While the header is edited and has become empty, its file goes and the
// header button shows that the message has no header.
void headerCheck(EditSession& e) {
  MessageStore& s = e.store;
  if (!s.editingHeader || s.length != 0) return;
  if (!deleteHeaderOrReport(e, s.currentMessage, "The header stays in its file.")) return;
  e.view.changes.headerShown = 0;
}

// What one Delete did.
struct Deletion {
  bool removedAtCaret = false;
  bool messageDeleted = false;
};

Deletion deleteAtCaret(EditSession& e) {
  MessageStore& s = e.store;
  Deletion done;
  if (hasSelection(s)) {
    removeSelection(e);
  } else if (s.cursor < 0) {
    s.cursor = 0;
    return done;
  } else if (s.cursor < s.length) {
    const Span span = deletionAtCaret(e);
    if (removalMovesAnimation(e, span.at, span.at + span.count)) return done;
    saveUndo(s);
    s.cursor = span.at;
    if (s.text[span.at] == kTwoCharacterCode)
      e.boxes.showMaintenanceNumber(kInternalMessageReport, 1);
    closeGap(s, span.at, span.count);
    reflow(e);
    noteTextRepaint(e.view.changes, false);
    done.removedAtCaret = true;
  } else if (s.length == 0 && !s.editingHeader) {
    deleteCurrentMessage(e);
    done.messageDeleted = true;
  }
  headerCheck(e);
  return done;
}

}  // namespace

int deleteForward(EditSession& e) { return deleteAtCaret(e).removedAtCaret ? 1 : 0; }

void backspace(EditSession& e) {
  MessageStore& s = e.store;
  // With a selection Backspace removes the selection, and the caret stays
  // where it is until then: the undo copy and a refused removal keep it.
  if (!hasSelection(s)) --s.cursor;
  const Deletion done = deleteAtCaret(e);
  // Removing the last character, or a selection of the whole text, removes
  // the message from the list.
  if (!done.messageDeleted && s.length == 0 && !s.editingHeader) deleteCurrentMessage(e);
  noteTextRepaint(e.view.changes, false);
}

}  // namespace orvex
