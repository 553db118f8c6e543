#pragma once
// The numbered list of messages and the switch between a message's text and
// its header: what the message bar's buttons and the header button do to the
// buffers and the message files, and in which order.
//
// A message reaches its files only when the editor leaves it. When one of
// those saves fails, a "File error" box names the file and the reason, and
// the operation that asked for the save stops there: the buffers keep the
// user's text and nothing is loaded over it.
#include <cstdint>

namespace orvex {

struct EditSession;

// Start-up: message 0 with the pen reset.
void startEditing(EditSession& session);

// Makes message `number` the current one and shows it: the buffers emptied
// with the pen reset, its text loaded (or its header, with header editing
// on), then showMessage.
void openMessage(EditSession& session, int number, bool header);

// Leaving the message in the buffers: header editing ends and the text goes
// to its file. False, after the box, when a save failed.
bool leaveMessage(EditSession& session);

// Makes message `number` the current one as the navigation buttons do: the
// buffers emptied with the pen kept, its text loaded, then showMessage. A
// file of it that cannot be read is reported, unless `reported` says that
// its box has just been shown.
void goToMessage(EditSession& session, int number, bool reported = false);

// The message bar's navigation buttons. Each ends header editing and saves
// the text first; Next past the last message makes a new, empty one.
void firstMessage(EditSession& session);
void previousMessage(EditSession& session);
void nextMessage(EditSession& session);
void lastMessage(EditSession& session);
// Goes to message `number` as those buttons go to theirs: header editing
// ends and the text is saved first; a save that fails stays on the message.
void openListedMessage(EditSession& session, int number);

// Inserts an empty message at the current number; the messages from there
// on move up by one number, headers with them. Nothing happens with 255
// messages.
void newMessage(EditSession& session);

// Removes the current message from the list (Delete or Backspace on an
// empty text); the messages behind it move down. It is kept as its files
// held it, for undo (message_order.h).
void deleteCurrentMessage(EditSession& session);

// Flips the on/off flag of the current message (not while its header is
// edited).
void toggleMessageOn(EditSession& session);

// The header button: begins or ends header editing on signs of two or more
// lines.
void toggleHeaderEditing(EditSession& session);
// Puts the text back into the buffers after header editing; a message that
// now has a header gets the saved font in the small sizes. Returns false,
// with the header still being edited, when the header could not be saved.
bool leaveHeaderEditing(EditSession& session);

// The size list's choice s, kept to the 5-row and 7-row faces while the
// header is edited or the message has one. Returns the size taken.
std::int32_t limitFontSizeForHeader(EditSession& session, std::int32_t size);

// Brings caret, scrolling, toolbar and status to the message just loaded.
void showMessage(EditSession& session);

// The main window is going: the buffers are saved as what they hold.
void saveOnExit(EditSession& session);

}  // namespace orvex
