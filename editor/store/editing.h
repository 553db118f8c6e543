#pragma once
// The operations that change the current message: one entry point for every
// key the user types, the caret and selection movements, deletion, the
// internal clipboard, the one-step undo, time, date and animation fields, and
// applying the pen to the selection. After a change they re-break the lines
// and repaint the text entry window through `editor.view`, which must be set.
//
// What the data model forbids is refused silently: typing inside a field or
// behind an animation's own page, a full buffer (1499 characters, 255 while
// the header is edited), a caret or selection that stands behind the text.
#include <cstdint>

namespace orvex {

struct Editor;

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
int textCapacity(const Editor& editor);

// handleKeyEx with field mark 0 and redrawing on.
void handleKey(Editor& editor, int code);
// Substitutes the typed code through the Fonts map, dispatches it (an action
// key, an ignored control code, or a character to insert), then re-breaks,
// refreshes the status, follows the caret with the pen's mode and speed and
// keeps the caret in view.
void handleKeyEx(Editor& editor, int code, std::uint8_t fieldMark, bool redraw);

// Inserts code c at the caret with the pen's attributes and field mark m,
// replacing the selection if there is one.
void insertChar(Editor& editor, int code, std::uint8_t fieldMark, bool redraw);

// Delete: removes the selection, or the character at the caret, or a whole
// field or animation group; at the end of an empty text it deletes the
// message. Returns 1 when characters at the caret were removed.
int deleteForward(Editor& editor);
void backspace(Editor& editor);

void moveLeft(Editor& editor);
void moveRight(Editor& editor);
void moveUp(Editor& editor);
void moveDown(Editor& editor);
void moveLineStart(Editor& editor);
void moveLineEnd(Editor& editor);
void pageUp(Editor& editor);
void pageDown(Editor& editor);

// The internal clipboard keeps at most 256 characters with their colour,
// flash, font, aspect and animation code.
void copySelection(Editor& editor);
void cutSelection(Editor& editor);
void deleteSelection(Editor& editor);
void paste(Editor& editor);

// The pen (set by the toolbar first) applied to the selection; applyFontAll
// gives the whole text the pen's font.
void applyFlash(Editor& editor);
void applyColor(Editor& editor);
void applyFontAspect(Editor& editor);
void applyFontAll(Editor& editor);

// A time or date field spelled by its sample, or an animation placeholder on
// a line of its own (a page of its own in the two-line small-font state).
void insertTimeField(Editor& editor);
void insertDateField(Editor& editor);
void insertAnimation(Editor& editor, int button);

// Re-breaks the lines, then repaints the text entry window.
void repaintText(Editor& editor, bool erase);

}  // namespace orvex
