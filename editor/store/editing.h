#pragma once
// The operations that change the current message: one entry point for every
// key the user types, the caret and selection movements, deletion, the
// internal clipboard, the one-step undo, time, date and animation fields, and
// applying the pen to the selection. After a change they re-break the lines
// and note in `session.view.changes` what the windows and the bars must show
// again (view_changes.h); they never repaint.
//
// What the data model forbids is refused silently: typing inside a field or
// behind an animation's own page, a full buffer (1499 characters, 255 while
// the header is edited), a caret or selection that stands behind the text.
#include <cstdint>

namespace orvex {

struct EditSession;
struct MessageStore;

// Key codes as the main window passes them: characters as their code, the
// navigation keys as 128 plus their virtual-key code.
constexpr int kKeyCopy = 3;
constexpr int kKeyBackspace = 8;
constexpr int kKeyEnter = 13;
constexpr int kKeyPaste = 22;
constexpr int kKeyCut = 24;
constexpr int kKeyUndo = 26;
constexpr int kKeyPageUp = 161;
constexpr int kKeyPageDown = 162;
constexpr int kKeyEnd = 163;
constexpr int kKeyHome = 164;
constexpr int kKeyLeft = 165;
constexpr int kKeyUp = 166;
constexpr int kKeyRight = 167;
constexpr int kKeyDown = 168;
constexpr int kKeyDelete = 174;

// The longest text the buffers take now: a header file keeps 255 characters.
int textCapacity(const MessageStore& store);

// handleKeyEx with field mark 0 and redrawing on.
void handleKey(EditSession& session, int code);
// True for a code the key handler ignores (before the Fonts map): the
// control codes that are neither an action nor Enter, and 0.
bool keyCodeIgnored(int code);
// Substitutes the typed code through the Fonts map, dispatches it (an action
// key, an ignored control code, or a character to insert), then re-breaks,
// refreshes the status, follows the caret with the pen's mode and speed and
// keeps the caret in view.
void handleKeyEx(EditSession& session, int code, std::uint8_t fieldMark, bool redraw);

// Inserts code c at the caret with the pen's attributes and field mark m,
// replacing the selection if there is one.
void insertChar(EditSession& session, int code, std::uint8_t fieldMark, bool redraw);

// Delete: removes the selection, or the character at the caret, or a whole
// field or animation group; at the end of an empty text it deletes the
// message. Returns 1 when characters at the caret were removed.
int deleteForward(EditSession& session);
void backspace(EditSession& session);

void moveLeft(EditSession& session);
void moveRight(EditSession& session);
void moveUp(EditSession& session);
void moveDown(EditSession& session);
void moveLineStart(EditSession& session);
void moveLineEnd(EditSession& session);
void pageUp(EditSession& session);
void pageDown(EditSession& session);

// The internal clipboard keeps at most 256 characters with their colour,
// flash, font, aspect and animation code.
void copySelection(EditSession& session);
void cutSelection(EditSession& session);
void deleteSelection(EditSession& session);
void paste(EditSession& session);

// The pen (set by the toolbar first) applied to the selection; applyFontAll
// gives the whole text the pen's font.
void applyFlash(EditSession& session);
void applyColor(EditSession& session);
void applyFontAspect(EditSession& session);
void applyFontAll(EditSession& session);

// A time or date field spelled by its sample, or an animation placeholder on
// a line of its own (a page of its own in the two-line small-font state).
void insertTimeField(EditSession& session);
void insertDateField(EditSession& session);
void insertAnimation(EditSession& session, int button);

// Re-breaks the lines, then notes a repaint of the whole text entry window.
void repaintText(EditSession& session, bool erase);

}  // namespace orvex
