#pragma once
// Messages: what the window system tells a window procedure, and the
// accelerator table of the message loop. Key codes are Windows virtual-key
// codes and characters are Windows-1252 codes on every backend, so the
// editor's key handling reads the same numbers everywhere.
#include <cstdint>
#include <functional>

namespace platform {

class Canvas;

// Windows, dialogs among them, are named by small numbers that the backend
// hands out; 0 names none.
using WindowId = std::int32_t;
constexpr WindowId kNoWindow = 0;

// What the user asked of a vertical scroll bar.
enum class ScrollRequestKind { LineUp, LineDown, PageUp, PageDown, ThumbTrack, Top, Bottom, Other };

struct ScrollRequest {
  ScrollRequestKind kind = ScrollRequestKind::Other;
  std::int32_t thumbPosition = 0;  // while the thumb is dragged
};

enum class MessageKind {
  Create,          // the window (a dialog: with its controls) exists
  Destroy,         // the window is going away
  Paint,           // canvas: the client area
  Size,            // width, height: the new client size
  Move,            // x, y: the new position, in the parent's client or in screen coordinates
  SetFocus,        // the window got the keyboard focus
  KillFocus,       // the window lost it
  KeyDown,         // code: virtual-key code
  KeyUp,           // code: virtual-key code
  Character,       // code: Windows-1252 character code
  Command,         // code: control or command identifier; notification: what happened
  Timer,           // code: the timer's number (0)
  MouseMove,       // x, y: client position; keyFlags: buttons and keys held
  MouseActivate,   // a click into the window, before any other mouse message
  VerticalScroll,  // scroll: what the scroll bar asked for
};

// What a command message reports.
enum class Notification {
  Clicked,           // a button was pressed
  SelectionChanged,  // the user chose another item of a combo list
  EditChanged,       // the user changed the text of an edit field
  Accelerator,       // a key of the accelerator table was translated
};

// Mouse-move key flags, as the system reports them.
constexpr std::int32_t kLeftButtonHeld = 0x0001;
constexpr std::int32_t kShiftHeld = 0x0004;
constexpr std::int32_t kControlHeld = 0x0008;

// One message, addressed to `window`; only the fields of its kind are used.
struct Message {
  MessageKind kind = MessageKind::Command;
  WindowId window = kNoWindow;
  std::int32_t code = 0;
  Notification notification = Notification::Clicked;
  std::int32_t x = 0, y = 0;
  std::int32_t width = 0, height = 0;
  std::int32_t keyFlags = 0;
  ScrollRequest scroll{};
  Canvas* canvas = nullptr;  // valid only during the paint
};

// A window or dialog procedure. Whatever it leaves unhandled gets the
// backend's default handling.
using WindowProcedure = std::function<void(const Message&)>;

// One entry of the message loop's accelerator table: a key-down of
// `virtualKey` becomes the command `command` for the window it was
// addressed to, and is not delivered as a key.
struct Accelerator {
  std::int32_t virtualKey = 0;
  std::int32_t command = 0;
};

}  // namespace platform
