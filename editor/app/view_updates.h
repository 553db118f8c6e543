#pragma once
// The editor's windows and bars show what the store's operations changed
// (editor/store/view_changes.h). The window procedures of EditorScreen run
// showViewChanges after every message they handle, and start-up after the
// first message is shown; the store itself never repaints.
//
// The order is the one the operations imply: the scroll, the pen's caret
// and the bars, the focus, the repaints of the text entry window and the
// status, then the paint at once, after which the caret is kept in view.
#include "platform/messages.h"

namespace orvex {

struct EditSession;
struct ViewState;
class WindowSet;

void showViewChanges(WindowSet& windows, EditSession& session);

// The view learns the main window's client height, which the store's
// operations and the layout pass measure by.
void noteMainWindowSize(const WindowSet& windows, ViewState& view);

// Creates the text entry window's caret in the width of the zoom and the
// height of the pen font, not yet placed or shown.
void createPenCaret(WindowSet& windows, const EditSession& session);

// Creates the text entry window's caret at its start position (12, 11) in the
// size of the zoom scale, and shows it.
void createTextCaret(WindowSet& windows, const EditSession& session);

// What a layout pass found, shown by the text entry window after it: the
// caret where the pass put it, and the scroll bar's range of its lines.
void showLayoutResults(WindowSet& windows, const ViewState& view);

// A request of the text entry window's scroll bar, kept within the scroll
// range that the layout set.
void onVerticalScroll(EditSession& session, platform::ScrollRequest request);

}  // namespace orvex
