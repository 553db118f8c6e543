#include "editor/protocol/send_commands.h"

#include <cstdio>

#include "editor/protocol/packets.h"
#include "editor/protocol/sign_session.h"
#include "editor/store/caret_view.h"
#include "editor/store/editing_support.h"
#include "editor/store/message_files.h"
#include "editor/store/save_report.h"

namespace orvex {
namespace {

constexpr char kNothingSent[] = "Nothing was sent; the message stays on screen as it is.";

// Saves the part of the message that the buffers hold; on failure says so.
bool saveOnScreen(SignSession& e, bool header) {
  return saveOrReport(e.edit, e.edit.store.currentMessage, header, kNothingSent);
}

void previewAndAsk(SignSession& e) {
  if (sendPreview(e) && e.edit.boxes.showInfo(kSendAllOthersQuestion, nullptr, true)) sendAll(e);
}

}  // namespace

void previewCommand(SignSession& e) {
  MessageStore& s = e.edit.store;
  resetEncoder(e.protocol);
  const bool header = s.editingHeader != 0;
  if (!saveOnScreen(e, header)) return;
  // The preview is built from the message's files, with the text in the
  // buffers; the header goes back into them afterwards. The sign never gets
  // an empty message for one whose file could not be read.
  if (readableOrReport(e.edit, s.currentMessage, s.currentMessage, kNothingSent)) previewAndAsk(e);
  if (header) loadMessageHeader(e.edit, s.currentMessage);
  // The button took the keyboard focus; typing belongs to the main window.
  e.edit.view.changes.focusMain = true;
}

void sendAllCommand(SignSession& e) {
  MessageStore& s = e.edit.store;
  const bool header = s.editingHeader != 0;
  if (!saveOnScreen(e, header)) return;
  if (header) {
    // sendAll saves the text in the buffers, so the text must be there; the
    // header is safe in its file.
    loadMessage(e.edit, s.currentMessage);
  }
  if (!sendAll(e)) {
    // Nothing was sent: the part of the message that was on screen goes back
    // into the buffers as it was, caret and all.
    if (header) loadMessageHeader(e.edit, s.currentMessage);
    return;
  }
  clearBuffers(e.edit, false);
  if (header) {
    loadMessageHeader(e.edit, s.currentMessage);
  } else {
    loadMessage(e.edit, s.currentMessage);
  }
  // The text window shows the message again from its top.
  if (e.edit.view.scrollPosition != 0) scrollTextBy(e.edit, -e.edit.view.scrollPosition);
  s.cursor = s.selAnchor = s.selEnd = 0;
  noteTextRepaint(e.edit.view.changes, true);
}

bool sendAll(SignSession& e) {
  MessageStore& s = e.edit.store;
  const int saved = s.currentMessage;
  // Saved before the messages are counted, so that a message on screen that
  // has no file yet (the first one typed into an empty folder) is sent too.
  if (!saveOnScreen(e, false)) return false;
  const bool readable = readableOrReport(e.edit, 0, countMessages(e.edit.profile), kNothingSent);
  const bool delivered = readable && sendActiveMessages(e);
  e.edit.view.changes.focusMain = true;
  s.currentMessage = saved;
  clearBuffers(e.edit, false);
  loadMessage(e.edit, saved);
  noteTextRepaint(e.edit.view.changes, true);
  if (!readable) return false;

  // The notice says the messages are on their way, so it comes only when
  // the packet was handed to an open port in full. After a box that said
  // why nothing went out (no port, a port that failed, too much data) it
  // would contradict that box.
  if (!delivered) return true;
  char notice[256];
  std::snprintf(notice, sizeof notice, "%s%s", e.edit.boxes.infoText(kAllSentNotice),
                e.edit.boxes.infoText(kActiveOnlyNotice));
  e.edit.boxes.showBox(notice, "", platform::BoxButtons::Ok, platform::BoxIcon::None);
  return true;
}

}  // namespace orvex
