#pragma once
// Bringing the view in line with the message store after a change of the
// caret or the text: the pen and the toolbar follow the character in front of
// the caret, the caret takes the height of its font, the status areas repaint
// when what they show changed, the text entry window scrolls by lines, and
// the zoom sets the size of the LED dots. Every operation acts on the windows
// and the toolbar of `session.view`, which must be set.
#include <cstdint>

#include "platform/window.h"

namespace orvex {

struct EditSession;
struct ViewState;

// Caret height in layout units and the size list value of a font slot 0..9
// (0 for a slot outside that range).
std::int32_t caretHeightUnits(int slot);
std::int32_t fontSizeOfSlot(int slot);

// The pen takes the attributes of the character in front of the caret; the
// toolbar shows them and the caret is created again in the pen font's height.
void syncPenFromCaret(EditSession& session);

// Creates the text entry window's caret in the width of the zoom and the
// height of the pen font, not yet placed or shown.
void createPenCaret(EditSession& session);

// Repaints the status corner and the message bar's number field when the
// message count, the current message or the caret's line changed since the
// last call (always on the first call). Opens the message files to count.
void refreshStatus(EditSession& session);

// Scrolls the text entry window by a signed number of lines, without limits.
void scrollTextBy(EditSession& session, std::int32_t lines);

// A request of the text entry window's scroll bar, kept within the scroll
// range that the layout set.
void onVerticalScroll(EditSession& session, platform::ScrollRequest request);

// Zoom index 0 to 2: sets the preview metrics and, when the zoom changes,
// re-breaks the lines, lays the main window out again, scrolls one line-up
// request and puts the caret back at its start. Other indices are ignored.
void setZoom(EditSession& session, std::int32_t zoomIndex);

// Moves the caret of the text entry window to where the last layout pass put
// it: 3 pixels left of the position found, less the scroll offset.
void placeCaret(ViewState& view);

// Creates the text entry window's caret at its start position (12, 11) in the
// size of the zoom scale, and shows it.
void createTextCaret(EditSession& session);

// Scrolls so that the caret of the last layout pass is visible: up while it
// stands above the top of the text, then four lines down when it is within
// 200 pixels of the main window's bottom.
void keepCaretVisible(EditSession& session);

}  // namespace orvex
