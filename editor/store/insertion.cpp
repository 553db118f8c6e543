#include "editor/glyphs/animation_codes.h"
#include "editor/store/caret_view.h"
#include "editor/store/edit_session.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"
#include "editor/store/line_breaking.h"

namespace orvex {
namespace {

// Font slot 0 has capitals only.
constexpr int kLowerCaseStart = 97;
constexpr int kCaseShift = 32;

// Behind an animation at p, for a code c other than Enter: between the
// placeholder and the break that closes its page.
bool behindAnimation(const MessageStore& store, int p, int c) {
  return c != kHardBreak && p >= 1 && p < kSlots && store.fieldMark[p - 1] == kAnimationMark &&
         store.fieldMark[p] == kBreakAfterAnimation;
}

bool atLineStart(const MessageStore& store) {
  return store.cursor == 0 || store.text[store.cursor - 1] == kHardBreak;
}

// Enter, as part of the animation being inserted, with the break's own mark.
// The lines are broken once the whole animation is in: a pass in between
// would add breaks of its own around the half-made animation.
void insertAnimationBreak(EditSession& session, std::uint8_t mark) {
  MessageStore& store = session.store;
  const int length = store.length;
  runKey(session, kHardBreak, kPlainCharacter, KeyRun{false, true, false});
  if (store.length > length && store.cursor > 0) store.fieldMark[store.cursor - 1] = mark;
}

// Two-line small-font state: the breaks that make an animation begin an even
// line (the first of a two-line page) and let the text go on at the next one.
void insertExtraBreaks(EditSession& session, std::uint8_t mark) {
  const int line = lineOf(session.store, session.store.cursor);
  if (line % 2 == 1) {
    insertAnimationBreak(session, mark);
  } else if (!atLineStart(session.store)) {
    insertAnimationBreak(session, mark);
    insertAnimationBreak(session, mark);
  }
}

// The first steps of an insertion made of several keys: the undo copy is
// saved once, and a selection is replaced as a whole or the insertion is not
// begun. Returns whether the insertion, from code `first` to code `last`,
// may then go in at the caret.
bool replaceSelection(EditSession& session, int first, int last) {
  MessageStore& store = session.store;
  if (insertionRefused(session, first, last)) return false;
  saveUndo(store);
  if (hasSelection(store) && !removeSelection(session)) return false;
  return !insertionRefused(session, first, last);
}

// Inserts the characters of a time or date sample as one field. A field
// that does not fit whole is not begun: half a field would take characters
// of its neighbours with it when it is deleted or sent.
void insertField(EditSession& session, const char* sample, int sampleLength, std::uint8_t mark) {
  MessageStore& store = session.store;
  if (sampleLength <= 0 || !replaceSelection(session, sample[0], sample[sampleLength - 1])) return;
  if (store.length + sampleLength > textCapacity(session.store)) return;
  for (int i = 0; i < sampleLength; ++i) {
    runKey(session, static_cast<unsigned char>(sample[i]), mark, KeyRun{false, true, true});
    if (store.cursor > 0)
      store.aspect[store.cursor - 1] = kAspectNormal;  // fields are always Normal
  }
  reflow(session);
  noteTextRepaint(session.view.changes, false);
  session.view.changes.paintTextNow = true;
}

}  // namespace

bool insertionRefused(const EditSession& session, int first, int last) {
  const MessageStore& store = session.store;
  if (store.cursor < 0 || store.cursor > store.length) return true;
  // Only Enter may follow a placeholder directly: the sign is sent the
  // placeholder and the character behind it as one animation sequence.
  if (first != kHardBreak && store.cursor >= 1 &&
      store.fieldMark[store.cursor - 1] == kAnimationMark)
    return true;
  if (twoLineSmallFont(session.store, session.metrics) && store.cursor > 0 &&
      behindAnimation(store, store.cursor - 1, first))
    return true;
  return insideField(store, store.cursor) ||
         insertionMovesAnimation(store, store.cursor, static_cast<std::uint8_t>(last));
}

void insertChar(EditSession& session, int code, std::uint8_t fieldMark, bool redraw) {
  insertCharacter(session, code, fieldMark, KeyRun{redraw, false, false});
}

bool insertCharacter(EditSession& session, int code, std::uint8_t fieldMark, KeyRun run) {
  MessageStore& store = session.store;
  if (!run.checkedAsWhole && insertionRefused(session, code, code)) return false;
  if (hasSelection(store)) {
    // Refused or not, the character goes in, but not where the removal has
    // left the caret: right behind an animation's placeholder, say.
    if (removeSelection(session) && !run.checkedAsWhole && insertionRefused(session, code, code))
      return false;
  } else if (!run.keepUndo) {
    saveUndo(store);
  }
  if (store.length >= textCapacity(session.store) || store.cursor > store.length) return false;

  std::uint8_t c = static_cast<std::uint8_t>(code);
  if (store.penFont == 0 && c != kAnimationPlaceholder && c >= kLowerCaseStart) c -= kCaseShift;
  openGap(store, store.cursor, 1);
  const int p = store.cursor;
  store.text[p] = c;
  store.colorFlash[p] = static_cast<std::uint8_t>(store.penColor + store.penFlash);
  store.font[p] = static_cast<std::uint8_t>(store.penFont);
  store.aspect[p] = static_cast<std::uint8_t>(store.penAspect);
  store.pageMode[p] = static_cast<std::uint8_t>(store.penMode);
  store.pageSpeed[p] = static_cast<std::uint8_t>(store.penSpeed);
  store.lineJustify[p] = static_cast<std::uint8_t>(store.penJustify);
  store.fieldMark[p] = fieldMark;
  store.animCode[p] = 0;
  ++store.cursor;
  ++store.length;

  if (run.redraw) {
    reflow(session);
    if (store.cursor == store.length)
      noteTextArea(session.view.changes, session.view.caretRow);
    else
      noteTextRepaint(session.view.changes, false);
  }
  noteHeaderPresence(store, session.view.changes);
  return true;
}

void insertTimeField(EditSession& session) {
  const EditorSettings& settings = session.settings;
  insertField(session, settings.timeSample, settings.timeSampleLength, kTimeFieldMark);
}

void insertDateField(EditSession& session) {
  const EditorSettings& settings = session.settings;
  insertField(session, settings.dateSample, settings.dateSampleLength, kDateFieldMark);
}

void insertAnimation(EditSession& session, int button) {
  MessageStore& store = session.store;
  const auto code = static_cast<std::uint8_t>(animationCodeForButton(button, session.profile));
  const bool twoLine = twoLineSmallFont(session.store, session.metrics);
  // The placeholder, up to two breaks before it and two behind it must fit,
  // and its line must have a record of its own to keep the code in.
  constexpr int kMostAdded = 5;
  constexpr int kMostBreaksBefore = 2;
  // A header is cut at its first break, so an animation there could neither
  // have its own line nor the break behind it that the sign expects.
  if (store.editingHeader) return;
  // The animation ends with a break, which keeps an animation behind the
  // caret at the start of its line.
  if (!replaceSelection(session, kAnimationPlaceholder, kHardBreak) ||
      store.length + kMostAdded > textCapacity(session.store) ||
      lineOf(store, store.cursor) + kMostBreaksBefore >= kOnOffSlot)
    return;

  // The message files keep an animation's code only where a line begins, so
  // the placeholder always begins its line.
  if (twoLine)
    insertExtraBreaks(session, kBreakBeforeAnimation);
  else if (!atLineStart(store))
    insertAnimationBreak(session, kPlainCharacter);

  const int length = store.length;
  // Checked as a whole above: a placeholder in front of another one gets its
  // break behind it below.
  runKey(session, kAnimationPlaceholder, kPlainCharacter, KeyRun{false, true, true});
  const int p = store.cursor - 1;
  if (store.length > length && placeholderAt(store, p)) {
    store.fieldMark[p] = kAnimationMark;
    store.animCode[p] = code;
    const int line = lineOf(store, p);
    if (line < kOnOffSlot) store.lineAnimRecord[line] = code;
  }

  if (twoLine)
    insertExtraBreaks(session, kBreakAfterAnimation);
  else if (store.text[store.cursor] != kHardBreak)
    insertAnimationBreak(session, kPlainCharacter);
  reflow(session);
  refreshStatus(session);
  noteTextRepaint(session.view.changes, false);
  session.view.changes.paintTextNow = true;
}

}  // namespace orvex
