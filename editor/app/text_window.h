#pragma once
// The text entry window: the editing surface and the LED preview at once.
// It paints the panels, the header label and the layout pass; a click hands
// the keyboard focus to the main window, places the caret at the character
// nearest the mouse and starts a drag selection. It handles no keys.
#include <cstdint>

#include "platform/messages.h"

namespace orvex {

struct EditSession;
struct EditorScreen;

// What the text entry window keeps between its messages.
struct TextWindowState {
  bool dragging = false;       // a mouse selection is in progress
  std::int32_t mouseKeys = 0;  // key flags of the last mouse move
  std::int32_t mouseX = 0, mouseY = 0;
  std::int32_t lastLineCount = 0;  // the layout's line count after the last paint
};

void textWindowProcedure(EditorScreen& screen, const platform::Message& message);

// The character position (0 to length) nearest the mouse at (mouseX, mouseY)
// of the text entry window: the character whose cell's lower left corner is
// nearest in horizontal plus vertical distance, the one after it when the
// mouse is past its middle. Sets the caret row to the lines from the anchor
// to the selection end and shows the page mode and speed at the result on
// the toolbar.
std::int32_t positionAtMouse(EditSession& session, std::int32_t mouseX, std::int32_t mouseY);

}  // namespace orvex
