#pragma once
// The layout pass of the text entry window, which is also the preview: it
// lays the message (or its header) out character by character on black
// panels that stand for the sign's screens, draws each character as LED dots,
// and places the caret behind the character before the cursor. Where lines
// break and where each starts is the line breaking's (reflow, lineStartX);
// this pass puts lines on the pages and rows where the sign shows them
// (message_pages.h), marks lines in the rotating modes with an arrow and
// draws animation pictures.
//
// Both passes leave their results in session.view: the caret position (before
// the scroll offset), the line count, the caret box and caret row, and the
// scroll range (one position per line laid out). The text entry window
// places its caret and its scroll bar from them. They draw only as far as
// the main window's client height that the view holds.
#include <cstdint>

#include "editor/render/message_pages.h"
#include "platform/canvas.h"

namespace orvex {

struct EditSession;

// The page layout of signs of one to three lines (protocol 0 and 1).
void paintMessageText(EditSession& session, platform::Canvas& canvas);
// The eight-line layout (protocol 2 and more).
void paintMessageTextEightLines(EditSession& session, platform::Canvas& canvas);

// What the text entry window paints before the layout pass: the first page
// panel (or the eight line strips) and, while the header is edited, the grey
// "HEADER" band.
void paintTextBackground(EditSession& session, platform::Canvas& canvas);

// The pixel row (before scrolling) at the top of the sign's dot row `row` on
// page `page` of the page layout.
std::int32_t pageRowY(const EditSession& session, std::int32_t page, std::int32_t row);

// The y (before scrolling) at which the page layout draws a line the sign
// shows at `line`: below the header's rows when the panels show the header.
std::int32_t pageLineY(const EditSession& session, const LinePlace& line);

// The y of a rotating-mode arrow for the pen font and the line count that
// the running pass has reached (session.view.lineCount).
std::int32_t arrowY(EditSession& session);

}  // namespace orvex
