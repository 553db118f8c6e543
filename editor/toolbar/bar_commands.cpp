#include "editor/toolbar/bar_commands.h"

#include "editor/protocol/send_commands.h"
#include "editor/protocol/sign_session.h"
#include "editor/store/caret_view.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"
#include "editor/store/line_breaking.h"
#include "editor/store/message_list.h"
#include "editor/toolbar/toolbar_controls.h"

namespace orvex {
namespace {

constexpr std::int32_t kSmallestSize = 0;  // the 5-row face
constexpr std::int32_t kOneLineRows = 7;   // Yres of a one-line sign

// A page or line value goes to every position of the selection, behind its
// start, and to the caret's.
template <typename Apply>
void overSelectionAndCaret(MessageStore& s, Apply apply) {
  const int low = s.selAnchor < s.selEnd ? s.selAnchor : s.selEnd;
  const int high = s.selAnchor < s.selEnd ? s.selEnd : s.selAnchor;
  if (low != high)
    for (int p = low + 1; p <= high; ++p) apply(p);
  apply(s.cursor);
}

void align(EditSession& e, ToolbarControls& toolbar, std::int32_t justify) {
  MessageStore& s = e.store;
  s.penJustify = justify;
  overSelectionAndCaret(s, [&s](int p) { setLineJustify(s, p); });
  toolbar.showJustification(justify);  // as a caret move onto the line would
  repaintText(e, true);
  reflow(e);
  e.view.changes.focusMain = true;
}

void toggleFlash(EditSession& e, ToolbarControls& toolbar) {
  MessageStore& s = e.store;
  s.penFlash = s.penFlash == 0 ? kFlashBit : 0;
  toolbar.showFlashIcon(s.penFlash != 0);
  applyFlash(e);
  e.view.changes.focusMain = true;
}

void chooseSpeed(EditSession& e, std::int32_t speed) {
  MessageStore& s = e.store;
  const bool changed = speed != s.penSpeed;
  s.penSpeed = speed;
  overSelectionAndCaret(s, [&e](int p) { setPageSpeed(e, p); });
  if (changed) e.view.changes.focusMain = true;
}

void chooseMode(EditSession& e, std::int32_t mode) {
  MessageStore& s = e.store;
  const bool changed = mode != s.penMode;
  if (changed) saveUndo(s);
  s.penMode = mode;
  overSelectionAndCaret(s, [&e](int p) { setPageMode(e, p); });
  reflow(e);
  if (!changed) return;
  repaintText(e, false);
  e.view.changes.focusMain = true;
}

void chooseSize(EditSession& e, std::int32_t size) {
  MessageStore& s = e.store;
  const std::int32_t before = s.penSize;
  limitFontSizeForHeader(e, size);
  if (s.penSize == kSmallestSize) s.penAspect = 0;
  applyFontAspect(e);
  if (e.profile.yres > kOneLineRows) applyFontAll(e);
  if (s.penSize != before) e.view.changes.focusMain = true;
  reflow(e);
}

// A list choice acts on the value of the item chosen; with none chosen the
// pen and the zoom stay as they are.
void listChoice(EditSession& e, ToolbarControls& toolbar, ToolbarList list) {
  const std::int32_t value = toolbar.selectedListValue(list);
  if (value < 0) return;
  switch (list) {
    case ToolbarList::Speed:
      chooseSpeed(e, value);
      break;
    case ToolbarList::Mode:
      chooseMode(e, value);
      break;
    case ToolbarList::Size:
      chooseSize(e, value);
      break;
    case ToolbarList::Zoom:
      setZoom(e, value);
      break;
  }
}

}  // namespace

void barCommand(SignSession& session, ToolbarControls& toolbar, std::int32_t id) {
  EditSession& e = session.edit;
  switch (id) {
    case kOnOffButton:
      return toggleMessageOn(e);
    case kFirstButton:
      return firstMessage(e);
    case kPreviousButton:
      return previousMessage(e);
    case kNextButton:
      return nextMessage(e);
    case kLastButton:
      return lastMessage(e);
    case kNewButton:
      return newMessage(e);
    case kPreviewButton:
      return previewCommand(session);
    case kSendAllButton:
      return sendAllCommand(session);
    case kCutButton:
      cutSelection(e);
      return reflow(e);
    case kCopyButton:
      return copySelection(e);
    case kPasteButton:
      paste(e);
      return reflow(e);
    case kHeaderButton:
      return toggleHeaderEditing(e);
    case kAlignLeftButton:
      return align(e, toolbar, 1);
    case kAlignCentreButton:
      return align(e, toolbar, 0);
    case kFlashButton:
      return toggleFlash(e, toolbar);
    case static_cast<std::int32_t>(ToolbarList::Speed):
    case static_cast<std::int32_t>(ToolbarList::Mode):
    case static_cast<std::int32_t>(ToolbarList::Size):
    case static_cast<std::int32_t>(ToolbarList::Zoom):
      return listChoice(e, toolbar, static_cast<ToolbarList>(id));
    default:
      return;
  }
}

}  // namespace orvex
