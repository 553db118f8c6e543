#pragma once
// Moving a message to another number and deleting any message of the list,
// with a way back: the last deletion or move is kept, and Ctrl+Z (Edit >
// Undo) undoes it.
//
// When Ctrl+Z undoes it: while the message that the deletion or move left
// on screen is still shown as it left it. That is, the same number is
// current, its text (not its header) is in the buffers, its characters,
// their attributes and its on/off flag are unchanged, and the text's own
// one-step undo has nothing to give back (nothing was typed or edited
// since it was shown). Going to another message and coming back unchanged
// keeps the way back; any edit ends it, and Ctrl+Z is then the text's undo
// as always. A new message ends it too, and undoing forgets it: one level.
//
// A move and the undo of a deletion rewrite the numbers they change as one
// step (renumbering.h); a deletion renumbers as it always has. Every file
// they copy is read before anything changes, so a file that cannot be read
// or written leaves the list as it was, with one box.
#include <cstdint>

#include "editor/store/renumbering.h"

namespace orvex {

struct EditSession;

enum class MessageChangeKind { none, deletion, move };

// The last deletion or move, as much of it as undoing it needs.
struct MessageChange {
  MessageChangeKind kind = MessageChangeKind::none;
  int number = 0;   // where the message stood before
  int movedTo = 0;  // a move: where it stands now
  // A deletion: the message's files as they stood before it was deleted
  // (for a message that Backspace emptied, the version its files held, the
  // one last loaded or saved, not the empty buffers).
  KeptMessage kept;
  // The message shown just after the change: its number and fingerprint.
  int shown = 0;
  std::uint64_t shownFingerprint = 0;
};

// Moves message `from` to number `to` (0-based, the store's numbering): the
// message and its header move, the messages between shift by one as New
// message shifts them. The buffers' message is saved first; afterwards the
// moved message is the current one and shown. Returns false, with one box
// and the list as it was, when a file could not be read, saved or moved
// (and without a box for a number that is not in the list).
bool moveMessageTo(EditSession& session, int from, int to);

// Deletes message `number` (not only the current one), keeping it for
// undo; the current one is saved first and the one shown afterwards is as
// deleteCurrentMessage leaves it. False, after one box, when it was not
// deleted.
bool deleteMessageNumber(EditSession& session, int number);

// deleteCurrentMessage's work, without saving the buffers first: they hold
// the emptied text, and the message is kept as its files hold it.
bool deleteKeptMessage(EditSession& session, int number);

// Whether the last deletion or move can be undone (see above), and undoing
// it: the message back at its number with its text, header and on/off
// flag, the others renumbered back, the message shown. False when there is
// nothing to undo or the files would not go back (after one box).
bool canUndoMessageChange(const EditSession& session);
bool undoMessageChange(EditSession& session);

// A change of the list made elsewhere (a new message): the numbers the
// last deletion or move knew are no longer the list's.
void forgetMessageChange(EditSession& session);

}  // namespace orvex
