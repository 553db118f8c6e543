#pragma once
// The message bar's two send buttons: preview (control 1076, "Preview this
// message") and send all (control 1077, "Send all messages"). Both save the
// message on screen first and leave the editor on it afterwards, with the
// same part (header or text) in the buffers and the pen kept.
//
// When that first save fails, nothing is sent: the buffers still hold the
// only copy of the user's edits, and loading other messages would lose them.
// A "File error" box says so and the message stays on screen as it was.

namespace orvex {

struct SignSession;

// Sends the current message alone under label "?" (on or off, it is sent),
// then asks "Send all other messages ?" and on Yes sends all. The question
// is not asked when no port is configured.
void previewCommand(SignSession& session);

// Sends every active message and returns to the current one, caret at the top.
void sendAllCommand(SignSession& session);

// Saves the text on screen, sends every active message (on/off flag 0) under
// labels A, B, C, ... in ascending message number, loads the current message
// again and shows "All active messages have been sent to your sign." when
// the packet went out whole (after a failure only the boxes that said why).
// False when the save failed and nothing was sent (the buffers are
// untouched).
bool sendAll(SignSession& session);

}  // namespace orvex
