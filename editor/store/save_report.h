#pragma once
// The message files' operations that say when they fail: one "File error"
// box with the file's name, the reason the system gave, and what becomes of
// the user's message.

namespace orvex {

struct EditSession;

// Saves the buffers as the text (or the header) of message `number`. On
// failure shows the box, ending with `afterwards`, and returns false.
bool saveOrReport(EditSession& session, int number, bool header, const char* afterwards);

// The box for the file `name` of message `number` that could not be
// written (errno `error`).
void reportUnsavedFile(EditSession& session, int number, const char* name, int error,
                       const char* afterwards);

// Loads message `number` (loadMessage), or only its header when `header`.
// When one of its files exists but cannot be read, shows the box naming it,
// ending with `afterwards`, and returns false; the buffers then hold the
// empty stand-in (see UnreadFile).
bool loadOrReport(EditSession& session, int number, bool header, const char* afterwards);

// Loads messages `first` to `last` in turn (none when last < first); the
// first one with a file that cannot be read is reported as above and false
// returned. Used before messages are moved or sent, so that none of them is
// taken for an empty message. The buffers hold the last one loaded.
bool readableOrReport(EditSession& session, int first, int last, const char* afterwards);

// The box for the file that the last load could not read (store.unread).
void reportUnreadFile(EditSession& session, int number, const char* afterwards);
// The box for the file `name` of message `number` that could not be read
// (errno `error`).
void reportUnreadableFile(EditSession& session, int number, const char* name, int error,
                          const char* afterwards);

// The one box of a file operation that failed: "<problem>: <the system's
// reason for `error`>." and, on a line of its own, `afterwards`.
void reportFileError(EditSession& session, const char* problem, int error, const char* afterwards);

// Removes the header file of message `number`; when the system refuses,
// shows the box and returns false.
bool deleteHeaderOrReport(EditSession& session, int number, const char* afterwards);

// The box for a message file that could not be removed (errno `error`).
void reportUnremovedFile(EditSession& session, const char* name, int error, const char* afterwards);

}  // namespace orvex
