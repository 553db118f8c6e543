#include "editor/store/edit_session.h"
#include "editor/store/caret_view.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"
#include "editor/store/line_breaking.h"
#include "editor/store/message_order.h"

namespace orvex {
namespace {

// What a key code does once the Fonts map has been applied.
enum class KeyAction { ignore, insert, act };

KeyAction actionOf(int code) {
  switch (code) {
    case kKeyCopy:
    case kKeyBackspace:
    case kKeyPaste:
    case kKeyCut:
    case kKeyUndo:
    case 155:  // a second Page Down code
    case kKeyPageDown:
    case kKeyPageUp:
    case 170:  // Print: a second Page Up code
    case kKeyEnd:
    case kKeyHome:
    case kKeyLeft:
    case kKeyUp:
    case kKeyRight:
    case kKeyDown:
    case kKeyDelete:
      return KeyAction::act;
    default:
      break;
  }
  // Control codes other than Enter are ignored, and so is 0, which would end
  // the text where it stood. Esc and the codes 28 to 31 too: they have no
  // glyph, the line breaking would report each of them at every reflow, and
  // sent to the sign they would be its own ESC and colour control bytes.
  const bool control = code < ' ' && code != kKeyEnter;
  return control ? KeyAction::ignore : KeyAction::insert;
}

}  // namespace

bool keyCodeIgnored(int code) { return actionOf(code) == KeyAction::ignore; }

namespace {

// Runs an action key. Returns true when Delete removed characters.
bool act(EditSession& session, int code) {
  switch (code) {
    case kKeyCopy:
      copySelection(session);
      break;
    case kKeyBackspace:
      backspace(session);
      break;
    case kKeyPaste:
      paste(session);
      break;
    case kKeyCut:
      cutSelection(session);
      break;
    case kKeyUndo:
      // The last deletion or move of a message comes first while nothing
      // was changed since (message_order.h).
      if (canUndoMessageChange(session)) {
        undoMessageChange(session);
        break;
      }
      // Undo and redo are the same key: the copy and the buffers change places.
      swapUndo(session.store);
      syncPenFromCaret(session);
      noteTextRepaint(session.view.changes, false);
      break;
    case 155:
    case kKeyPageDown:
      pageDown(session);
      break;
    case kKeyPageUp:
    case 170:
      pageUp(session);
      break;
    case kKeyEnd:
      moveLineEnd(session);
      break;
    case kKeyHome:
      moveLineStart(session);
      break;
    case kKeyLeft:
      moveLeft(session);
      break;
    case kKeyUp:
      moveUp(session);
      break;
    case kKeyRight:
      moveRight(session);
      break;
    case kKeyDown:
      moveDown(session);
      break;
    case kKeyDelete:
      return deleteForward(session) == 1;
    default:
      break;
  }
  return false;
}

// The pen takes the display mode and speed of the page at the caret, and the
// toolbar's lists are to show them.
void followCaretPage(EditSession& session) {
  MessageStore& store = session.store;
  if (store.cursor < 0 || store.cursor >= kSlots) return;
  store.penMode = store.pageMode[store.cursor];
  store.penSpeed = store.pageSpeed[store.cursor];
  session.view.changes.modeShown = store.penMode;
  session.view.changes.speedShown = store.penSpeed;
}

}  // namespace

void handleKey(EditSession& session, int code) {
  handleKeyEx(session, code, kPlainCharacter, true);
}

void handleKeyEx(EditSession& session, int code, std::uint8_t fieldMark, bool redraw) {
  // Code 254 is the animation placeholder, which only the animation panel
  // inserts: typed (a Windows-1252 thorn, or a map entry that gives it) it
  // would reach the sign as an animation without a code and take the
  // character behind it along.
  if ((mapTypedCharacter(session.settings, code & 0xFF) & 0xFF) == kAnimationPlaceholder) return;
  runKey(session, code, fieldMark, KeyRun{redraw, false, false});
}

void runKey(EditSession& session, int code, std::uint8_t fieldMark, KeyRun run) {
  MessageStore& store = session.store;
  const int caretBefore = store.cursor;
  const int c = static_cast<int>(mapTypedCharacter(session.settings, code & 0xFF) & 0xFF);

  bool removed = false;
  switch (actionOf(c)) {
    case KeyAction::ignore:
      return;
    case KeyAction::act:
      removed = act(session, c);
      break;
    case KeyAction::insert:
      if (store.length < kMaxTextLength) insertCharacter(session, c, fieldMark, run);
      break;
  }

  if (run.redraw) {
    reflow(session);
    refreshStatus(session);
  }
  ViewChanges& changes = session.view.changes;
  // No mode may be chosen for an animation's own page.
  changes.modeChoice =
      !placeholderAt(store, store.cursor - 1) && !placeholderAt(store, store.cursor) ? 1 : 0;
  const bool moved = store.cursor != caretBefore;
  if (moved) {
    if (hasSelection(store) && !store.shiftHeld) {
      store.selAnchor = store.selEnd = store.cursor;
      if (run.redraw) noteTextRepaint(changes, false);
    }
    followCaretPage(session);
  }
  // A paint at once places the caret anew, and the caret is kept in view
  // from where that paint puts it.
  if ((moved || removed) && run.redraw)
    changes.paintTextNow = changes.followCaret = true;
  else
    keepCaretVisible(session);
}

void repaintText(EditSession& session, bool erase) {
  reflow(session);
  noteTextRepaint(session.view.changes, erase);
}

}  // namespace orvex
