#include "editor/app/message_play.h"

#include <memory>

#include "editor/app/editor_screen.h"
#include "editor/store/editing_support.h"
#include "editor/store/message_files.h"
#include "editor/store/save_report.h"
#include "player/sent_messages.h"
#include "signmodel/sign_state.h"

namespace orvex {
namespace {

constexpr char kTitle[] = "Sign player";
constexpr char kNothingPlayed[] = "Nothing is played; the message stays on screen as it is.";
// The play window stands this far below the main window.
constexpr int kBelowMainWindow = 8;

// What the sign would hold after `receive` (the preview of the message on
// screen, or Send All), built from the message files with the message on
// screen saved first as the send buttons do; afterwards that message is back
// on screen with its caret and selection.
bool receiveSaved(Editor& e, bool allActive, virtualsign::SignState& state) {
  MessageStore& s = e.edit.store;
  const bool header = s.editingHeader != 0;
  if (!saveOrReport(e.edit, s.currentMessage, header, kNothingPlayed)) return false;
  const int shown = s.currentMessage;
  const int cursor = s.cursor, anchor = s.selAnchor, end = s.selEnd;
  const int first = allActive ? 0 : shown, last = allActive ? countMessages(e.edit.profile) : shown;
  const bool readable = readableOrReport(e.edit, first, last, kNothingPlayed);
  if (readable && allActive) player::receiveSendAll(e.sign, state);
  if (readable && !allActive) player::receivePreview(e.sign, shown, state);
  s.currentMessage = shown;
  clearBuffers(e.edit, false);
  if (header)
    loadMessageHeader(e.edit, shown);
  else
    loadMessage(e.edit, shown);
  s.cursor = cursor, s.selAnchor = anchor, s.selEnd = end;
  noteTextRepaint(e.edit.view.changes, true);
  return readable;
}

}  // namespace

void playMessages(EditorScreen& screen, bool allActive) {
  Editor& e = screen.editor;
  auto state = std::make_unique<virtualsign::SignState>();
  if (!receiveSaved(e, allActive, *state)) return;
  const platform::Rect main = screen.windows.windows.windowRect(screen.windows.mainWindow);
  screen.playWindow.play(*state, e.edit.profile, e.edit.fonts, e.edit.preview, e.edit.boxes, kTitle,
                         main.left, main.bottom + kBelowMainWindow);
  // Typing stays with the editor.
  e.edit.view.changes.focusMain = true;
}

}  // namespace orvex
