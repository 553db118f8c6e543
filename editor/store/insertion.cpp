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
bool behindAnimation(const MessageStore& s, int p, int c) {
  return c != kHardBreak && p >= 1 && p < kSlots && s.fieldMark[p - 1] == kAnimationMark &&
         s.fieldMark[p] == kBreakAfterAnimation;
}

bool atLineStart(const MessageStore& s) {
  return s.cursor == 0 || s.text[s.cursor - 1] == kHardBreak;
}

// Enter, as part of the animation being inserted, with the break's own mark.
// The lines are broken once the whole animation is in: a pass in between
// would add breaks of its own around the half-made animation.
void insertAnimationBreak(EditSession& e, std::uint8_t mark) {
  MessageStore& s = e.store;
  const int length = s.length;
  runKey(e, kHardBreak, kPlainCharacter, KeyRun{false, true, false});
  if (s.length > length && s.cursor > 0) s.fieldMark[s.cursor - 1] = mark;
}

// Two-line small-font state: the breaks that make an animation begin an even
// line (the first of a two-line page) and let the text go on at the next one.
void insertExtraBreaks(EditSession& e, std::uint8_t mark) {
  const int line = lineOf(e.store, e.store.cursor);
  if (line % 2 == 1) {
    insertAnimationBreak(e, mark);
  } else if (!atLineStart(e.store)) {
    insertAnimationBreak(e, mark);
    insertAnimationBreak(e, mark);
  }
}

// The first steps of an insertion made of several keys: the undo copy is
// saved once, and a selection is replaced as a whole or the insertion is not
// begun. Returns whether the insertion, from code `first` to code `last`,
// may then go in at the caret.
bool replaceSelection(EditSession& e, int first, int last) {
  MessageStore& s = e.store;
  if (insertionRefused(e, first, last)) return false;
  saveUndo(s);
  if (hasSelection(s) && !removeSelection(e)) return false;
  return !insertionRefused(e, first, last);
}

// Inserts the characters of a time or date sample as one field. A field
// that does not fit whole is not begun: half a field would take characters
// of its neighbours with it when it is deleted or sent.
void insertField(EditSession& e, const char* sample, int sampleLength, std::uint8_t mark) {
  MessageStore& s = e.store;
  if (sampleLength <= 0 || !replaceSelection(e, sample[0], sample[sampleLength - 1])) return;
  if (s.length + sampleLength > textCapacity(e.store)) return;
  for (int i = 0; i < sampleLength; ++i) {
    runKey(e, static_cast<unsigned char>(sample[i]), mark, KeyRun{false, true, true});
    if (s.cursor > 0) s.aspect[s.cursor - 1] = kAspectNormal;  // fields are always Normal
  }
  reflow(e);
  noteTextRepaint(e.view.changes, false);
  e.view.changes.paintTextNow = true;
}

}  // namespace

bool insertionRefused(const EditSession& e, int first, int last) {
  const MessageStore& s = e.store;
  if (s.cursor < 0 || s.cursor > s.length) return true;
  // Only Enter may follow a placeholder directly: the sign is sent the
  // placeholder and the character behind it as one animation sequence.
  if (first != kHardBreak && s.cursor >= 1 && s.fieldMark[s.cursor - 1] == kAnimationMark)
    return true;
  if (twoLineSmallFont(e.store, e.metrics) && s.cursor > 0 && behindAnimation(s, s.cursor - 1, first)) return true;
  return insideField(s, s.cursor) ||
         insertionMovesAnimation(s, s.cursor, static_cast<std::uint8_t>(last));
}

void insertChar(EditSession& e, int code, std::uint8_t fieldMark, bool redraw) {
  insertCharacter(e, code, fieldMark, KeyRun{redraw, false, false});
}

bool insertCharacter(EditSession& e, int code, std::uint8_t fieldMark, KeyRun run) {
  MessageStore& s = e.store;
  if (!run.checkedAsWhole && insertionRefused(e, code, code)) return false;
  if (hasSelection(s)) {
    // Refused or not, the character goes in, but not where the removal has
    // left the caret: right behind an animation's placeholder, say.
    if (removeSelection(e) && !run.checkedAsWhole && insertionRefused(e, code, code)) return false;
  } else if (!run.keepUndo) {
    saveUndo(s);
  }
  if (s.length >= textCapacity(e.store) || s.cursor > s.length) return false;

  std::uint8_t c = static_cast<std::uint8_t>(code);
  if (s.penFont == 0 && c != kAnimationPlaceholder && c >= kLowerCaseStart) c -= kCaseShift;
  openGap(s, s.cursor, 1);
  const int p = s.cursor;
  s.text[p] = c;
  s.colorFlash[p] = static_cast<std::uint8_t>(s.penColor + s.penFlash);
  s.font[p] = static_cast<std::uint8_t>(s.penFont);
  s.aspect[p] = static_cast<std::uint8_t>(s.penAspect);
  s.pageMode[p] = static_cast<std::uint8_t>(s.penMode);
  s.pageSpeed[p] = static_cast<std::uint8_t>(s.penSpeed);
  s.lineJustify[p] = static_cast<std::uint8_t>(s.penJustify);
  s.fieldMark[p] = fieldMark;
  s.animCode[p] = 0;
  ++s.cursor;
  ++s.length;

  if (run.redraw) {
    reflow(e);
    if (s.cursor == s.length)
      noteTextArea(e.view.changes, e.view.caretRow);
    else
      noteTextRepaint(e.view.changes, false);
  }
  noteHeaderPresence(s, e.view.changes);
  return true;
}

void insertTimeField(EditSession& e) {
  const EditorSettings& t = e.settings;
  insertField(e, t.timeSample, t.timeSampleLength, kTimeFieldMark);
}

void insertDateField(EditSession& e) {
  const EditorSettings& t = e.settings;
  insertField(e, t.dateSample, t.dateSampleLength, kDateFieldMark);
}

void insertAnimation(EditSession& e, int button) {
  MessageStore& s = e.store;
  const auto code = static_cast<std::uint8_t>(animationCodeForButton(button, e.profile));
  const bool twoLine = twoLineSmallFont(e.store, e.metrics);
  // The placeholder, up to two breaks before it and two behind it must fit,
  // and its line must have a record of its own to keep the code in.
  constexpr int kMostAdded = 5;
  constexpr int kMostBreaksBefore = 2;
  // A header is cut at its first break, so an animation there could neither
  // have its own line nor the break behind it that the sign expects.
  if (s.editingHeader) return;
  // The animation ends with a break, which keeps an animation behind the
  // caret at the start of its line.
  if (!replaceSelection(e, kAnimationPlaceholder, kHardBreak) ||
      s.length + kMostAdded > textCapacity(e.store) ||
      lineOf(s, s.cursor) + kMostBreaksBefore >= kOnOffSlot)
    return;

  // The message files keep an animation's code only where a line begins, so
  // the placeholder always begins its line.
  if (twoLine)
    insertExtraBreaks(e, kBreakBeforeAnimation);
  else if (!atLineStart(s))
    insertAnimationBreak(e, kPlainCharacter);

  const int length = s.length;
  // Checked as a whole above: a placeholder in front of another one gets its
  // break behind it below.
  runKey(e, kAnimationPlaceholder, kPlainCharacter, KeyRun{false, true, true});
  const int p = s.cursor - 1;
  if (s.length > length && placeholderAt(s, p)) {
    s.fieldMark[p] = kAnimationMark;
    s.animCode[p] = code;
    const int line = lineOf(s, p);
    if (line < kOnOffSlot) s.lineAnimRecord[line] = code;
  }

  if (twoLine)
    insertExtraBreaks(e, kBreakAfterAnimation);
  else if (s.text[s.cursor] != kHardBreak)
    insertAnimationBreak(e, kPlainCharacter);
  reflow(e);
  refreshStatus(e);
  noteTextRepaint(e.view.changes, false);
  e.view.changes.paintTextNow = true;
}

}  // namespace orvex
