#include "editor/store/edit_session.h"
#include "editor/store/caret_view.h"
#include "editor/store/editing.h"
#include "editor/store/editing_support.h"
#include "editor/store/line_breaking.h"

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

// Runs an action key. Returns true when Delete removed characters.
bool act(EditSession& e, int code) {
  switch (code) {
    case kKeyCopy:
      copySelection(e);
      break;
    case kKeyBackspace:
      backspace(e);
      break;
    case kKeyPaste:
      paste(e);
      break;
    case kKeyCut:
      cutSelection(e);
      break;
    case kKeyUndo:
      // Undo and redo are the same key: the copy and the buffers change places.
      swapUndo(e.store);
      syncPenFromCaret(e);
      noteTextRepaint(e.view.changes, false);
      break;
    case 155:
    case kKeyPageDown:
      pageDown(e);
      break;
    case kKeyPageUp:
    case 170:
      pageUp(e);
      break;
    case kKeyEnd:
      moveLineEnd(e);
      break;
    case kKeyHome:
      moveLineStart(e);
      break;
    case kKeyLeft:
      moveLeft(e);
      break;
    case kKeyUp:
      moveUp(e);
      break;
    case kKeyRight:
      moveRight(e);
      break;
    case kKeyDown:
      moveDown(e);
      break;
    case kKeyDelete:
      return deleteForward(e) == 1;
    default:
      break;
  }
  return false;
}

// The pen takes the display mode and speed of the page at the caret, and the
// toolbar's lists are to show them.
void followCaretPage(EditSession& e) {
  MessageStore& s = e.store;
  if (s.cursor < 0 || s.cursor >= kSlots) return;
  s.penMode = s.pageMode[s.cursor];
  s.penSpeed = s.pageSpeed[s.cursor];
  e.view.changes.modeShown = s.penMode;
  e.view.changes.speedShown = s.penSpeed;
}

}  // namespace

void handleKey(EditSession& e, int code) { handleKeyEx(e, code, kPlainCharacter, true); }

void handleKeyEx(EditSession& e, int code, std::uint8_t fieldMark, bool redraw) {
  // Code 254 is the animation placeholder, which only the animation panel
  // inserts: typed (a Windows-1252 thorn, or a map entry that gives it) it
  // would reach the sign as an animation without a code and take the
  // character behind it along.
  if ((mapTypedCharacter(e.settings, code & 0xFF) & 0xFF) == kAnimationPlaceholder) return;
  runKey(e, code, fieldMark, KeyRun{redraw, false, false});
}

void runKey(EditSession& e, int code, std::uint8_t fieldMark, KeyRun run) {
  MessageStore& s = e.store;
  const int caretBefore = s.cursor;
  const int c = static_cast<int>(mapTypedCharacter(e.settings, code & 0xFF) & 0xFF);

  bool removed = false;
  switch (actionOf(c)) {
    case KeyAction::ignore:
      return;
    case KeyAction::act:
      removed = act(e, c);
      break;
    case KeyAction::insert:
      if (s.length < kMaxTextLength) insertCharacter(e, c, fieldMark, run);
      break;
  }

  if (run.redraw) {
    reflow(e);
    refreshStatus(e);
  }
  ViewChanges& changes = e.view.changes;
  // No mode may be chosen for an animation's own page.
  changes.modeChoice = !placeholderAt(s, s.cursor - 1) && !placeholderAt(s, s.cursor) ? 1 : 0;
  const bool moved = s.cursor != caretBefore;
  if (moved) {
    if (hasSelection(s) && !s.shiftHeld) {
      s.selAnchor = s.selEnd = s.cursor;
      if (run.redraw) noteTextRepaint(changes, false);
    }
    followCaretPage(e);
  }
  // A paint at once places the caret anew, and the caret is kept in view
  // from where that paint puts it.
  if ((moved || removed) && run.redraw)
    changes.paintTextNow = changes.followCaret = true;
  else
    keepCaretVisible(e);
}

void repaintText(EditSession& e, bool erase) {
  reflow(e);
  noteTextRepaint(e.view.changes, erase);
}

}  // namespace orvex
