#include "editor/store/message_store.h"

#include <cstring>
#include <utility>

#include "editor/store/edit_session.h"

namespace orvex {
namespace {

// Entry k of the list of line starts that pageRange walks: 0 for k = 0, then
// the position of the k-th break of the text, then `length` for every line
// behind the last break.
int lineStartEntry(const MessageStore& s, int k) {
  if (k == 0) return 0;
  int breaks = 0;
  for (int i = 0; i < s.length; ++i)
    if (isBreak(s.text[i]) && ++breaks == k) return i;
  return s.length;
}

// Writes a page value into the page that holds p.
void writePageValue(EditSession& e, int p, std::uint8_t (&slots)[kSlots], std::uint8_t value,
                    const char* limitsError) {
  int start = 0, end = 0;
  pageRange(e, p, start, end);
  if (start > end) e.boxes.showCommError(kGeneralError, limitsError);
  if (start == 0) slots[0] = value;
  for (int i = start + 1; i <= end && i < kSlots; ++i) slots[i] = value;
}

// A break marked as one of an animation's, or next to its placeholder.
bool breakOfAnimation(const MessageStore& s, int i) {
  return s.fieldMark[i] != kPlainCharacter || placeholderAt(s, i - 1) || placeholderAt(s, i + 1);
}

}  // namespace

std::int32_t linesPerPage(const DisplayProfile& profile, const LayoutMetrics& metrics) {
  return profile.protocol == 2 ? kEightLineScreen : metrics.signLineCount;
}

void clearBuffers(EditSession& e, bool resetPen) {
  MessageStore& s = e.store;
  s.length = 0;
  std::memset(s.lineJustifyRecord, 0, sizeof s.lineJustifyRecord);
  std::memset(s.lineSpeedRecord, kDefaultSpeed, sizeof s.lineSpeedRecord);
  std::memset(s.lineModeRecord, 0, sizeof s.lineModeRecord);
  std::memset(s.lineAnimRecord, 0, sizeof s.lineAnimRecord);
  if (resetPen) {
    s.penColor = 0;
    s.penFont = 1;
    s.penSize = 1;
    s.penAspect = 0;
    // The size list is to show the pen's size.
    e.view.changes.sizeShown = e.view.changes.toolbarRepaint = true;
  }
  CharacterArrays& c = s.chars;
  std::memset(c.fieldMark, 0, kSlots);
  std::memset(c.lineJustify, 0, kSlots);
  std::memset(c.pageMode, 0, kSlots);
  std::memset(c.animCode, 0, kSlots);
  std::memset(c.text, 0, kSlots);
  std::memset(c.pageSpeed, kDefaultSpeed, kSlots);
  std::memset(c.aspect, s.penAspect, kSlots);
  std::memset(c.font, s.penFont, kSlots);
  std::memset(c.colorFlash, s.penColor & kColorBits, kSlots);
}

void moveCell(MessageStore& s, int to, int from) {
  CharacterArrays& c = s.chars;
  c.text[to] = c.text[from];
  c.colorFlash[to] = c.colorFlash[from];
  c.font[to] = c.font[from];
  c.aspect[to] = c.aspect[from];
  c.fieldMark[to] = c.fieldMark[from];
  c.animCode[to] = c.animCode[from];
  c.pageMode[to] = c.pageMode[from];
  c.pageSpeed[to] = c.pageSpeed[from];
  c.lineJustify[to] = c.lineJustify[from];
}

int lineOf(const MessageStore& s, int p) {
  int breaks = 0;
  for (int i = 0; i < p && i < kSlots; ++i)
    if (isBreak(s.text[i])) ++breaks;
  return breaks;
}

int lineCount(const MessageStore& s) { return s.length == 0 ? 0 : 1 + lineOf(s, s.length); }

void GetPageNumber(EditSession& e, int p, int& firstLine, int& endLine) {
  const int perPage = linesPerPage(e.profile, e.metrics);
  if (perPage == 0) {
    e.boxes.showCommError(kGeneralError, "GetPageNumber");
    firstLine = endLine = 0;
    return;
  }
  firstLine = perPage * (lineOf(e.store, p) / perPage);
  endLine = firstLine + perPage;
}

void pageRange(EditSession& e, int p, int& start, int& end) {
  int firstLine = 0, endLine = 0;
  GetPageNumber(e, p, firstLine, endLine);
  start = lineStartEntry(e.store, firstLine);
  end = lineStartEntry(e.store, endLine);
}

void setPageMode(EditSession& e, int p) {
  MessageStore& s = e.store;
  writePageValue(e, p, s.pageMode, static_cast<std::uint8_t>(s.penMode), "Mode Limits Error");
  // The rotate modes show one line at a time: hard breaks inside a selection
  // made from left to right become blanks, except those that give an
  // animation its own line.
  if (isRotateMode(s.penMode))
    for (int i = s.selAnchor + 1; i < s.selEnd && i < kSlots; ++i)
      if (i >= 1 && s.text[i] == kHardBreak && !breakOfAnimation(s, i)) s.text[i] = ' ';
}

void setPageSpeed(EditSession& e, int p) {
  writePageValue(e, p, e.store.pageSpeed, static_cast<std::uint8_t>(e.store.penSpeed),
                 "Speed Limits Error");
}

void setLineJustify(MessageStore& s, int p) {
  const int line = lineOf(s, p);
  const auto value = static_cast<std::uint8_t>(s.penJustify);
  int breaks = 0;
  for (int i = 0; i < s.length && i + 1 < kSlots; ++i) {
    if (isBreak(s.text[i])) ++breaks;
    if (breaks != line) continue;
    s.lineJustify[i + 1] = value;
    if (i == 0) s.lineJustify[0] = value;
  }
}

bool twoLineSmallFont(const MessageStore& s, const LayoutMetrics& metrics) {
  const int font = s.penFont;
  return metrics.signLineCount == 2 && (font == 0 || font == 1 || font == 5);
}

void saveUndo(MessageStore& s) {
  s.undoCursor = s.cursor;
  s.undoLength = s.length;
  const int count = (s.length < kSlots ? s.length : kSlots - 1) + 1;
  CharacterArrays& c = s.chars;
  CharacterArrays& u = s.undo;
  std::memcpy(u.text, c.text, count);
  std::memcpy(u.colorFlash, c.colorFlash, count);
  std::memcpy(u.font, c.font, count);
  std::memcpy(u.aspect, c.aspect, count);
  std::memcpy(u.fieldMark, c.fieldMark, count);
  std::memcpy(u.animCode, c.animCode, count);
  std::memcpy(u.pageMode, c.pageMode, count);
  std::memcpy(u.pageSpeed, c.pageSpeed, count);
  std::memcpy(u.lineJustify, c.lineJustify, count);
}

void swapUndo(MessageStore& s) {
  std::swap(s.cursor, s.undoCursor);
  std::swap(s.length, s.undoLength);
  std::swap(s.chars, s.undo);
}

}  // namespace orvex
