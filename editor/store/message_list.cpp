#include "editor/store/message_list.h"

#include <cstdio>
#include <cstring>

#include "editor/store/edit_session.h"
#include "editor/store/caret_view.h"
#include "editor/store/editing.h"
#include "editor/store/line_breaking.h"
#include "editor/store/message_files.h"
#include "editor/store/message_order.h"
#include "editor/store/save_report.h"

namespace orvex {
namespace {

constexpr int kLastNumber = kMaxMessages - 1;

constexpr char kStaysInTheEditor[] = "It stays in the editor as it is.";
constexpr char kShownEmpty[] =
    "It is shown empty; its file stays as it is unless you change the message.";
constexpr char kShownWithoutHeader[] =
    "It is shown without its header; the header's file stays as it is.";
constexpr char kNotMoved[] = "It was not moved, and no new message was made.";

bool saveText(EditSession& e, int number) { return saveOrReport(e, number, false, kStaysInTheEditor); }
bool saveHeader(EditSession& e, int number) { return saveOrReport(e, number, true, kStaysInTheEditor); }

// The sizes a message with a header is shown in: 5 and 7 rows.
bool smallSize(std::int32_t size) { return size == 0 || size == 1 || size == 5; }

void showSize(EditSession& e) { e.view.changes.sizeShown = true; }

void repaintMainWindow(EditSession& e) { e.view.changes.mainRepaint = true; }

// The pages follow the lines the text or header being edited has to itself.
void fitPagesToLinesShown(EditSession& e) {
  updatePageGeometry(e.metrics, e.profile, e.store.editingHeader != 0, e.store.headerLineCount);
}

// After header editing: the text shown, the on/off light usable again.
void showTextAfterHeader(EditSession& e) {
  showMessage(e);
  e.view.changes.onOffUsable = 1;
}

// Loads message `number`; a file of it that cannot be read is reported,
// with how the message is shown instead, unless the box for it has just
// been shown (`reported`).
void loadAndReport(EditSession& e, int number, bool reported = false) {
  if (loadMessage(e, number) || reported) return;
  reportUnreadFile(e, number, e.store.unread.inBuffers ? kShownEmpty : kShownWithoutHeader);
}

// Message `from` takes the number `to`, its header with it. A message that
// cannot be read is not moved: its empty stand-in would take its place.
bool moveMessage(EditSession& e, int from, int to) {
  return loadOrReport(e, from, false, kNotMoved) && saveText(e, to) &&
         loadOrReport(e, from, true, kNotMoved) && saveHeader(e, to);
}

}  // namespace

bool leaveMessage(EditSession& e) {
  return leaveHeaderEditing(e) && saveText(e, e.store.currentMessage);
}

void goToMessage(EditSession& e, int number, bool reported) {
  e.store.currentMessage = number;
  clearBuffers(e, false);
  loadAndReport(e, number, reported);
  showMessage(e);
}

void startEditing(EditSession& e) { openMessage(e, 0, false); }

void openMessage(EditSession& e, int number, bool header) {
  MessageStore& s = e.store;
  clearBuffers(e, true);
  s.currentMessage = number;
  s.editingHeader = 0;
  loadAndReport(e, number);  // also counts the header's lines
  if (header) {
    clearBuffers(e, true);
    loadOrReport(e, number, true, kShownEmpty);
    s.editingHeader = 1;
  }
  showMessage(e);
}

void firstMessage(EditSession& e) {
  if (leaveMessage(e)) goToMessage(e, 0);
}

void previousMessage(EditSession& e) {
  const int current = e.store.currentMessage;
  if (leaveMessage(e)) goToMessage(e, current > 0 ? current - 1 : 0);
}

void nextMessage(EditSession& e) {
  const int current = e.store.currentMessage;
  if (!leaveMessage(e)) return;
  const int next = current < kLastNumber ? current + 1 : kLastNumber;
  goToMessage(e, next);
  // Stepping past the last message makes a new, empty one at the end.
  saveText(e, next);
}

void lastMessage(EditSession& e) {
  if (!leaveMessage(e)) return;
  const int last = countMessages(e.profile);
  goToMessage(e, last > 0 ? last : 0);
}

void openListedMessage(EditSession& e, int number) {
  if (leaveMessage(e)) goToMessage(e, number);
}

void newMessage(EditSession& e) {
  MessageStore& s = e.store;
  const bool headerShown = s.editingHeader != 0;
  if (!leaveHeaderEditing(e)) return;
  // The text is in the buffers again: it is shown as ending header editing
  // shows it, so that a list too full for a new message leaves a caret
  // within the text it shows.
  if (headerShown) showTextAfterHeader(e);
  const int current = s.currentMessage;
  const int last = countMessages(e.profile);
  if (last >= kLastNumber) return;  // the list is full
  if (!saveText(e, current)) return;
  // Counted again: the save may just have made the current message's first
  // file, which must move up too. Each message moves up whole, text and
  // header, so a save that fails on the way leaves at most that message
  // twice in the list, and none lost. A save that made message 254's file
  // has filled the list: nothing can move up behind it.
  const int highest = countMessages(e.profile);
  if (highest >= kLastNumber) return;
  // A message that cannot be read cannot move up; finding that out before
  // anything moves leaves the list as it was.
  if (!readableOrReport(e, current, highest, kNotMoved)) {
    goToMessage(e, current, true);
    return;
  }
  forgetMessageChange(e);  // the numbers it knew move up
  for (int i = highest; i >= current; --i)
    if (!moveMessage(e, i, i + 1)) {
      goToMessage(e, current, true);
      return;
    }
  clearBuffers(e, true);
  if (!saveText(e, current) || !saveHeader(e, current)) {
    goToMessage(e, current, true);
    return;
  }
  s.headerLineCount = 0;
  s.editingHeader = 0;
  fitPagesToLinesShown(e);
  showMessage(e);
}

void deleteCurrentMessage(EditSession& e) {
  // Not saved first: the buffers hold the emptied text. A message shown
  // empty only because its file could not be read is not deleted, since
  // its file cannot be kept.
  deleteKeptMessage(e, e.store.currentMessage);
}

void toggleMessageOn(EditSession& e) {
  MessageStore& s = e.store;
  if (s.editingHeader) return;  // the light is disabled meanwhile
  std::uint8_t& flag = s.lineJustifyRecord[kOnOffSlot];
  flag = flag == 0 ? kMessageOff : 0;
  e.view.changes.onOffShown = true;
  e.view.changes.focusMain = true;
}

void toggleHeaderEditing(EditSession& e) {
  MessageStore& s = e.store;
  if (e.profile.lineCount <= 1) return;
  if (s.editingHeader) {
    if (leaveHeaderEditing(e)) showTextAfterHeader(e);
    return;
  }
  if (!saveText(e, s.currentMessage)) return;
  s.editingHeader = 1;
  clearBuffers(e, false);
  loadOrReport(e, s.currentMessage, true, kShownEmpty);
  s.savedFont = s.penFont;
  s.savedAspect = s.penAspect;
  s.savedSize = s.penSize;
  if (!smallSize(s.penSize)) s.penSize = 1;
  showSize(e);
  s.penFont = s.penSize;
  showMessage(e);
  fitPagesToLinesShown(e);
  repaintMainWindow(e);
  e.view.changes.onOffUsable = 0;
}

bool leaveHeaderEditing(EditSession& e) {
  MessageStore& s = e.store;
  if (!s.editingHeader) return true;
  const std::int32_t lines = lineCount(s);
  if (!saveHeader(e, s.currentMessage)) return false;
  s.editingHeader = 0;
  s.headerLineCount = lines;
  fitPagesToLinesShown(e);
  repaintMainWindow(e);
  loadAndReport(e, s.currentMessage);
  if (s.headerLineCount == 0) return true;

  // Beside a header the text uses the 5-row and 7-row faces only.
  if (!smallSize(s.savedSize)) {
    s.savedSize = 1;
    s.savedFont = 0;
  }
  s.penFont = s.savedFont;
  s.penAspect = s.savedAspect;
  s.penSize = s.savedSize;
  showSize(e);
  s.selAnchor = 0;
  s.selEnd = s.length;
  applyFontAspect(e);
  s.selAnchor = s.selEnd = s.cursor;
  return true;
}

std::int32_t limitFontSizeForHeader(EditSession& e, std::int32_t size) {
  MessageStore& s = e.store;
  if ((s.editingHeader || s.headerLineCount != 0) && size > 1) size = 1;
  s.penSize = size;
  showSize(e);
  s.penFont = size;
  return size;
}

void showMessage(EditSession& e) {
  MessageStore& s = e.store;
  ViewState& v = e.view;
  ViewChanges& changes = v.changes;
  // Whichever way the message was reached, its pages follow its header.
  fitPagesToLinesShown(e);
  if (v.scrollPosition != 0) scrollTextBy(e, -v.scrollPosition);
  s.cursor = 0;
  if (s.length > 0) syncPenFromCaret(e);
  changes.focusMain = true;
  noteTextRepaint(changes, true);
  refreshStatus(e);
  s.selAnchor = s.selEnd = 0;
  changes.onOffShown = true;
  if (e.profile.lineCount >= 2)
    changes.headerShown = readHeaderLength(e.profile, s.currentMessage) > 0 ? 1 : 0;
  else
    changes.headerUnusable = true;
  changes.modeShown = s.pageMode[0];
  changes.speedShown = s.pageSpeed[0];
  reflow(e);
  saveUndo(s);
}

void saveOnExit(EditSession& e) {
  const MessageStore& s = e.store;
  saveOrReport(e, s.currentMessage, s.editingHeader != 0, kStaysInTheEditor);
}

}  // namespace orvex
