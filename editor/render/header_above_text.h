#pragma once
// The message's header in the top rows of a page panel of its text, dimmed,
// where the sign shows it above the text's lines: its lines at the rows the
// sign's rule gives them (sign_pages.h), each started as the line breaking
// starts a line. It is drawn from the copy that loading the message kept
// (view.header) and cannot be edited there; header editing shows it as text.
#include <cstdint>

#include "platform/canvas.h"

namespace orvex {

struct EditSession;

// Draws the header on page `page` of the page layout; nothing when the
// panels show no header (headerRowsAboveText is 0) or the panel lies
// outside the text entry window.
void drawHeaderAboveText(EditSession& session, platform::Canvas& canvas, std::int32_t page);

}  // namespace orvex
