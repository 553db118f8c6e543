#pragma once
// The main window: it frames the text entry window, the bars, the font
// sample window, two separator lines and the status line, lays them out when
// it is resized, and holds the keyboard focus for the whole editor, so every
// key and character goes from here to the editing operations. Destroying it
// saves the current message and the window settings.
#include <cstdint>

#include "platform/messages.h"

namespace orvex {

struct EditSession;
struct EditorScreen;

// What the main window keeps between its messages.
struct MainWindowState {
  std::int32_t mainLeft = 0, mainTop = 0;  // screen position of the outer rectangle
  std::int32_t clientWidth = 0, clientHeight = 0;
  bool ctrlHeld = false;  // kept, not read elsewhere (Shift lives in the store)
  std::int32_t mouseX = 0, mouseY = 0;
  std::int32_t lastKey = 0, keyBeforeLast = 0;  // virtual-key codes
  bool destroyed = false;  // its destroy has saved everything
};

// The command of the accelerator table's one entry (F1): the help.
constexpr std::int32_t kHelpCommand = 40002;
constexpr std::int32_t kHelpKey = 0x70;  // F1

// The tip timer restarts with this period whenever the pointer moves over
// the main window or a bar.
constexpr std::int32_t kTipRestartMilliseconds = 800;

void mainWindowProcedure(EditorScreen& screen, const platform::Message& message);

// Keeps the main window's screen position, where the pop-up panels are
// placed from (at start-up and on every move).
void recordMainWindowPosition(EditorScreen& screen);

// The widest text entry window that shows something: the band the zoom
// shows, with the left margin, plus 24.
std::int32_t widestTextWindow(const EditSession& session);

// The smallest client area that holds the bars, the font sample and one
// page of the text entry window whole: the user cannot size it smaller.
struct ClientSize {
  std::int32_t width = 0, height = 0;
};
ClientSize smallestMainClient(const EditSession& session);

// The layout of the children for a client area of that size.
void layOutMainWindow(EditorScreen& screen, std::int32_t clientWidth, std::int32_t clientHeight);

}  // namespace orvex
