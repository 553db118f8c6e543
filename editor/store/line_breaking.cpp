#include "editor/store/line_breaking.h"

#include <cstring>

#include "editor/store/edit_session.h"

namespace orvex {
namespace {

constexpr std::uint8_t kSpace = ' ';

// Shifts the slots from..to of all nine arrays by `by` (+1 up, -1 down).
void shiftSlots(MessageStore& s, int from, int to, int by) {
  if (to < from) return;
  const std::size_t count = static_cast<std::size_t>(to - from + 1);
  CharacterArrays& c = s.chars;
  for (std::uint8_t* a : {c.text, c.colorFlash, c.font, c.aspect, c.fieldMark, c.animCode,
                          c.pageMode, c.pageSpeed, c.lineJustify})
    std::memmove(a + from + by, a + from, count);
}

// The code in front of position p; in front of position 0 stands a 0.
std::uint8_t codeBefore(const MessageStore& s, int p) { return p > 0 ? s.text[p - 1] : 0; }
std::uint8_t markBefore(const MessageStore& s, int p) { return p > 0 ? s.fieldMark[p - 1] : 0; }

bool plainSpace(const MessageStore& s, int i) {
  return s.text[i] == kSpace && s.fieldMark[i] == kPlainCharacter;
}

// Whether the preview draws at dot pitch 4 (zoom index 1).
bool pitchFour(const EditSession& e) { return e.preview.metrics.dotPitch == 4; }

// Start of a line in layout units, from the x reached at its end and the
// position q of its closing break (or of the end of the text).
std::int32_t lineStartFor(const EditSession& e, std::int32_t x, int q) {
  return lineStartAfter(e, x, e.store.lineJustify[q] != 0);
}

void recordLineStart(EditSession& e, int line, std::int32_t x) {
  if (line < kLineStartCount) e.view.lineStartX[line] = x;
}

// Two-line small-font state: an animation starts an even line...
bool breakBeforeOddLineAnimations(MessageStore& s) {
  bool changed = false;
  int breaks = 0;
  for (int i = 0; !atTextEnd(s, i); ++i) {
    if (isBreak(s.text[i])) ++breaks;
    if (s.fieldMark[i] == kAnimationMark && breaks % 2 == 1 &&
        insertBreakAt(s, i, kBreakBeforeAnimation)) {
      ++i;
      ++breaks;
      changed = true;
    }
  }
  return changed;
}

// ...a page of two empty lines behind a page's closing break is dropped...
bool dropEmptyPages(MessageStore& s) {
  bool changed = false;
  int breaks = 0;
  for (int i = 0; !atTextEnd(s, i); ++i) {
    if (!isBreak(s.text[i]) || ++breaks < 2) continue;
    breaks = 0;
    if (i >= 2 && s.text[i - 1] == kHardBreak && s.text[i - 2] == kHardBreak) {
      // The caret moves along: left where it was, it could stand behind the text.
      removeCharAt(s, i - 1);
      removeCharAt(s, i - 1);
      // Go on with the character that moved in behind the page's closing break.
      i -= 2;
      changed = true;
    }
  }
  return changed;
}

// ...and the animation's line is followed by a second break.
bool breakAfterAnimations(MessageStore& s) {
  bool changed = false;
  for (int i = 0; !atTextEnd(s, i); ++i)
    if (i >= 2 && s.fieldMark[i - 2] == kAnimationMark && s.text[i] != kHardBreak &&
        insertBreakAt(s, i, kBreakAfterAnimation)) {
      ++i;
      changed = true;
    }
  return changed;
}

// The three together; whether they changed the text.
bool giveAnimationsTheirPages(MessageStore& s) {
  const bool before = breakBeforeOddLineAnimations(s);
  const bool dropped = dropEmptyPages(s);
  const bool after = breakAfterAnimations(s);
  return before || dropped || after;
}

// A space on each side of every time and date field.
void spaceAroundFields(EditSession& e) {
  MessageStore& s = e.store;
  const EditorSettings& t = e.settings;
  // A field that begins a line needs no space in front: one there would
  // only be turned into a break again when the field fills the line.
  auto starts = [&](int i, std::uint8_t mark, char first) {
    return s.fieldMark[i] == mark && s.text[i] == static_cast<std::uint8_t>(first) &&
           codeBefore(s, i) != kSpace && !isBreak(codeBefore(s, i));
  };
  // A field that ends a full line has its space behind the soft break that
  // the line pass put in front of it; another one would go there each pass.
  auto ends = [&](int i, std::uint8_t mark, char last) {
    return markBefore(s, i) == mark && codeBefore(s, i) == static_cast<std::uint8_t>(last) &&
           s.text[i] != kSpace && s.text[i] != kSoftBreak;
  };
  for (int i = 0; !atTextEnd(s, i); ++i) {
    if (starts(i, kDateFieldMark, t.dateFirst) || ends(i, kDateFieldMark, t.dateLast) ||
        starts(i, kTimeFieldMark, t.timeFirst) || ends(i, kTimeFieldMark, t.timeLast))
      insertCharAt(s, i, kSpace);
  }
}

// Cuts the header at the break at i: the break and everything behind it go,
// unless the cut would split a field.
void cutHeader(MessageStore& s, int i) {
  s.selAnchor = i;
  s.selEnd = s.length;
  deleteSelectedText(s);
}

// A header keeps one line on a profile of 2 lines, two lines on 3 or more.
bool headerFull(const EditSession& e, int line) {
  return e.store.editingHeader && (line >= e.profile.lineCount - 2 || line >= 1);
}

// Where one run of the line pass stopped: the position, the line and the x
// reached on it.
struct PassEnd {
  int stop = 0;
  int line = 0;
  std::int32_t x = kLineStartUnits;
};

// One run of the line pass over the whole text, recording each line's start.
// Returns false when it turned a space into a hard break: the pass must then
// run again from the beginning.
bool breakLines(EditSession& e, PassEnd& end) {
  MessageStore& s = e.store;
  const std::int32_t limit = lineLimit(e.metrics);
  std::int32_t x = kLineStartUnits;
  int line = 0;
  int lastSpace = 0;  // 0: none
  int i = 0;
  while (!atTextEnd(s, i)) {
    if (s.text[i] == kSoftBreak && x + characterAdvance(e, i + 1) <= limit) {
      removeCharAt(s, i);  // the soft break is no longer needed
      continue;
    }
    std::int32_t w = characterAdvance(e, i);
    if (isBreak(s.text[i])) {
      // A break takes the colour and flash of the character in front of it.
      if (i > 0) s.colorFlash[i] = s.colorFlash[i - 1];
      if (headerFull(e, line)) {
        cutHeader(s, i);
        break;
      }
      recordLineStart(e, line, lineStartFor(e, x, i));
      ++line;
      x = kLineStartUnits;
      lastSpace = 0;
    } else if (x + w > limit) {
      const bool behindSpace = codeBefore(s, i) == kSpace && s.fieldMark[i] == kPlainCharacter;
      if (!behindSpace && lastSpace != 0) {
        // The word moves on: its space becomes a hard break for good.
        s.text[lastSpace] = kHardBreak;
        return false;
      }
      // A character that does not fit even on an empty line stays where it
      // is: another soft break in front of it would only open yet another
      // line that it does not fit on. Nor does a field too wide for a line
      // take a break inside it, which would cut it in two.
      if (i > 0 && !isBreak(codeBefore(s, i)) && !insideField(s, i) &&
          insertCharAt(s, i, kSoftBreak)) {
        recordLineStart(e, line, kLineStartUnits);
        ++line;
        x = kLineStartUnits;
        w = characterAdvance(e, i);
      }
    }
    x += w;
    if (plainSpace(s, i)) lastSpace = i;
    ++i;
  }
  end = {i, line, x};
  return true;
}

// n is where the text's terminating 0 stands; `length` is repaired from it
// and the disagreement reported.
void checkLength(EditSession& e) {
  MessageStore& s = e.store;
  int n = 0;
  while (!atTextEnd(s, n)) ++n;
  if (n == s.length) return;
  e.boxes.showMaintenanceNumbers(kLengthReport, n, s.length);
  s.length = n;
  s.text[n] = 0;  // a text with no 0 in its 1499 slots ends at the last one
}

}  // namespace

std::int32_t lineStartAfter(const EditSession& e, std::int32_t endX, bool leftJustified) {
  if (leftJustified) return kLineStartUnits;
  const std::int32_t h = (lineLimit(e.metrics) - endX) / 2;
  if (e.profile.protocol != 2) return h + kLineStartUnits;
  // The eight-line signs centre in steps of whole character cells.
  const std::int32_t k = h / 36;
  return (pitchFour(e) ? 32 : 36) * k + kLineStartUnits;
}

std::int32_t lineLimit(const LayoutMetrics& metrics) {
  return metrics.wrapWidth + metrics.leftMargin + kLineStartUnits;
}

std::int32_t characterAdvance(EditSession& e, int p) {
  const MessageStore& s = e.store;
  return characterWidth(e.fonts, s.font[p], glyphIndex(e.boxes, s.text[p]), s.aspect[p],
                        kUnitsPerColumn);
}

bool insertBreakAt(MessageStore& s, int p, std::uint8_t mark) {
  if (s.length >= kMaxTextLength) return false;
  shiftSlots(s, p, s.length, +1);
  s.text[p] = kHardBreak;
  s.fieldMark[p] = mark;
  ++s.length;
  return true;
}

bool insertCharAt(MessageStore& s, int p, std::uint8_t c) {
  if (!insertBreakAt(s, p, kPlainCharacter)) return false;
  s.text[p] = c;
  if (s.selAnchor < p && p < s.selEnd) ++s.selEnd;
  if (s.cursor > p) ++s.cursor;
  return true;
}

void removeCharAtRaw(MessageStore& s, int p) {
  // The terminating 0 moves down with the text.
  shiftSlots(s, p + 1, s.length, -1);
  --s.length;
}

void removeCharAt(MessageStore& s, int p) {
  removeCharAtRaw(s, p);
  if (s.selAnchor < p && p < s.selEnd) --s.selEnd;
  if (s.cursor > p) --s.cursor;
}

bool insideField(const MessageStore& s, int p) {
  auto inField = [](std::uint8_t mark) { return mark == kTimeFieldMark || mark == kDateFieldMark; };
  return p >= 1 && p < kSlots && inField(s.fieldMark[p]) && inField(s.fieldMark[p - 1]);
}

bool deleteSelectedText(MessageStore& s) {
  if (insideField(s, s.selAnchor) || insideField(s, s.selEnd)) return false;
  saveUndo(s);
  const int start = s.selAnchor < s.selEnd ? s.selAnchor : s.selEnd;
  const int end = s.selAnchor < s.selEnd ? s.selEnd : s.selAnchor;
  shiftSlots(s, end, s.length - 1, start - end);
  s.length -= end - start;
  s.text[s.length] = 0;
  s.cursor = s.selAnchor = s.selEnd = start;
  return true;
}

void reflow(EditSession& e) {
  MessageStore& s = e.store;
  // The passes insert and remove through `length` while they walk to the
  // text's terminating 0, so the two must agree before they start: a loaded
  // count below the text would have a removal shift nothing and count
  // `length` down without end.
  checkLength(e);
  PassEnd end;
  // The line pass can add or drop lines in front of an animation (a word
  // that moves on, a soft break that comes or goes); on two-line signs the
  // animation pages are then set again, until they stand.
  constexpr int kMostRounds = 4;
  const bool twoLine = twoLineSmallFont(e.store, e.metrics);
  for (int round = 0; round < kMostRounds; ++round) {
    if (twoLine && !giveAnimationsTheirPages(s) && round > 0) break;
    spaceAroundFields(e);
    while (!breakLines(e, end)) {
    }
    if (!twoLine) break;
  }
  // The last line ends where the pass stopped: the end of the text, or the
  // break at which the header was cut.
  recordLineStart(e, end.line, lineStartFor(e, end.x, end.stop));
}

}  // namespace orvex
