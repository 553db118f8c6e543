#pragma once
// Bringing the view in line with the message store after a change of the
// caret or the text: the pen follows the character in front of the caret,
// the status areas are to repaint when what they show changed, the text
// entry window scrolls by lines, and the zoom sets the size of the LED dots.
// What the windows and the toolbar must show again is noted in
// `session.view.changes` (view_changes.h).
#include <cstdint>

#include "platform/geometry.h"

namespace orvex {

struct EditSession;
struct ViewState;

// Caret height in layout units and the size list value of a font slot 0..9
// (0 for a slot outside that range).
std::int32_t caretHeightUnits(int slot);
std::int32_t fontSizeOfSlot(int slot);

// Where the caret of the text entry window stands after the last layout
// pass: 3 pixels left of the position found, less the scroll offset.
platform::Point caretPosition(const ViewState& view);

// The size of the text entry window's caret in the pen font's height, in
// pixels at the preview's scale.
platform::Placement penCaretSize(const EditSession& session);

// The pen takes the attributes of the character in front of the caret; the
// toolbar is to show them and the caret to be made again in the pen font's
// height, where the last layout pass put the old one.
void syncPenFromCaret(EditSession& session);

// Notes a repaint of the status corner and the message bar's number field
// when the message count, the current message or the caret's line changed
// since the last call (always on the first call). Opens the message files
// to count.
void refreshStatus(EditSession& session);

// Scrolls the text entry window by a signed number of lines, without limits.
void scrollTextBy(EditSession& session, std::int32_t lines);

// Scrolls by a signed number of lines, kept within the scroll range that the
// layout set.
void scrollWithinRange(EditSession& session, std::int32_t lines);

// Zoom index 0 to 2: sets the preview metrics and, when the zoom changes,
// re-breaks the lines, scrolls three lines up and notes that the main window
// is laid out again with the caret back at its start. Other indices are
// ignored.
void setZoom(EditSession& session, std::int32_t zoomIndex);

// Scrolls so that the caret of the last layout pass is visible: up while it
// stands above the top of the text, then four lines down when it is within
// 200 pixels of the main window's bottom.
void keepCaretVisible(EditSession& session);

}  // namespace orvex
